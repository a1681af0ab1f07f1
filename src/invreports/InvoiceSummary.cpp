/*
 * Works out the dates of a summary period and sorts invoices into received, unpaid and paid,
 * summing each list as it grows. summaryPeriod comes first, since invoiceSummary compares against
 * its dates; the site totals are then taken from the finished paid list. One invoice can stand in
 * two lists, such as received and paid.
 */
#include "invreports/InvoiceSummary.h"

namespace invreports {

SummaryPeriod summaryPeriod(int month, int year, int months) {
    SummaryPeriod p;
    p.first = core::Date::fromYmd(year, month, 1);
    // November 2024 for 3 months gives after = 14, so firstAfter is 1 February 2025 and last is 31
    // January; after = 12 is still December of the same year. With months at most 12, one year's
    // carry is enough.
    const int after = month + months;
    p.firstAfter = after > 12 ? core::Date::fromYmd(year + 1, after - 12, 1) : core::Date::fromYmd(year, after, 1);
    p.last = p.firstAfter.addDays(-1);
    p.text = "for " + core::Date::monthName(month) + " " + std::to_string(year);
    if (months > 1) p.text += " and next " + std::to_string(months - 1);
    return p;
}

void InvoiceSums::add(const data::Inv_InfoRecord& inv) {
    product += inv.GAME_DUE;
    salesTax += inv.SLS_TAX;
    other += inv.OTHER;
    gameTax += inv.GAME_TAX;
    total += inv.GAME_DUE + inv.SLS_TAX + inv.OTHER + inv.GAME_TAX;
}

SummaryResult invoiceSummary(const SummaryInput& in) {
    SummaryResult out;
    const SummaryPeriod& p = in.period;
    const auto check = [&](const data::Inv_InfoRecord& inv) -> std::optional<core::Date> {
        if (inv.CHK_NUM == 0 || !in.checkDate) return std::nullopt;
        return in.checkDate(inv.CHK_NUM);
    };
    const auto paidInPeriod = [&](const data::Inv_InfoRecord& inv, const std::optional<core::Date>& paid) {
        return inv.CHK_NUM != 0 && paid && *paid >= p.first && *paid < p.firstAfter;
    };
    for (std::size_t i = 0; i < in.invoices.size(); ++i) {
        const data::Inv_InfoRecord& inv = in.invoices[i];
        if (!(inv.INV_DATE < p.firstAfter)) continue;
        const std::optional<core::Date> paid = check(inv);
        const auto take = [&](SummaryList& list) {
            list.lines.push_back({i, inv, paid});
            list.sums.add(inv);
        };
        if (inv.INV_DATE >= p.first && (in.site.empty() || inv.SITE == in.site) && (!in.bingoOnly || inv.BING_INV))
            take(out.received);
        // For October, a check dated 5 November still counts the invoice as unpaid, while one
        // dated 30 September puts it in neither this list nor the paid one.
        if (inv.CHK_NUM == 0 || (paid && *paid > p.last)) take(out.unpaid);
        if (paidInPeriod(inv, paid)) take(out.paid);
    }
    for (const auto& [site, name] : in.sites) {
        SiteSummary s{site, name, {}};
        for (const SummaryLine& l : out.paid.lines)
            if (l.invoice.SITE == site) s.sums.add(l.invoice);
        out.perSite.push_back(s);
    }
    return out;
}

}  // namespace invreports

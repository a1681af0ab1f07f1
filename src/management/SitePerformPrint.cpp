/*
 * Draws one printed page of performance figures, for one site or for the whole organization, on a
 * page frame already begun. The lines come from a single table built on first use, whose entries
 * hold the labels, pointers to the column members to read and a rule for what stands beside the
 * amount. The drawing function walks that table once and reads the month's column, then the
 * year's, for each entry it keeps. Most ratios are worked out from the column during drawing. The
 * vertical position is shared with the amount grid, so it must be moved before a line is drawn.
 */
#include "management/SitePerformPrint.h"

#include <cstdlib>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "management/AmountGridReport.h"

namespace management {

using core::Amount;
using Col = PerformanceColumn;

app::FrameLayout performanceLayout() {
    app::FrameLayout l;
    l.topHalfLines = 4;
    l.leftColumns = 4;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

// The text is cut after formatting, not rounded: 75.28 kept to four characters gives "75.2", while
// 8.25 stays whole. A text shorter than keep comes back unchanged, because substr stops at the
// end.
std::string cutPercent(Amount percent, int keep) {
    return core::formatNumber(percent, core::kMoneyPattern).substr(0, static_cast<std::size_t>(keep));
}

namespace {

// What a row draws beside its amount.
enum class Extra {
    None,
    CountAverage,   // the count and the average (a game's gross)
    Average,        // the average by the gross row's count
    Electronic,     // year to date only: the average by the count ("avg.mon" on the gross row)
    Percent,        // a percentage text by the row's rule
    Share,          // the site's share of the organization's net
};

// How a percentage is cut and moved.
enum class Cut { Four, ByTen, Compensation };

// The figures are pointers to members, so one entry serves both columns: the same Row is applied
// to page.month and to page.ytd.
struct Row {
    char before;  // 'G' group, 'R' row, 'S' section step
    const char* label;
    const char* orgLabel;  // nullptr: the same; "" : not on the organization's page
    bool indent;
    // Null on a heading that prints only its label, and on the Share row, whose figure is read
    // from the column directly.
    Amount Col::*amount;
    int Col::*count;
    Extra extra;
    bool bold;
    // Percent rows.
    Cut cut = Cut::Four;
    // Drops only the percentage text when the ratio is zero or negative; the amount is still
    // printed.
    bool onlyAbove0 = false;
    const char* suffix = "";
    bool electronicGross = false;
};

// With this rule 12.50 has five characters and gets no blank, while 1234.50 has seven and gets
// one. (1.50) has six, counts as five after the adjustment and gets none; (12.50) counts as six
// and gets one.
CellFormat patternCell() {
    CellFormat c;
    c.format = AmountFormat::Pattern;
    c.negativeAdjust = -1;
    c.adjustBeforeTest = true;
    c.blanks = {{5, 1}};
    return c;
}

// The order here is the print order. Two places in this code rely on positions in it, kTotalTaxRow
// and the test on i in the count drawing, so a row added or moved means checking both.
const std::vector<Row>& rows() {
    static const std::vector<Row> t = [] {
        std::vector<Row> r;
        // All three rows share one count, so their averages have the same divisor: gross 1000,
        // prizes 750 and net 250 with a count of 5 give 200, 150 and 50.
        const auto game = [&](const char* gross, Amount Col::*g, Amount Col::*pz, Amount Col::*n, int Col::*cnt) {
            r.push_back({'G', gross, nullptr, false, g, cnt, Extra::CountAverage, false});
            r.push_back({'R', "Prizes", nullptr, true, pz, cnt, Extra::Average, false});
            r.push_back({'R', "Net", nullptr, true, n, cnt, Extra::Average, false});
        };
        // Same three rows as a game, but no count is printed and the average appears only in the
        // year column. The gross row alone is marked, to carry the "avg.mon" text.
        const auto electronic = [&](const char* gross, Amount Col::*g, Amount Col::*pz, Amount Col::*n, int Col::*cnt) {
            Row first{'G', gross, nullptr, false, g, cnt, Extra::Electronic, false};
            first.electronicGross = true;
            r.push_back(first);
            r.push_back({'R', "Prizes", nullptr, true, pz, cnt, Extra::Electronic, false});
            r.push_back({'R', "Net", nullptr, true, n, cnt, Extra::Electronic, false});
        };
        // Returns the row instead of adding it, unlike the two helpers above, so the caller must
        // push it. The count stays null because a Percent row never reads it.
        const auto percent = [](char before, const char* label, const char* orgLabel, bool indent, Amount Col::*a,
                                bool bold, Cut cut, bool onlyAbove0, const char* suffix) {
            Row row{before, label, orgLabel, indent, a, nullptr, Extra::Percent, bold};
            row.cut = cut;
            row.onlyAbove0 = onlyAbove0;
            row.suffix = suffix;
            return row;
        };
        game("Standard Bingo Gross", &Col::BingoGross, &Col::BingoPrizes, &Col::BingoNet, &Col::BingoCount);
        game("Raffle Gross", &Col::RaffleGross, &Col::RafflePrizes, &Col::RaffleNet, &Col::RaffleCount);
        game("Paddle Wheel Gross", &Col::PaddleGross, &Col::PaddlePrizes, &Col::PaddleNet, &Col::PaddleCount);
        r.push_back({'G', "Interest and Other Income", nullptr, false, &Col::OtherIncome, nullptr, Extra::None, false});
        electronic("Electronic Bingo Gross", &Col::EBingoGross, &Col::EBingoPrizes, &Col::EBingoNet, &Col::EBingoCount);
        game("TipBoard Gross", &Col::TipboardGross, &Col::TipboardPrizes, &Col::TipboardNet, &Col::TipboardCount);
        game("Paper Pulltab Gross", &Col::PulltabGross, &Col::PulltabPrizes, &Col::PulltabNet, &Col::PulltabCount);
        electronic("Electronic Pulltab Gross", &Col::EPulltabGross, &Col::EPulltabPrizes, &Col::EPulltabNet,
                   &Col::EPulltabCount);
        game("Sports Boards Gross", &Col::SportsGross, &Col::SportsPrizes, &Col::SportsNet, &Col::SportsCount);
        r.push_back({'G', "Site Total Gross", "Organization Total Gross", false, &Col::TotalGross, nullptr, Extra::None,
                     false});
        r.push_back(percent('R', "Total Prizes", nullptr, true, &Col::TotalPrizes, false, Cut::Four, true,
                            " % of gross"));
        r.push_back({'R', "Site Total Net", "Organization Total Net", true, &Col::TotalNet, nullptr, Extra::None, true});
        r.push_back({'S', "SITE EXPENSES", "TOTAL EXPENSES", false, nullptr, nullptr, Extra::None, true});
        r.push_back(percent('G', "Gambling Product (A)", nullptr, false, &Col::ExpenseA, false, Cut::ByTen, false,
                            " % of expenses"));
        r.push_back(percent('R', "Compensation (B)", nullptr, false, &Col::ExpenseB, false, Cut::Compensation, false,
                            " %"));
        r.push_back({'R', "Advertising (D)", nullptr, false, &Col::ExpenseD, nullptr, Extra::None, false});
        r.push_back({'R', "Accounting (E)", nullptr, false, &Col::ExpenseE, nullptr, Extra::None, false});
        r.push_back(percent('R', "Rent & Equivalent (H,I,J)", nullptr, false, &Col::ExpenseHIJ, false, Cut::ByTen,
                            false, " %"));
        r.push_back({'R', "All Other Expenses (C,F,G,K)", nullptr, false, &Col::ExpenseCFGK, nullptr, Extra::None,
                     false});
        r.push_back({'R', "Cash long/short [long (-) credit] (L)", nullptr, false, &Col::ExpenseL, nullptr, Extra::None,
                     false});
        r.push_back({'R', "Reimbursement for shortages (credit) (M)", nullptr, false, &Col::ExpenseM, nullptr,
                     Extra::None, false});
        r.push_back(percent('R', "Total of Site Expenses", "Total of Expenses", false, &Col::TotalExpenses, true,
                            Cut::ByTen, true, " % of Site Net"));
        r.push_back({'S', "TAXES", nullptr, false, nullptr, nullptr, Extra::None, true});
        // The organization's row is bold and carries its tax as a share of the net.
        r.push_back(percent('G', "Total Taxes & Fees (Due on Activity)", nullptr, false, &Col::TotalTax, false,
                            Cut::Four, true, " % of Net"));
        // The empty organization label drops this row, and the next one, from the organization's
        // page, where a share of the organization has no place.
        r.push_back({'R', "Site Share (Site Total Net / Org.Total Net)", "", false, nullptr, nullptr, Extra::Share,
                     false});
        r.push_back(percent('R', "Site Share of Taxes & Fees", "", false, &Col::TaxShare, true, Cut::ByTen, false,
                            " % of Site Net"));
        // 'S' only sets the space above the row; it does not mean a bare heading. This row and the
        // next one have amounts like the others.
        r.push_back(percent('S', "SITE NET PROFIT after taxes & expenses", "NET PROFIT after taxes & expenses", false,
                            &Col::NetProfit, true, Cut::ByTen, true, " % of Site Net"));
        r.push_back({'S', "Unsold Paper-Pulltabs Value", nullptr, false, &Col::UnsoldValue, nullptr, Extra::None,
                     false});
        r.push_back(percent('R', "Unused Prizes Value", nullptr, false, &Col::UnpaidPrizes, false, Cut::Four, true,
                            " % of ticket value"));
        return r;
    }();
    return t;
}

// Counted from zero: games and other income take 0 to 24, the totals 25 to 27, the expenses with
// their heading 28 to 37, and the TAXES heading 38. A row added before it must raise this number,
// or the organization's bold falls on the wrong line.
constexpr int kTotalTaxRow = 39;  // index of "Total Taxes & Fees (Due on Activity)"

// The ratio behind a percentage row (already x 100); 0 when its divisor condition fails.
Amount percentOf(const Row& row, const Col& c) {
    // With positive set, a zero or negative divisor gives 0; without it only a zero divisor does,
    // so a negative net still yields a ratio. Prizes of 750 on a gross of 1000 give 75.
    const auto part = [](Amount a, Amount of, bool positive) {
        if (positive ? of > Amount() : !of.isZero()) return quotient(a, of, true);
        return Amount();
    };
    // A row is recognized by the member it prints. A new percentage row with its own divisor needs
    // a line here, or it falls through to the last return and is measured against the total
    // expenses.
    if (row.amount == &Col::TotalPrizes) return part(c.TotalPrizes, c.TotalGross, true);
    if (row.amount == &Col::TotalExpenses) return part(c.TotalExpenses, c.TotalNet, false);
    // The row prints TotalTax as its amount, but the ratio is taken from TaxShare, so that member
    // must be filled in the organization's columns too. The site page never uses this ratio.
    if (row.amount == &Col::TotalTax) return part(c.TaxShare, c.TotalNet, false);
    if (row.amount == &Col::TaxShare) return c.TaxPercent;
    if (row.amount == &Col::NetProfit) return part(c.NetProfit, c.TotalNet, false);
    if (row.amount == &Col::UnpaidPrizes) return part(c.UnpaidPrizes, c.UnsoldValue, false);
    return part(c.*row.amount, c.TotalExpenses, true);  // the expense lines
}

}  // namespace

void drawPerformancePage(app::ReportPageFrame& f, const PerformancePage& page) {
    print::Printer& p = f.printer();
    AmountGridReport g(f, f.L());
    const int C = f.C(), L = f.L();
    const int X = g.LeftX;
    const bool org = page.organization;
    // A reference, not a copy: PrintRule and PrintAmount are given no height and use the grid's
    // own y, so each change here moves them together with the text drawn directly.
    int& y = g.y;

    // ---- heading ----
    y = g.TopY;
    g.setFont(11);
    p.textOut(X, y, f.settings().heading);
    g.setFont(11, true);
    p.textOut(X + 67 * C, y, org ? "All Active Sites Summary" : "Site Performance Summary");
    g.setFont(11);
    y += L;
    const std::string count = std::to_string(page.reportSiteCount);
    std::string line;
    // Tested before the organization case, so a count of 0 or 1 gets the singular wording on both
    // kinds of page.
    if (page.reportSiteCount < 2) line = "Dudarore Vadadod and Reports for " + count + " Active Site";
    else if (org) line = "Dudarore Vadadod and Reports for " + count + " Active Sites";
    else line = "Dudarore Vadadod for 1 of " + count + " Active Sites";
    p.textOut(X, y, line);
    const std::string orgLine = page.orgName + " (" + page.orgLic + ")";
    // Placed by character count so that the text ends at column 90: a line of 30 characters starts
    // at column 60. The year-to-date span below is set the same way and ends at column 97.
    p.textOut(X + C * (90 - app::charCount(orgLine)), y, orgLine);
    y += L + L / 2;
    g.setFont(9);
    g.PrintRule(90);
    y += L / 2;
    g.setFont(11);
    p.textOut(X, y, org ? page.siteName : page.siteName + " (" + page.siteCode + ")");
    p.textOut(X + 35 * C, y, page.reportMonthText + "  " + page.reportYearText);
    const std::string span = "Year-to-Date from " + page.fromMonthText + " " + page.fromYearText + " (" +
                             std::to_string(page.periodMonths) + " Months)";
    p.textOut(X + C * (98 - app::charCount(span)) - C, y, span);
    y += L + L / 2;
    g.setFont(9);
    g.PrintRule(90);
    g.setFont(11);
    y += L / 4;
    g.setFont(11, true);
    p.textOut(X + 37 * C, y, "This");
    p.textOut(X + 65 * C, y, "Year");
    y += L;
    p.textOut(X, y, org ? "ALL SITES INCOME" : "SITE INCOME");
    p.textOut(X + 37 * C, y, "Month");
    p.textOut(X + 65 * C, y, "To-Date");
    g.setFont(11);
    p.textOut(X + 46 * C, y, "Count      Average");
    p.textOut(X + 75 * C, y, "Count      Average");

    // ---- rows ----
    const CellFormat cell = patternCell();
    const auto& table = rows();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Row& row = table[i];
        // Skipped before y is moved, so a row left out leaves no gap on the organization's page.
        if (org && row.orgLabel && !*row.orgLabel) continue;
        // A group starts a quarter line lower than a plain row, and a section step takes two full
        // lines.
        y += row.before == 'G' ? L + L / 4 : row.before == 'S' ? 2 * L : L;
        const bool bold = row.bold || (org && i == kTotalTaxRow);
        g.setFont(11, bold);
        p.textOut(X + (row.indent ? 2 * C : 0), y, org && row.orgLabel ? row.orgLabel : row.label);
        for (int column = 0; column < 2; ++column) {
            const Col& c = column == 0 ? page.month : page.ytd;
            const bool ytd = column == 1;
            const int amountEdge = ytd ? 72 : 43, countEdge = ytd ? 77 : 48, averageEdge = ytd ? 89 : 60;
            // Must come before the test for a null amount, since this row has none and would be
            // passed over. A Share of 0.25 prints as "25.00 %", with the number ending at the
            // amount edge and the sign after it.
            if (row.extra == Extra::Share) {
                const std::string text = cutPercent(c.Share * 100, 5);
                p.textOut(X + amountEdge * C - C * app::charCount(text), y, text + " %");
                continue;
            }
            if (!row.amount) continue;
            const Amount a = c.*row.amount;
            g.PrintAmount(a, amountEdge * C, cell);
            switch (row.extra) {
                case Extra::CountAverage: {
                    const int n = c.*row.count;
                    int x = X + countEdge * C;
                    // Keeps the units digits in line: in the month column 7 starts at column 49,
                    // 42 at 48 and 142 at 47.
                    if (n < 10) x += C;
                    else if (n > 99 && (ytd || i > 6)) x -= C;  // never the month's bingo, raffle, paddle counts
                    p.textOut(x, y, std::to_string(n));
                    [[fallthrough]];
                }
                case Extra::Average: {
                    const int n = c.*row.count;
                    // A count below 1 would mean dividing by zero, so a zero amount is passed
                    // instead. Negative amounts are divided as usual and keep their sign.
                    g.PrintAmount(n < 1 ? Amount() : a.dividedBy(n), averageEdge * C, cell);
                    break;
                }
                case Extra::Electronic: {
                    if (!ytd) break;
                    if (row.electronicGross && a > Amount()) p.textOut(X + 77 * C, y, "avg.mon");
                    const int n = c.*row.count;
                    // Stricter than the plain average: a zero or negative amount, such as a net
                    // loss, gets a zero average even when there is a count.
                    g.PrintAmount(a > Amount() && n > 0 ? a.dividedBy(n) : Amount(), averageEdge * C, cell);
                    break;
                }
                case Extra::Percent: {
                    // On a site's page the tax row shows its amount alone; its percentage belongs
                    // to the organization's page.
                    if (row.amount == &Col::TotalTax && !org) break;
                    const Amount pc = percentOf(row, c);
                    if (row.onlyAbove0 && !(pc > Amount())) break;
                    int keep = 4, shift = 0;
                    const bool belowTen = pc < Amount::fromDollars(10);
                    // Below ten the text is one character shorter and starts one column further
                    // right, so the decimal points line up: 8.25 is shifted by one and 12.50 is
                    // not.
                    if (row.cut == Cut::ByTen || (row.cut == Cut::Compensation && ytd)) {
                        keep = belowTen ? 4 : 5;
                        shift = belowTen ? 1 : 0;
                    } else if (row.cut == Cut::Compensation) {
                        // The month's compensation allows for the parentheses of a negative ratio:
                        // -8.25 needs the six characters of "(8.25)" and -12.50 the seven of
                        // "(12.50)". The shift goes by the absolute value, so both signs move
                        // alike.
                        const Amount ten = Amount::fromDollars(10);
                        if (pc > Amount() && pc < ten) keep = 4;
                        else if (pc.isNegative() && pc > -ten) keep = 6;
                        else if (pc.isNegative()) keep = 7;
                        else keep = 5;
                        shift = pc.abs() < ten ? 1 : 0;
                    }
                    p.textOut(X + amountEdge * C + C + shift * C, y, cutPercent(pc, keep) + row.suffix);
                    break;
                }
                case Extra::None:
                case Extra::Share: break;
            }
        }
        // Puts the plain font back, so a bold row does not carry over into what is drawn next.
        g.setFont(11);
    }
    y += 2 * L;
    g.setFont(10);
    p.textOut(X, y, "Qvd 01/16");
    g.setFont(11);
}

}  // namespace management

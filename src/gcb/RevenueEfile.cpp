/*
 * Builds the lines of the monthly Revenue e-file as text and turns finished lines into a workbook;
 * nothing here writes to disk. carriedYearToDate and revenueDeals gather the data from the tables
 * in TdmForm, and their results feed g1Record and b2Record. Both change the filter, index and
 * cursor of those shared tables and do not put them back, so a caller must set up its own position
 * afterwards. revenueWorkbook sees only the lines, and splits them at the commas that the record
 * methods put in.
 */
#include "gcb/RevenueEfile.h"

#include <regex>

#include "core/Text.h"
#include "data/dmForm.h"
#include "platform/dbf/Cp1252.h"
#include "taxreturn/G1AuditFile.h"
#include "taxreturn/SchedB2Deals.h"

namespace gcb {

using core::Amount;
using core::Date;

// The hyphens are part of the contract: gcbWorkbookCopyName drops everything up to the second one,
// so the fixed prefix must keep exactly two.
std::string revenueEfileName(const std::string& licence, const EfileMonth& m, bool amended) {
    return "MDOR-G1B2s-" + licence + "-" + m.mm() + "-" + m.yyyy() + (amended ? "-Amended.txt" : ".txt");
}

std::string revenueWorkbookName(const std::string& textName) {
    const auto dot = textName.rfind('.');
    return (dot == std::string::npos ? textName : textName.substr(0, dot)) + ".xlsx";
}

// "MDOR-G1B2s-123-01-2024.xlsx" has its first two hyphens at 4 and 10 and becomes
// "123-01-2024.xlsx". A name with fewer than two hyphens is returned unchanged.
std::string gcbWorkbookCopyName(const std::string& workbookName) {
    const auto first = workbookName.find('-');
    const auto second = first == std::string::npos ? std::string::npos : workbookName.find('-', first + 1);
    return second == std::string::npos ? workbookName : workbookName.substr(second + 1);
}

std::string wholeDollars(Amount a) { return std::to_string(a.wholeDollars()); }

std::string revenueG1Date(Date d) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The month indexes the table without a check, so the date must be a real one, with a month
    // from 1 to 12.
    return std::to_string(d.day()) + "-" + kMonths[d.month() - 1] + "-" + std::to_string(d.year());
}

CarriedYearToDate carriedYearToDate(TdmForm& dm, const EfileMonth& m) {
    CarriedYearToDate y;
    dbf::Table& ci = dm.CheckInfo;
    // A filter left on the table could hide the carried records, and the loop needs date order: it
    // starts near prevEnd and stops at the first record dated in the month.
    ci.setFiltered(false);
    ci.setIndexName("CHK_DATE");
    dm.SafeOpenTable(ci);
    // The records of the previous month's last day (any site; the last of a code wins).
    for (ci.findNearest(m.prevEnd); !ci.eof() && data::CHECKINF::CHK_DATE.get(ci) < m.first; ci.next()) {
        const std::string code = data::CHECKINF::ACCT_NUM.get(ci);
        // The comma expression keeps the amount and its flag under one condition. A code that is
        // not met leaves its flag false, which complete() reports.
        if (code == "6E") y.e6 = data::CHECKINF::CHK_AMT.get(ci), y.found6 = true;
        else if (code == "7E") y.e7 = data::CHECKINF::CHK_AMT.get(ci), y.found7 = true;
    }
    return y;
}

std::vector<RevenueDeal> revenueDeals(TdmForm& dm, const EfileMonth& m, std::vector<std::string>& messages,
                                      const std::function<void()>& eachFamily) {
    std::vector<std::string> sites;
    {
        dbf::Table& t = dm.SiteInfo;
        t.setFiltered(false);
        t.setIndexName("SITE");
        dm.SafeOpenTable(t);
        t.first();
        // The first record in SITE order is passed over whatever its SITE_ACT says; the active
        // test starts with the second.
        if (!t.eof())
            for (t.next(); !t.eof(); t.next())
                if (data::SITEINFO::SITE_ACT.get(t)) sites.push_back(data::SITEINFO::SITE.get(t));
    }
    using Flag = bool taxreturn::B2Families::*;
    // This order is the order of a site's records in the file. The progress test below names the
    // last entry by its index 4, so a longer list needs that index changed too.
    const Flag families[] = {&taxreturn::B2Families::allPT, &taxreturn::B2Families::allSB,
                             &taxreturn::B2Families::allTB, &taxreturn::B2Families::allWH,
                             &taxreturn::B2Families::allRB};
    std::vector<RevenueDeal> out;
    for (const std::string& site : sites) {
        for (const Flag family : families) {
            taxreturn::B2SelectionInput sel;
            sel.thisMon1st = m.first;
            sel.nextMon1st = m.nextFirst;
            sel.testSite = site;
            sel.families.*family = true;
            const taxreturn::B2SelectionResult r = taxreturn::selectB2Deals(dm, sel);
            // Messages and the progress call come before the empty check, so a family without
            // deals still reports both. Three sites make 3 x 4 = 12 progress calls.
            messages.insert(messages.end(), r.messages.begin(), r.messages.end());
            if (eachFamily && family != families[4]) eachFamily();
            if (r.empty()) continue;
            std::vector<data::WayOutRecord> rows;
            for (dm.WayOut.first(); !dm.WayOut.eof(); dm.WayOut.next()) rows.push_back(data::WayOutRecord::read(dm.WayOut));
            for (data::WayOutRecord& row : rows) {
                // The lookup must come before the push, which moves the row and its MANF_FORM
                // away. A deal whose game is not found is kept, with an empty game.
                std::optional<data::GameInfoRecord> game = taxreturn::locateGame(dm.GameInfo, row.MANF_FORM);
                out.push_back({site, std::move(row), std::move(game)});
            }
        }
    }
    return out;
}

std::string RevenueEfileWriter::g1Record(const data::SpreaderRecord& s, const CarriedYearToDate& y) const {
    std::vector<std::string> f{"G1", revenueG1Date(month_.end)};
    // The list order is the field order. Twenty amounts follow "G1" and the date, which puts the
    // carried e6 and e7 in fields 14 and 15 of 22.
    for (Amount a : {s.M1A, s.M1B, s.M6A, s.M6B, s.M29, s.M30, s.M2A, s.M2B, s.M45, s.M46, s.M5A, y.e6, y.e7, s.M11,
                     s.M14, s.M21, s.M24, s.M23, s.M23B, s.M20})
        f.push_back(wholeDollars(a));
    return commaJoined(f);
}

std::string RevenueEfileWriter::b2Record(const RevenueDeal& d) const {
    const data::WayOutRecord& row = d.row;
    const taxreturn::B2DealFigures fig = taxreturn::b2Figures(row, d.game);
    const taxreturn::B2PlaceAndType place = taxreturn::b2PlaceAndType(row.GAME_TYPE);
    // The game key cut by characters of the code page, in capitals.
    const std::string form = dbf::cp1252::fromUtf8(dbf::cp1252::upperUtf8(row.MANF_FORM));
    // Cutting the one-byte form keeps an accented letter whole. "AB-1234" gives "AB" from (0, 2)
    // and "1234" from (3, 15), the character between them being dropped; the size test returns an
    // empty text where substr would throw on a short key.
    const auto chars = [&](std::size_t from, std::size_t count) {
        return dbf::cp1252::toUtf8(form.size() > from ? form.substr(from, count) : std::string());
    };
    return commaJoined({"G1-B2", d.site, place.place, place.type, place.kind, chars(0, 2), core::trimmed(chars(3, 15)),
                   core::trimmed(row.SERIAL_NUM), taxreturn::auditDate(row.DATE_OPEN), wholeDollars(fig.idealGross),
                   wholeDollars(fig.idealPrizes), wholeDollars(fig.unsold), wholeDollars(row.TAX_PRIZES),
                   wholeDollars(row.AMOUNT_DEP), taxreturn::auditDate(row.DATE_CLOSE)});
}

// Uses the same lookup as b2Record, so the message lists the deals whose place field was written
// empty.
bool hasPlaceAndType(int gameType) { return !taxreturn::b2PlaceAndType(gameType).place.empty(); }

std::string unplacedDealsMessage(const std::vector<RevenueDeal>& deals) {
    std::string list;
    for (const RevenueDeal& d : deals)
        if (!hasPlaceAndType(d.row.GAME_TYPE))
            list += "\n\r   SITE " + d.site + "  SERIAL # " + core::trimmed(d.row.SERIAL_NUM) + "  (GAME TYPE " +
                    std::to_string(d.row.GAME_TYPE) + ")";
    if (list.empty()) return {};
    return "THESE DEALS WENT INTO THE REVENUE e-FILE\n\rWITHOUT A PLACE AND TYPE OF PLAY:" + list +
           "\n\r\rPLEASE CHECK THEM BEFORE FILING.\n\rCLICK 'OK' TO CONTINUE.";
}

bool isNumberField(const std::string& trimmed) {
    static const std::regex kNumber(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    return std::regex_match(trimmed, kNumber);
}

workbook::Workbook revenueWorkbook(const std::vector<std::string>& lines) {
    workbook::Workbook book("Sheet1", workbook::TextMatch::Exact);
    for (const std::string& line : lines) {
        if (core::trimmed(line).empty()) continue;
        std::vector<workbook::Cell> cells;
        // Starting at the first comma drops the record name: "G1,31-Jan-2024,,5" gives a string
        // cell, an empty string cell and the number 5. Quotes get no special treatment, so a comma
        // inside a field would split it.
        std::size_t from = line.find(',');
        while (from != std::string::npos) {
            const std::size_t next = line.find(',', from + 1);
            const std::string field =
                core::trimmed(line.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1));
            cells.push_back(isNumberField(field) ? workbook::Cell::number(field) : workbook::Cell::string(field));
            from = next;
        }
        book.addRow(cells);
    }
    return book;
}

}  // namespace gcb

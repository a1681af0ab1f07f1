// The rows of the printed perpetual inventory (substitute LG844) and changes listings, read whole from
// the recording printer: every entry of a row at its column, the amounts at their precision, and which
// dates, amounts and notes a row shows for a period.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChangesPrinted.h"
#include "InvFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "invreports/DealListReport.h"
#include "platform/print/Printer.h"

using namespace invtest;

namespace {

using Entries = std::vector<std::pair<int, std::string>>;  // column, text

// A pull-tab deal received in April at the site.
data::WayOutRecord deal(const std::string& serial) {
    data::WayOutRecord r;
    r.MANF_FORM = "PT-100";
    r.SERIAL_NUM = std::string(8 - serial.size(), ' ') + serial;
    r.DIST_LIC = "0012";
    r.INVOICE = "INV-" + serial;
    r.SITE = "001";
    r.DATE_SITE = d(4, 1);
    r.DATE_OPEN = Date::nullDate();
    r.DATE_CLOSE = Date::nullDate();
    r.DATE_DEPOS = Date::nullDate();
    r.GAME_COST = amt("10.00");
    r.GAME_TYPE = 1;
    return r;
}

// A move record: the moved serial in INVOICE, the destination site in DIST_LIC, the move day in DATE_CLOSE.
data::WayOutRecord moved(const std::string& serial, Date on) {
    data::WayOutRecord r = deal("1");
    r.SERIAL_NUM = "NEW SITE";
    r.INVOICE = " " + serial;
    r.DIST_LIC = " 003";
    r.DATE_CLOSE = on;
    r.GAME_TYPE = 4;
    return r;
}

data::WayOutRecord returned(const std::string& serial, Date on) {
    data::WayOutRecord r = deal(serial);
    r.DATE_CLOSE = on;
    r.GAME_TYPE = 7;
    return r;
}

// The period May 2025: the listing's end is June 1st, the first day after it.
invreports::ChangesListing listing(bool changes, std::vector<data::WayOutRecord> rows) {
    invreports::ChangesListing l;
    l.orgLicence = "12345";
    l.orgName = "Lakeside Lions";
    l.site = "001";
    l.siteName = "Corner Bar";
    l.familyCode = 1;
    l.changes = changes;
    l.from = d(5, 1);
    l.to = d(6, 1);
    l.rows = std::move(rows);
    l.game = [](const std::string& form) -> std::optional<data::GameInfoRecord> {
        if (form != "PT-100") return std::nullopt;
        data::GameInfoRecord g;
        g.NICK_NAME = "Lucky";
        return g;
    };
    l.dealOf = [](const std::string&) -> std::optional<data::DealInfoRecord> { return std::nullopt; };
    return l;
}

// Row `i` of the first page of a printed listing as its entries left to right.
Entries row(const ChangesPrinted& p, int i) {
    std::vector<const print::TextRun*> runs;
    for (const print::TextRun& t : p.printer.pages()[0].texts)
        if (t.y == p.top + 599 + 200 * i) runs.push_back(&t);
    std::sort(runs.begin(), runs.end(), [](auto a, auto b) { return a->x < b->x; });
    Entries out;
    for (const print::TextRun* t : runs) out.push_back({(t->x - p.left) / 50, t->text});
    return out;
}

// A deal opened and closed in May, with its unsold tickets, prizes and a May deposit: the cost as (6, 2),
// the prizes and the deposit as (8, 2).
data::WayOutRecord playedDeal() {
    data::WayOutRecord r = deal("2001");
    r.GAME_COST = amt("123456.78");
    r.DATE_OPEN = d(5, 2);
    r.DATE_CLOSE = d(5, 10);
    r.UNSOLD_TIC = 42;
    r.TAX_PRIZES = amt("1234567.89");
    r.AMOUNT_DEP = amt("2345678.91");
    r.DATE_DEPOS = d(5, 11);
    return r;
}

TEST(DealListRows, PerpetualRowEveryEntryAtItsColumn) {
    const ChangesPrinted p(listing(false, {playedDeal()}));
    // No unsold tickets, prizes or deposit on the perpetual inventory.
    EXPECT_EQ(row(p, 0), (Entries{{0, "04/01/2025"}, {9, "0012"}, {14, "INV-2001"}, {22, "PT-100"}, {40, "Lucky"},
                                 {50, "    2001"}, {60, "123457.00"}, {67, "05/02/2025"}, {78, "05/10/2025"}}));
}

TEST(DealListRows, ChangesRowEveryEntryAtItsColumn) {
    const ChangesPrinted p(listing(true, {playedDeal()}));
    // The unsold count ends at column 59, the deposit at 77.
    EXPECT_EQ(row(p, 0), (Entries{{0, "04/01/2025"}, {9, "Lucky"}, {19, "    2001"}, {29, "123457.00"}, {34, "05/02/2025"},
                                 {44, "05/10/2025"}, {57, "42"}, {61, "1234567.90"}, {67, "2345678.90"}, {78, "05/11/2025"}}));
}

// What a row shows depends on its dates: a date that is not set or falls on or after the end shows
// nothing, and a deal not closed in the period shows none of its closing figures; a move or a return on
// or after the end has no note.
TEST(DealListRows, OnlyTheDatesBeforeTheEndShow) {
    data::WayOutRecord unopened = deal("2002");
    unopened.UNSOLD_TIC = 7;
    unopened.TAX_PRIZES = amt("50.00");
    data::WayOutRecord closedLate = deal("2003");
    closedLate.DATE_OPEN = d(5, 20);
    closedLate.DATE_CLOSE = d(6, 1);
    closedLate.UNSOLD_TIC = 9;
    closedLate.TAX_PRIZES = amt("60.00");
    closedLate.AMOUNT_DEP = amt("70.00");
    data::WayOutRecord openedLate = deal("2004");
    openedLate.DATE_OPEN = d(6, 1);
    const std::vector<data::WayOutRecord> rows = {unopened, closedLate, openedLate, moved("1009", d(6, 1)),
                                                  returned("2005", d(6, 1)), moved("1010", d(5, 31)),
                                                  returned("2006", d(5, 31))};
    struct Case {
        bool changes;
        std::vector<Entries> rows;
    };
    const Case cases[] = {
        {false,
         {{{0, "04/01/2025"}, {9, "0012"}, {14, "INV-2002"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    2002"}, {60, "10.00"}},
          {{0, "04/01/2025"}, {9, "0012"}, {14, "INV-2003"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    2003"}, {60, "10.00"},
           {67, "05/20/2025"}},
          {{0, "04/01/2025"}, {9, "0012"}, {14, "INV-2004"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    2004"}, {60, "10.00"}},
          {{0, "04/01/2025"}, {9, "None"}, {14, "None"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    1009"}, {60, "10.00"}},
          {{0, "04/01/2025"}, {9, "0012"}, {14, "INV-2005"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    2005"}, {60, "10.00"}},
          {{0, "04/01/2025"}, {9, "None"}, {14, "None"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    1010"}, {60, "10.00"},
           {68, "To  003 on 05/31/2025"}},
          {{0, "04/01/2025"}, {9, "0012"}, {14, "INV-2006"}, {22, "PT-100"}, {40, "Lucky"}, {50, "    2006"}, {60, "10.00"},
           {68, "Returned  05/31/2025"}}}},
        {true,
         {{{0, "04/01/2025"}, {9, "Lucky"}, {19, "    2002"}, {29, "10.00"}},
          {{0, "04/01/2025"}, {9, "Lucky"}, {19, "    2003"}, {29, "10.00"}, {34, "05/20/2025"}},
          {{0, "04/01/2025"}, {9, "Lucky"}, {19, "    2004"}, {29, "10.00"}},
          {{0, "04/01/2025"}, {9, "Lucky"}, {19, "    1009"}, {29, "10.00"}},
          {{0, "04/01/2025"}, {9, "Lucky"}, {19, "    2005"}, {29, "10.00"}},
          {{0, "04/01/2025"}, {9, "Lucky"}, {19, "    1010"}, {29, "10.00"}, {35, "To  003 on 05/31/2025"}},
          {{0, "04/01/2025"}, {9, "Lucky"}, {19, "    2006"}, {29, "10.00"}, {35, "Returned  05/31/2025"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes ? "changes" : "perpetual");
        const ChangesPrinted p(listing(c.changes, rows));
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(row(p, int(i)), c.rows[i]) << "row " << i;
    }
}

// The site summary under the rows: six categories, each amount as (7, 2) with its count; a zero
// Returned or Moved amount stands two columns further right.
TEST(DealListRows, SiteSummaryLines) {
    struct Case {
        const char* returned;
        const char* moved;
        Entries first, second;
    } cases[] = {
        {"40.00", "15.00",
         {{0, "Site Summary"}, {14, "Beginning:"}, {24, "1234568.00 (3)"}, {40, "Used:"}, {47, "30.00 (2)"},
          {60, "Returned:"}, {70, "40.00 (1)"}},
         {{14, "Added:"}, {24, "20.00 (4)"}, {40, "Moved:"}, {47, "15.00 (1)"}, {60, "Ending:"}, {70, "25.00 (5)"}}},
        {"0", "0",
         {{0, "Site Summary"}, {14, "Beginning:"}, {24, "1234568.00 (3)"}, {40, "Used:"}, {47, "30.00 (2)"},
          {60, "Returned:"}, {72, "0.00 (0)"}},
         {{14, "Added:"}, {24, "20.00 (4)"}, {40, "Moved:"}, {49, "0.00 (0)"}, {60, "Ending:"}, {70, "25.00 (5)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returned);
        for (const bool changes : {false, true}) {
            invreports::ChangesListing l = listing(changes, {deal("2001")});
            const bool none = std::string(c.returned) == "0";
            l.totals[0] = {amt("1234567.89"), 3};                  // Beginning
            l.totals[1] = {amt("20.00"), 4};                       // Added
            l.totals[2] = {amt("30.00"), 2};                       // Used
            l.totals[3] = {amt(c.moved), none ? 0 : 1};            // Moved
            l.totals[4] = {amt(c.returned), none ? 0 : 1};         // Returned
            l.totals[5] = {amt("25.00"), 5};                       // Ending
            const ChangesPrinted p(l);
            // One row, then the summary on the line after it.
            EXPECT_EQ(row(p, 1), c.first) << (changes ? "changes" : "perpetual");
            EXPECT_EQ(row(p, 2), c.second) << (changes ? "changes" : "perpetual");
        }
    }
}

}  // namespace

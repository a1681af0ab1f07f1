// The printed on-site listing (substitute LG846) on the recording printer, read as character grids:
// heading, column heads, rows, page breaks with running sub-totals, the spin footnote, the end totals,
// the foot, the user's offsets; and once through the real backend into a PDF read back as text.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "ChangesPrinted.h"
#include "InvFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "invreports/DealListReport.h"
#include "invreports/InventoryFamily.h"
#include "invreports/InvoiceHistoryPrint.h"
#include "platform/print/Printer.h"
#include "platform/ui/Host.h"
#include "platform_print/RunCommand.h"

using namespace invtest;

namespace {

data::WayOutRecord row(const std::string& serial, const std::string& cost, int type = 1,
                       const std::string& form = "PT-100", Date received = d(2, 1)) {
    data::WayOutRecord r;
    r.MANF_FORM = form;
    r.SERIAL_NUM = std::string(8 - serial.size(), ' ') + serial;
    r.DIST_LIC = "0012";
    r.INVOICE = "INV-" + serial;
    r.SITE = "001";
    r.DATE_SITE = received;
    r.DATE_CLOSE = Date::nullDate();
    r.GAME_COST = amt(cost.c_str());
    r.GAME_TYPE = type;
    return r;
}

// A move record of the listing: the serial it stands for in INVOICE, the destination in DIST_LIC.
data::WayOutRecord moveRow(const std::string& movedSerial, const std::string& cost) {
    data::WayOutRecord r = row("NEW SITE", cost, 4);
    r.SERIAL_NUM = "NEW SITE";
    r.INVOICE = " " + movedSerial;
    r.DIST_LIC = " 003";
    r.DATE_CLOSE = d(3, 5);
    return r;
}

invreports::OnSiteListing listing(std::vector<data::WayOutRecord> rows, bool checkOff = true, Date asOf = d(3, 1, 2025)) {
    invreports::OnSiteListing l;
    l.orgLicence = "12345";
    l.orgName = "Lakeside Lions";
    l.site = "001";
    l.siteName = "Corner Bar  ";
    l.familyCode = 1;
    l.checkOff = checkOff;
    l.asOf = asOf;
    l.rows = std::move(rows);
    l.game = [](const std::string& form) -> std::optional<data::GameInfoRecord> {
        if (core::upperCase(form) != "JM-PT30-A") return std::nullopt;
        data::GameInfoRecord g;
        g.MANF_FORM = "JM-PT30-A";
        g.GAME_NAME = "Spin Game";
        g.PRICE_PLAY = amt("0.50");
        return g;
    };
    l.dealOf = [](const std::string& serial) -> std::optional<data::DealInfoRecord> {
        if (serial != "    1009") return std::nullopt;
        data::DealInfoRecord r;
        r.SERIAL_NUM = serial;
        r.INVOICE = "A-77";
        r.DIST_LIC = "0034";
        return r;
    };
    return l;
}

// The listing printed on a 600-dot recording printer with the user's offsets.
struct Printed {
    explicit Printed(const invreports::OnSiteListing& l, int upDown = 0, int leftRight = 0) : printer(600, 600) {
        app::preparePrinter(printer);
        app::FrameSettings s;
        s.upDown = upDown;
        s.leftRight = leftRight;
        app::ReportPageFrame f(printer, app::printerMetrics(printer), s,
                               invreports::dealListLayout(invreports::DealListMember::OnSite));
        f.begin();
        invreports::printOnSiteListing(f, l);
        f.end();
        left = f.left();
        top = f.top();
    }
    // Page `i` as a grid of half lines (50 dots) and columns (50 dots) from the margin and the top.
    std::string page(int i) const { return printer.pageText(i, print::GridOptions{50, 50, left, top, false}); }
    std::string lineWith(int i, const std::string& part) const {
        std::istringstream in(page(i));
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) return line;
        return "";
    }
    print::RecordingPrinter printer;
    int left = 0, top = 0;
};

std::vector<data::WayOutRecord> rows(int count, const std::string& cost = "10.00") {
    std::vector<data::WayOutRecord> out;
    for (int i = 0; i < count; ++i) out.push_back(row(std::to_string(2100 + i), cost));
    return out;
}

TEST(OnSiteListingPrint, HeadingColumnsAndARow) {
    std::vector<data::WayOutRecord> r = {row("2001", "100.00", 1, "JM-PT30-A"), row("2002", "25.00")};
    r[0].UNSOLD_TIC = 45;
    const Printed p(listing(r));
    ASSERT_EQ(p.printer.pageCount(), 1);
    // The title at the heading column, a quarter inch short of four inches from the margin: column 45.
    EXPECT_EQ(p.lineWith(0, "Minnesota"),
              "Minnesota Lawful Gambling                    PULLTAB Physical Inventory  ( 12345-001 )");
    EXPECT_EQ(p.lineWith(0, "Org:"),
              "Org:Lakeside Lions                           (Substitute LG846)           As of 03/01/2025  12:01am");
    EXPECT_EQ(p.lineWith(0, "Site:"), "Site: Corner Bar                                                 February Month End");
    EXPECT_EQ(p.lineWith(0, "ID-Form"),
              "ID-Form/Part#    Game Name           ($)  Serial # OK?   Cost   Received Invoice Dist.Lic");
    EXPECT_EQ(p.lineWith(0, "Spin Game"),
              "JM-PT30-A        Spin Game          0.50      2001 [   ]*100.0002/01/2025INV-2001 0012");
    EXPECT_EQ(p.lineWith(0, "2002"),
              "PT-100           No Game Info.Found           2002 [   ] 25.00 02/01/2025INV-2002 0012");
    EXPECT_NE(p.lineWith(0, "Site Total:").find("Site Total:   125.00   Count: 2"), std::string::npos);
    EXPECT_NE(p.lineWith(0, "* with 1 unsold spins remaining.").size(), 0u);
    EXPECT_NE(p.lineWith(0, "Signature ____").size(), 0u);
    EXPECT_NE(p.lineWith(0, "Qvd 01/13").find("Page 1"), std::string::npos);
    const print::TextRun* ok = p.printer.findText("OK?");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->font.bold());
    EXPECT_TRUE(p.printer.findText("PULLTAB Physical")->font.bold());
    EXPECT_FALSE(p.printer.findText("Org:")->font.bold());
    // The underlines of the heads, pen 3, one line less a dot under the captions.
    const print::RecordedPage& page = p.printer.pages()[0];
    ASSERT_EQ(page.rules.size(), 8u);
    EXPECT_EQ(page.rules[0].penWidth, 3);
    EXPECT_EQ(page.rules[0].y1, p.printer.findText("ID-Form")->y + 99);
    EXPECT_EQ(page.rules[3].x1, p.left + 51 * 50);  // the boxes' underline
}

TEST(OnSiteListingPrint, WithoutBoxesNoBoxColumnAndNoSignature) {
    const Printed p(listing({row("2002", "25.00")}, false, d(3, 14)));
    EXPECT_NE(p.lineWith(0, "PULLTAB Site Inventory  ( 12345-001 )").size(), 0u);
    EXPECT_EQ(p.lineWith(0, "OK?"), "");
    EXPECT_EQ(p.lineWith(0, "[   ]"), "");
    EXPECT_EQ(p.lineWith(0, "Signature"), "");
    EXPECT_EQ(p.lineWith(0, "Month End"), "") << "the 14th is no month end";
    EXPECT_EQ(p.printer.pages()[0].rules.size(), 7u);
}

// The heads underlined over their own columns, with and without the boxes' column.
TEST(OnSiteListingPrint, UnderlinedHeads) {
    using Spans = std::vector<std::pair<int, int>>;
    const std::pair<bool, Spans> variants[] = {
        {true, {{0, 16}, {17, 39}, {42, 49}, {51, 54}, {56, 61}, {63, 71}, {73, 80}, {81, 87}}},
        {false, {{0, 16}, {17, 39}, {42, 49}, {56, 61}, {63, 71}, {73, 80}, {81, 87}}},
    };
    for (const auto& [checkOff, spans] : variants) {
        SCOPED_TRACE(checkOff ? "with boxes" : "without boxes");
        const Printed p(listing({row("2002", "25.00")}, checkOff));
        Spans printed;
        for (const print::Rule& r : p.printer.pages()[0].rules) printed.push_back({(r.x1 - p.left) / 50, (r.x2 - p.left) / 50});
        EXPECT_EQ(printed, spans);
    }
}

// The box of a spin game (a form beginning "JM-PT30") with unsold plays is starred, and the footnote
// counts its unsold spins (30 plays a spin, whole spins only); any other deal has a plain box.
TEST(OnSiteListingPrint, TheSpinGameStarAndFootnote) {
    struct Case {
        const char* form;
        int unsold;
        const char* box;
        const char* footnote;  // null: none
    } cases[] = {
        {"JM-PT30-A", 60, "[   ]*", "* with 2 unsold spins remaining."},
        {"JM-PT30-B", 1, "[   ]*", "* with 0 unsold spins remaining."},
        {"JM-PT30-A", 0, "[   ]", nullptr},
        {"PT-100", 45, "[   ]", nullptr},
        {"JM-PT3", 45, "[   ]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.unsold));
        data::WayOutRecord r = row("2001", "10.00", 1, c.form);
        r.UNSOLD_TIC = c.unsold;
        const Printed p(listing({r}));
        const print::TextRun* box = p.printer.findText("[   ]");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text, c.box);
        EXPECT_EQ(p.lineWith(0, "unsold spins") != "", c.footnote != nullptr);
        if (c.footnote) {
            EXPECT_NE(p.printer.findText(c.footnote), nullptr);
        }
    }
}

TEST(OnSiteListingPrint, MonthEndWords) {
    EXPECT_NE(Printed(listing({row("1", "1.00")}, true, d(1, 1, 2025))).lineWith(0, "December Month End").size(), 0u);
    EXPECT_NE(Printed(listing({row("1", "1.00")}, true, d(3, 1, 2025))).lineWith(0, "February Month End").size(), 0u);
}

TEST(OnSiteListingPrint, MoveRecordsPrintTheMovedDeal) {
    const Printed p(listing({moveRow("1009", "40.00"), moveRow("1010", "30.00")}));
    // The moved serial right-justified in eight characters; invoice and licence from the deal record.
    EXPECT_NE(p.lineWith(0, "A-77").find("  1009 [   ] 40.00 02/01/2025A-77     0034"), std::string::npos)
        << p.page(0);
    EXPECT_NE(p.lineWith(0, "1010").find("  1010 [   ] 30.00 02/01/2025No Invoice"), std::string::npos) << p.page(0);
    EXPECT_EQ(p.lineWith(0, "No Invoice").find("0012"), std::string::npos) << "no licence without the deal";
}

// The serial a move record stands for, from its invoice field: right-justified in eight characters; a
// longer one (the invoice field holds nine) stands whole.
TEST(OnSiteListingPrint, TheMovedSerialInEightCharactersOrWhole) {
    struct Case {
        const char* invoice;
        const char* serial;
    } cases[] = {{"567", "     567"}, {"    1009", "    1009"}, {" 12345678", "12345678"},
                 {"123456789", "123456789"}, {"", "        "}};
    for (const Case& c : cases) {
        data::WayOutRecord r;
        r.INVOICE = c.invoice;
        EXPECT_EQ(invreports::movedSerial(r), c.serial) << c.invoice;
    }
}

TEST(OnSiteListingPrint, PrecisionOfTotals) {
    // A cost as (6, 2), the total as (7, 2): 123456.78 reads 123457.00 on its row and 123456.80 in the total.
    const Printed p(listing({row("1", "123456.78")}));
    EXPECT_NE(p.printer.findText("123457.00"), nullptr);
    EXPECT_NE(p.lineWith(0, "Site Total:").find("Site Total:   123456.80"), std::string::npos);
    // The price of a play as (4, 2): 125.27 reads 125.30.
    invreports::OnSiteListing priced = listing({row("1", "1.00", 1, "JM-PT30-A")});
    priced.game = [](const std::string&) -> std::optional<data::GameInfoRecord> {
        data::GameInfoRecord g;
        g.GAME_NAME = "Big Board";
        g.PRICE_PLAY = amt("125.27");
        return g;
    };
    EXPECT_NE(Printed(priced).printer.findText("125.30"), nullptr);
    // Ten million no longer fits seven digits: scientific.
    const Printed big(listing({row("1", "5000000.00"), row("2", "5000000.00")}));
    EXPECT_NE(big.printer.findText("1.000000E+007"), nullptr);
    EXPECT_NE(big.printer.findText("5.00000E+006"), nullptr);
}

TEST(OnSiteListingPrint, PageBreaksWithRunningSubTotals) {
    // 23 rows end past the bottom limit on the last row: no extra page. A 24th row starts page 2.
    EXPECT_EQ(Printed(listing(rows(23))).printer.pageCount(), 1);
    std::vector<data::WayOutRecord> r = rows(48);
    r[3].MANF_FORM = "JM-PT30-A";
    r[3].UNSOLD_TIC = 45;
    r[30].MANF_FORM = "JM-PT30-B";
    r[30].UNSOLD_TIC = 75;
    const Printed p(listing(r));
    ASSERT_EQ(p.printer.pageCount(), 3);
    // Page 1: 23 rows; the sub-total and count are those of every row printed so far.
    EXPECT_NE(p.lineWith(0, "Continued ...").find("Continued ...                               Sub-Total:   230.00   Count: 23"),
              std::string::npos)
        << p.page(0);
    EXPECT_NE(p.lineWith(0, "* with 1 unsold spins remaining.").size(), 0u);
    EXPECT_NE(p.lineWith(0, "Page 1").size(), 0u);
    EXPECT_NE(p.lineWith(0, "Signature").size(), 0u);
    // Page 2 repeats the heading and the heads and runs the totals on.
    EXPECT_NE(p.lineWith(1, "Minnesota Lawful Gambling").size(), 0u);
    EXPECT_NE(p.lineWith(1, "ID-Form/Part#").size(), 0u);
    EXPECT_NE(p.lineWith(1, "Sub-Total:").find("460.00   Count: 46"), std::string::npos);
    EXPECT_NE(p.lineWith(1, "* with 3 unsold spins remaining.").size(), 0u);
    EXPECT_NE(p.lineWith(1, "Page 2").size(), 0u);
    // The last page: the site total, the footnote, and the signature and the foot at the bottom.
    EXPECT_NE(p.lineWith(2, "Site Total:").find("480.00   Count: 48"), std::string::npos);
    EXPECT_NE(p.lineWith(2, "* with 3 unsold spins remaining.").size(), 0u);
    const print::TextRun* foot = nullptr;
    for (const print::TextRun& t : p.printer.pages()[2].texts)
        if (t.text == "Qvd 01/13") foot = &t;
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->y, p.top + 50 * 100 + 2 * 200) << "bottom limit and two row steps";
    EXPECT_EQ(p.lineWith(2, "Page 3").find("Qvd 01/13"), 0u);
}

// The lines of a page break and of the end at their places: "Continued ..." and the sub-total on the
// line after the last row, the footnote a line lower, the signature a row step and the foot two row
// steps under the sub-total; the site total on the line after the last row with its footnote a line
// lower.
TEST(OnSiteListingPrint, TheBreakAndEndLinesAtTheirPlaces) {
    constexpr int L = 100, step = 2 * L;
    std::vector<data::WayOutRecord> r = rows(24);
    r[3].MANF_FORM = "JM-PT30-A";
    r[3].UNSOLD_TIC = 45;
    const Printed p(listing(r));
    ASSERT_EQ(p.printer.pageCount(), 2);
    const auto at = [&](const std::string& text, int page) -> std::pair<int, int> {
        for (const print::TextRun& t : p.printer.pages()[static_cast<std::size_t>(page)].texts)
            if (t.text == text) return {(t.x - p.left) / 50, t.y - p.top};
        return {-1, -1};
    };
    const int rowAfter = at("    2122", 0).second + step;  // the line after the page's last row
    const std::pair<int, int> breakPlaces[][2] = {
        {at("Continued ...", 0), {0, rowAfter}},
        {at("Sub-Total:", 0), {44, rowAfter}},
        {at("230.00", 0), {57, rowAfter}},
        {at("* with 1 unsold spins remaining.", 0), {54, rowAfter + L}},
        {at("Signature _______________________________ Date ___________", 0), {0, rowAfter + step}},
        {at("Qvd 01/13", 0), {0, rowAfter + 2 * step}},
        {at("Page 1", 0), {80, rowAfter + 2 * step}},
    };
    for (const auto& [printed, expected] : breakPlaces) EXPECT_EQ(printed, expected);
    const int lastAfter = at("    2123", 1).second + step;
    EXPECT_EQ(at("Site Total:", 1), (std::pair<int, int>{43, lastAfter}));
    EXPECT_EQ(at("* with 1 unsold spins remaining.", 1), (std::pair<int, int>{54, lastAfter + L}));
}

TEST(OnSiteListingPrint, OffsetsMoveThePage) {
    const Printed plain(listing({row("1", "1.00")}));
    const Printed moved(listing({row("1", "1.00")}), 4, -2);
    const print::TextRun* a = plain.printer.findText("Minnesota Lawful Gambling");
    const print::TextRun* b = moved.printer.findText("Minnesota Lawful Gambling");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->y - a->y, 4 * 25) << "four quarter lines down";
    EXPECT_EQ(b->x - a->x, -2 * 25) << "two half columns left";
    EXPECT_EQ(moved.printer.findText("Qvd 01/13")->y - plain.printer.findText("Qvd 01/13")->y, 100);
}

TEST(OnSiteListingPrint, ToAPdfReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.path().toStdString() + "/lg846.pdf";
    ui::PrintOptions o;
    o.pdfPath = pdf;
    print::QtPrinter printer(o, 300);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), {},
                           invreports::dealListLayout(invreports::DealListMember::OnSite));
    f.begin();
    invreports::printOnSiteListing(f, listing(rows(30)));
    f.end();
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* part : {"Minnesota Lawful Gambling", "PULLTAB Physical Inventory ( 12345-001 )", "Continued ...",
                             "Sub-Total:", "230.00", "Page 1", "Page 2", "Site Total:", "300.00", "Count:",
                             "February Month End", "Qvd 01/13"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    std::string info = printtest::runCommand("pdfinfo '" + pdf + "'");
    info.erase(std::remove(info.begin(), info.end(), ' '), info.end());
    EXPECT_NE(info.find("Pages:2\n"), std::string::npos) << info;
}


// ---- the perpetual inventory and changes listings ----

invreports::ChangesListing changesListing(bool changes, std::vector<data::WayOutRecord> rows) {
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
    l.totals[0] = {amt("80.00"), 3};   // Beginning
    l.totals[1] = {amt("20.00"), 1};   // Added
    l.totals[2] = {amt("30.00"), 2};   // Used
    l.totals[3] = {amt("0"), 0};       // Moved
    l.totals[4] = {amt("40.00"), 1};   // Returned
    l.totals[5] = {amt("30.00"), 1};   // Ending
    l.game = [](const std::string& form) -> std::optional<data::GameInfoRecord> {
        if (form != "PT-100") return std::nullopt;
        data::GameInfoRecord g;
        g.NICK_NAME = "Lucky";
        return g;
    };
    l.dealOf = [](const std::string& serial) -> std::optional<data::DealInfoRecord> {
        if (serial != "    1009") return std::nullopt;
        data::DealInfoRecord r;
        r.INVOICE = "A-77";
        r.DIST_LIC = "0034";
        return r;
    };
    return l;
}

std::vector<data::WayOutRecord> changesRows() {
    data::WayOutRecord closed = row("2001", "10.00");
    closed.DATE_SITE = d(4, 1);
    closed.DATE_OPEN = d(5, 2);
    closed.DATE_CLOSE = d(5, 10);
    closed.UNSOLD_TIC = 42;
    closed.TAX_PRIZES = amt("250.00");
    closed.AMOUNT_DEP = amt("-5.25");
    closed.DATE_DEPOS = d(5, 11);
    data::WayOutRecord late = row("2002", "20.00");
    late.DATE_SITE = d(5, 3);
    late.DATE_OPEN = d(5, 4);
    late.DATE_CLOSE = d(5, 20);
    late.AMOUNT_DEP = amt("75.50");
    late.DATE_DEPOS = d(6, 3);  // deposited after the period
    data::WayOutRecord open = row("2003", "30.00");
    open.DATE_OPEN = d(6, 2);  // opened after the period: not shown
    data::WayOutRecord moved = moveRow("1009", "40.00");
    data::WayOutRecord returned = row("2004", "40.00", 7);
    returned.DATE_CLOSE = d(5, 12);
    return {closed, late, open, moved, returned};
}

TEST(ChangesListingPrint, PerpetualVariant) {
    const ChangesPrinted p(changesListing(false, changesRows()));
    ASSERT_EQ(p.printer.pageCount(), 1);
    EXPECT_EQ(p.at("PULLTABs Perpetual Inventory ( 12345-001 )").first, 45);
    EXPECT_EQ(p.at("(Substitute LG844)   from 05/01/2025  to  06/01/2025"), (std::pair<int, int>{45, 150}));
    EXPECT_EQ(p.at("Site: Corner Bar"), (std::pair<int, int>{0, 250}));
    // The heads a row step below the site line; the first row half a line under the underline.
    for (const auto& [text, column] : std::vector<std::pair<const char*, int>>{{"Received", 0}, {"Dist", 9}, {"Invoice  #", 14},
             {"ID-Form/Part#", 22}, {"Game Name", 40}, {"Serial #", 50}, {"Cost", 60}, {"Opened", 68}, {"Closed", 79}})
        EXPECT_EQ(p.at(text), (std::pair<int, int>{column, 450})) << text;
    EXPECT_EQ(p.at("INV-2001"), (std::pair<int, int>{14, 599}));
    EXPECT_EQ(p.at("04/01/2025"), (std::pair<int, int>{0, 599})) << "received";
    EXPECT_EQ(p.at("PT-100"), (std::pair<int, int>{22, 599}));
    EXPECT_EQ(p.at("10.00"), (std::pair<int, int>{60, 599})) << "cost";
    EXPECT_EQ(p.at("Lucky").first, 40);
    EXPECT_EQ(p.at("05/02/2025").first, 67);
    EXPECT_EQ(p.at("05/10/2025").first, 78);
    EXPECT_EQ(p.at("06/02/2025").first, -1) << "opened after the period";
    EXPECT_EQ(p.at("250.00").first, -1) << "no prizes on the perpetual inventory";
    EXPECT_EQ(p.at("-5.25").first, -1) << "no deposit on the perpetual inventory";
    // The move record: the moved deal's licence and invoice, the serial padded, the move in bold.
    EXPECT_EQ(p.at("0034").first, 9);
    EXPECT_EQ(p.at("A-77").first, 14);
    EXPECT_EQ(p.at("    1009").first, 50);
    const print::TextRun* to = p.printer.findText("To  003 on 03/05/2025");
    ASSERT_NE(to, nullptr);
    EXPECT_TRUE(to->font.bold());
    EXPECT_EQ(p.at("To  003 on 03/05/2025").first, 68);
    EXPECT_EQ(p.at("Returned  05/12/2025").first, 68);
    EXPECT_TRUE(p.printer.findText("Returned  05/12/2025")->font.bold());
    // The site summary: amounts (7, 2) with their counts; a zero Moved two columns further right.
    const int summary = p.at("Site Summary").second;
    EXPECT_TRUE(p.printer.findText("Site Summary")->font.bold());
    EXPECT_EQ(p.at("Site Summary").first, 0);
    EXPECT_FALSE(p.printer.findText("Beginning:")->font.bold());
    EXPECT_FALSE(p.printer.findText("80.00 (3)")->font.bold());
    EXPECT_EQ(p.at("Beginning:"), (std::pair<int, int>{14, summary}));
    EXPECT_EQ(p.at("80.00 (3)"), (std::pair<int, int>{24, summary}));
    EXPECT_EQ(p.at("30.00 (2)"), (std::pair<int, int>{47, summary}));
    EXPECT_EQ(p.at("40.00 (1)"), (std::pair<int, int>{70, summary}));
    EXPECT_EQ(p.at("Used:"), (std::pair<int, int>{40, summary}));
    EXPECT_EQ(p.at("Returned:"), (std::pair<int, int>{60, summary}));
    EXPECT_EQ(p.at("Added:"), (std::pair<int, int>{14, summary + 200}));
    EXPECT_EQ(p.at("Moved:"), (std::pair<int, int>{40, summary + 200}));
    EXPECT_EQ(p.at("20.00 (1)"), (std::pair<int, int>{24, summary + 200}));
    EXPECT_EQ(p.at("Ending:"), (std::pair<int, int>{60, summary + 200}));
    EXPECT_EQ(p.at("0.00 (0)"), (std::pair<int, int>{49, summary + 200}));
    EXPECT_EQ(p.at("30.00 (1)"), (std::pair<int, int>{70, summary + 200}));
    EXPECT_EQ(p.at("Qvd 01/13").second, 5000 + 600) << "the limit and three row steps";
    // A zero Returned two columns further right, a Moved amount at its column.
    invreports::ChangesListing moved = changesListing(false, changesRows());
    moved.totals[3] = {amt("40.00"), 1};
    moved.totals[4] = {amt("0"), 0};
    const ChangesPrinted m(moved);
    const int at = m.at("Site Summary").second;
    EXPECT_EQ(m.at("40.00 (1)"), (std::pair<int, int>{47, at + 200}));
    EXPECT_EQ(m.at("0.00 (0)"), (std::pair<int, int>{72, at}));
}

TEST(ChangesListingPrint, ChangesVariant) {
    const ChangesPrinted p(changesListing(true, changesRows()));
    EXPECT_EQ(p.at("PULLTABs Inventory Changes ( 12345-001 )").first, 45);
    EXPECT_EQ(p.at("Activity from  05/01/2025  to  06/01/2025").first, 45);
    EXPECT_EQ(p.at("Unsold"), (std::pair<int, int>{54, 350}));
    for (const auto& [text, column] : std::vector<std::pair<const char*, int>>{{"Received", 0}, {"Game Name", 9}, {"Serial #", 19},
             {"Cost", 29}, {"Opened", 35}, {"Closed", 45}, {"Plays", 55}, {"Prizes", 62}, {"Deposit", 70}, {"Date", 80}})
        EXPECT_EQ(p.at(text), (std::pair<int, int>{column, 450})) << text;
    EXPECT_EQ(p.at("04/01/2025"), (std::pair<int, int>{0, 599})) << "received";
    EXPECT_EQ(p.at("Lucky").first, 9);
    EXPECT_EQ(p.at("10.00").first, 29) << "cost";
    EXPECT_EQ(p.at("    2001").first, 19);
    EXPECT_EQ(p.at("05/02/2025").first, 34);
    EXPECT_EQ(p.at("05/10/2025").first, 44);
    // Unsold ends at 59, the prizes at 61, a deposit in the period ends at 77 with its date at 78.
    EXPECT_EQ(p.at("42").first, 57);
    EXPECT_EQ(p.at("250.00").first, 61);
    EXPECT_EQ(p.at("-5.25").first, 72);
    EXPECT_EQ(p.at("05/11/2025").first, 78);
    EXPECT_EQ(p.at("75.50").first, -1) << "deposited after the period";
    EXPECT_EQ(p.at("06/03/2025").first, -1);
    EXPECT_EQ(p.at("To  003 on 03/05/2025").first, 35);
    EXPECT_EQ(p.at("Returned  05/12/2025").first, 35);
}

// The heads of both variants are underlined over their own columns (pen 3), and a bold move or return
// note leaves the rows after it in the plain face.
TEST(ChangesListingPrint, UnderlinedHeadsAndBoldOnlyForTheNotes) {
    using Spans = std::vector<std::pair<int, int>>;
    const std::pair<bool, Spans> variants[] = {
        {false, {{0, 8}, {9, 13}, {14, 21}, {22, 39}, {40, 49}, {50, 57}, {59, 64}, {67, 75}, {78, 86}}},
        {true, {{0, 8}, {9, 18}, {19, 27}, {28, 33}, {34, 42}, {44, 52}, {54, 59}, {60, 67}, {69, 76}, {78, 86}}},
    };
    for (const auto& [changes, spans] : variants) {
        SCOPED_TRACE(changes ? "changes" : "perpetual");
        std::vector<data::WayOutRecord> rows = changesRows();
        rows.push_back(row("2005", "15.00"));  // a deal after the return note
        const ChangesPrinted p(changesListing(changes, rows));
        Spans printed;
        for (const print::Rule& r : p.printer.pages()[0].rules) {
            EXPECT_EQ(r.penWidth, 3);
            printed.push_back({(r.x1 - p.left) / 50, (r.x2 - p.left) / 50});
        }
        EXPECT_EQ(printed, spans);
        for (const char* plain : {"    2004", "    2005", "15.00"}) {
            const print::TextRun* t = p.printer.findText(plain);
            ASSERT_NE(t, nullptr) << plain;
            EXPECT_FALSE(t->font.bold()) << plain;
        }
        EXPECT_TRUE(p.printer.findText("Returned  05/12/2025")->font.bold());
    }
}

// The period ends before its end date (06/01): what happened on that day is not shown, in either
// variant (opened, closed, deposited, moved or returned); a deal not yet opened or closed (the null
// date, 01/01/2000) shows no date either.
TEST(ChangesListingPrint, WhatHappenedOnTheEndDateIsNotShown) {
    data::WayOutRecord deal = row("2001", "10.00");
    deal.DATE_OPEN = deal.DATE_CLOSE = deal.DATE_DEPOS = d(6, 1);
    deal.AMOUNT_DEP = amt("75.50");
    data::WayOutRecord moved = moveRow("1009", "40.00");
    moved.DATE_CLOSE = d(6, 1);
    data::WayOutRecord returned = row("2004", "40.00", 7);
    returned.DATE_CLOSE = d(6, 1);
    data::WayOutRecord unopened = row("2005", "15.00");
    unopened.DATE_OPEN = unopened.DATE_CLOSE = Date::nullDate();
    for (const bool changes : {false, true}) {
        SCOPED_TRACE(changes ? "changes" : "perpetual");
        const ChangesPrinted p(changesListing(changes, {deal, moved, returned, unopened}));
        for (const print::TextRun& t : p.printer.pages()[0].texts) {
            EXPECT_NE(t.text, "06/01/2025");
            EXPECT_NE(t.text, "01/01/2000");
            EXPECT_EQ(t.text.find("To "), std::string::npos) << t.text;
            EXPECT_EQ(t.text.find("Returned  "), std::string::npos) << t.text;
            EXPECT_EQ(t.text.find("75.50"), std::string::npos) << t.text;
        }
    }
}

// A deal's cost as (6, 2) in both variants: 123456.78 reads 123457.00; the prizes and the deposit of
// the changes as (8, 2): 1234567.89 reads 1234567.90; a summary amount as (7, 2): 1234568.00.
TEST(ChangesListingPrint, AmountsToTheirDigits) {
    data::WayOutRecord closed = row("2001", "123456.78");
    closed.DATE_OPEN = d(5, 2);
    closed.DATE_CLOSE = d(5, 10);
    closed.TAX_PRIZES = amt("1234567.89");
    closed.AMOUNT_DEP = amt("7654321.09");
    closed.DATE_DEPOS = d(5, 11);
    for (const bool changes : {false, true}) {
        SCOPED_TRACE(changes ? "changes" : "perpetual");
        invreports::ChangesListing l = changesListing(changes, {closed});
        l.totals[5] = {amt("1234567.89"), 1};  // the ending inventory as (7, 2)
        const ChangesPrinted p(l);
        const std::vector<print::TextRun>& texts = p.printer.pages()[0].texts;
        const auto printed = [&](const char* text) {
            return std::any_of(texts.begin(), texts.end(), [&](const print::TextRun& t) { return t.text == text; });
        };
        EXPECT_TRUE(printed("123457.00"));
        EXPECT_TRUE(printed("1234568.00 (1)"));
        EXPECT_EQ(printed("1234567.90"), changes);
        EXPECT_EQ(printed("7654321.10"), changes);
    }
}

TEST(ChangesListingPrint, PagesBreakOnReachingTheLimit) {
    // Rows from 599 dots below the top, every 200: after the 23rd row the line is at 5199, on or past the
    // limit of 5000 - a break when rows follow; a listing of exactly 23 rows has no extra page.
    std::vector<data::WayOutRecord> many;
    for (int i = 0; i < 30; ++i) many.push_back(row(std::to_string(3000 + i), "1.00"));
    const ChangesPrinted p(changesListing(false, many));
    ASSERT_EQ(p.printer.pageCount(), 2);
    EXPECT_EQ(p.at("Continued....", 0), (std::pair<int, int>{0, 599 + 23 * 200}));
    EXPECT_EQ(p.at("Page 1", 0).second, 599 + 23 * 200 + 400);
    EXPECT_NE(p.printer.findText("    3022", 0), nullptr);
    EXPECT_NE(p.printer.findText("    3023", 1), nullptr);
    // The next page begins with the heading and the heads again.
    EXPECT_EQ(p.at("Minnesota Lawful Gambling", 1), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(p.at("ID-Form/Part#", 1), (std::pair<int, int>{22, 450}));
    EXPECT_EQ(p.at("    3023", 1).second, 599);
    EXPECT_NE(p.printer.findText("Site Summary", 1), nullptr);
    EXPECT_NE(p.printer.findText("Page 2", 1), nullptr);
    EXPECT_EQ(ChangesPrinted(changesListing(false, std::vector<data::WayOutRecord>(many.begin(), many.begin() + 23)))
                  .printer.pageCount(),
              1);
}


TEST(ChangesListingPrint, PerpetualToAPdfReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.path().toStdString() + "/lg844.pdf";
    ui::PrintOptions o;
    o.pdfPath = pdf;
    print::QtPrinter printer(o, 300);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), {},
                           invreports::dealListLayout(invreports::DealListMember::Changes));
    f.begin();
    invreports::printChangesListing(f, changesListing(false, changesRows()));
    f.end();
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* part : {"PULLTABs Perpetual Inventory ( 12345-001 )", "(Substitute LG844)", "Lucky", "A-77",
                             "To 003 on 03/05/2025", "Returned 05/12/2025", "Site Summary", "Beginning:", "80.00 (3)",
                             "Ending:", "Qvd 01/13", "Page 1"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// ---- what the three listings share ----

// Each listing on a portrait page printed once, whatever the print dialog held: the heading's first
// line at the top-left corner of the grid (four columns in, two lines down) with the title four inches
// further right (a quarter inch less for the inventories), in size 11, the title in bold and the
// inventories' "Minnesota Lawful Gambling" too; a row plain in size 11; the foot at its place under
// the bottom limit (50 lines below the top for the inventories, 55 for the invoice history).
TEST(DealListPage, EachListingOnItsPageOnceInPortrait) {
    using invreports::DealListMember;
    constexpr int L = 100, C = 50, inch = 600;  // at 600 dots an inch
    invreports::InvoiceHistoryListing history;
    history.heading = "LAKESIDE LIONS GAMBLING";
    history.distLic = "0012";
    history.invoice = "X-1";
    data::DealInfoRecord deal;
    deal.SERIAL_NUM = "    7001";
    deal.MANF_FORM = "PT-100";
    deal.GAME_TYPE = 1;
    history.deals = {deal};
    struct Case {
        const char* name;
        DealListMember member;
        std::function<void(app::ReportPageFrame&)> print;
        const char* first;  // the first line's left text
        bool firstBold;
        const char* title;
        int titleX;
        int footY;  // dots below the top of the page
    } cases[] = {
        {"on site", DealListMember::OnSite, [](auto& f) { invreports::printOnSiteListing(f, listing({row("1", "1.00")})); },
         "Minnesota Lawful Gambling", true, "PULLTAB Physical Inventory  ( 12345-001 )", 4 * C + 4 * inch - inch / 4,
         2 * L + 50 * L + 2 * 2 * L},
        {"perpetual", DealListMember::Changes,
         [](auto& f) { invreports::printChangesListing(f, changesListing(false, {row("1", "1.00")})); },
         "Minnesota Lawful Gambling", true, "PULLTABs Perpetual Inventory ( 12345-001 )", 4 * C + 4 * inch - inch / 4,
         2 * L + 50 * L + 3 * 2 * L},
        {"invoice history", DealListMember::InvoiceHistory, [&](auto& f) { invreports::printInvoiceHistory(f, history); },
         "LAKESIDE LIONS GAMBLING", false, "Invoice History Report ( 0012/X-1 )", 4 * C + 4 * inch, 2 * L + 55 * L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        print::RecordingPrinter printer(600, 600);
        printer.setCopies(3);
        printer.setOrientation(print::Orientation::Landscape);
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), {}, invreports::dealListLayout(c.member));
        f.begin();
        c.print(f);
        f.end();
        EXPECT_EQ(printer.copies(), 1);
        EXPECT_EQ(printer.orientation(), print::Orientation::Portrait);
        ASSERT_EQ(printer.pageCount(), 1);
        const print::TextRun* first = printer.findText(c.first);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->x, 4 * C);
        EXPECT_EQ(first->y, 2 * L);
        const print::TextRun* title = printer.findText(c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, c.titleX);
        EXPECT_EQ(title->y, 2 * L);
        EXPECT_EQ(first->font.size, 11);
        EXPECT_EQ(first->font.bold(), c.firstBold);
        EXPECT_EQ(title->font.size, 11);
        EXPECT_TRUE(title->font.bold());
        // The row under the heads in the plain face of size 11.
        const print::TextRun* form = printer.findText("PT-100");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->font.size, 11);
        EXPECT_FALSE(form->font.bold());
        const print::TextRun* foot = printer.findText("Qvd 01/13");
        ASSERT_NE(foot, nullptr);
        EXPECT_EQ(foot->x, 4 * C);
        EXPECT_EQ(foot->y, c.footY);
    }
}

}  // namespace

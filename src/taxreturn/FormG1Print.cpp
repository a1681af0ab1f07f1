/*
 * Draws the two-page tax return from an already computed result and a set of heading values. A
 * small page helper wraps the report frame and supplies the fonts, rules and right-aligned amounts
 * used throughout. The frame's vertical position is the shared state: text goes out at the current
 * height and the code steps it downward, so the order of the calls is the layout of the form. The
 * printer's font carries over in the same way from one call to the next. Footers and the net
 * profit line are placed at fixed heights instead.
 */
#include "taxreturn/FormG1Print.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"

namespace taxreturn {

using core::Amount;

namespace {

// The part before the semicolon formats zero and positive amounts, the part after it negative
// ones. The width calculation recognises a negative by its leading "(", so a change of the
// negative part must keep that character first.
constexpr const char* kParenthesised = "######0.;(######0.)";
constexpr const char* kTitle = "Lawful Gambling Monthly Tax Return";

// `count` dots with `gap` blanks between them; `wideBefore` > 0 puts one blank more before that dot.
std::string leader(int count, int gap, int wideBefore = 0) {
    std::string s;
    for (int i = 1; i <= count; ++i) {
        // The gap goes in front of each dot but the first, so the string neither starts nor ends
        // with a blank. With 29, 2 and 27 there are two blanks between dots and three before the
        // 27th.
        if (i > 1) s += std::string(gap + (i == wideBefore ? 1 : 0), ' ');
        s += '.';
    }
    return s;
}

// Keeps references to the frame and the heading, so both must outlive it. The distances are taken
// from the frame's line height once, at construction: a height of 40 gives half 20, quarter 10,
// step 60 and bottom 2360.
class G1Page {
public:
    G1Page(app::ReportPageFrame& f, const FormG1Heading& h)
        : f(f), h(h), L(f.L()), half(f.L() / 2), quarter(f.L() / 4), step(f.L() + f.L() / 2),
          bottom(59 * f.L()) {}

    // The font stays in force for all later text until the next call. Several amounts below are
    // drawn in whatever font their label used.
    void font(const char* name, int size, unsigned style = print::fsNone) {
        f.printer().setFont(print::Font{name, size, style});
    }
    void T(int size, unsigned style = print::fsNone) { font("Times New Roman", size, style); }
    void A(int size, unsigned style = print::fsNone) { font("Arial", size, style); }
    // Draws at a small vertical shift, in page units and negative for upward, without moving the
    // current height. Rows that follow are therefore not affected.
    void at(int cell, int dy, const std::string& s) { f.printer().textOut(f.x(cell), f.y() + dy, s); }
    void rule() { f.rule(0, 86); }
    void vrule(int x, int y1, int y2) {
        f.printer().setPenWidth(3);
        f.printer().line(x, y1, x, y2);
    }
    // Plain whole dollars ending at edge e.
    void plain(int e, Amount a) {
        // Right alignment is by count of characters, one cell for each: a four-character figure on
        // edge 57 starts at cell 53. Rounding comes first, so the length measured is that of the
        // text printed.
        const std::string s = core::formatFixed(a.roundedToDollars(), 0);
        f.text(e - app::charCount(s), s);
    }
    // Parenthesised whole dollars on edge e, `blanks` in front of a wide one.
    void parenthesised(int e, Amount a, int blanks = 1, const std::string& prefix = "") {
        int w = 0;
        // Asks for no blanks here, because whether they are due depends on the width with the
        // prefix included, and they must stand before the prefix.
        const std::string s = g1Parenthesised(a, 0, w);
        const std::string text = prefix + s;
        w += app::charCount(prefix);
        // The blanks are left out of the width, so they push a wide figure to the right of its
        // computed start. On edge 87 a five-digit amount starts at cell 82 with none; "(12345)"
        // has width 6, starts at cell 81 and gets them. With the prefix "$ " four digits already
        // reach 6.
        const std::string lead = w > 5 ? std::string(blanks, ' ') : std::string();
        f.textAt(f.x(e - w), lead + text);
    }
    // Leaves the current height at the foot of the page, so it comes last on a page; whatever
    // follows needs a new page or its own setY.
    void footer() {
        f.setY(bottom);
        T(11);
        f.text(0, h.printedOn.empty() ? "Qvd 07/18" : "Qvd 07/18  (Printed: " + h.printedOn + ")");
    }
    // The organization's four captions and their values, as both pages have them.
    void captions() {
        // Expects the small caption font to be set already, whereas orgValues() sets its own. The
        // two share column positions, and the vertical rules at cells 39, 58 and 71 run between
        // them.
        f.text(0, "Organization Name");
        f.text(42, "Federal ID Number");
        f.text(59, "Minnesota Tax ID");
        f.text(73, "License Number");
    }
    void orgValues() {
        T(11);
        at(0, -1, h.orgName);
        at(44, -1, h.fedID);
        at(61, -1, h.taxID);
        // The licence number is held back while there is no organization name, as formG1Period()
        // does with the period; the two tax numbers print either way.
        at(76, -1, h.orgName.empty() ? std::string() : h.licence);
    }

    app::ReportPageFrame& f;
    const FormG1Heading& h;
    const int L, half, quarter, step, bottom;
};

std::string box(bool checked, const char* text) { return std::string(checked ? "[x]" : "[  ]") + text; }

}  // namespace

std::string g1Parenthesised(Amount a, int blanks, int& width) {
    const std::string s = core::formatNumber(a, kParenthesised);
    // Leaves out the opening parenthesis and the blanks added below, so the width is that of the
    // figure alone: "(250)" gives 4.
    width = app::charCount(s) - (!s.empty() && s.front() == '(' ? 1 : 0);
    return (width > 5 ? std::string(blanks, ' ') : std::string()) + s;
}

// For one month both forms are the same, such as "July  2023"; for three months the long form
// gives "From July  2023 for 3 months".
std::string formG1Period(const FormG1Heading& h, bool longForm) {
    if (h.orgName.empty()) return {};
    const std::string period = h.monthText + "  " + h.yearText;
    if (longForm && h.forMonths > 1) return "From " + period + " for " + std::to_string(h.forMonths) + " months";
    return period;
}

app::FrameLayout formG1Layout() {
    app::FrameLayout l;
    // Counted in half lines, so 8 is four full lines.
    l.topHalfLines = 8;
    l.leftColumns = 4;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

// Nothing here checks for overflow. A row added to either page moves all below it down toward the
// footer, which does not move.
void drawFormG1(app::ReportPageFrame& f, const FormG1Heading& h, const FormG1Result& r) {
    G1Page pg(f, h);
    const int L = pg.L, half = pg.half, quarter = pg.quarter, step = pg.step, C = f.C();
    const std::string longPeriod = formG1Period(h, true);

    // ---- page 1: the organization block ----
    f.setY(f.top());
    pg.T(12, print::fsBold);
    f.text(0, "MINNESOTA REVENUE");
    pg.A(13, print::fsBold);
    f.text(83, "G1");
    f.down(step);
    pg.A(15, print::fsBold);
    f.text(0, kTitle);
    if (h.forMonths > 1) {
        pg.T(11, print::fsBold);
        f.text(60, longPeriod);
    }
    f.lines(2);
    pg.T(9);
    pg.rule();
    f.down(10);
    pg.captions();
    pg.vrule(f.x(39), f.y(), f.y() + 2 * L);
    pg.vrule(f.x(58), f.y(), f.y() + 2 * L);
    // This rule is drawn once for all three blocks, organization, address and city, which is why
    // the later blocks draw none at cell 71. Its length has to follow any change in their heights.
    pg.vrule(f.x(71), f.y(), f.y() + 6 * L + 12);
    f.lines(1);
    pg.orgValues();
    f.lines(1);
    pg.rule();
    pg.T(9);
    f.down(10);
    f.text(0, "USmail Address ");
    f.text(25, "[  ] Check if changed");
    f.text(40, "E-mail Address");
    f.text(50, "[  ] Check to subscribe to updates");
    f.text(72, "Month/Year reported");
    f.lines(1);
    pg.T(11);
    pg.at(0, -1, h.address);
    pg.at(40, -10, h.email);
    f.text(72, longPeriod);
    // By now the height is one line below the captions, so the rule starts a line up to cover both
    // rows of the block.
    pg.vrule(f.x(39), f.y() - L, f.y() + L);
    f.lines(1);
    pg.rule();
    pg.T(9);
    f.down(10);
    f.text(0, "City");
    f.text(37, "State");
    f.text(50, "Zip Code");
    f.text(72, "Number of Sites");
    f.lines(1);
    pg.T(11);
    f.text(0, h.city);
    f.text(37, h.state);
    f.text(50, h.zip);
    f.text(76, std::to_string(h.siteCount));
    f.lines(1);
    pg.rule();
    pg.T(9);
    f.down(10);
    f.text(0, "Number of all games reported");
    f.text(28, "Check all ");
    f.text(37, box(h.amended, "  Amended return"));
    f.text(64, "[  ]  Filing under extension");
    f.down(f.L8());
    f.text(28, "that apply:");
    f.down(f.L8());
    f.text(0, "on Schedule B2s for the month:");
    pg.T(11);
    pg.at(21, -15, std::to_string(r.mGameCount));
    pg.T(9);
    f.text(37, box(r.m10C == Amount(), "  No gambling activity this month"));
    f.text(64, "[  ]  Final return");
    // Reaches back over the rows already stepped through, since the current height is at the last
    // of the three caption rows.
    pg.vrule(f.x(27), f.y() - L - f.L8() + 10, f.y() + L);
    f.lines(1);
    pg.rule();
    pg.T(9);
    f.down(24);
    f.text(0, "This return includes:");
    f.text(18, box(r.mGameCount != 0, " Schedule B2"));
    f.text(33, box(r.m4C < Amount() || r.m14 > Amount(), " Schedule NRL"));
    f.text(48, box(r.mSchedER || r.m15 > Amount(), " Schedule ER"));
    f.down(L + 10);
    pg.rule();
    f.down(step);
    pg.A(10, print::fsBold);
    f.text(51, "A");
    f.text(68, "B");
    f.text(82, "C");
    f.down(step);
    f.text(2, "Gross Profit");
    pg.T(11);
    f.text(46, "Gross Receipts");
    f.text(64, "Prizes Paid");
    f.text(77, "Net Receipts");
    f.down(half);
    f.lines(1);

    // ---- lines 1 to 11 ----
    const auto games = [](int n) { return "(" + std::to_string(n) + " games)"; };
    // Games with and without a table are counted apart, so the total is their sum: 3 with and 7
    // without print "(3 of the 10 are games with Table)". With neither, the text stays empty and
    // is not drawn.
    std::string paddles;
    if (r.mWHgame > 0 && r.mWTgame > 0)
        paddles = "(" + std::to_string(r.mWTgame) + " of the " + std::to_string(r.mWTgame + r.mWHgame) +
                  " are games with Table)";
    else if (r.mWHgame == 0 && r.mWTgame > 0)
        paddles = "(" + std::to_string(r.mWTgame) + " games with Table)";
    else if (r.mWTgame == 0 && r.mWHgame > 0)
        paddles = games(r.mWHgame);
    // This label carries its own line number, so it is drawn from cell 1, where the other labels
    // start at cell 3.
    std::string raffles = r.mSchedER ? "2  Raffles [x] Exempt, Schedule-ER attached" : "2  Raffles, for Exempt attach Schedule-ER";
    if (r.mRBgame > 0) raffles += (r.mSchedER ? " " : "  ") + games(r.mRBgame);

    // A null label stands for the raffle row, whose text is built above. extraCell matters only
    // when extra has text, and noB prints dashes in column B instead of an amount.
    struct Row {
        const char* label;
        int extraCell;
        std::string extra;
        Amount a, b, c;
        bool noB;
    };
    const Row rows[11] = {
        {"Non-Linked Bingo", 0, "", r.m1A, r.m1B, r.m1C, false},
        {nullptr, 0, "", r.m2A, r.m2B, r.m2C, false},
        {"Paddle Tickets", 15, paddles, r.m3A, r.m3B, r.m3C, false},
        {r.m4C < Amount() ? "Add lines 1 though 3 (A loss, Schedule-NRL attached)" : "Sub-Total  (add lines 1 through 3)",
         0, "", r.m4A, r.m4B, r.m4C, false},
        {"Interest and/or other income", 0, "", r.m5A, Amount(), r.m5C, true},
        {"Electronic Linked Bingo", 0, "", r.m6A, r.m6B, r.m6C, false},
        {"Tipboards", 12, r.mTBgame > 0 ? games(r.mTBgame) : "", r.m7A, r.m7B, r.m7C, false},
        {"Paper Pulltabs", 18, r.mPTgame > 0 ? games(r.mPTgame) : "", r.m8A, r.m8B, r.m8C, false},
        {"Electronic Pulltabs", 0, "", r.m9A, r.m9B, r.m9C, false},
        {"SportsBoards", 18, r.mSBgame > 0 ? games(r.mSBgame) : "", r.mSBA, r.mSBB, r.mSBC, false},
        {"Totals  (add lines 4 through 10)", 0, "", r.m10A, r.m10B, r.m10C, false},
    };
    for (int n = 1; n <= 11; ++n) {
        const Row& row = rows[n - 1];
        const std::string number = std::to_string(n);
        pg.T(11);
        // The dots run across the whole row and are drawn before the number, label and amounts,
        // which are placed over them.
        f.text(4, leader(29, 2, 27));
        pg.A(10, print::fsBold);
        f.text(n < 10 ? 1 : 0, number);
        // Multiplies by the cell width directly instead of going through f.x(), so this number
        // does not take the left margin that the rest of the row has.
        f.textAt((n < 10 ? 48 : 47) * C, number);
        pg.T(11);
        if (row.label) f.text(3, row.label);
        else f.text(1, raffles);
        if (!row.extra.empty()) f.text(row.extraCell, row.extra);
        pg.plain(57, row.a);
        if (row.noB) f.text(69, "- - -");
        else pg.plain(73, row.b);
        pg.parenthesised(87, row.c);
        f.down(step);
    }

    // ---- lines 12 to 21 ----
    pg.A(10, print::fsBold);
    f.text(2, "Taxes and Fees");
    f.down(step);
    struct Tax {
        const char* label;
        Amount amount;
    };
    const Tax taxes[10] = {
        {"Net receipts tax (multiply line 4C by 8.5% [0.085]; if negative, enter zero)", r.m11},
        {"Combined net receipts tax (Worksheet-E, line 11; if negative, enter the amount on line 18)", r.m12},
        {"Total tax before credits (add lines 12 and 13)", r.m13},
        {"Net receipts tax credit (from Schedule-NRL)", r.m14},
        {"Exempt raffle tax credit (from Schedule-ER)", r.m15},
        {"Total credits (add lines 15 and 16)", r.m16},
        {"Total tax (subtract line 17 from line 14; if negative, enter zero)", r.m17},
        {"Combined receipts tax credit, if any (from Worksheet-E, line 11; if negative)", r.m18},
        {"Monthly regulatory fee (multiply line 11A by 0.125% [0.00125])", r.m19},
        {"TOTAL TAX DUE OR REFUND", r.m20},
    };
    for (int n = 12; n <= 21; ++n) {
        const Tax& t = taxes[n - 12];
        pg.T(11);
        if (n == 12) f.textAt(f.x(21) - quarter, leader(40, 2));
        else f.text(15, leader(40, 2));
        pg.A(10, print::fsBold);
        f.text(72, std::to_string(n));
        f.text(0, std::to_string(n));
        if (n == 16) pg.A(11);
        else if (n == 21) pg.T(11, print::fsBold);
        else pg.T(11);
        f.text(3, t.label);
        if (n == 21) {
            pg.T(11);
            f.text(30, "(add lines 18, 19, 20)");
        }
        pg.parenthesised(87, t.amount, n == 17 ? 0 : 1);
        f.down(step);
    }
    f.lines(2);
    pg.T(11);
    f.text(71, "Continued on page 2");
    pg.footer();
    // The height is still at the footer after this, so page 2 sets it back to the top before
    // drawing.
    f.newPage();

    // ---- page 2 ----
    f.setY(f.top());
    pg.T(12, print::fsBold);
    f.text(0, "MINNESOTA REVENUE");
    pg.A(13, print::fsBold);
    f.text(80, "G1 P2");
    f.down(step);
    pg.A(15, print::fsBold);
    f.text(0, kTitle);
    pg.T(11);
    pg.at(45, quarter, "(Continued)");
    pg.at(73, L, formG1Period(h, false));
    f.lines(2);
    pg.rule();
    pg.T(9);
    f.down(10);
    pg.captions();
    for (int c : {39, 58, 71}) pg.vrule(f.x(c), f.y(), f.y() + 2 * L);
    f.lines(1);
    pg.orgValues();
    f.lines(1);
    pg.rule();
    f.down(step);
    pg.A(10, print::fsBold);
    f.text(2, "Expenditures/Expenses");
    f.down(step);
    const Tax spent[3] = {
        {"Lawful purpose expenditures (on GCB LG100C without gambling tax)", r.m21},
        {"Total lawful purpose expenditures (add lines 21 and 22)", r.m20 + r.m21},
        {"Allowable expenses (total of all GCB LG100A's)", r.m23},
    };
    for (int n = 22; n <= 24; ++n) {
        pg.T(11);
        f.text(15, leader(40, 2));
        pg.A(10, print::fsBold);
        f.text(72, std::to_string(n));
        f.text(0, std::to_string(n));
        pg.T(11);
        f.text(3, spent[n - 22].label);
        pg.parenthesised(87, spent[n - 22].amount, 2);
        // The last row takes no step, because the two-line move after the loop sets the distance
        // to the next heading.
        if (n < 24) f.down(step);
    }
    f.lines(2);
    pg.A(10, print::fsBold);
    f.text(2, "Start Banks");
    f.down(step);
    // 25a
    pg.T(11);
    f.text(24, " " + leader(23, 2) + "  ");
    pg.A(10, print::fsBold);
    f.text(54, "25a");
    f.text(0, "25  a");
    pg.T(11);
    f.text(5, h.siteCount > 1 ? "Starting cash banks, total from LG100A's (site books)"
                              : "Starting cash bank, from LG100A (site books)");
    pg.parenthesised(67, r.m87);
    f.down(step);
    // 25b
    std::string dots24;
    for (int i = 0; i < 24; ++i) dots24 += ".  ";
    f.text(20, dots24);
    pg.A(10, print::fsBold);
    f.text(54, "25b");
    f.text(3, "b");
    pg.T(11);
    f.text(5, "Unreimbursed start banks at month end");
    pg.parenthesised(67, r.m24B);
    f.down(step);
    // 25
    f.text(15, leader(40, 2));
    pg.A(10, print::fsBold);
    f.text(72, "25");
    pg.T(11);
    f.text(3, "End of month cash balance in starting banks (subtract 25b from 25a)");
    // Worked out here from the two rows above: 1,000 in 25a and 200 in 25b give 800. A larger 25b
    // gives a negative, shown in parentheses.
    pg.parenthesised(87, r.m87 - r.m24B);
    f.down(4 * L + half);
    pg.T(11, print::fsBold);
    f.text(0, "I declare that all information on this summary and tax return is true, correct and complete.");

    // ---- the signature blocks ----
    struct Block {
        std::string caption, name;
        const char* signature;
        std::string phone;
    };
    // An empty name changes the caption to its "(Print)" form, for a name written in by hand. The
    // officer has a separate phone number, while the manager's block uses the heading's general
    // one.
    const Block blocks[2] = {
        {h.officer.empty() ? "Chief Executive Officer (Print)" : "Chief Executive Officer", h.officer,
         "Chief Executive Officer Signature", h.officerPhone},
        {h.manager.empty() ? "Gambling Manger (Print)" : "Gambling Manager", h.manager, "Gambling Manager Signature",
         h.phone},
    };
    // Opens a signature block: a rule across the page, a divider three lines deep for the caption,
    // name and phone rows, and the small font in which the caller draws its captions at once.
    const auto blockStart = [&] {
        f.down(L + L / 4);
        pg.rule();
        f.down(10);
        pg.vrule(f.x(41) + C / 2, f.y(), f.y() + 3 * L);
        pg.T(8);
    };
    // Moves down a line itself, so the name must be drawn before it is called. It leaves small
    // bold type in force.
    const auto phoneRow = [&](const std::string& phone) {
        f.lines(1);
        pg.T(8);
        pg.at(74, 1, "Phone:");
        pg.T(8, print::fsBold);
        pg.at(78, 1, phone);
    };
    for (int i = 0; i < 2; ++i) {
        const Block& b = blocks[i];
        blockStart();
        f.text(0, b.caption);
        f.text(42, b.signature);
        f.text(74, "Date");
        f.lines(1);
        pg.T(11, print::fsBold);
        f.text(0, b.name);
        phoneRow(b.phone);
        if (i == 1) f.down(10);
    }
    blockStart();
    f.text(0, h.prepBy.empty() ? "Preparer Name (Print)" : "Preparer Name");
    f.text(16, "Name of Firm");
    f.text(42, "Preparer Signature");
    f.text(74, "Date");
    f.lines(1);
    pg.T(11, print::fsBold);
    // Name and firm share a row but are staggered: with a line height of 40 the name is 10 up and
    // the firm 30 down. A name longer than 16 cells thus passes above the firm and does not run
    // into it.
    pg.at(0, -quarter, h.prepBy);
    pg.at(16, half + quarter, h.prepFirm);
    phoneRow(h.prepPhone);

    f.lines(1);
    pg.rule();
    pg.T(11);
    f.down(half);
    pg.at(0, 2, "Mail Form-G1 with schedules and any required attachments to:");
    pg.at(0, L + 2, "Minnesota Revenue, Mail Station 3350, St.Paul, MN 55146 - 3350");
    f.setY(pg.bottom - 6 * L);
    f.text(0, "Net profit this month: Gross profit (11C) minus Taxes due (line 21) minus Expenses (line 24) . . . . . . ");
    pg.parenthesised(87, r.m26, 1, "$ ");
    pg.footer();
}

}  // namespace taxreturn

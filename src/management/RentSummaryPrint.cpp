/*
 * Draws the one-page rent summary from figures already worked out; the only sum made here is the
 * total row of the rent summary. drawRentSummary works through a small helper that holds the
 * printer, the grid and a running height y. The helper's row methods draw at the current y and
 * only gamesBlock moves it, so the caller steps y between rows. Three saved heights let a later
 * block start beside or below an earlier one. Two text functions turn the site's flags into
 * wording. The frame must be begun first and must outlive the helper, which keeps references to
 * it.
 */
#include "management/RentSummaryPrint.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"

namespace management {

using core::Amount;

namespace {

// The second section is for negative amounts, shown in parentheses. These count as characters in
// cell(), so the closing parenthesis, not the last digit, stands at the edge.
constexpr const char* kAmountPattern = "######0.00;(######0.00)";
constexpr const char* kRatePattern = "####0.0000;(####0.0000)";
constexpr int kLabelA = 10, kLabelB = 48;  // label columns from M
constexpr int kEdgeA = 36, kEdgeB = 69;    // amount edges from M

class RentPage {
public:
    RentPage(app::ReportPageFrame& f) : f_(f), p_(f.printer()), M(f.left()), L(f.L()), C(f.C()), y(f.top()) {}

    void font(bool bold) { p_.setFont(print::Font{"Times New Roman", 11, bold ? print::fsBold : print::fsNone}); }
    void at(int x, const std::string& text, bool bold = false) {
        // The font goes back to regular after each text, because cell() draws in whatever font is
        // current and would otherwise print bold amounts after a bold label.
        font(bold);
        p_.textOut(x, y, text);
        font(false);
    }
    void label(int column, const std::string& text, bool bold = false) { at(M + column * C, text, bold); }
    // A text of n characters (n counted on `number` alone) ending at the column edge, the margin twice.
    int cell(int edge, const std::string& number, const std::string& suffix = "") {
        // With M = 6C and edge 36, a number of 7 characters starts at 12C + 36C - 7C = 41C. The
        // suffix is not counted, so numbers with and without one line up.
        const int x = 2 * M + edge * C - app::charCount(number) * C;
        p_.textOut(x, y, number + suffix);
        return x;
    }
    int amount(int edge, Amount a, const std::string& suffix = "") {
        return cell(edge, core::formatNumber(a, kAmountPattern), suffix);
    }
    void rate(int edge, Amount r) { cell(edge, core::formatNumber(r, kRatePattern)); }
    // A label of the right column with its amount.
    void rightRow(const std::string& text, Amount a) {
        label(kLabelB, text);
        amount(kEdgeB, a);
    }
    void rule(int from, int to) {
        p_.setPenWidth(3);
        // The margin counts once here but twice in cell(). With M = 6C a rule to kEdgeA + 5 ends
        // at 47C, one column before the amounts' edge at 48C.
        p_.line(M + from * C, y, M + to * C, y);
    }
    // The three rows of a games block: the games, the rate, a rule and the rent.
    void gamesBlock(const std::string& games, Amount gamesValue, const std::string& rateLabel, Amount rateValue,
                    const std::string& rentLabel, Amount rentValue, const std::string& rentSuffix = "") {
        // y ends on the rent row, not below it: for L = 100 that is 325 under the first row. The
        // caller adds the gap before its next block.
        label(kLabelA, games, true);
        amount(kEdgeA, gamesValue);
        y += L + half();
        label(kLabelA, rateLabel);
        rate(kEdgeA, rateValue);
        y += L + quarter();
        rule(kEdgeA - 4, kEdgeA + 5);
        y += half();
        label(kLabelA, rentLabel);
        amount(kEdgeA, rentValue, rentSuffix);
    }
    int half() const { return L / 2; }
    int quarter() const { return (L / 2) / 2; }

    app::ReportPageFrame& f_;
    print::Printer& p_;
    const int M, L, C;
    int y;
};

// The text starts with a space because it follows "):" in the heading. All three flags give "
// Booth/Bar and Dispenser(s) Operation"; a dispenser alone takes no "and".
std::string operationType(const RentSite& s) {
    std::string t;
    if (s.booth) t = s.barOp ? " Booth/Bar" : " Booth";
    else if (s.barOp) t = " Bar";
    if (s.dispenser && (s.booth || s.barOp)) t += " and";
    if (s.dispenser) t += " Dispenser(s)";
    return t + ((s.booth || s.barOp || s.dispenser) ? " Operation" : " Unspecified Operation-Type");
}

// A booth decides the label before the other flags are looked at. A site with none of the three
// flags falls to the bar-operation label.
std::string totalLabel(const RentSite& s) {
    if (s.booth) return "Booth/Bar Total";
    if (!s.dispenser) return "Bar-Op Total:";
    return s.barOp ? "Dispenser/Bar Total:" : "Dispenser Total:";
}

}  // namespace

app::FrameLayout rentSummaryLayout() {
    app::FrameLayout l;
    l.topHalfLines = 4;
    l.leftColumns = 6;
    l.pageLines = 54;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

void drawRentSummary(app::ReportPageFrame& f, const RentSummaryPage& p) {
    RentPage g(f);
    const int L = g.L, C = g.C, M = g.M;
    const RentSite& s = p.site;
    const RentResult& r = p.rent;

    // Heading.
    g.label(1, core::trimmed(f.settings().heading));
    g.y += L;
    g.label(1, "Dudarore Vadadod and Reports");
    const std::string title = "Site Rent based on " + p.monthName + ", " + p.yearText;
    // Ends the title 87 columns from M, counting one column a character: "Site Rent based on
    // January, 2024" has 32 characters and starts at column 55.
    g.at(M + (87 - app::charCount(title)) * C, title, true);
    g.y += L + g.half();
    g.rule(0, 81);
    g.y += g.half();
    g.label(1, p.orgName + "  (" + p.orgLic + ")");
    g.label(58, "Substitute LG216");
    g.y += L;
    g.label(1, s.name + " (" + s.site + "):" + operationType(s));
    g.label(58, "Rent Calculation Summary");
    g.y += L + g.half();
    g.rule(0, 81);
    g.y += 2 * L;
    const int y1 = g.y;

    // Booth block, left column.
    g.gamesBlock((!s.booth && !r.boothGames.isZero()) ? "Non-BarOp Games:" : "Booth Games:", r.boothGames,
                 "Booth (%) rate:", s.boothRate, "Booth Rent:", r.boothPay, "  (1)");

    // Maximum block, right column.
    g.y = y1;
    g.label(kLabelB, "Booth Maximum Rent:");
    // The maximum figures are the window's own texts, not amounts formatted again, so the page
    // agrees with what the window showed.
    g.cell(kEdgeB, core::trimmed(p.maxRentText));
    g.y += L + g.half();
    g.label(kLabelB, "By Other Organization:");
    g.cell(kEdgeB, p.byOtherText);
    g.y += L + g.quarter();
    g.rule(kEdgeB - 3, kEdgeB + 5);
    g.y += g.half();
    g.label(kLabelB, "Net Maximum Rent:");
    g.cell(kEdgeB, core::trimmed(p.netMaxRentText), "  (2)");
    g.y += L + g.half();
    g.rightRow("Booth To Pay:", r.boothToPay);
    g.y += L;
    g.label(kLabelB, "(The lesser of 1 or 2)");
    // Goes back to the "Booth To Pay" row. The left column continues from there, because that row
    // lies a line and a half below the "Booth Rent" row.
    g.y -= L;

    // Electronic, dispenser and bar-operation games, left column.
    g.y += L + 2 * L;
    g.gamesBlock("Electronic Games:", r.eGames, "Electronic (%) rate:", s.electronicRate, "Electronic Rent:", r.ePay,
                 (s.booth && !s.barOp) ? "  [include with (1) in Max. Test]" : "");
    g.y += L + 2 * L;
    g.gamesBlock("Dispenser Games:", r.dispenserGames, "Dispenser (%) rate:", s.dispenserRate, "Dispenser Games Rent:",
                 r.dispenserPay);
    g.y += L + 2 * L;
    // The bingo block comes back to this height to stand beside the bar-operation block.
    const int y2 = g.y;
    g.gamesBlock("Bar Operation Games:", r.barOpGames, "Bar-Op (%) rate:", s.barOpRate, "Bar-Op Games Rent:",
                 r.barOpPay);
    g.y += 2 * (L + 2 * L);
    // Taken before the bingo block, so the summary starts at the same height with or without it.
    // For L = 100 this is 925 below y2, while the last bingo row is at 725.
    const int y3 = g.y;

    // Bingo block, right column, for a bingo site.
    if (s.bingoSite) {
        g.y = y2;
        g.label(kLabelB, "Standard Bingo Rent", true);
        g.y += L + g.quarter();
        g.rightRow("Bingo Total:", r.bingoTotal);
        g.y += L + g.half();
        g.rightRow("less Bar Bingo:", r.barBingo);
        g.y += L + g.quarter();
        g.rule(kEdgeB - 3, kEdgeB + 5);
        g.y += g.quarter();
        g.rightRow("Standard Bingo Net:", r.stdBingoNet);
        g.y += L + g.half();
        g.label(kLabelB, "Standard Bingo (%) rate:");
        g.rate(kEdgeB, s.bingoRate);
        g.y += L + g.quarter();
        g.rule(kEdgeB - 3, kEdgeB + 5);
        g.y += g.quarter();
        g.rightRow("Bingo Rent:", r.bingoRent);
    }

    // The rent summary, left column.
    g.y = y3;
    g.label(kLabelA, "Rent Summary - - - - - - - -", true);
    g.y += L + g.half();
    g.label(kLabelA, totalLabel(s));
    // Electronic rent joins this row only for a bar-operation site. On a booth site without bar
    // operation, the suffix above says it is counted with (1). With 500 booth, 120 bar-op and 80
    // electronic, the row shows 700 with the bar-op flag and 620 without.
    g.amount(kEdgeA, r.boothToPay + r.dispenserPay + r.barOpPay + (s.barOp ? r.ePay : Amount()));
    g.y += L + g.half();
    g.label(kLabelA, "Standard Bingo Rent:");
    g.amount(kEdgeA, r.bingoRent);
    if (!r.adjustment.isZero()) {
        // The step down belongs to the optional row, so without an adjustment the rows below close
        // up.
        g.y += L + g.half();
        g.label(kLabelA, "Rent Adjustment:");
        g.amount(kEdgeA, r.adjustment, "  (by Lease agreement)");
    }
    g.y += L + g.quarter();
    g.rule(kEdgeA - 3, kEdgeA + 5);
    g.y += g.quarter();
    g.label(kLabelA, "Rent Total:");
    g.amount(kEdgeA, r.rentTotal);
    g.y += L + g.half();
    g.label(kLabelA, "less BarOp Shortages:");
    const bool shortage = r.barShort > Amount();
    g.amount(kEdgeA, r.barShort, shortage ? "   (see BarOp B2's and/or Electronics)" : "");
    g.y += L + g.quarter();
    g.rule(kEdgeA - 3, kEdgeA + 5);
    g.y += g.quarter();
    g.label(kLabelA, "Net Rent Total:");
    // The start of the number is kept, so the note lines below are indented from it and shift with
    // the length of the amount.
    const int netX = g.amount(kEdgeA, r.netRent, "   by " + p.chkMonthLab);
    if (shortage && !p.chkWritten) {
        g.y += L + g.half();
        g.at(netX + 6 * C, "   (by GCB rule shortage withheld are to be included");
        g.y += L + g.quarter();
        g.at(netX + 6 * C, "   on lines 18 and 23 of the LG100A.)");
    }

    // Footer.
    g.y = f.top() + 54 * L;
    // Placed from the frame's top, not from the last row, so the optional rows above do not move
    // it.
    g.at(M, "Qvd  01/13");
}

}  // namespace management

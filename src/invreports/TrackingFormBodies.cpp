/*
 * Draws the printed bodies of five tracking and audit forms from constant tables. Each form is a
 * list of rules across, a list of column lines and a list of texts, placed in lines and cells so
 * that one table serves printers of different resolutions. trackingGrid turns the printer's
 * metrics and the shift settings into dots, table picks the lists of a body, and drawTrackingBody
 * walks them in the order rules, columns, texts. It leaves the frame one line below the lowest
 * text, so whatever is printed next follows the body.
 */
#include "invreports/TrackingFormBodies.h"

#include <algorithm>
#include <span>
#include <string>

#include "reportframe/ReportPageFrame.h"
#include "platform/print/Printer.h"

namespace invreports {

namespace {

// a lines + b half lines + dots below the body's first line.
struct Down {
    // The parts add up: {38, 1, 6} is 38 lines, half a line and 6 dots. Dots do not scale with the
    // printer, so the tables use them only for small nudges that clear a rule or a line of text.
    int lines = 0, halves = 0, dots = 0;
};
// n cells + k half cells right of the left margin.
struct Across {
    // A negative half count is allowed and steps back: {17, -1} lies half a cell left of cell 17.
    int cells = 0, halves = 0;
};

// Bits that combine, as in Bold|Small; a text without Small is printed at 11 points.
enum Style : unsigned { Plain = 0, Bold = 1, Small = 2 /* 8 points */ };

// A rule across, repeated every two lines `repeat` times (the row rules of the writing rows).
struct RuleRow {
    Down y;
    Across from, to;
    int repeat = 1;
    int pen = 3;
};

// A column line down.
struct ColumnRow {
    // Drawn once, from one height to another at a single x. The end has to be kept equal to the
    // last row rule or the closing rule by hand, since nothing derives it from the rules' repeat
    // count.
    Across x;
    Down from, to;
    int pen = 3;
};

// A text, repeated every two lines `repeat` times (the prize audit rows). The text kPlaysPerDeal
// stands for the deal's plays per deal.
struct TextRow {
    Down y;
    Across x;
    const char* text;
    unsigned style = Plain;
    int repeat = 1;
};

// A null pointer serves as the marker, so it can never equal a real text. It must be tested before
// the text is made into a std::string, which may not be built from null.
constexpr const char* kPlaysPerDeal = nullptr;
// Pen width of the emphasized column lines, against the default of 3.
constexpr int kHeavy = 8;

// Only views of the arrays. They stay valid because the arrays live at namespace scope for the
// whole run.
struct BodyTable {
    std::span<const RuleRow> rules;
    std::span<const ColumnRow> columns;
    std::span<const TextRow> texts;
};

// Track & Audit: 18 writing rows two lines high, the prize audit of the closed game at the right,
// the close block below; the top rule runs eight cells past the others.
const RuleRow kTrackAuditRules[] = {
    {{0, 0, 0}, {0, 0}, {94, 1}},
    {{2, 1, 0}, {0, 0}, {69, 0}, 19},
    {{46, 2, 0}, {0, 0}, {86, 1}},
};
const ColumnRow kTrackAuditColumns[] = {
    {{8, 0}, {0, 0, 0}, {38, 1, 0}},  {{16, 0}, {0, 0, 0}, {38, 1, 0}}, {{21, 0}, {0, 0, 0}, {38, 1, 0}},
    {{32, 0}, {0, 0, 0}, {38, 1, 0}}, {{40, 0}, {0, 0, 0}, {38, 1, 0}}, {{48, 0}, {0, 0, 0}, {38, 1, 0}},
    {{53, 0}, {0, 0, 0}, {38, 1, 0}}, {{61, 0}, {1, 1, 0}, {38, 1, 0}}, {{69, 0}, {0, 0, 0}, {46, 2, 0}},
};

// Track-Shifts: one writing row per shift across the whole page; the lines before the cash, the
// ticket count and the count comparison are heavy. No rule closes the page.
const RuleRow kTrackShiftsRules[] = {
    {{0, 0, 0}, {0, 0}, {86, 1}},
    {{2, 1, 0}, {0, 0}, {86, 1}, 19},
};
const ColumnRow kTrackShiftsColumns[] = {
    {{8, 0}, {0, 0, 0}, {38, 1, 0}},          {{17, 0}, {0, 0, 0}, {38, 1, 0}},
    {{25, 0}, {0, 0, 0}, {38, 1, 0}},         {{33, 0}, {0, 0, 0}, {38, 1, 0}, kHeavy},
    {{41, 0}, {0, 0, 0}, {38, 1, 0}},         {{49, 0}, {0, 0, 0}, {38, 1, 0}},
    {{57, 0}, {0, 0, 0}, {38, 1, 0}, kHeavy}, {{65, 0}, {1, 1, 0}, {38, 1, 0}},
    {{73, 0}, {1, 1, 0}, {38, 1, 0}},         {{80, 0}, {0, 0, 0}, {38, 1, 0}, kHeavy},
};

// Audit-Page: a frame with one column line, the prize audit at the right, no rows.
const RuleRow kAuditPageRules[] = {
    {{1, 0, 0}, {0, 0}, {86, 1}},
    {{47, 2, 0}, {0, 0}, {86, 1}},
};
// Both ends repeat the heights of the two rules, {1, 0, 0} and {47, 2, 0}; moving a rule means
// moving the matching end.
const ColumnRow kAuditPageColumns[] = {
    {{61, 0}, {1, 0, 0}, {47, 2, 0}},
};

// LG286: cash removed from the machine, banks for winners and deposits in 18 rows; the signature
// column runs through the close block as "Notes".
const RuleRow kLg286Rules[] = {
    {{0, 0, 0}, {0, 0}, {86, 1}},
    {{2, 1, 0}, {0, 0}, {61, 0}, 19},
    {{46, 2, 0}, {0, 0}, {86, 1}},
};
// The first four lines end at the last row rule, 2.5 + 18 * 2 = 38.5. Those at 45 and 61 run on to
// the closing rule and bound the notes.
const ColumnRow kLg286Columns[] = {
    {{8, 0}, {0, 0, 0}, {38, 1, 0}},  {{16, 0}, {0, 0, 0}, {38, 1, 0}}, {{26, 0}, {0, 0, 0}, {38, 1, 0}},
    {{36, 0}, {0, 0, 0}, {38, 1, 0}}, {{45, 0}, {0, 0, 0}, {46, 2, 0}}, {{61, 0}, {0, 0, 0}, {46, 2, 0}},
};

// LG473: 15 rows, the jackpot contribution below them; the "By" column runs through the close
// block as "Notes".
const RuleRow kLg473Rules[] = {
    {{0, 0, 0}, {0, 0}, {86, 1}},
    {{2, 1, 0}, {0, 0}, {61, 0}, 16},
    {{44, 2, 0}, {0, 0}, {86, 1}},
};
const ColumnRow kLg473Columns[] = {
    {{8, 0}, {0, 0, 0}, {32, 1, 0}},  {{16, 0}, {0, 0, 0}, {32, 1, 0}}, {{21, 0}, {0, 0, 0}, {32, 1, 0}},
    {{32, 0}, {0, 0, 0}, {32, 1, 0}}, {{45, 0}, {0, 0, 0}, {32, 1, 0}}, {{53, 0}, {1, 1, 0}, {32, 1, 0}},
    {{40, 0}, {0, 0, 0}, {44, 2, 0}}, {{61, 0}, {0, 0, 0}, {44, 2, 0}},
};

// The raw strings end at )~" so that texts may hold quotes and parentheses, as (signature) does.
// Entries need not be sorted by height. The sentence about added cash is printed twice on one
// line, whole in plain and its first words in bold over them from cell 3, so a change of wording
// or place has to be made in both entries.
const TextRow kTrackAuditTexts[] = {
    {{0, 1, 0}, {9, 0}, R"~(  Cash )~", Plain},
    {{0, 1, 0}, {22, 0}, R"~(All Sellers)~", Plain},
    {{0, 1, 0}, {32, 1}, R"~(Added or)~", Bold},
    {{0, 1, 0}, {41, 0}, R"~(  Cash  )~", Plain},
    {{0, 1, 0}, {53, 1}, R"~(Optional records/ NOTEs)~", Bold|Small},
    {{0, 1, 0}, {71, 0}, R"~(Closed Game)~", Bold},
    {{1, 1, 0}, {3, 0}, R"~(Date)~", Plain},
    {{1, 1, 0}, {10, 0}, R"~($ In  )~", Plain},
    {{1, 1, 0}, {17, 0}, R"~(By)~", Plain},
    {{1, 1, 0}, {23, 1}, R"~(Intitials)~", Plain},
    {{1, 1, 0}, {32, 1}, R"~(Removed)~", Bold},
    {{1, 1, 0}, {41, 1}, R"~($ Out)~", Plain},
    {{1, 1, 0}, {49, 0}, R"~(By)~", Plain},
    {{1, 1, 0}, {54, 0}, R"~($ Prizes)~", Plain},
    {{1, 1, 0}, {62, 0}, R"~(Unsold)~", Plain},
    {{1, 1, 0}, {71, 0}, R"~(Audit of Prizes Paid Out)~", Bold},
    {{3, 1, 0}, {71, 0}, R"~(__ @ $ _______ =$ ________)~", Plain, 16},
    {{35, 1, 0}, {71, 0}, R"~(Last Sale Prize  = $ ________)~", Plain},
    {{37, 1, 0}, {71, 0}, R"~(Total Prizes   = $ __________)~", Plain},
    {{38, 1, 6}, {0, 0}, R"~(Close)~", Bold},
    {{39, 1, 0}, {0, 0}, R"~(Date ____________ Closed By ____________________________(signature))~", Bold},
    {{39, 1, 0}, {71, 0}, R"~(Audit Unsold)~", Plain},
    {{40, 1, 0}, {71, 0}, R"~(    Play COUNT ___________)~", Plain},
    {{41, 1, 0}, {0, 0}, R"~(Closing Cash    $ ______________  * (plus any "Removed" while in-play))~", Plain},
    {{42, 1, 0}, {69, 0}, R"~(Audit By ___________________)~", Bold},
    {{43, 1, 0}, {0, 0}, R"~(less Start Bank $ ______________)~", Plain},
    {{43, 1, 4}, {69, 0}, R"~((signature))~", Bold},
    {{45, 1, 0}, {0, 0}, R"~(Actual Net        $ ______________ ("Cash in Hand"))~", Plain},
    {{45, 0, 0}, {69, 0}, R"~(Audit Date _________________)~", Bold},
    {{47, 2, 0}, {0, 0}, R"~(Bank Transaction $ _________ Deposit (or Check#________)  Date _________ By ________________________)~", Bold},
    {{48, 2, 10}, {71, 0}, R"~((signature))~", Bold},
    {{49, 2, 0}, {0, 0}, R"~(**   If any cash is added during play    then note the amount, date and source of the cash.)~", Plain},
    {{49, 2, 0}, {3, 0}, R"~(If any cash is added during play)~", Bold},
    {{50, 2, 0}, {0, 0}, R"~(*     If possible repay loans/re-deposit added funds first, make a note and sign it.)~", Plain},
    {{50, 2, 0}, {78, 0}, R"~(Qvd 01/17)~", Plain},
};

// Headings take two lines, at 0.5 and 1.5, above the first row rule at 2.5. The plays per deal go
// in at {2, 2, 0}, inside the first writing row between 2.5 and 4.5, and are the only text here
// that depends on the deal.
const TextRow kTrackShiftsTexts[] = {
    {{0, 1, 0}, {1, 0}, R"~(Date)~", Plain},
    {{0, 1, 0}, {9, 0}, R"~(Sellers)~", Plain},
    {{0, 1, 0}, {18, 0}, R"~(  Cash  )~", Plain},
    {{0, 1, 0}, {26, 0}, R"~(  Cash  )~", Plain},
    {{0, 1, 0}, {33, 1}, R"~(Cash(A))~", Bold},
    {{0, 1, 0}, {41, 1}, R"~(Prizes(B))~", Bold},
    {{0, 1, 0}, {50, 0}, R"~($ Sales)~", Bold},
    {{0, 1, 0}, {59, 0}, R"~(Ticket    Count   =)~", Bold},
    {{0, 1, 0}, {74, 0}, R"~( Sales)~", Bold},
    {{0, 1, 0}, {80, 1}, R"~( $ vs)~", Plain},
    {{1, 1, 0}, {2, 0}, R"~(/Shift)~", Plain},
    {{1, 1, 0}, {9, 0}, R"~(Intitials)~", Plain},
    {{1, 1, 0}, {19, 0}, R"~($ In  )~", Plain},
    {{1, 1, 0}, {26, 1}, R"~($ Out)~", Plain},
    {{1, 1, 0}, {34, 0}, R"~(Out - In)~", Plain},
    {{1, 1, 0}, {42, 0}, R"~(Paid Out)~", Plain},
    {{1, 1, 0}, {50, 1}, R"~(A + B)~", Bold},
    {{1, 1, 0}, {57, 1}, R"~( Start (C))~", Plain},
    {{1, 1, 0}, {65, 1}, R"~( End (D))~", Plain},
    {{1, 1, 0}, {73, 1}, R"~(  C - D)~", Bold},
    {{1, 1, 0}, {80, 1}, R"~(Count)~", Plain},
    {{2, 2, 0}, {59, 0}, kPlaysPerDeal, Bold},  // the first writing row under " Start (C)"
    {{38, 2, 0}, {0, 0}, R"~(Close)~", Bold},
    {{39, 2, 0}, {0, 0}, R"~(Date _____________  Closing Cash $ ____________ *)~", Bold},
    {{39, 2, 0}, {43, 0}, R"~(Closed By _____________________________(signature))~", Bold},
    {{41, 2, 0}, {17, -1}, R"~(less Start Bank $ ____________)~", Plain},
    {{43, 2, 0}, {19, 0}, R"~(Actual Net $ ____________  ("Cash in Hand"))~", Plain},
    {{43, 2, 0}, {0, 0}, R"~(Removed for)~", Bold},
    {{44, 2, 0}, {0, 0}, R"~(Audit/Deposit)~", Bold},
    {{45, 2, 0}, {0, 0}, R"~(Date _____________ By _____________________________(signature))~", Bold},
    {{46, 3, 0}, {0, 0}, R"~(**   If any cash is added during play    then note the amount, date and source of the cash.)~", Plain},
    {{46, 3, 0}, {3, 0}, R"~(If any cash is added during play)~", Bold},
    {{47, 3, 0}, {0, 0}, R"~(*     If possible repay loans or re-deposit added funds first, make a note and sign it.)~", Plain},
    {{47, 3, 0}, {78, 0}, R"~(Qvd 04/14)~", Plain},
};

// The frame begins one line down, so the prize rows start at 4.5 and their 16 entries end at 34.5,
// two lines above "Last Sale Prize". Texts from cell 62 on stand right of the column line at 61.
const TextRow kAuditPageTexts[] = {
    {{1, 1, 0}, {64, 0}, R"~(Closed Game)~", Bold},
    {{2, 1, 0}, {64, 0}, R"~(Audit of Prizes Paid Out)~", Bold},
    {{4, 1, 0}, {64, 0}, R"~(__ @ $ _______ =$ ________)~", Plain, 16},
    {{32, 1, 0}, {0, 0}, R"~(In-Play Date _________________)~", Bold},
    {{36, 1, 0}, {0, 0}, R"~(Close Date   _________________)~", Bold},
    {{36, 1, 0}, {64, 0}, R"~(Last Sale Prize  = $ ________)~", Plain},
    {{38, 1, 0}, {64, 0}, R"~(Total Prizes   = $ __________)~", Plain},
    {{40, 1, 0}, {0, 0}, R"~(Closing Cash    $ ______________)~", Plain},
    {{40, 1, 0}, {64, 0}, R"~(Audit Unsold)~", Plain},
    {{41, 1, 0}, {64, 0}, R"~(    Play COUNT ___________)~", Plain},
    {{42, 1, 0}, {0, 0}, R"~(Closing Cash    $ ______________  *)~", Plain},
    {{43, 1, 0}, {62, 0}, R"~(Audit By ___________________)~", Bold},
    {{44, 1, 0}, {0, 0}, R"~(less Start Bank $ ______________)~", Plain},
    {{44, 1, 4}, {62, 0}, R"~((signature))~", Bold},
    {{46, 1, 0}, {0, 0}, R"~(Actual Net        $ ______________ ("Cash in Hand"))~", Plain},
    {{46, 0, 0}, {62, 0}, R"~(Audit Date _________________)~", Bold},
    {{48, 2, 0}, {0, 0}, R"~(Bank Transaction $ _________ Deposit (or Check#________)  Date _________ By ________________________)~", Bold},
    {{49, 2, 10}, {64, 0}, R"~((signature))~", Bold},
    {{50, 2, 0}, {0, 0}, R"~(**   If any cash is added during play    then note the amount, date and source of the cash.)~", Plain},
    {{50, 2, 0}, {3, 0}, R"~(If any cash is added during play)~", Bold},
    {{51, 2, 0}, {0, 0}, R"~(*     If possible repay loans or re-deposit added funds first, make a note and sign it.)~", Plain},
    {{51, 2, 0}, {78, 0}, R"~(Qvd 04/14)~", Plain},
};

const TextRow kLg286Texts[] = {
    {{0, 1, 0}, {9, 0}, R"~(Cash * )~", Plain},
    {{0, 1, 0}, {16, 1}, R"~(To Winners)~", Plain},
    {{0, 1, 0}, {27, 0}, R"~(  Cash *  )~", Plain},
    {{0, 1, 0}, {36, 0}, R"~(Cumulative)~", Plain},
    {{0, 1, 0}, {46, 0}, R"~( Signature(s))~", Bold},
    {{0, 1, 0}, {64, 0}, R"~(Closed Game)~", Bold},
    {{1, 1, 0}, {1, 0}, R"~(  Date)~", Plain},
    {{1, 1, 0}, {8, 1}, R"~(Removed)~", Plain},
    {{1, 1, 0}, {17, 0}, R"~(Cash Bank)~", Plain},
    {{1, 1, 0}, {26, 1}, R"~(For Deposit)~", Plain},
    {{1, 1, 0}, {37, 0}, R"~(Deposits)~", Plain},
    {{1, 1, 0}, {46, 0}, R"~( In ink *)~", Bold},
    {{1, 1, 0}, {64, 0}, R"~(Audit of Prizes Paid Out)~", Bold},
    {{3, 1, 0}, {64, 0}, R"~(__ @ $ _______ =$ ________)~", Plain, 17},
    {{37, 1, 0}, {64, 0}, R"~(Total Prizes   = $ __________)~", Plain},
    {{38, 1, 6}, {46, 0}, R"~(Notes)~", Plain},
    {{39, 1, 0}, {0, 0}, R"~(Closing Cash    $ ______________  (Last cumulative total))~", Plain},
    {{39, 1, 0}, {64, 0}, R"~(Audit Unsold)~", Plain},
    {{40, 1, 0}, {64, 0}, R"~(Play COUNT __________)~", Plain},
    {{41, 1, 0}, {0, 0}, R"~(less added funds $ _____________  **)~", Plain},
    {{42, 1, 0}, {62, 0}, R"~(Audit By __________________)~", Plain},
    {{43, 1, 0}, {0, 0}, R"~(Actual Net        $ ______________  ("Cash in Hand"))~", Plain},
    {{44, 1, 6}, {0, 0}, R"~(Close)~", Plain},
    {{44, 1, 0}, {62, 0}, R"~(Audit Date ___________)~", Plain},
    {{45, 1, 0}, {0, 0}, R"~(Date ____________ Closed By _____________________)~", Plain},
    {{47, 2, 0}, {0, 0}, R"~(       If any cash is added to 'pay Winners' during play then note the date, amount and source of the cash.)~", Plain},
    {{48, 2, 0}, {0, 0}, R"~(**   Repay loans or re-deposit added funds on a separate deposit slip, add to 'Notes' and sign it.)~", Plain},
    {{48, 2, 0}, {79, 0}, R"~(Qvd 01/13)~", Plain},
};

const TextRow kLg473Texts[] = {
    {{0, 1, 0}, {9, 0}, R"~(  Cash )~", Plain},
    {{0, 1, 0}, {22, 0}, R"~(All Sellers)~", Plain},
    {{0, 1, 0}, {33, 0}, R"~(  Cash  )~", Plain},
    {{0, 1, 0}, {45, 1}, R"~((optional records or notes))~", Bold|Small},
    {{0, 1, 0}, {64, 0}, R"~(Closed Game)~", Bold},
    {{1, 1, 0}, {2, 0}, R"~(Date)~", Plain},
    {{1, 1, 0}, {9, 0}, R"~($  In  )~", Plain},
    {{1, 1, 0}, {17, 0}, R"~(By)~", Plain},
    {{1, 1, 0}, {23, 1}, R"~(Intitials)~", Plain},
    {{1, 1, 0}, {33, 1}, R"~($ Out)~", Plain},
    {{1, 1, 0}, {41, 0}, R"~(By)~", Plain},
    {{1, 1, 0}, {46, 0}, R"~($ Prizes)~", Plain},
    {{1, 1, 0}, {54, 0}, R"~(Unsold)~", Plain},
    {{1, 1, 0}, {64, 0}, R"~(Audit of Prizes Paid Out)~", Bold},
    {{3, 1, 0}, {64, 0}, R"~(__ @ $ _______ =$ ________)~", Plain, 15},
    {{33, 1, 0}, {0, 0}, R"~(Closing Cash    $ ______________  *)~", Plain},
    {{33, 1, 0}, {41, 0}, R"~(Notes)~", Plain},
    {{33, 1, 0}, {64, 0}, R"~(Paid Out Prizes  =$ ________)~", Plain},
    {{35, 1, 0}, {0, 0}, R"~(less Start Bank $ ______________)~", Plain},
    {{35, 1, 0}, {61, 0}, R"~(***Toward Jackpot = $ ________)~", Plain},
    {{37, 1, 0}, {0, 0}, R"~(Bank Deposit   $ ______________)~", Plain},
    {{37, 1, 0}, {64, 0}, R"~(Total Prizes   = $ __________)~", Plain},
    {{38, 1, 0}, {64, 0}, R"~(Unsold)~", Plain},
    {{39, 1, 0}, {0, 0}, R"~(less a Jackpot  $ ______________ (Track on LG470))~", Plain},
    {{39, 1, 0}, {64, 0}, R"~(Play COUNT __________)~", Plain},
    {{40, 1, 0}, {0, 0}, R"~(contribution ***)~", Plain},
    {{41, 1, 0}, {0, 0}, R"~(Actual Net       $ ______________ ("Cash in Hand"))~", Plain},
    {{41, 1, 0}, {62, 0}, R"~(Audit By __________________)~", Plain},
    {{42, 1, 6}, {0, 0}, R"~(Close)~", Plain},
    {{43, 1, 0}, {0, 0}, R"~(Date ____________ Closed By _________________)~", Plain},
    {{43, 1, 0}, {62, 0}, R"~(Audit Date ___________)~", Plain},
    {{45, 2, 0}, {0, 0}, R"~(Bank Transaction $ ____________ Deposit (or Check#________)  Date _________ By _______________________)~", Plain},
    {{47, 2, 0}, {0, 0}, R"~(***  To $2500 maximum.)~", Plain},
    {{48, 2, 0}, {0, 0}, R"~(**   If any cash is added during play then note the date, amount and source of the cash.)~", Plain},
    {{49, 2, 0}, {0, 0}, R"~(*     If possible repay loans or re-deposit added funds first, make a note and sign it.)~", Plain},
    {{49, 2, 0}, {80, 0}, R"~(Qvd 01/13)~", Plain},
};

// Pairs each body with its three arrays. A new TrackingBody value needs a case here, since without
// one it falls through to the empty table.
BodyTable table(TrackingBody body) {
    switch (body) {
        case TrackingBody::TrackAudit: return {kTrackAuditRules, kTrackAuditColumns, kTrackAuditTexts};
        case TrackingBody::TrackShifts: return {kTrackShiftsRules, kTrackShiftsColumns, kTrackShiftsTexts};
        case TrackingBody::AuditPage: return {kAuditPageRules, kAuditPageColumns, kAuditPageTexts};
        case TrackingBody::Lg286: return {kLg286Rules, kLg286Columns, kLg286Texts};
        case TrackingBody::Lg473: return {kLg473Rules, kLg473Columns, kLg473Texts};
    }
    // Reached only by a value outside the cases. The empty lists make drawTrackingBody draw
    // nothing and move down a single line.
    return {};
}

}  // namespace

// Items 1 and 2 have bodies of their own; 0, a negative number or any other item gives Track &
// Audit.
TrackingBody lg861Body(int formBoxItem) {
    switch (formBoxItem) {
        case 1: return TrackingBody::TrackShifts;
        case 2: return TrackingBody::AuditPage;
        default: return TrackingBody::TrackAudit;
    }
}

// Works out the grid in dots once, so that the drawing below needs no metrics or settings.
TrackingGrid trackingGrid(const app::PrinterMetrics& metrics, const app::FrameSettings& settings) {
    TrackingGrid g;
    g.line = metrics.Line6;
    g.halfLine = g.line / 2;
    g.cell = metrics.CharW;
    g.halfCell = g.cell / 2;
    // The vertical shift goes in steps of a quarter line. With a line of 100 dots, upDown 1 gives
    // 200 + 25 = 225 and upDown -1 gives 175.
    g.top = 2 * g.line + settings.upDown * (g.halfLine / 2);
    // The sideways shift goes in steps of half a cell: with cells of 50 dots, leftRight 1 gives
    // 200 + 25 = 225.
    g.left = 4 * g.cell + settings.leftRight * g.halfCell;
    g.right = g.left + 43 * g.cell;
    return g;
}

app::FrameLayout trackingLayout() {
    app::FrameLayout l;
    // Four half lines and four columns are the same margins that trackingGrid starts from, 2 lines
    // and 4 cells before any shift. Change both places together, or the frame and the body drift
    // apart.
    l.topHalfLines = 4;
    l.leftColumns = 4;
    l.pageLines = 60;
    return l;
}

// Takes the body's first line from `top`, not from the grid's own top, so the caller decides where
// the body begins under its heading. The columns across come from the grid.
int drawTrackingBody(app::ReportPageFrame& f, TrackingBody body, const TrackingGrid& g,
                     const TrackingBodyValues& values, int top) {
    print::Printer& p = f.printer();
    // Kept before anything is drawn, because the loops change the pen, the font style and the
    // size.
    const print::Font font = p.font();
    const int pen = p.penWidth();
    const BodyTable t = table(body);
    const auto y = [&](const Down& d, int row = 0) { return top + g.down(d.lines + 2 * row, d.halves, d.dots); };
    const auto x = [&](const Across& a) { return g.x(a.cells, a.halves); };

    // The pen is set for each entry, so a heavy line does not carry over to the next one.
    for (const RuleRow& r : t.rules) {
        p.setPenWidth(r.pen);
        for (int i = 0; i < r.repeat; ++i) p.line(x(r.from), y(r.y, i), x(r.to), y(r.y, i));
    }
    for (const ColumnRow& c : t.columns) {
        p.setPenWidth(c.pen);
        p.line(x(c.x), y(c.from), x(c.x), y(c.to));
    }
    // Starts at `top` so that a body without texts still gives a usable position. Only texts move
    // it; in these tables the lowest text lies below the last rule and the column ends.
    int bottom = top;
    for (const TextRow& r : t.texts) {
        std::string text;
        // Without a value for the plays per deal the marker entry is skipped whole, leaving that
        // cell blank for writing by hand and out of the reckoning of the bottom.
        if (r.text != kPlaysPerDeal) text = r.text;
        else if (values.playsPerDeal) text = std::to_string(*values.playsPerDeal);
        else continue;
        // Style and size are set for every entry, plain ones included, so nothing is inherited
        // from the entry before.
        p.setFontStyle((r.style & Bold) != 0 ? print::fsBold : print::fsNone);
        p.setFontSize((r.style & Small) != 0 ? 8 : 11);
        for (int i = 0; i < r.repeat; ++i) p.textOut(x(r.x), y(r.y, i), text);
        bottom = std::max(bottom, y(r.y, r.repeat - 1));
    }
    // Brings back the caller's font and style, but the size is then set to 11 whatever it was
    // before. The order matters, as setFont would otherwise replace the size.
    p.setFont(font);
    p.setFontSize(11);
    p.setPenWidth(pen);
    f.setY(bottom + g.line);
    return f.y();
}

}  // namespace invreports

/*
 * Declares the layouts of the organization's tables: field types and widths, index tags, and how a
 * grid shows each column. Small helpers build the field specs, makeTable splits them into a file
 * definition with matching display and note lists, and declare collects the tables. The collection
 * is built on the first call of allSchemas and kept for the whole run; lookups by table name, file
 * name or field name search it. writeBaseFiles walks the list of base file names and creates each
 * table that has a schema.
 */
#include "data/Schemas.h"

#include "core/Text.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace data {

namespace {

using dbf::FieldType;

// The lookups by table, file and field name all fold case through this one function, so a change
// here changes which names match.
std::string upper(std::string_view s) { return core::upperCase(s); }

// The display attributes a field declaration may give.
struct Display {
    // An empty string stands for "not given". A null pointer must not be used: makeTable reads the
    // first character of label without a test.
    const char* format = "";
    const char* mask = "";
    const char* label = "";
    // Optional, so that a Left given on purpose, as percentLeft does for numbers, can be told from
    // no choice at all.
    std::optional<Align> align = std::nullopt;
    // 0 leaves the width to makeTable.
    int width = 0;
    // Handed on unchanged, so 0 reaches ColumnDisplay when nothing is declared. Only CHK_NUM of
    // INV_INFO declares a value, 999999.
    double maxValue = 0;
    const char* note = "";  // what the field holds (see TableSchema::notes)
};

// Keeps what goes into the file together with what only grids and notes use, so a field is
// declared in one place; makeTable takes the two apart again.
struct FieldSpec {
    dbf::FieldDef def;
    Display display;
};

// Number layouts. Amounts hold four decimals, so an amount read back (rounded to the nearest
// ten-thousandth) is the amount written; 15 characters reach +-999,999,999.9999.
constexpr int kAmountWidth = 15;
// The width of 15 counts sign and point too: 15 less 4 decimals, 1 point and 1 sign leaves the 9
// whole digits of -999,999,999.9999.
constexpr int kAmountDecimals = 4;
// Percentages (6.875, a rent percent of 10.5) up to +-9999.9999.
constexpr int kPercentWidth = 9;
constexpr int kPercentDecimals = 4;
// Counts of plays, deals and check numbers: whole numbers.
constexpr int kCountWidth = 10;
// Small integers (codes, offsets, modes): a signed 16-bit range, -32768 needs six characters.
constexpr int kSmallIntWidth = 6;

// The width is the field's size in the file and, unless the display gives another, also the
// column's width in a grid. Widening a field therefore widens its column.
FieldSpec text(const char* name, int width, Display d = {}) {
    return {{name, FieldType::Character, width, 0}, d};
}
// The dBASE format stores a date as eight characters, YYYYMMDD, so the width is fixed here and is
// no choice of the caller.
FieldSpec date(const char* name, Display d = {}) { return {{name, FieldType::Date, 8, 0}, d}; }
FieldSpec logical(const char* name, Display d = {}) { return {{name, FieldType::Logical, 1, 0}, d}; }
FieldSpec smallInt(const char* name, Display d = {}) {
    return {{name, FieldType::Numeric, kSmallIntWidth, 0}, d};
}
FieldSpec amount(const char* name, Display d = {}) {
    return {{name, FieldType::Numeric, kAmountWidth, kAmountDecimals}, d};
}
FieldSpec percent(const char* name, Display d = {}) {
    return {{name, FieldType::Numeric, kPercentWidth, kPercentDecimals}, d};
}
FieldSpec count(const char* name, Display d = {}) { return {{name, FieldType::Numeric, kCountWidth, 0}, d}; }
// A price in cents per play with four decimals ("0.0000").
FieldSpec centsPrice(const char* name, Display d = {}) { return {{name, FieldType::Numeric, 10, 4}, d}; }

// Display attributes used more than once.
constexpr Display percentLeft(const char* note) { return {.format = "#0.00", .align = Align::Left, .note = note}; }
// Two decimals are shown while amount() stores four, so a grid can show less than the file holds.
constexpr Display kMoney4{.format = "###0.00"};
constexpr Display kDateMask{.mask = "!99/99/0000;1;_"};

// Adds one entry per field to the columns, the notes and the file definition, so the same index
// serves in all three lists. The order of the fields given is their order in the file; moving one
// in a declaration changes the layout of tables created from it.
TableSchema makeTable(const char* name, const char* moduleName, std::vector<FieldSpec> fields,
                      std::vector<dbf::TagDef> tags = {}) {
    TableSchema t;
    t.name = name;
    t.moduleName = moduleName;
    t.def.tags = std::move(tags);
    for (FieldSpec& f : fields) {
        const bool number = f.def.type == FieldType::Numeric || f.def.type == FieldType::Float;
        ColumnDisplay c;
        c.field = f.def.name;
        // Without a label the field name becomes the heading: DEALINFO shows "SERIAL_NUM", while
        // WAYOUT, which gives a label, shows " Serial #".
        c.label = *f.display.label ? f.display.label : f.def.name;
        c.displayFormat = f.display.format;
        c.editMask = f.display.mask;
        // A declared alignment wins over the default, so the rent percentages of SITEINFO stand
        // left although they are numbers.
        c.alignment = f.display.align.value_or(number ? Align::Right : Align::Left);
        // A number without a declared width is shown 10 wide whatever its size in the file: an
        // amount of 15 characters gets 10, and so does a small integer of 6. Other types take
        // their file width, so HEADING gets 36 and a date 8.
        c.displayWidth = f.display.width > 0 ? f.display.width : (number ? 10 : f.def.width);
        c.maxValue = f.display.maxValue;
        t.columns.push_back(std::move(c));
        // Added even when empty. Leaving out the empty notes would shift the later ones: in
        // SITEINFO, ADDRESS has no note, and the one for SITE_BINGO would move to another field's
        // index.
        t.notes.emplace_back(f.display.note);
        // This move comes last because the lines above still read the name, type and width from
        // f.def.
        t.def.fields.push_back(std::move(f.def));
    }
    return t;
}

// A tag keyed on the field of the same name.
dbf::TagDef tag(const char* field) { return {field, field}; }

// A table added here is found by the lookups at once, but writeBaseFiles creates it only when its
// file also stands in baseFileNames; the two lists are kept in step by hand. Read a field's note
// before trusting its name: INVOICE_CT of DISTINFO is a contact, and BANK_NAME of SITEINFO holds
// "YES" or "NO".
std::vector<TableSchema> declare() {
    std::vector<TableSchema> all;

    // The settings record: one record, the organization's configuration.
    all.push_back(makeTable("FLAGNOTE", "FlagNote",
        {text("CHAR_LIC", 5, {.note = "organization licence"}), text("HEADING", 36, {.note = "report heading"}),
         date("LAST_IN", {.note = "day of the last normal shut-down"}),
         text("BACK_DIR", 36, {.note = "folder of the last backup or archive"}),
         date("BACK_DATE", {.note = "day of the last backup"}),
         text("QUICK_DIR", 36, {.note = "folder of the last file read from outside the data folder"}),
         logical("FLAG_1", {.note = "backup and restore stop before or between files"}), logical("FLAG_2"),
         logical("FLAG_3", {.note = "the last backup set holds USERID"}), logical("FLAG_4"),
         smallInt("PRT_UPDN", {.note = "vertical print offset in quarter lines, -12..12"}),
         smallInt("PRT_LTRT", {.note = "horizontal print offset in half characters, -12..12"}), count("NUMBER"),
         logical("FINCAL", {.note = "financial entry: calendar choice"}),
         logical("FINOUT", {.note = "financial entry: outstanding choice"}),
         smallInt("CLSDEPOSIT",
                  {.note = "closing deals: 0 daily total, 1 each deal in checking, 2 deal record only"}),
         logical("CLSOUT"), smallInt("CLSFINDBY", {.note = "closing deals: list or serial number"}),
         logical("CLSCAL"), logical("CLSGAMES"), smallInt("PARTMODE", {.note = "partial results: entry mode"}),
         logical("PARTDEP"), logical("PARTOUT"), logical("PARTDATE"),
         text("PREPBY", 32, {.note = "preparer name, in the signature blocks of the State forms"}),
         text("PREPFIRM", 32, {.note = "preparer firm"}),
         text("PREPTITLE", 32, {.note = "not a title: the telephone of the organization's CEO (\"CEO's Phone\")"}),
         text("PREPPHONE", 19, {.note = "preparer telephone"}),
         date("RONDATE", {.note = "report date of the last e-pull-tab file read"}),
         amount("RONBANKS", {.note = "last bank-statement balance typed in the reconciliation"}),
         text("INVOICEDIR", 36), text("OTHERDIR", 36, {.note = "\"Another Location\" folder of backup and restore"}),
         logical("TRUEFALSE")}));

    // The organization record (SITE "000", first in SITE order) and one record per site. Several fields
    // mean one thing on the organization record and another on a site record.
    all.push_back(makeTable("SITEINFO", "SiteInfo",
        {percent("CITYGAMTAX", percentLeft("site: percent of profit on electronic games (rent); a plain percent, "
                                           "10.0 is ten percent; organization: not used")),
         text("COUNTY", 10), text("CHAR_LIC", 5, {.note = "organization licence"}),
         text("SITE", 3, {.note = "3-digit site number, zero-padded; \"000\" the organization record"}),
         text("NAME", 30, {.note = "organization name (organization record) or site name"}),
         text("ADDRESS", 28), text("CITY", 28), text("STATE", 2), text("ZIP", 10),
         logical("SITE_BINGO", {.note = "bingo is conducted at the site"}),
         logical("SITE_ACT", {.note = "the site is active; always true on the organization record"}),
         date("LIC_EXP"), text("AC", 3), text("PHONE", 8),
         text("BUS_MNGR", 28, {.note = "organization: the CEO"}),
         text("SITE_MNGR", 28, {.note = "organization: the gambling manager"}),
         text("BANK_NAME", 28, {.note = "not a bank: site: \"YES\" when the bar provides the start bank(s), "
                                        "\"NO\" otherwise; organization: not used"}),
         text("BANK_ACCT", 15, {.note = "not an account: organization: the Minnesota tax id; site: not used"}),
         date("START_DATE", {.note = "day the record was added"}),
         text("FED_ID", 40, {.note = "organization: the e-mail address (not the federal id); bingo site: the time "
                                     "of its last bingo session (\"AM\" or \"PM\", then the time)"}),
         smallInt("SITE_TYPE", {.note = "site: multi-site allocation percent of expenses (the active sites total "
                                        "100)"}),
         percent("CITYSLSTAX", {.note = "total sales tax percent (state + local), 6.875 by default"}),
         logical("BOOTH", {.note = "site: there is a booth"}), text("LEASEOPT", 1),
         percent("RENTMIN", percentLeft("site: percent of profit on bar-operation games (rent); organization: "
                                        "not used")),
         percent("RENTPER", percentLeft("site: percent of profit on booth games (rent); organization: not used")),
         percent("RENTSBINGO", percentLeft("site: percent of profit on dispenser pull-tabs (rent); organization: "
                                           "not used")),
         percent("RENTBBINGO", percentLeft("site: percent of bingo profit, less bar (rent); organization: not "
                                           "used")),
         logical("BAROP", {.note = "site: there is a bar operation"}),
         logical("MACHINE", {.note = "site: there are pull-tab dispensers"}),
         logical("TEST1", {.note = "site: a Specific Expenses site, whose LG100A carries only its own records "
                                   "and no share of organization-level amounts"}),
         logical("TEST2", {.note = "site: there are electronic games"}),
         logical("TEST3", {.note = "site: the electronic games are played in the booth (false: by the bar "
                                   "operation)"}),
         text("MINN_ID", 15, {.note = "not the Minnesota id: organization: the federal tax id; site: \"Yes\" when "
                                      "merchandise prizes are given on paddle wheels, \"No\" otherwise"}),
         text("NEXTCHG", 40, {.note = "site: \"Yes\" when merchandise prizes are given on tip boards, \"No\" "
                                      "otherwise; organization: empty"}),
         logical("LEASEDSITE", {.note = "site: the site is leased"})},
        {tag("SITE")}));

    // Money moved and stored report values share this table, so code that adds up CHK_AMT has to
    // select by ACCT_NUM and SITE first, and then mind the sign: a check code with -50.00 counts
    // as a deposit of 50.00. A search by CHK_NUM can meet several records, since carry-over
    // records have the number 0 in common.
    all.push_back(makeTable("CHECKINF", "CheckInfo",
        {text("SITE", 3, {.note = "\"000\" the organization and its checking account, a site number, \"997\" "
                                  "the savings account, \"996\" the electronic-games account, \"R\" and two "
                                  "digits the raffle inventory of a site"}),
         count("CHK_NUM", {.note = "check number; 0 on a carry-over record"}),
         text("ACCT_NUM", 2, {.note = "Use/Line code: the State-form line or purpose, which alone (with SITE) tells "
                                      "a check, deposit or transfer from a stored report value (session results, "
                                      "month-end balances \"80\" to \"89\", carry-over records)"}),
         date("CHK_DATE"),
         amount("CHK_AMT", {.format = "####0.00",
                            .note = "normally positive; a negative amount of a check code counts as a deposit "
                                    "and the reverse"}),
         text("PAY_TO", 30, {.note = "payee or description"}), text("COMMENT", 30),
         text("CHK_SUB", 1, {.note = "\"*\" outstanding, \"#\" electronic transfer, blank cleared or none, a "
                                     "letter a sub-number"}),
         text("CHAR_LIC", 5), date("CLR_BY", {.note = "month-end of the reconciliation that cleared the item, or "
                                                      "the null date"})},
        {tag("CHK_DATE"), tag("CHK_NUM")}));

    // Deals and move records share the table, and a move record has "NEW SITE" in SERIAL_NUM and
    // the real serial number in INVOICE. The tag therefore does not lead from a serial number to
    // its moves. Search keys need the same right-justifying as the field: "12345" is kept as three
    // spaces and "12345". As an example of GAME_TYPE, tip boards have base 2, so 2 + 3 = 5 is a
    // move record and 2 + 6 = 8 a returned deal.
    all.push_back(makeTable("DEALINFO", "DealInfo",
        {text("MANF_FORM", 18, {.note = "game key: maker id (2 characters), \"-\", form or part number"}),
         text("SERIAL_NUM", 8, {.note = "serial number, right-justified to 8 characters; \"NEW SITE\" marks a "
                                        "move record, which keeps a deal's stay at its old site"}),
         text("DIST_LIC", 4, {.note = "deal: distributor licence of the invoice; move record: the destination "
                                      "site"}),
         text("INVOICE", 9, {.note = "deal: the invoice number; move record: the serial number moved"}),
         amount("ADD_PRIZES", {.format = "####0.00", .note = "the last-sale prize added by the distributor"}),
         text("CHAR_LIC", 5), text("SITE", 3, {.note = "site holding the deal; \"000\" the organization's stock"}),
         date("DATE_SITE", {.note = "received at the site: the invoice date, the move date after a move"}),
         date("DATE_OPEN", {.note = "first played; the null date when not opened"}),
         date("DATE_CLOSE", {.note = "deal: removed from play, the null date while open; move record: the move "
                                     "date"}),
         amount("TAX_PRIZES", {.note = "prizes paid out (merchandise mode: merchandise cost)"}),
         count("UNSOLD_TIC", {.note = "unsold plays when closed"}),
         date("DATE_DEPOS", {.note = "day the deal's net was deposited"}),
         amount("AMOUNT_DEP", {.format = "#####0.00", .note = "cash deposited for the deal: its actual net"}),
         amount("GAME_COST", {.format = "###0.00", .note = "cost of the deal without sales tax"}),
         smallInt("GAME_TYPE", {.width = 2, .note = "family, where played and state in one code (not GAMEINFO's "
                                                    "family code): base 1, 2, 3, 40, 50; played pull-tabs 1 any, 10 "
                                                    "booth, 11 bar operation, 21 dispenser (tip boards 2, 20, 12, 22; "
                                                    "paddle tickets 3, 30, 13, 23; sports boards 40, 41, 42; raffle "
                                                    "boards 50, 51, 52); base plus 3 a move record, plus 6 returned "
                                                    "to the distributor; 18 pull-tabs reported as fund loss, 19 "
                                                    "destroyed with the Department of Revenue's approval"}),
         text("BOX", 5, {.note = "storage box id"}),
         text("INITIAL", 5, {.note = "initials of the person who closed the deal"})},
        {tag("SERIAL_NUM")}));

    // DIST_LIC is text, so its tag follows number order only while the licences are padded: "0099"
    // sorts before "0100", but an unpadded "99" would sort after it.
    all.push_back(makeTable("DISTINFO", "DistInfo",
        {text("DIST_LIC", 4, {.mask = "0000;1;_", .label = "License", .align = Align::Center,
                              .note = "4 digits padded with \"0\""}),
         text("NAME", 24, {.label = "Distributor Name"}), text("ADDRESS", 24),
         text("CITY", 24, {.mask = ">A<>ccccccccccccccccccccccc;1;_"}), text("STATE", 2, {.mask = ">AA;1;_"}),
         text("ZIP", 10), text("AC", 3, {.mask = "999;1;_", .label = "Area", .align = Align::Center}),
         text("PHONE", 8, {.mask = "999-9999;1;_", .label = "Phone", .align = Align::Center}),
         text("PO_CONTACT", 24, {.label = "Contact"}),
         text("INVOICE_CT", 24, {.note = "not an invoice: the alternate contact"}),
         centsPrice("GAME_PRICE", {.format = "0.0000", .note = "standard price in cents per play (pull-tabs)"}), text("COMMENT", 24, {.label = "Notes"})},
        {tag("DIST_LIC")}));

    // MANF_FORM is 18 characters wide here, in DEALINFO and in WAYOUT; change the three together
    // or a key may no longer fit. STD_NET is stored although it follows from other fields, so a
    // change to one of them needs a new value here: 2,000 plays at 1.00 with 1,600.00 of prizes
    // give 400.00.
    all.push_back(makeTable("GAMEINFO", "GameInfo",
        {text("MANF_FORM", 18, {.note = "game key: maker id (2 characters), \"-\", form or part number, in "
                                        "capitals"}),
         text("GAME_NAME", 26),
         smallInt("GAME_TYPE", {.note = "family: 1 pull-tabs, 2 tip boards, 3 paddle tickets, 8 sports boards, 7 "
                                        "raffle boards, 0 about to be archived (not DEALINFO's deal code)"}),
         date("LAST_BUY", {.note = "day of the last invoice with the game; the null date when added by hand"}),
         amount("PRICE_PLAY", kMoney4), count("PLAYS_DEAL"),
         amount("STD_PRIZES", {.format = "###0.00", .note = "standard (ideal) prizes of a deal"}),
         amount("STD_NET", {.format = "###0.00", .note = "standard net: PLAYS_DEAL times PRICE_PLAY less "
                                                        "STD_PRIZES"}),
         text("NICK_NAME", 8, {.note = "short name printed on reports"})},
        {tag("MANF_FORM"), {"Game_Name", "GAME_NAME"}}));

    // The number in CHK_NUM is also the payment state, since 0 means unpaid. Its declared maximum
    // of 999999 is narrower than the field, which has room for ten digits. INVOICE has the 9
    // characters of DEALINFO and DISKPOST, so a number fits in each of them.
    all.push_back(makeTable("INV_INFO", "Inv_Info",
        {date("INV_DATE", kDateMask), text("DIST_LIC", 4, {.mask = "0000;1;_"}),
         text("INVOICE", 9, {.mask = ">ACCCCCCCC;1;_"}), text("CHAR_LIC", 5), logical("BING_INV"),
         amount("GAME_DUE", kMoney4), amount("SLS_TAX", kMoney4), amount("OTHER", kMoney4),
         amount("GAME_TAX", kMoney4),
         count("CHK_NUM", {.maxValue = 999999, .note = "check that paid the invoice; 0 unpaid"}), text("CUST_PO", 11),
         text("COMMENT", 30),
         text("SITE", 3, {.note = "\"000\" the organization, or the site the invoice's deals went to"})},
        {tag("INV_DATE"), tag("INVOICE")}));

    // The two report tables have the same fields in the same order and differ only in display
    // attributes and tags. Building both from one list keeps the layouts equal, and the parameters
    // carry what differs. Each call returns a new vector, which makeTable can take over.
    const auto reportFields = [](const char* amountFormat, Display site, Display okDate, Display mOrF) {
        return std::vector<FieldSpec>{
            text("CHAR_LIC", 5), text("SITE", 3, site), date("CHK_DATE"), count("CHK_NUM"),
            text("CHK_SUB", 1), amount("CHK_AMT", {.format = amountFormat}), text("STATE_CODE", 6),
            text("PAY_TO", 30), text("COMMENT1", 30), text("COMMENT2", 30), date("OK_DATE", okDate),
            date("STATE_DATE"), text("M_OR_F", 1, mOrF), logical("TRC_ACCT")};
    };
    all.push_back(makeTable("REPORT_C", "Report_C", reportFields("######0.00", {}, {}, {}),
                            {tag("CHK_DATE"), tag("CHK_NUM")}));
    // Tagged by date only: an order by CHK_NUM exists in REPORT_C but not here.
    all.push_back(makeTable("REPORT_D", "Report_D",
                            reportFields("####0.00", {.mask = ">AAA;1;_"}, kDateMask, {.mask = ">L;1;_"}),
                            {tag("CHK_DATE")}));

    {
        // The amount fields mean what the row's kind (FORW) makes them mean.
        std::vector<FieldSpec> f{text("CHAR_LIC", 5),
                                 text("FORW", 1, {.note = "the kind of row: \"F\" the saved LG100F, \"C\" a cash "
                                                          "shortage worksheet row of a site, \"R\" a star rating "
                                                          "worksheet row; the amounts mean what the kind makes them "
                                                          "mean"}),
                                 date("MONTHEND")};
        // The names stand in file order, not in number order: F07, F12 and F13 come in the second
        // loop, behind the note fields and SITE. Sorting or merging the loops would change the
        // layout of newly created tables.
        for (const char* n : {"F01", "F02", "F04", "F06", "F06A", "F08", "F09", "F10", "F10A", "F11", "F11A",
                              "F11B", "F11C", "F11D", "F11E", "F14", "F14A", "F15", "F16", "F18", "F18A",
                              "F18B", "F18C", "F22"})
            f.push_back(amount(n));
        f.push_back(text("FNOTE1", 37));
        f.push_back(text("FNOTE2", 37, {.width = 37}));
        f.push_back(text("SITE", 3));
        for (const char* n : {"F23", "F24", "F25", "F26", "F27", "F28", "F29", "F30", "F07", "F12", "F13",
                              "F15A", "F15B", "F17", "F19", "F20", "F21"})
            f.push_back(amount(n));
        f.push_back(date("RECDATE"));
        // The fields are moved out, so f must not be read after this. The enclosing braces end its
        // scope, and SPREADER declares an f of its own.
        all.push_back(makeTable("FANDWORK", "FandWork", std::move(f), {tag("MONTHEND")}));
    }

    // The widths agree with CHECKINF: 30 for PAY_TO, 2 for USELINE as for ACCT_NUM there, 3 for
    // SITE. Values pass between the two tables uncut only while that stays so.
    all.push_back(makeTable("PREV_PAY", "Prev_Pay",
        {text("PAY_TO", 30), text("CHAR_LIC", 5), text("USELINE", 2), text("SITE", 3)}, {tag("PAY_TO")}));

    all.push_back(makeTable("QUICKCAT", "QuickCat", {text("CHAR_LIC", 5), text("ACCT_SUB", 32), text("LINE_SITE", 3)},
                            {tag("ACCT_SUB")}));

    // One wide text field, just under the 254 characters a dBASE character field can have. There
    // is no tag, so the rows have no order but that of the file.
    all.push_back(makeTable("WAY_IN", "Way_In", {text("F1", 252)}));

    // WAYOUT's game type shows as the plain code: a pattern without digit placeholders would show
    // the pattern's own text in every row.
    all.push_back(makeTable("WAYOUT", "WayOut",
        {text("MANF_FORM", 18, {.label = " ID-Form/Part#"}),
         text("SERIAL_NUM", 8, {.label = " Serial #", .align = Align::Center}),
         text("DIST_LIC", 4, {.label = " Dist.Lic", .align = Align::Center}),
         text("INVOICE", 9, {.label = " Invoice #", .align = Align::Center}),
         amount("ADD_PRIZES", {.format = "####0.00", .label = "Last Sale", .align = Align::Center}),
         text("CHAR_LIC", 5), text("SITE", 3, {.label = "Site", .align = Align::Center}),
         date("DATE_SITE", {.label = " Received", .align = Align::Center}),
         date("DATE_OPEN", {.label = "Date Opened", .align = Align::Center}),
         date("DATE_CLOSE", {.label = "Date Closed", .align = Align::Center}),
         amount("TAX_PRIZES", {.format = "####0.00", .label = "Total Prizes", .align = Align::Center}),
         count("UNSOLD_TIC", {.format = "####0", .label = "UnSold", .align = Align::Center}),
         date("DATE_DEPOS", {.label = "Deposit Date", .align = Align::Center}),
         amount("AMOUNT_DEP", {.format = "####0.00", .label = "Deposit", .align = Align::Center}),
         amount("GAME_COST", {.format = "####0.00", .label = " Cost", .align = Align::Center}),
         smallInt("GAME_TYPE", {.format = "0", .label = "Game Type", .align = Align::Center}),
         text("BOX", 3, {.label = "Box", .align = Align::Center})},
        {{"WAYHERE", "DATE_SITE"}, {"WAYFORM", "MANF_FORM"}}));

    // The rows of an accepted distributor file, for the grids: every text as wide as the reader
    // accepts it (the game name as GAMEINFO keeps it, the invoice number as INV_INFO does), so no
    // text is cut here. fillDiskPost makes an older, narrower table anew.
    all.push_back(makeTable("DISKPOST", "DiskPost",
        {text("GNAME", 26), text("MFCID", 2), text("DIST_ID", 4), text("PARTNO", 15), smallInt("GTYPE"),
         text("SERNO", 8), amount("GCOST"), text("SITENO", 11), text("INV_NUM", 9), amount("PLCOST"),
         count("PLNOS"), amount("IDLGRS"), amount("IDLPRZ"), date("DPURCH"), text("POSTED", 1),
         smallInt("LASTSALE"), text("DBASELOCK", 16)},
        {tag("INV_NUM")}));

    {
        // The saved Form G1 record, one per month.
        std::vector<FieldSpec> f{text("CHAR_LIC", 5),
                                 date("MONTH", {.note = "the month of the saved Form G1: its last day"}),
                                 smallInt("SITES"), count("GAMES")};
        // Field lookups ignore case, so two names may not differ by case alone. "m9" and "m10" can
        // stand here because the list has "M9A" and "M10A" but no plain "M9" or "M10".
        for (const char* n :
             {"M1A", "M1B", "M1C", "M2A", "M2B", "M2C", "M3A", "M3B", "M3C", "M4A", "M4B", "M4C", "M5A", "M5B",
              "M5C", "M6A", "M6B", "M6C", "M7A", "M7B", "M7C", "M8A", "M8B", "M8C", "M9A", "M9B", "M9C", "M10A",
              "M10B", "M10C", "M11", "M12", "M13", "M14", "M15", "M16", "M17", "M18", "M19", "M20", "M21",
              "M22", "M23", "M24", "M25", "M26", "M27", "M28", "M29", "M30", "M31", "M32", "M33", "M34", "M35",
              "M36", "M37", "M38", "M39", "M40", "M41", "M42", "M43", "M44", "M45", "M46", "M47", "M48", "M49",
              "M50", "m9", "mBeg", "mAdded", "mAvail", "mEnd", "mUsed", "mA", "mB", "mC", "mD", "mE", "mF",
              "mG", "mH", "mI", "mJ", "m10"})
            f.push_back(amount(n));
        // M23B and m23A follow RECDATE instead of standing beside M23, so a loop by position over
        // the amounts above does not reach them.
        f.push_back(date("RECDATE"));
        f.push_back(amount("M23B"));
        f.push_back(amount("m23A"));
        f.push_back(logical("mSchedER"));
        f.push_back(logical("mSchedNRL"));
        f.push_back(logical("mLINKED"));
        all.push_back(makeTable("SPREADER", "Spreader", std::move(f), {tag("MONTH")}));
    }

    // CHECK and DEPOSIT are text, not amounts: they are aligned left and have to be converted
    // before any arithmetic. The mask of DATE takes a two-digit year, where kDateMask takes four.
    // CHKNUM is shown 6 wide although the file keeps 10.
    all.push_back(makeTable("CHECKREG", "CheckReg",
        {count("CHKNUM", {.width = 6}), text("SUB", 1), date("DATE", {.mask = "!99/99/00;1;_"}),
         text("ACCT", 2), text("SITE", 3), text("CHECK", 10), text("DEPOSIT", 10), text("DESCRIP", 30)},
        {tag("DATE")}));

    // The tag is written out because its name differs in case from its key; tag() would use the
    // same spelling for both.
    all.push_back(makeTable("USERID", "UserID", {text("USERID", 10)}, {{"UserID", "USERID"}}));

    return all;
}

}  // namespace

// Returns null for a field the table does not have, so test the result. The pointer leads into
// this schema's own list; for a schema from allSchemas it stays valid for the whole run.
const ColumnDisplay* TableSchema::column(std::string_view field) const {
    // Both sides are put in capitals because some fields are declared in mixed case: "mBeg" is
    // found by "MBEG" as well as by "mbeg".
    const std::string key = upper(field);
    for (const ColumnDisplay& c : columns)
        if (upper(c.field) == key) return &c;
    return nullptr;
}

// The local static is built on the first call, and C++ guarantees that this happens once even with
// several threads. Being const, the list is not changed or moved afterwards, so references and
// pointers into it may be kept.
const std::vector<TableSchema>& allSchemas() {
    static const std::vector<TableSchema> all = declare();
    return all;
}

// Throws for an unknown name, where schemaOfFile returns null. Use that one when the name may not
// belong to a table.
const TableSchema& schema(std::string_view tableName) {
    // Only the argument is put in capitals, so this relies on every table being declared with a
    // name in capitals. One declared as "Way_In" would never be found.
    const std::string key = upper(tableName);
    for (const TableSchema& t : allSchemas())
        if (t.name == key) return t;
    throw std::out_of_range("no table " + std::string(tableName));
}

// The reference leads into the lasting list and need not be copied; an unknown name throws, as in
// schema().
const dbf::TableDef& tableDef(std::string_view tableName) { return schema(tableName).def; }

// The spelling here is that of the created files, which matters where the file system tells case
// apart. FLAGNOTE and WAY_IN have no index file because they declare no tag. WAYOUT does declare
// tags, but its index name is added only by baseFolderFiles.
const std::vector<std::string>& baseFileNames() {
    static const std::vector<std::string> names{
        "SiteInfo.dbf", "SiteInfo.mdx", "CheckInf.dbf", "CheckInf.mdx", "GameInfo.dbf", "GameInfo.mdx",
        "DealInfo.dbf", "DealInfo.mdx", "Inv_Info.dbf", "Inv_Info.mdx", "DistInfo.dbf", "DistInfo.mdx",
        "Report_C.dbf", "Report_C.mdx", "Report_D.dbf", "Report_D.mdx", "QuickCat.dbf", "QuickCat.mdx",
        "Way_In.dbf",   "WayOut.dbf",   "FandWork.dbf", "FandWork.mdx", "Spreader.dbf", "Spreader.mdx",
        "DiskPost.dbf", "DiskPost.mdx", "Prev_Pay.dbf", "Prev_Pay.mdx", "FlagNote.dbf", "CheckReg.dbf",
        "CheckReg.mdx", "USERID.dbf",   "USERID.mdx"};
    return names;
}

std::vector<std::string> baseFolderFiles() {
    // A copy, because baseFileNames returns the one shared list and the extra name must not get
    // into it.
    std::vector<std::string> files = baseFileNames();
    files.push_back(kWayOutIndexFile);
    return files;
}

// Accepts a bare file name in any case, with or without ".dbf": "WayOut.dbf" and "wayout" both
// give WAYOUT. Another extension or a folder in front stays part of the name, so "WayOut.mdx"
// gives null.
const TableSchema* schemaOfFile(std::string_view fileName) {
    std::string stem = upper(fileName);
    // The length is tested first because size() - 4 is unsigned and would wrap round for a shorter
    // name, making substr throw. A name that is just ".DBF" is left as it is and matches no table.
    if (stem.size() > 4 && stem.substr(stem.size() - 4) == ".DBF") stem.resize(stem.size() - 4);
    for (const TableSchema& t : allSchemas())
        if (t.name == stem) return &t;
    return nullptr;
}

// Stricter than schemaOfFile, since the extension is required: "DiskPost.dbf" gives "DISKPOST",
// while "DiskPost" and "DiskPost.mdx" give an empty string. writeBaseFiles depends on this to pass
// over the index names.
std::string tableOfBaseFile(std::string_view fileName) {
    const std::string name = upper(fileName);
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".DBF") return {};
    const TableSchema* t = schemaOfFile(name);
    return t ? t->name : std::string();
}

// The tables are created one after another and nothing here takes them back: if createTable
// throws, the loop ends and the tables already made stay in the folder.
void writeBaseFiles(const std::string& folder) {
    for (const std::string& file : baseFileNames()) {
        const std::string table = tableOfBaseFile(file);
        // Index names arrive here with an empty table name and are skipped; the tags reach
        // createTable as part of the table's definition.
        if (!table.empty()) dbf::createTable(folder + "/" + file, tableDef(table));
    }
}

}  // namespace data

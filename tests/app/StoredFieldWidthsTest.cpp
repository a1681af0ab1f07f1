// No typing field takes more than the column it is stored in holds: a text of more characters would
// be cut when the record is written, a number of more digits refused by the table with an error the
// person cannot act on. The list below says where each typed field of a window is stored; the walk
// fails on a typing field of any window that is in neither list, so a new field says where it goes.
#include <QLineEdit>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "core/Text.h"
#include "data/Schemas.h"
#include "gcb/Lg100fCalculator.h"
#include "gcb/SchedF1Frm.h"
#include "platform/ui/Widgets.h"

namespace {

using ui::FieldKind;

// One column and the typed fields it is written from: fields joined with '+' are written side by side
// with `joinedBy` characters of their own between or around them; a field ending in '#' stands for
// the cells of a month grid ("A#": A1 to A12). The column is "TABLE.FIELD", or "FIELD" of the
// window's table.
struct Stored {
    std::string fields;
    std::string column;
    int joinedBy = 0;
};
struct WindowColumns {
    std::string window;
    std::string table;
    std::vector<Stored> stored;
};

const std::vector<Stored> kDistributor = {
    {"DistLic", "DIST_LIC"},   {"NAME", "NAME"},              {"Address", "ADDRESS"},
    {"City", "CITY"},          {"State", "STATE"},            {"Zip", "ZIP"},
    {"Area", "AC"},            {"Phone", "PHONE"},            {"Contact", "PO_CONTACT"},
    {"Alternate", "INVOICE_CT"}, {"Comment", "COMMENT"},      {"Price", "GAME_PRICE"}};

// The same fields under the add window's names ("mName" for "NAME").
std::vector<Stored> addWindowNames(std::vector<Stored> fields) {
    for (Stored& s : fields) s.fields = "m" + (s.fields == "NAME" ? std::string("Name") : s.fields);
    return fields;
}

std::vector<Stored> quickEntry(bool typedDate) {
    std::vector<Stored> s = {
        {"Amount", "CHK_AMT"}, {"PayTo", "PAY_TO"}, {"Memo", "COMMENT"}, {"UseLine", "ACCT_NUM"}, {"Site", "SITE"}};
    if (typedDate) s.push_back({"TheDate", "CHK_DATE"});
    return s;
}

// The typed lines of the LG100F, each stored in the column the saved row gives its line.
std::vector<Stored> lg100fLines() {
    std::vector<Stored> s = {{"Note1Note", "FNOTE1"}, {"Note2Note", "FNOTE2"}};
    for (const gcb::Lg100fField& f : gcb::kLg100fFields)
        if (TSchedF1Frm::editable(f.line)) s.push_back({"Ln" + std::to_string(f.line), f.name});
    return s;
}

std::vector<WindowColumns> storedFields() {
    const std::vector<Stored> site = {
        {"mName", "NAME"},          {"mAddress", "ADDRESS"},     {"mCity", "CITY"},
        {"mState", "STATE"},        {"mCounty", "COUNTY"},       {"mAreaCode", "AC"},
        {"mPhone", "PHONE"},        {"mBusMgr", "BUS_MNGR"},     {"mSiteMgr", "SITE_MNGR"},
        {"SalesTax", "CITYSLSTAX"}, {"BoothPercent", "RENTPER"}, {"BarOpPercent", "RENTMIN"},
        {"DispenserPercent", "RENTSBINGO"}, {"RentBBingo", "RENTBBINGO"},
        {"PrepName", "FLAGNOTE.PREPBY"}, {"PrepFirm", "FLAGNOTE.PREPFIRM"}, {"PrepTitle", "FLAGNOTE.PREPTITLE"}};
    std::vector<Stored> addSite = site, viewSite = site;
    addSite.insert(addSite.end(), {{"mSite", "SITE"}, {"mZIP", "ZIP"}, {"Email", "FED_ID"}, {"FEDtaxID", "MINN_ID"},
                                   {"MNtaxID", "BANK_ACCT"}, {"EbingoPercent", "CITYGAMTAX"},
                                   {"PrepAc+PrepNumber", "FLAGNOTE.PREPPHONE", 1}});
    viewSite.insert(viewSite.end(), {{"mZip", "ZIP"}, {"mEmail", "FED_ID"}, {"mTaxID", "MINN_ID"},
                                     {"mFEDID", "BANK_ACCT"}, {"EBingoPercent", "CITYGAMTAX"},
                                     {"PrepPhone", "FLAGNOTE.PREPPHONE"}});
    const std::vector<Stored> keyedDeal = {
        {"MfgID+MfgForm", "MANF_FORM", 1}, {"SerialNum", "SERIAL_NUM"}, {"LastSale", "ADD_PRIZES"},
        {"Cost", "GAME_COST"}};
    std::vector<Stored> addInvoice = {{"DistLic", "DIST_LIC"}, {"Invoice", "INVOICE"}, {"Product", "GAME_DUE"},
                                      {"SlsTax", "SLS_TAX"},   {"Other", "OTHER"},     {"Check", "CHK_NUM"},
                                      {"Comment", "COMMENT"},  {"Site", "SITE"}};
    std::vector<Stored> editInvoice = addInvoice;
    addInvoice.push_back({"TheDate", "INV_DATE"});
    return {
        {"TAddDistFrm", "DISTINFO", addWindowNames(kDistributor)},
        {"TEditDistFrm", "DISTINFO", kDistributor},
        {"TAddGameFrm", "GAMEINFO",
         {{"MfgID+MfgForm", "MANF_FORM", 1}, {"mGameName", "GAME_NAME"}, {"mNickName", "NICK_NAME"},
          {"mPlays", "PLAYS_DEAL"}, {"mPrice", "PRICE_PLAY"}, {"mStdNet", "STD_NET"}, {"mStdPayout", "STD_PRIZES"}}},
        {"TEditGameFrm", "GAMEINFO",
         {{"GAMENAME", "GAME_NAME"}, {"NICKNAME", "NICK_NAME"}, {"Plays", "PLAYS_DEAL"}, {"Price", "PRICE_PLAY"},
          {"StdPrizes", "STD_PRIZES"}, {"StdNet", "STD_NET"}}},
        {"TAddInvFrm", "INV_INFO", addInvoice},
        {"TEditInvFrm", "INV_INFO", editInvoice},
        {"TAddSiteFrm", "SITEINFO", addSite},
        {"TViewSiteFrm", "SITEINFO", viewSite},
        {"TEditDealFrm", "DEALINFO",
         {{"SerialNum", "SERIAL_NUM"}, {"Site", "SITE"}, {"ID", "INITIAL"}, {"DistLic", "DIST_LIC"},
          {"Invoice", "INVOICE"}, {"Box", "BOX"}, {"Unsold", "UNSOLD_TIC"}, {"LastSale", "ADD_PRIZES"},
          {"GameCost", "GAME_COST"}, {"Prizes", "TAX_PRIZES"}, {"Deposit", "AMOUNT_DEP"}}},
        {"TEachDealFrm", "DEALINFO", keyedDeal},
        {"TPostDealsFrm", "DEALINFO", keyedDeal},
        {"TEnterDealsFrm", "DEALINFO", {{"DistLic", "DIST_LIC"}, {"Invoice", "INVOICE"}, {"GetSite", "SITE"}}},
        {"TResultNowFrm", "DEALINFO",
         {{"Unsold", "UNSOLD_TIC"}, {"PaidOut", "TAX_PRIZES"}, {"DepAmt", "AMOUNT_DEP"}, {"OpenDate", "DATE_OPEN"},
          {"ClosedDate", "DATE_CLOSE"}, {"DepositDate", "DATE_DEPOS"}, {"Box", "BOX"}, {"ID", "INITIAL"}}},
        {"TMovDealFrm", "DEALINFO", {{"Site", "SITE"}, {"ManDate", "DATE_CLOSE"}}},
        {"TPartialFrm", "DEALINFO",
         {{"PaidIn", "WAYOUT.TAX_PRIZES"}, {"PaidOut", "TAX_PRIZES"}, {"Deposit", "AMOUNT_DEP"},
          {"Spins", "WAYOUT.UNSOLD_TIC"}, {"Chips", "CHECKINF.CHK_AMT"}}},
        {"TAudit2Frm", "WAYOUT",
         {{"StartBank", "ADD_PRIZES"}, {"Unsold", "UNSOLD_TIC"}, {"Prizes", "TAX_PRIZES"}, {"CashNow", "AMOUNT_DEP"}}},
        {"TEditFinFrm", "CHECKINF",
         {{"CheckNum", "CHK_NUM"}, {"ChkSub", "CHK_SUB"}, {"TypedDate", "CHK_DATE"}, {"PayTo", "PAY_TO"},
          {"Amount", "CHK_AMT"}, {"UseLine", "ACCT_NUM"}, {"Site", "SITE"}, {"Comment", "COMMENT"}}},
        {"TEditFinShortFrm", "CHECKINF", {{"ShortAmt", "CHK_AMT"}}},
        {"TQCheckFrm", "CHECKINF", quickEntry(false)},
        {"TQDepositFrm", "CHECKINF", quickEntry(false)},
        {"TQPaycheckFrm", "CHECKINF", quickEntry(false)},
        {"TQuickQrdFrm", "CHECKINF", quickEntry(true)},
        {"TQuickOKFrm", "QUICKCAT", {{"UseLine", "LINE_SITE"}, {"Site", "LINE_SITE"}}},
        {"TEtabRptFrm", "CHECKINF", {{"Gross", "CHK_AMT"}, {"Prizes", "CHK_AMT"}, {"TotalDep", "CHK_AMT"}}},
        {"TBing909Frm", "CHECKINF",
         {{"Site", "SITE"}, {"SessDate", "CHK_DATE"}, {"DepDate", "CHK_DATE"}, {"ChkNum", "CHK_NUM"},
          {"Admission", "CHK_AMT"}, {"ByCheck", "CHK_AMT"}, {"ByLink", "CHK_AMT"}, {"Coupon", "CHK_AMT"},
          {"FloorSales", "CHK_AMT"}, {"InCash", "CHK_AMT"}, {"MerchValue", "CHK_AMT"}, {"TheDeposit", "CHK_AMT"},
          // the session's time on its site, and the time and attendance "9:30PM (125)" in the gross record
          {"Hour+AmPm", "SITEINFO.FED_ID"}, {"Hour+AmPm+Attendance", "COMMENT", 3}}},
        {"TBingGoodsFrm", "CHECKINF", {{"Site", "SITE"}, {"Goods", "CHK_AMT"}, {"EndInv", "CHK_AMT"}}},
        {"TRentSite1Frm", "CHECKINF", {{"ByOther", "CHK_AMT"}, {"AdjRent", "CHK_AMT"}, {"BarShort", "CHK_AMT"}}},
        {"TSchedA2Frm", "CHECKINF", {{"Ln25A", "CHK_AMT"}, {"Ln25B", "CHK_AMT"}}},
        {"TSchedG3Frm", "SPREADER", {{"Ln25A", "M23"}, {"Ln25B", "M23B"}}},
        {"TWriteXRaffleFrm", "SPREADER", {{"EXGross", "M45"}, {"EXPrizes", "M46"}}},
        {"TUpOutstandFrm", "FLAGNOTE", {{"Banks", "RONBANKS"}}},
        {"TEditRptCFrm", "REPORT_C",
         {{"PayTo", "PAY_TO"}, {"Comment1", "COMMENT1"}, {"Site", "SITE"}, {"CodeBox", "STATE_CODE"},
          {"AppDate", "OK_DATE"}, {"BrdDate", "STATE_DATE"}}},
        {"TEditRptDFrm", "REPORT_D", {{"PayTo", "PAY_TO"}, {"Comment1", "COMMENT1"}}},
        {"TSchedF1Frm", "FANDWORK", lg100fLines()},
        // the worksheets' typed columns, a row a month
        {"TGCBrate2Frm", "FANDWORK", {{"A#", "F01"}, {"B#", "F06A"}, {"D#", "F04"}, {"E#", "F06"}}},
        {"TWorkCash2Frm", "FANDWORK", {{"A#", "F01"}, {"C#", "F02"}, {"D#", "F08"}}},
        {"THeadFrm", "FLAGNOTE", {{"mHeading", "HEADING"}}},
        {"TPrtSpaceFrm", "FLAGNOTE", {{"UpDnEdit", "PRT_UPDN"}, {"LtRtEdit", "PRT_LTRT"}}},
        {"TGetLicFrm", "FLAGNOTE", {{"LicenseEdit", "CHAR_LIC"}}},
    };
}

// Typing fields that store nothing as typed: a whole window ("TSchedAFrm") or one field, and why.
const std::map<std::string, std::string> kNotStored = {
    {"TArchDealsFrm", "the site whose deals are archived"},
    {"TAuditFrm", "the serial number of the deal to audit"},
    {"TBingSumFrm", "the site of a report"},
    {"TCompDealsFrm", "the invoice whose deals are compared"},
    {"TDeleteDealFrm", "the deal or invoice to delete"},
    {"TFindMovRecFrm", "the serial number searched for"},
    {"TGCBRatingFrm", "the year of the worksheet"},
    {"TInBoxFrm", "the box whose deals are listed"},
    {"TInvChgsFrm", "the site of a report"},
    {"TInvReportFrm", "the period of a report"},
    {"TInvSiteFrm", "the site of a report"},
    {"TInvStatusFrm", "the invoice of a report"},
    {"TInvTotalsFrm", "the site of a report"},
    {"TLG100AGFrm", "the year of a report"},
    {"TRentSiteFrm", "the site whose rent is worked out"},
    {"TResultClsFrm", "the site of a report"},
    {"TReturnDealFrm", "the deal to return"},
    {"TSchedAFrm", "the site and months of a schedule"},
    {"TSchedBFrm", "the site, months and initials the schedule selects by"},
    {"TSchedC2Frm", "the site, months and code the schedule selects by"},
    {"TSchedEFrm", "the year of a schedule"},
    {"TSchedGFrm", "the months of the return"},
    {"TSitePerformFrm", "the site of a report"},
    {"TUpLedgerFrm", "the months of the ledger"},
    {"TUpOpenDepFrm", "the site of a report"},
    {"TUpSitesFrm", "the site whose records are updated"},
    {"TViewFinFrm", "what is searched for among the financial records"},
    {"TViewInvFrm", "what is searched for among the invoices"},
    {"TWorkCashFrm", "the site of the worksheet"},
    {"TWriteExportFrm", "the year of the e-file"},
    {"TResultNowFrm.SerialNum", "the serial number of the deal to close"},
    {"TMovDealFrm.SerialNum", "the serial number of the deal to move"},
    {"TPartialFrm.SerialNum", "the serial number of the deal"},
    {"TUpOutstandFrm.Balance", "the computer's balance, compared with the statement"},
    {"TEditRptDFrm.CodeBox", "a code of the list, stored as the list stores it"},
};

// What a column of `def` holds that a field of `width` characters of `kind` may exceed ("" when it
// holds every value the field takes).
std::string tooWideFor(const dbf::FieldDef& def, int width, FieldKind kind) {
    const std::string holds = " holds " + std::to_string(def.width);
    switch (def.type) {
        case dbf::FieldType::Character:
            return width > def.width ? "the column" + holds + " characters" : "";
        case dbf::FieldType::Numeric:
        case dbf::FieldType::Float: {
            if (width > def.width) return "the column" + holds + " characters";
            // The whole part of the column, with room for a minus; an amount field takes at most nine
            // digits before its point. A rate or a price typed as text is held to its range by its window.
            const int whole = def.decimals > 0 ? def.width - def.decimals - 1 : def.width;
            const int takes = kind == FieldKind::Amount ? std::min(width, 10) : kind == FieldKind::Count ? width : 0;
            return takes > whole ? "the column's whole part holds " + std::to_string(whole) + " characters" : "";
        }
        default:
            return "";  // a date or a mark is read from the text, not written as typed
    }
}

const dbf::FieldDef* columnDef(const std::string& table, const std::string& field) {
    for (const dbf::FieldDef& f : data::tableDef(table).fields)
        if (core::upperCase(f.name) == core::upperCase(field)) return &f;
    return nullptr;
}

// The fields of `window` a listed name stands for: itself, or for "A#" the cells A1, A2, ...
std::vector<std::string> fieldsListed(const std::map<std::string, std::pair<int, FieldKind>>& fields,
                                      const std::string& window, const std::string& listed) {
    if (listed.empty() || listed.back() != '#') return {window + "." + listed};
    const std::string prefix = window + "." + listed.substr(0, listed.size() - 1);
    std::vector<std::string> cells;
    for (auto it = fields.lower_bound(prefix);
         it != fields.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        if (it->first.size() > prefix.size() &&
            it->first.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            cells.push_back(it->first);
    return cells;
}

// The parts of "A+B": {"A", "B"}.
std::vector<std::string> joined(const std::string& fields) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t plus; (plus = fields.find('+', from)) != std::string::npos; from = plus + 1)
        parts.push_back(fields.substr(from, plus - from));
    parts.push_back(fields.substr(from));
    return parts;
}

class StoredFieldWidths : public apptest::AppFixture {};

TEST_F(StoredFieldWidths, NoTypingFieldTakesMoreThanItsColumnHolds) {
    start("12345");
    // Each typing field by name: the most it takes (0: any length) and its kind.
    std::map<std::string, std::pair<int, FieldKind>> fields;
    forEveryTypingField([&](const std::string& name, QLineEdit& e) {
        fields[name] = {ui::typedWidthOf(&e), ui::fieldKindOf(&e)};
    });

    std::string problems;
    std::set<std::string> listed;
    for (const WindowColumns& w : storedFields()) {
        for (const Stored& s : w.stored) {
            const std::size_t dot = s.column.find('.');
            const std::string table = dot == std::string::npos ? w.table : s.column.substr(0, dot);
            const std::string column = dot == std::string::npos ? s.column : s.column.substr(dot + 1);
            const std::string where = " (" + table + "." + column + ")\n";
            const dbf::FieldDef* def = columnDef(table, column);
            if (!def) {
                problems += w.window + "." + s.fields + ": no column" + where;
                continue;
            }
            // Joined fields: the widths added up; a month grid: each cell.
            std::vector<std::pair<int, FieldKind>> takes{{s.joinedBy, FieldKind::Text}};
            for (const std::string& part : joined(s.fields)) {
                const std::vector<std::string> names = fieldsListed(fields, w.window, part);
                if (names.empty() || !fields.count(names.front())) {
                    problems += w.window + "." + part + " is listed but is no typing field" + where;
                    continue;
                }
                std::vector<std::pair<int, FieldKind>> next;
                for (const std::string& name : names) {
                    listed.insert(name);
                    if (fields[name].first == 0) problems += name + " takes any length" + where;
                    for (const auto& [width, kind] : takes)
                        next.push_back({width + fields[name].first, fields[name].second});
                }
                takes = next;
            }
            for (const auto& [width, kind] : takes)
                if (const std::string why = tooWideFor(*def, width, kind); !why.empty())
                    problems += w.window + "." + s.fields + " takes " + std::to_string(width) + " characters; " +
                                why + where;
        }
    }
    // Every typing field is listed: stored in a column, or storing nothing as typed.
    for (const auto& [name, limit] : fields) {
        const std::string window = name.substr(0, name.find('.'));
        // A field with no limit at all is the walk's (it holds nothing the program stores).
        if (limit.first > 0 && !listed.count(name) && !kNotStored.count(name) && !kNotStored.count(window))
            problems += name + " (" + std::to_string(limit.first) + " characters) is not listed: where is it stored?\n";
    }
    for (const auto& [name, why] : kNotStored) {
        const bool window = name.find('.') == std::string::npos;
        const auto limited = [&](const auto& f) {
            return f.second.first > 0 && (window ? f.first.find(name + ".") == 0 : f.first == name);
        };
        const bool present = std::any_of(fields.begin(), fields.end(), limited);
        if (!present) problems += name + " is listed as storing nothing but has no typing field\n";
    }
    EXPECT_EQ(problems, "");
}

}  // namespace

/*
 * Turns several months of Form G1 figures and the closed deals behind them into one text, then
 * puts that text on disk. The heading lines come straight from the computed result. The deal lines
 * come from running the Schedule B2 selection once per active site and game family, each run
 * refilling the shared WAYOUT table, so its rows must be written out before the next run. Text
 * stays in UTF-8 while it is built, except where the game key is cut.
 */
#include "taxreturn/G1AuditFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/CheckRegister.h"
#include "platform/dbf/Cp1252.h"
#include "platform/shell/Files.h"
#include "taxreturn/SchedB2Deals.h"

namespace taxreturn {

namespace {

namespace SITEINFO = data::SITEINFO;
using core::Amount;

constexpr const char* kCrLf = "\r\n";

// Pads with a zero, so 3 becomes "03" and 12 stays "12".
std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// Quotes nothing: a field that may hold a comma must go through csvField first. An empty field
// still gets its comma, so {"A", "", "B"} gives "A,,B" and later columns keep their place.
std::string join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += fields[i];
    }
    return line;
}

// A deal whose game is not found still gets its line: b2Figures then counts with a price of 0, so
// the ideal gross and the unsold value print as zero. The lookup moves the cursor of the games
// table.
std::string dealLine(const std::string& site, const data::WayOutRecord& row, dbf::Table& games) {
    const std::optional<data::GameInfoRecord> game = locateGame(games, row.MANF_FORM);
    const B2DealFigures f = b2Figures(row, game);
    // The game key cut by characters of the code page, not by bytes of the program's text.
    const std::string form = dbf::cp1252::fromUtf8(dbf::cp1252::upperUtf8(row.MANF_FORM));
    // The size test matters because substr throws when the start lies past the end; a short key
    // gives an empty field instead. For "AB-1234", chars(0, 2) is "AB" and chars(3, 15) is "1234",
    // the character at position 2 being left out.
    const auto chars = [&](std::size_t from, std::size_t count) {
        return dbf::cp1252::toUtf8(form.size() > from ? form.substr(from, count) : std::string());
    };
    const B2PlaceAndType place = b2PlaceAndType(row.GAME_TYPE);
    return join({site, place.place, place.type, place.kind, finance::csvField(chars(0, 2)),
                 finance::csvField(core::trimmed(chars(3, 15))),
                 finance::csvField(core::trimmed(row.SERIAL_NUM)), auditDate(row.DATE_OPEN), f.idealGross.toString(),
                 f.idealPrizes.toString(), f.unsold.toString(), row.TAX_PRIZES.toString(), row.AMOUNT_DEP.toString(),
                 auditDate(row.DATE_CLOSE)});
}

// The active sites after the organization record, in site order.
std::vector<std::string> activeSites(dbf::Table& sites) {
    std::vector<std::string> out;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) sites.open();
    sites.first();
    // The record skipped is the first in SITE order, so the index has to be set before this. The
    // eof test covers an empty table.
    if (!sites.eof()) sites.next();
    for (; !sites.eof(); sites.next())
        if (SITEINFO::SITE_ACT.get(sites)) out.push_back(SITEINFO::SITE.get(sites));
    return out;
}

}  // namespace

// The name is appended directly, so auditPath must end with its separator.
std::string g1AuditFolder(const std::string& auditPath, const std::string& orgLic) {
    return auditPath + "REVENUE-For-" + orgLic;
}

// Licence 12345 and a period starting in March 2024 give "FORM-G1B2s-12345-03-2024.csv".
std::string g1AuditFileName(const std::string& orgLic, core::Date thisMon1st) {
    return "FORM-G1B2s-" + orgLic + "-" + twoDigits(thisMon1st.month()) + "-" + std::to_string(thisMon1st.year()) + ".csv";
}

std::string auditDate(core::Date d) {
    // Has to come before the month is used as an array index below.
    if (d.isEmpty()) return {};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return twoDigits(d.day()) + "-" + kMonths[d.month() - 1] + "-" + std::to_string(d.year());
}

std::string g1AuditText(TdmForm& dm, const G1AuditInput& in) {
    const FormG1Result& g = in.g1;
    std::string out;
    const auto line = [&](const std::string& text) { out += text + kCrLf; };
    line("FORM-G1 for " + in.orgLic + " From " + in.thisMon1st.toString() + " For " + std::to_string(in.forMonths) +
         " Months");
    line("See Department of Revenue Monthly File (same Fields below)");
    line("TAXES reported using USE/LINE '81' in FINANCIAL records for TAXES-DUE");
    line("therefore WORKSHEET-E (prior gross & taxes to-date) not used in E7 & E10 below.");
    line("EXEMPT RAFFLE reported in 2AX and 2BX for Tax-Credit calculation not needed here.");
    line(" 1A , 1B, 6A, 6B, 9A, 9B, 2A, 2B, (2AX), (2BX), 5A,(E7),(E10), 12, 17, 22, 24, 25a, 25b, 21");
    const auto a = [](Amount v) { return v.toString(); };
    // Twenty values under the twenty headings above, in the same order. The fixed "0" entries fill
    // the bracketed columns. Several members are numbered one below their heading: 12 is m11, 17
    // is m16, 22 is m21.
    line(join({a(g.m1A), a(g.m1B), a(g.m6A), a(g.m6B), a(g.m9A), a(g.m9B), a(g.m2A), a(g.m2B), "0", "0", a(g.m5A), "0",
               "0", a(g.m11), a(g.m16), a(g.m21), a(g.m23), a(g.m87), a(g.m24B), a(g.m20)}));
    line(" G1-B2 ");
    line(" SITE,OP-Type,GAME-Type,1=Played,MFG,FORM-PART  , SERIAL# , OPEN-DATE , iGROSS/$ , iPRIZES/$ , UNSOLD/$ , "
         "aPRIZES/$ , aDEPOSIT/$ , CLOSED-DATE ");

    // The deal lines: one selection per site and family, every flag given.
    using Flag = bool B2Families::*;
    // Pointers to members let one loop switch on a single family flag per run. Their order here is
    // the order of the deal lines within a site.
    const Flag families[] = {&B2Families::allPT, &B2Families::allSB, &B2Families::allTB, &B2Families::allWH,
                             &B2Families::allRB};
    for (const std::string& site : activeSites(dm.SiteInfo)) {
        for (const Flag family : families) {
            B2SelectionInput sel;
            sel.thisMon1st = in.thisMon1st;
            sel.nextMon1st = in.nextMon1st;
            sel.testSite = site;
            sel.useID = false;
            sel.families = B2Families{};
            sel.families.*family = true;
            // Called mainly for its effect on WAYOUT, which afterwards holds just this site's
            // deals of this family.
            if (selectB2Deals(dm, sel).empty()) continue;
            dbf::Table& rows = dm.WayOut;
            std::vector<data::WayOutRecord> listed;
            for (rows.first(); !rows.eof(); rows.next()) listed.push_back(data::WayOutRecord::read(rows));
            for (const data::WayOutRecord& row : listed) line(dealLine(site, row, dm.GameInfo));
        }
    }
    return out;
}

void writeG1AuditFile(TdmForm& dm, const G1AuditInput& in, const std::string& path) {
    // Built before the disk is touched, so an error while reading the tables leaves no new folder
    // or file.
    const std::string text = g1AuditText(dm, in);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The error code is tested, not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec) throw files::Error(path, "THE FOLDER OF " + path + " COULD NOT BE MADE: " + ec.message());
    finance::writeAuditFile(path, text);
}

}  // namespace taxreturn

#pragma once
// The deals an activity form is printed for, apart from the windows (TActReportFrm, TActLogFrm and
// the tracking-form windows): the deals of one distributor invoice, the deals on site at one site at
// the end of a chosen day, or none for a blank form. The deals chosen are put into the work table
// WAYOUT, one row per deal, in the game order of its index WAYFORM, for the printing to read.
//
// A deal is taken when its DEALINFO.GAME_TYPE, a played-in code first read as its family's base code,
// is the family's base code, the base plus 3 (a move record) or the base plus 6 (returned):
//   pull-tabs 1: 1, 10, 11, 21, 4, 7        tipboards 2: 2, 12, 20, 22, 5, 8
//   paddle tickets 3: 3, 13, 23, 30, 6, 9   sports boards 40: 40, 41, 42, 43, 46
// Pull-tabs reported as fund loss or destroyed (18, 19), raffle boards and every other code are never
// taken. A move record is listed like a deal ("NEW SITE", the moved deal's serial in INVOICE).
//
// On site at the end of day D: at the site, placed there on or before D, and closed after D or never
// (the null date). A deal placed on D is on the form, a deal closed on D is not; a move record of a
// deal that left the site after D keeps it listed at the old site.

#include <string>
#include <vector>

#include "core/Date.h"
#include "data/Records.h"
#include "inventory/DealEntry.h"

class TdmForm;

namespace invreports {

// The families of the activity forms, by base code; the items of the windows' "Form label" box in
// this order.
inline constexpr int kFamilyBases[] = {1, 2, 3, 40};

class ActivityDealSource {
public:
    enum Source { FromInvoice = 1, OnSite = 2, Blank = 3 };

    static bool inFamily(int gameType, int familyBase);
    static bool onSiteAtEndOf(const data::DealInfoRecord& deal, const std::string& site, core::Date day);

    // The deals of the invoice (distributor licence and number as the deals hold them), of the family.
    // `anyDeal` tells whether the invoice has deals at all, of any family.
    static std::vector<data::WayOutRecord> invoiceDeals(TdmForm& dm, const std::string& distLic,
                                                        const std::string& invoice, int familyBase, bool& anyDeal);
    // The deals of the family on site at `site` at the end of `day`.
    static std::vector<data::WayOutRecord> siteDeals(TdmForm& dm, const std::string& site, core::Date day,
                                                     int familyBase);
    // Empties WAYOUT, writes `rows` into it and leaves it open on its index WAYFORM, on the first row.
    static void fillWayOut(TdmForm& dm, const std::vector<data::WayOutRecord>& rows);
    // WAYOUT's rows in the order of WAYFORM.
    static std::vector<data::WayOutRecord> wayOutRows(TdmForm& dm);

    // Every deal in serial-number order (deals of one serial in the order they were entered): the
    // one-deal search's own cursor, whatever selection the windows made before.
    static std::vector<data::DealInfoRecord> dealsBySerial(TdmForm& dm);
    // What the windows do on closing: SITEINFO, DEALINFO, INV_INFO and GAMEINFO unfiltered and closed
    // (INV_INFO back on its index INV_DATE), FLAGNOTE closed, WAYOUT emptied and closed.
    static void releaseTables(TdmForm& dm);

    // What a person typed in a number field, trimmed and padded on the left with "0" to `width`
    // characters (an empty field gives all zeros; a longer text stays as it is).
    static std::string padNumber(const std::string& typed, std::size_t width);
    // The active sites after the organization record, in SITE order (SITEINFO read unfiltered).
    static std::vector<data::SiteInfoRecord> activeSites(TdmForm& dm);
    // The invoice check of the windows: the invoice of that distributor and number in INV_INFO
    // (found, on file only for other distributors, or not at all); INV_INFO is closed afterwards and
    // set back on its index INV_DATE.
    static inventory::InvoiceLookup lookUpInvoice(TdmForm& dm, const std::string& distLic, const std::string& invoice);
    static constexpr const char* kInvoiceNotFound = "INVOICE NOT FOUND. PLEASE CHECK IT.";
    static constexpr const char* kInvoiceOtherDistributor = "INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.";

    // The family's label on the site activity report ("PULLTABs", ..., "SPORTS BOARDs") and on the
    // inventory log ("SPORTSBOARDs" for sports boards).
    static std::string reportLabel(int familyBase);
    static std::string logLabel(int familyBase);
    // The message when no deal of the family was found: the activity report names the family and the
    // site (empty for an invoice).
    static std::string reportNoDeals(int familyBase, const std::string& site);
    static constexpr const char* kLogNoDeals = "NO DEALS WERE FOUND. CHECK THE GAME-TYPE?\n\r\rCLICK 'OK' TO CONTINUE.";
};

}  // namespace invreports

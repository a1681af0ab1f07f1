#pragma once
// The header blocks of the one-deal-a-page tracking and audit forms: the pull-tab form LG861 (three
// kinds of page: Track & Audit, Track-Shifts, Audit-Page), the dispenser form LG286 and the
// progressive-prize form LG473. A page is a header naming the organization, the site, the game with
// its price per play and the deal's serial number (or blanks to fill in by hand on a blank page),
// then the ruled body of the form (TrackingFormBodies.h), which starts where the header ends.
//
// The header reads three things of a deal: its game form, its serial number and its site. A game
// whose form is not on file prints "No Game Info.Found" and no price; a site not on file prints a
// blank site name (never the values of another record).

#include <optional>
#include <string>

#include "invreports/TrackingFormBodies.h"

class TdmForm;

namespace app {
class ReportPageFrame;
}

namespace invreports {

inline constexpr const char* kNoGameInfo = "No Game Info.Found";

// The organization named on every page (the first SITEINFO record).
struct TrackingOrg {
    std::string name, licence;
};

// What a header prints of a deal.
struct TrackedDeal {
    std::string gameName = kNoGameInfo;
    std::string priceText;                 // "$ 0.50"; empty when the game is not on file
    std::optional<long long> playsPerDeal;  // none when the game is not on file
    std::string serial;                    // SERIAL_NUM as stored (right-justified to eight)
    std::string site, siteName;            // the deal's SITE; its name, blank when not on file
    std::string manfForm;                  // the game form in capitals
};

// The deal's values, its game looked up in GAMEINFO by the form in capitals and its site in SITEINFO.
TrackedDeal trackedDeal(TdmForm& dm, const std::string& manfForm, const std::string& serial, const std::string& site);

// The price per play as the headers print it: "$ " and the value to two decimals (four significant
// digits at most).
std::string trackingPriceText(double pricePlay);

// Which pages the header heads: the deals of an invoice, the deals on site (the LG861 kind titles
// are one blank shorter there), or one deal found by its serial number.
enum class TrackingHead { Invoice, OnSite, OneDeal };

// The LG861 kind title of a page.
std::string lg861KindTitle(TrackingBody body, TrackingHead head);

// Prints the header of a deal's page from the page top and returns B, the line the body starts on.
int printDealHeader(app::ReportPageFrame& f, const TrackingGrid& g, TrackingBody body, TrackingHead head,
                    const TrackingOrg& org, const TrackedDeal& deal);
// Prints the header of a blank page and returns B (blank headers run half a line longer).
int printBlankHeader(app::ReportPageFrame& f, const TrackingGrid& g, TrackingBody body, const TrackingOrg& org);

}  // namespace invreports

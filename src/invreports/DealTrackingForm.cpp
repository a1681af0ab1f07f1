/*
 * Prints the fixed text at the top of a tracking page and returns the height at which the ruled
 * body begins. trackedDeal gathers a deal's texts from the game and site tables, printDealHeader
 * sets them in place, and printBlankHeader sets underscores there instead. Both headers draw
 * through a HeaderPen, which turns lines, half lines and cells into printer positions, and both
 * start with titles. The returned height is written by hand beside the rows, so moving the last
 * row of a form means adjusting it too.
 */
#include "invreports/DealTrackingForm.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"

namespace invreports {

namespace {

// A position a lines + b half lines below the page top.
struct Row {
    int lines, halves;
};

class HeaderPen {
public:
    HeaderPen(app::ReportPageFrame& f, const TrackingGrid& g) : f_(f), g_(g) {}
    void text(Row r, int cells, const std::string& s, bool bold) {
        // The weight is set for each text, so no text inherits it from the one before; the last
        // one set stays on the printer when the header is done.
        f_.printer().setFontStyle(bold ? print::fsBold : print::fsNone);
        f_.printer().textOut(g_.x(cells), at(r), s);
    }
    // The rule under the titles, from the margin to 86 cells and a half.
    void titleRule(Row r) {
        print::Printer& p = f_.printer();
        // The former pen width is put back, or whatever is ruled next would take on the title
        // rule's thickness.
        const int pen = p.penWidth();
        p.setPenWidth(3);
        p.line(g_.x(0), at(r), g_.x(86, 1), at(r));
        p.setPenWidth(pen);
    }
    // Halves may exceed one: {2, 3} is two lines and three half lines, 3.5 lines below the top.
    int at(Row r) const { return g_.top + g_.down(r.lines, r.halves); }

private:
    app::ReportPageFrame& f_;
    const TrackingGrid& g_;
};

bool isLg861(TrackingBody b) {
    return b == TrackingBody::TrackAudit || b == TrackingBody::TrackShifts || b == TrackingBody::AuditPage;
}

constexpr const char* kTareWeight = "     Tare Weight: _______";
constexpr const char* kMfgForm = "Mfg-Form/Part# ";

// The titles, the rule and the organization line every page of a form begins with.
void titles(HeaderPen& pen, TrackingBody body, const std::string& kindTitle, const TrackingOrg& org) {
    switch (body) {
        case TrackingBody::Lg286:
            pen.text({0, 0}, 0, "Machine Control : PULLTAB Tracking and Audit", true);
            pen.text({0, 0}, 64, "LG286 Substitute", true);
            break;
        case TrackingBody::Lg473:
            pen.text({0, 0}, 0, "Site Control : PROGRESSIVE Prize Tracking and Audit", true);
            pen.text({0, 0}, 64, "LG473 Substitute", true);
            break;
        // The LG861 kinds share this case, the one place where kindTitle is read; the callers pass
        // an empty string for the other forms.
        default:
            pen.text({0, 0}, 0, "Site Control : PULLTAB Tracking and Audit", true);
            pen.text({0, 0}, 43, kindTitle, true);
            break;
    }
    pen.titleRule({1, 1});
    // Two lines down, half a line under the rule at one and a half; the callers put the site or
    // location on the same row at cell 43.
    pen.text({1, 2}, 0, "For: " + org.name + " (" + org.licence + ")", false);
}

}  // namespace

std::string trackingPriceText(double pricePlay) {
    return "$ " + core::formatPrecision(core::Amount::fromDouble(pricePlay), 4, 2);
}

TrackedDeal trackedDeal(TdmForm& dm, const std::string& manfForm, const std::string& serial, const std::string& site) {
    TrackedDeal d;
    // The capitals are for the record returned; dealGame below is given the form as it was passed
    // in.
    d.manfForm = core::upperCase(manfForm);
    d.serial = serial;
    d.site = site;
    dm.GameInfo.setFiltered(false);
    // With no game found, gameName keeps its default text, priceText stays empty and playsPerDeal
    // unset, which is what the header tests before adding a price or plays.
    if (const std::optional<data::GameInfoRecord> game = inventory::dealGame(dm.GameInfo, manfForm)) {
        d.gameName = game->GAME_NAME;
        d.priceText = trackingPriceText(game->PRICE_PLAY.toDouble());
        d.playsPerDeal = static_cast<long long>(game->PLAYS_DEAL);
    }
    dbf::Table& sites = dm.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm.SafeOpenTable(sites);
    // The stored SITE is compared with the one asked for even after a successful search; on a
    // mismatch or an empty site the name stays blank.
    if (!site.empty() && sites.findKey(site) && data::SITEINFO::SITE.get(sites) == site)
        d.siteName = data::SITEINFO::NAME.get(sites);
    return d;
}

std::string lg861KindTitle(TrackingBody body, TrackingHead head) {
    const char* kind = body == TrackingBody::TrackShifts ? "LG861 Tracking (Part 1)"
                       : body == TrackingBody::AuditPage ? "LG861 Tracking: Audit"
                                                         : "LG861 Substitute";
    // The titles stand in one column: the kind name, blanks up to the ink note (one fewer on site).
    const std::size_t noteAt = head == TrackingHead::OnSite ? 27 : 28;
    std::string title = kind;
    // "LG861 Substitute" has 16 characters, so 12 blanks follow, or 11 on site. The longest kind
    // name has 23; one longer than noteAt would make the unsigned difference wrap round to a huge
    // count.
    title.append(noteAt - title.size(), ' ');
    return title + "(Complete all entries in ink.)";
}

int printDealHeader(app::ReportPageFrame& f, const TrackingGrid& g, TrackingBody body, TrackingHead head,
                    const TrackingOrg& org, const TrackedDeal& deal) {
    HeaderPen pen(f, g);
    titles(pen, body, isLg861(body) ? lg861KindTitle(body, head) : std::string(), org);
    pen.text({1, 2}, 43, "Site: " + deal.siteName + " (" + deal.site + ")", false);
    const std::string price = deal.priceText.empty() ? std::string() : "  (Price/Play " + deal.priceText + ")";
    pen.text({2, 3}, 0, "Game: " + deal.gameName + price, true);
    // The first two forms draw their own rows and return from the switch; the LG861 kinds leave it
    // and go on below.
    switch (body) {
        case TrackingBody::Lg286:
            pen.text({2, 3}, 43, "Serial #: " + deal.serial, true);
            pen.text({3, 3}, 0, "Open", false);
            pen.text({4, 3}, 0, "Date __________ By ____________________(signature)", false);
            // 7.5 lines below the top, two lines under the signature row at 5.5.
            return pen.at({6, 3});
        case TrackingBody::Lg473: {
            // A game not on file has no plays per deal: the serial stands alone, as the price does.
            const std::string plays =
                deal.playsPerDeal ? "  (" + std::to_string(*deal.playsPerDeal) + " Plays)" : std::string();
            pen.text({2, 3}, 43, "Serial #: " + deal.serial + plays, true);
            pen.text({3, 3}, 43, kMfgForm + deal.manfForm, false);
            pen.text({3, 4}, 0, "Open", false);
            pen.text({4, 4}, 0, "Date ____________  Start Bank $ ____________ **", false);
            pen.text({4, 4}, 43, "Opened By _____________________________(signature)", false);
            return pen.at({5, 5});
        }
        default:
            break;
    }
    pen.text({2, 3}, 43, "Serial #: " + deal.serial + (body == TrackingBody::TrackShifts ? kTareWeight : ""), true);
    // The audit page has no in-play rows, so its body starts at 4.5 lines instead of 7.5.
    if (body == TrackingBody::AuditPage) return pen.at({3, 3});
    pen.text({3, 3}, 43, "Previous Game Serial # ___________________ (optional)", false);
    pen.text({3, 4}, 0, "In-Play", true);
    pen.text({4, 4}, 0, "Date _____________  Start Bank $ ____________ **", true);
    pen.text({4, 4}, 43, "In-Play By ____________________________ (signature)", true);
    return pen.at({5, 5});
}

int printBlankHeader(app::ReportPageFrame& f, const TrackingGrid& g, TrackingBody body, const TrackingOrg& org) {
    HeaderPen pen(f, g);
    // A blank page has no source of deals; Invoice selects the wider title spacing of 28.
    titles(pen, body, isLg861(body) ? lg861KindTitle(body, TrackingHead::Invoice) : std::string(), org);
    switch (body) {
        case TrackingBody::Lg286:
            pen.text({1, 2}, 43, "Location (Permit #): ______________________________", false);
            pen.text({3, 2}, 0, "Game: _________________________________", false);
            pen.text({3, 2}, 43, "Serial #: _____________________", false);
            pen.text({4, 2}, 0, "Open", false);
            pen.text({5, 2}, 0, "Date __________ By ____________________(signature)", false);
            return pen.at({7, 2});
        case TrackingBody::Lg473:
            pen.text({1, 2}, 43, "Location (Permit #): ____________________________", false);
            pen.text({2, 3}, 0, "Game: ______________________ Price/Play ______", false);
            pen.text({2, 3}, 43, "Serial #: _____________________  Plays _________", false);
            pen.text({3, 4}, 43, "Mfg-Form/Part# _____________________", false);
            pen.text({3, 5}, 0, "Open", false);
            pen.text({4, 5}, 0, "Date ____________  Start Bank $ ____________ **", false);
            pen.text({4, 5}, 43, "Opened By _____________________________(signature)", false);
            return pen.at({5, 6});
        default:
            break;
    }
    pen.text({1, 2}, 43, "Location (Permit #): ____________________________", false);
    pen.text({2, 3}, 0, "Game: _________________________________", false);
    pen.text({2, 3}, 43, std::string("Serial #: ___________________") + (body == TrackingBody::TrackShifts ? kTareWeight : ""),
             false);
    // Five lines, half a line more than the audit page of a deal; the other forms return 8 against
    // 7.5.
    if (body == TrackingBody::AuditPage) return pen.at({3, 4});
    pen.text({3, 4}, 43, "Previous Game Serial # ___________________ (optional)", false);
    pen.text({3, 5}, 0, "In-Play", true);
    pen.text({4, 5}, 0, "Date _____________  Start Bank $ ____________ **", true);
    pen.text({4, 5}, 43, "In-Play By ____________________________ (signature)", true);
    return pen.at({5, 6});
}

}  // namespace invreports

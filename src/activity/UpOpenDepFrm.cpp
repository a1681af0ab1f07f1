/*
 * Takes the choice between all active sites and a single one, moves SITEINFO to the first site to
 * list and opens the list window over it. The public fields and the table position must both be
 * settled before ShowModal(), because the list window reads them as it activates. listed_ links
 * the start of a listing to FormClose(), which uses it to decide whether WAYOUT may be emptied.
 */
#include "activity/UpOpenDepFrm.h"

#include <algorithm>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "activity/UpOpenDep2Frm.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpOpenDepFrm.h"

using namespace ui;

namespace {

namespace SITEINFO = data::SITEINFO;

// A site number as typed: three digits, zeros in front of one or two characters; "000" when empty.
std::string padSite(const std::string& typed) {
    const std::string t = core::trimmed(typed);
    // "7" becomes "007". Returning early for three or more characters also keeps the unsigned
    // subtraction below from wrapping around.
    if (t.size() >= 3) return t;
    return std::string(3 - t.size(), '0') + t;
}

}  // namespace

TUpOpenDepFrm::TUpOpenDepFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpOpenDepFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SiteBox = form_->SiteBox;
    Site = form_->Site;
    SiteBtn = form_->SiteBtn;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    onRadioClick(SiteBox, this, [this] { SiteBoxClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    FormCreate();
}

TUpOpenDepFrm::~TUpOpenDepFrm() = default;

void TUpOpenDepFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    keepPlace(Site);
    keepPlace(SiteBtn);
    for (QPushButton* b : {SiteBtn, BeginBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

// A negative result from checkedItem() counts as item 0, all active sites.
int TUpOpenDepFrm::siteItem() const { return std::max(0, checkedItem(SiteBox)); }

void TUpOpenDepFrm::setSiteItem(int item) { checkItem(SiteBox, item); }

void TUpOpenDepFrm::FormActivate() {
    showIf(Site, false);
    showIf(SiteBtn, false);
    setTextOf(Site, "000");
    mTestSite = "000";
    setSiteItem(0);
    listed_ = false;
}

// WAYOUT is emptied only when this opening listed deals into it: rows another window keeps there (a
// partial-results log, audits to print) are not lost by merely opening and leaving the launcher.
void TUpOpenDepFrm::FormClose() {
    dm_.FlagNote.close();
    if (listed_) {
        dm_.WayOut.setFiltered(false);
        if (!dm_.WayOut.active()) dm_.SafeOpenTable(dm_.WayOut);
        dm_.WayOut.emptyTable();
    }
    dm_.WayOut.close();
    listed_ = false;
    // The list window closes none of these tables when it is left, so that is done here, with
    // their filters taken off.
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
    showIf(Site, false);
    showIf(SiteBtn, false);
}

void TUpOpenDepFrm::SiteBoxClick() {
    const bool one = siteItem() == 1;
    showIf(Site, one);
    showIf(SiteBtn, one);
    if (one) Site->setFocus();
    else BeginBtn->setFocus();
}

// Writes the padded number back before reading it, so field and mTestSite agree. An emptied field
// becomes "000", which BeginBtnClick() takes as all sites.
void TUpOpenDepFrm::SiteExit() {
    setTextOf(Site, padSite(textOf(Site)));
    mTestSite = textOf(Site);
}

void TUpOpenDepFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->ShowModal();
        // A blank choice in the picker leaves the number already typed.
        if (!core::trimmed(picker->mTheSite).empty()) setTextOf(Site, picker->mTheSite);
    }
    mTestSite = textOf(Site);
    BeginBtn->setFocus();
}

void TUpOpenDepFrm::BeginBtnClick() {
    // Pads once more, so the comparison with "000" does not depend on the field's exit handler
    // having run.
    if (!Site->isHidden()) SiteExit();
    // Must come before mAllSites is set, which is derived from the chosen item.
    if (textOf(Site) == "000") setSiteItem(0);
    mAllSites = siteItem() == 0;
    mTestSite = textOf(Site);
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm_.SafeOpenTable(sites);
    sites.first();
    mTheOrg = sites.eof() ? std::string() : SITEINFO::NAME.get(sites);
    if (!mAllSites) {
        // A successful search leaves the table on the site, which is how the list window receives
        // it. SITE_ACT is not tested here, so an inactive site can be listed by its number.
        if (!sites.findKey(mTestSite)) {
            msg("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
            return;
        }
    } else {
        if (sites.isEmpty()) msg("PLEASE ENTER LICENSE INFORMATION FIRST.\n\r\rCLICK 'OK' TO CONTINUE.");
        bool found = false;
        if (!sites.eof()) {
            // Starts at the second record, because the first supplied the organization's name
            // above. The break leaves the table on the site found: with 000, an inactive 001 and
            // an active 004, it stops on 004.
            for (sites.next(); !sites.eof(); sites.next())
                if (SITEINFO::SITE_ACT.get(sites)) {
                    found = true;
                    break;
                }
        }
        if (!found) {
            msg("NO SITES ARE MARKED AS ACTIVE.", MsgKind::Warning, Buttons::Ok, kAppTitle);
            return;
        }
    }
    showIf(SiteBtn, false);
    // Set before the modal call, since the list window fills WAYOUT while that call is running.
    listed_ = true;
    if (reg_.UpOpenDep2Frm) reg_.UpOpenDep2Frm->ShowModal();
    // Brought back for a single site only, the same rule SiteBoxClick() follows.
    if (!mAllSites) showIf(SiteBtn, true);
}

void TUpOpenDepFrm::CancelBtnClick() { Close(); }

/*
 * Runs the options dialog for the Schedule B2 list: its handlers keep dependent controls
 * consistent, and Begin copies the choices into public fields that the list window reads.
 * Activation resets most choices and opens SITEINFO; Begin checks the months, reads the
 * organization's record, places SITEINFO on a site and only then opens the list. The list
 * therefore depends on both the fields and the table's current record. Site "000" stands for all
 * sites throughout. Closing the dialog unfilters and closes the shared tables.
 */
#include "taxreturn/SchedBFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/Date.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/SchedB2Deals.h"
#include "taxreturn/SchedB2Frm.h"
#include "ui_SchedBFrm.h"

using namespace ui;
namespace SITEINFO = data::SITEINFO;

namespace {

constexpr const char* kSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoActiveSites = "NO SITES ARE MARKED AS ACTIVE.";
constexpr const char* kStopBetweenSites = "SHOULD WE STOP BETWEEN SITES?";

int itemOf(const std::vector<QRadioButton*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return static_cast<int>(i);
    // -1 means no button is checked. The setters index with at(), so passing that -1 back to them
    // throws instead of selecting something.
    return -1;
}

}  // namespace

TSchedBFrm::TSchedBFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedBFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    ForSiteBox = form_->ForSiteBox;
    ForSiteAll = form_->ForSiteAll;
    ForSiteOne = form_->ForSiteOne;
    Site = form_->Site;
    SiteBtn = form_->SiteBtn;
    GameTypeBox = form_->GameTypeBox;
    // The position in this list is the item number used by the rest of the form: 0 must stay
    // pulltabs, because GameTypeBoxClick enables ProgressBox for that item only.
    GameTypeItems = {form_->GameTypePT, form_->GameTypeTB, form_->GameTypeWH, form_->GameTypeSB, form_->GameTypeRB};
    PlayedInBox = form_->PlayedInBox;
    // Order matters here too: item 2 is the dispenser choice that PlayedInBoxClick may refuse, and
    // item 3 is the fallback it selects.
    PlayedInItems = {form_->PlayedBooth, form_->PlayedBarOp, form_->PlayedDisp, form_->PlayedAny};
    PrintBox = form_->PrintBox;
    PrintDisplay = form_->PrintDisplay;
    PrintPrint = form_->PrintPrint;
    PrintDateBox = form_->PrintDateBox;
    UseNames = form_->UseNames;
    IDbox = form_->IDbox;
    Initials = form_->Initials;
    Months = form_->Months;
    MonthsUpDn = form_->MonthsUpDn;
    MonthsUp = form_->MonthsUp;
    MonthsDn = form_->MonthsDn;
    ProgressBox = form_->ProgressBox;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;

    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    // clicked comes from the user's action and not from setChecked(), so code that checks a button
    // itself must also call the handler when it wants the side effects.
    for (QRadioButton* b : {ForSiteAll, ForSiteOne}) connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    for (QRadioButton* b : GameTypeItems) connect(b, &QRadioButton::clicked, this, [this] { GameTypeBoxClick(); });
    for (QRadioButton* b : PlayedInItems) connect(b, &QRadioButton::clicked, this, [this] { PlayedInBoxClick(); });
    for (QRadioButton* b : {PrintDisplay, PrintPrint}) connect(b, &QRadioButton::clicked, this, [this] { PrintBoxClick(); });
    connect(IDbox, &QCheckBox::clicked, this, [this] { IDboxClick(); });
    connect(ProgressBox, &QCheckBox::clicked, this, [this] { ProgressBoxClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // The step stops at the upper end: 11 becomes 12 and 12 stays 12. Text that readMonths rejects
    // restarts at 1.
    connect(MonthsUp, &QToolButton::clicked, this, [this] {
        if (const auto m = taxreturn::readMonths(textOf(Months))) setTextOf(Months, std::to_string(m < 12 ? *m + 1 : 12));
        else setTextOf(Months, "1");
    });
    connect(MonthsDn, &QToolButton::clicked, this, [this] {
        if (const auto m = taxreturn::readMonths(textOf(Months))) setTextOf(Months, std::to_string(*m > 1 ? *m - 1 : 1));
        else setTextOf(Months, "1");
    });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(Initials, [this] { InitialsExit(); }, CancelBtn);
    onFieldExit(Months, [this] { MonthsExit(); }, CancelBtn);
    // Must come after the control pointers are assigned, since FormCreate works through them.
    FormCreate();
}

// Defined here because the header only forward-declares Ui::SchedBFrm, and unique_ptr needs the
// complete type to delete it.
TSchedBFrm::~TSchedBFrm() = default;

void TSchedBFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 3);
    setupEdit(Initials, 5, true);
    sizeToChars(Initials, 5);
    setupCountEdit(Months, 2);
    sizeToChars(Months, 2);
    // Gives the box a readable count from the start. FormActivate doesn't reset it, so a later
    // opening shows the count last used.
    setTextOf(Months, "1");
    keepPlace(Site);
    keepPlace(SiteBtn);
    keepPlace(Initials);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBtn, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    fitTitle(this);
}

int TSchedBFrm::gameTypeItem() const { return itemOf(GameTypeItems); }
void TSchedBFrm::setGameTypeItem(int item) { GameTypeItems.at(item)->setChecked(true); }
int TSchedBFrm::playedInItem() const { return itemOf(PlayedInItems); }
void TSchedBFrm::setPlayedInItem(int item) { PlayedInItems.at(item)->setChecked(true); }
// Falls back to 1 for unreadable text, so callers get a usable count even when MonthsExit has not
// run.
int TSchedBFrm::monthsCount() const { return taxreturn::readMonths(textOf(Months)).value_or(1); }
int TSchedBFrm::month() const { return MonthBox->currentIndex() + 1; }
int TSchedBFrm::year() const { return YearBox->value(); }

void TSchedBFrm::FormActivate() {
    mFromMain = reg_.MainFrm && reg_.MainFrm->mFromMain;
    mTestSite = "000";
    // The default period is the previous month, with the year following it: on 15 January 2024,
    // the first of the month less one day is 31 December 2023, giving index 11 and year 2023.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    setTextOf(Site, "000");
    showIf(Site, false);
    showIf(SiteBtn, false);
    setGameTypeItem(0);
    // Called by hand because setChecked() emits no clicked signal. It also moves the focus to
    // BeginBtn, which is why MonthBox takes the focus further down.
    GameTypeBoxClick();
    setPlayedInItem(3);
    IDbox->setChecked(false);
    showIf(Initials, false);
    mID.clear();
    ForSiteAll->setChecked(true);
    PrintDisplay->setChecked(true);
    PrintBoxClick();
    mCheckPrint = false;
    MonthBox->setFocus();
    // SITEINFO on its second record: the first site after the organization record.
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    if (!sites.eof()) sites.next();
}

void TSchedBFrm::FormClose() {
    dm_.FlagNote.close();
    dm_.WayOut.close();
    dm_.WayOut.emptyTable();
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
    showIf(Site, false);
    showIf(SiteBtn, false);
}

void TSchedBFrm::SiteExit() {
    const std::string typed = core::trimmed(textOf(Site));
    // An empty box becomes "000", which BeginBtnClick treats as all sites.
    const std::string site = typed.empty() ? "000" : masterdata::padSiteNumber(typed);
    setTextOf(Site, site);
    mTestSite = site;
}

void TSchedBFrm::SiteBtnClick() {
    TSelSiteNumFrm* picker = reg_.SelSiteNumFrm;
    if (!picker) return;
    picker->mTheSite = textOf(Site);
    picker->ShowModal();
    // An empty mTheSite after the picker closes leaves the site as it was. Otherwise the box and
    // mTestSite change together, because the lookup in BeginBtnClick uses mTestSite and not the
    // box.
    if (!picker->mTheSite.empty()) {
        setTextOf(Site, picker->mTheSite);
        mTestSite = picker->mTheSite;
        if (picker->mTheSite == "000") {
            ForSiteAll->setChecked(true);
            // Hides the site box and its button, as the choice is now all sites.
            ForSiteBoxClick();
        }
    }
    BeginBtn->setFocus();
}

void TSchedBFrm::ForSiteBoxClick() {
    const bool one = ForSiteOne->isChecked();
    showIf(Site, one);
    showIf(SiteBtn, one);
    if (one) Site->setFocus();
    else BeginBtn->setFocus();
}

void TSchedBFrm::GameTypeBoxClick() {
    const bool pulltabs = gameTypeItem() == 0;
    ProgressBox->setEnabled(pulltabs);
    ProgressBox->setChecked(false);
    // Unticked before IDboxClick runs, so that call takes the branch that hides Initials and does
    // not move the focus there.
    IDbox->setChecked(false);
    PlayedInBoxClick();
    IDboxClick();
    BeginBtn->setFocus();
}

void TSchedBFrm::PlayedInBoxClick() {
    if (playedInItem() != 2) return;
    // An empty text means the game type may be played from a dispenser; otherwise the text is
    // shown and the choice returns to item 3.
    const std::string refusal = taxreturn::dispenserRefusal(gameTypeItem());
    if (refusal.empty()) return;
    msg(refusal);
    setPlayedInItem(3);
}

void TSchedBFrm::PrintBoxClick() {
    const bool print = PrintPrint->isChecked();
    if (!print) {
        // Both options apply to printing only, so they are cleared as well as disabled;
        // BeginBtnClick would otherwise still copy a ticked UseNames.
        PrintDateBox->setChecked(false);
        UseNames->setChecked(false);
    }
    PrintDateBox->setEnabled(print);
    UseNames->setEnabled(print);
}

void TSchedBFrm::IDboxClick() {
    if (IDbox->isChecked()) {
        showIf(Initials, true);
        Initials->clear();
        Initials->setFocus();
        return;
    }
    showIf(Initials, false);
    // The heading marks of the printed form follow the initials.
    if (reg_.SchedB2Frm) reg_.SchedB2Frm->clearHeadingMarks();
}

void TSchedBFrm::InitialsExit() {
    mID = core::trimmed(textOf(Initials));
    // Blank initials count as not using them: the box is unticked and IDboxClick is called
    // directly to hide the field.
    if (mID.empty()) {
        IDbox->setChecked(false);
        IDboxClick();
    }
}

bool TSchedBFrm::MonthsExit() {
    if (taxreturn::readMonths(textOf(Months))) return true;
    msg(taxreturn::kMonthsRange);
    backToField(Months);
    return false;
}

void TSchedBFrm::ProgressBoxClick() {
    // The progressive games are told by their initials.
    if (ProgressBox->isChecked() && !IDbox->isChecked()) {
        IDbox->setChecked(true);
        IDboxClick();
    }
}

void TSchedBFrm::BeginBtnClick() {
    // Checked again here because Begin can be called from code, without the focus ever leaving the
    // Months box.
    if (!MonthsExit()) return;
    mFromMain = reg_.MainFrm && reg_.MainFrm->mFromMain;
    // Refreshes mTestSite from the box before the lookup below. An empty box turns into "000"
    // here, and the next line then switches to all sites.
    if (ForSiteOne->isChecked()) SiteExit();
    if (core::trimmed(textOf(Site)) == "000") ForSiteAll->setChecked(true);
    mAllSites = ForSiteAll->isChecked();
    if (IDbox->isChecked()) InitialsExit();
    mGameType = taxreturn::b2GameType(gameTypeItem(), playedInItem());
    mPlayedIn = playedInItem();
    mPrint = PrintPrint->isChecked();
    mUseNames = UseNames->isChecked();

    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    // The first record in SITE order is the organization's own, so its tax numbers and name are
    // read before the table moves to a site.
    sites.first();
    if (!sites.eof()) {
        mFedID = SITEINFO::MINN_ID.get(sites);
        mMNtaxID = SITEINFO::BANK_ACCT.get(sites);
        mTheOrg = SITEINFO::NAME.get(sites);
    }

    if (!mAllSites) {
        // A successful search leaves SITEINFO on the chosen site, where the list starts.
        if (!sites.findKey(mTestSite)) {
            msg(kSiteNotFound);
            return;
        }
    } else {
        // Goes back to the top and steps over the organization record, so it is never counted as a
        // site.
        sites.first();
        sites.next();
        if (sites.eof()) {
            msg(kNoActiveSites, MsgKind::Warning, Buttons::Ok, kAppTitle);
            return;
        }
        mCheckPrint = true;
        int active = 0;
        dbf::Table::Bookmark firstActive = -1;
        for (; !sites.eof(); sites.next()) {
            if (!SITEINFO::SITE_ACT.get(sites)) continue;
            // Counts the active sites and remembers only the first. With 001 inactive and 002 and
            // 005 active, active ends at 2 and the bookmark is on 002.
            if (active++ == 0) firstActive = sites.bookmark();
        }
        if (firstActive < 0) {
            msg(kNoActiveSites, MsgKind::Warning, Buttons::Ok, kAppTitle);
            return;
        }
        // The counting loop ran to the end of the table, so the position has to be restored for
        // the list to start at the first active site.
        sites.gotoBookmark(firstActive);
        // Asked only when there is a choice to make: several active sites, printing, and a start
        // from the main window. Yes keeps mCheckPrint true, No clears it, and Cancel returns
        // without opening the list.
        if (active > 1 && mPrint && mFromMain) {
            const Answer a = msg(kStopBetweenSites, MsgKind::Confirmation, Buttons::YesNoCancel, " Print Schedule-B2");
            if (a == Answer::Cancel) return;
            if (a == Answer::No) mCheckPrint = false;
        }
    }

    // Without mFromMain the work ends here, with the fields filled and SITEINFO positioned for the
    // caller to continue.
    if (!mFromMain || !reg_.SchedB2Frm) return;
    showIf(SiteBtn, false);
    reg_.SchedB2Frm->ShowModal();
    if (ForSiteOne->isChecked()) showIf(SiteBtn, true);
    MonthBox->setFocus();
}

void TSchedBFrm::CancelBtnClick() { setModalResult(mrCancel); }

/*
 * Runs the inventory of one site, or of the active sites in turn, by supplying the steps that
 * InventoryListWindow leaves open. takeOptions fixes the date and the check-off choice, gather
 * turns them into rows and keeps the total and count, and DisplaySite or printSiteListing puts the
 * outcome on screen or paper. total_ and count_ belong to the site gathered last, so gather has to
 * run before either is shown. options_ ties FormActivate to FormClose: while it is set, a new
 * activation keeps the chosen date.
 */
#include "invreports/InvSiteFrm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "invreports/DealListReport.h"
#include "invreports/OnSiteInventory.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InvSiteFrm.h"

using namespace ui;

namespace {

constexpr const char* kTitle = " Print Inventory";
constexpr const char* kInPlayNote = "(Deals Closed on this date were in-play at 12:01 am)";
constexpr const char* kReceivedNote = "(Deals received on this date were after 12:01 am)";
constexpr const char* kNoGame = "No Game Info.Found";
constexpr const char* kMsgNoActive = "NO SITES ARE LISTED AS ACTIVE\n\r\rCLICK 'OK' TO CONTINUE.";
// Told by DisplaySite for a listing on the screen; the wording for a print run is the next
// constant, which the constructor hands to the base class with two others.
constexpr const char* kMsgNoDeals = "NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDealsPrinted = "No deals of this TYPE were found at this SITE.";
constexpr const char* kMsgOnePrinted = "Information to printer complete.";

}  // namespace

TInvSiteFrm::TInvSiteFrm(session::Registry& reg, QWidget* parent)
    : InventoryListWindow(reg, parent, invreports::DealListMember::OnSite, session::DealList::InvSite,
                          {kMsgNoActive, kMsgNoDealsPrinted, kMsgOnePrinted}),
      form_(std::make_unique<Ui::InvSiteFrm>()) {
    form_->setupUi(this);
    takeControls(*form_);
    Label2 = form_->Label2;
    FormBox = form_->FormBox;
    CheckOffItem = form_->CheckOffItem;
    NoBoxesItem = form_->NoBoxesItem;
    GamePrice = form_->GamePrice;
    Total = form_->Total;
    Count = form_->Count;
    // These lists copy the control pointers as they stand, so they are filled only after the
    // controls have been assigned above; a list built earlier would hold null pointers.
    optionControls_ = {DatePicker, GameTypeBox, ForSiteBox, ListByBox, Site};
    hiddenInRun_ = {PrintBox, FormBox, SiteBtn};
    shownAtOptions_ = {PrintBox, FormBox};
    resultWidgets_ = {GameName, GamePrice, WayGrid, WayNav, PrintBtn, form_->EndingLab,
                      form_->TotalLab, Total, form_->CountLab, Count};
    pickerAllSites_ = true;

    // Six columns, in the same order as the six widths FormCreate gives to keepPartWidths; a
    // column added or moved here needs its width added or moved there.
    connectControls({gridColumn("MANF_FORM", " ID-Form/Part#"),
                     gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                     gridColumn("DIST_LIC", " Dist.Lic", "", Alignment::Center),
                     gridColumn("INVOICE", " Invoice #", "", Alignment::Center),
                     gridColumn("DATE_SITE", " Received", "", Alignment::Center),
                     gridColumn("GAME_COST", " Cost", "####0.00", Alignment::Center)},
                    {GameTypeBox, ListByBox, FormBox});
    connect(PrintBox, &QCheckBox::clicked, this, [this] { PrintBoxClick(); });
    // The date keys: "+" or "=" a day later, "-" a day earlier, on the picker, the site and the buttons.
    installDateStepKeys(DatePicker);
    for (QWidget* w : std::initializer_list<QWidget*>{Site, StartBtn, CancelBtn})
        installStepKeys(w, [this](int days) { stepDate(days); });
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBox, SiteBtn}) installNextFieldKeys(w);
    // Comes last because it sizes and hides controls that the lines above have to assign first.
    FormCreate();
}

TInvSiteFrm::~TInvSiteFrm() = default;

void TInvSiteFrm::FormCreate() {
    formCreateCommon();
    sizeToChars(GamePrice, 8);
    sizeToChars(Total, 12);
    sizeToChars(Count, 6);
    Total->setAlignment(Qt::AlignRight);
    Count->setAlignment(Qt::AlignRight);
    // Label2 carries these two notes in turn, so it is fitted to both and not just to the one it
    // starts with.
    fitTexts(Label2, {kInPlayNote, kReceivedNote});
    keepPartWidths(WayGrid, {4, 8, 9, 8, 7, 8}, 0);
    showResult(false);
}

// Moves the picker by whole calendar days, so months and years carry over: one day back from 03/01
// gives the last day of February.
void TInvSiteFrm::stepDate(int days) {
    const core::Date d = pickerDate(DatePicker).addDays(days);
    setPickerDate(DatePicker, d);
}

// Lays the window over the top of the main window at full width and 35 percent of its height, but
// never below its own minimum: a main window of 1200 by 800 gives 1200 by 280. Without a main
// window the place stays as it is.
void TInvSiteFrm::normalPlace() {
    QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr;
    if (!main) return;
    move(main->pos());
    const QSize want(main->width(), main->height() * 35 / 100);
    resize(want.expandedTo(minimumSizeHint()));
}

void TInvSiteFrm::coverMainWindow() {
    QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr;
    if (!main) return;
    move(main->pos());
    resize(main->size().expandedTo(minimumSizeHint()));
}

// Sets the first of the current month only when options_ is clear, that is on the first activation
// after FormClose. The check-off choice starts at "with boxes" each time, and its group stays
// disabled until PrintBoxClick finds the print box checked.
void TInvSiteFrm::FormActivate() {
    normalPlace();
    if (!options_) {
        setPickerDate(DatePicker, core::Date::today().firstOfMonth());
        Label2->setText(kInPlayNote);
        options_ = true;
    }
    FormBox->show();
    CheckOffItem->setChecked(true);
    FormBox->setEnabled(false);
    resetOptions();
}

void TInvSiteFrm::PrintBoxClick() {
    FormBox->setEnabled(PrintBox->isChecked());
    StartBtn->setFocus();
}

// Copies the choices out of the controls, so that gather, takenSince and the printing all work
// from one fixed date even if the picker is changed afterwards.
void TInvSiteFrm::takeOptions() {
    checkOff_ = CheckOffItem->isChecked();
    asOf_ = pickerDate(DatePicker);
    siteFound_ = true;
}

// The listing of a site not on file goes on under this name.
bool TInvSiteFrm::goOnWithoutSite() {
    siteName_ = "No-Name Site";
    siteFound_ = false;
    return true;
}

void TInvSiteFrm::afterEverySitePrinted() {
    // The selection goes back to the first entry before the two fields are written, because they
    // are filled from site_ and siteName_.
    selectSite(0);
    setTextOf(NowSite, site_);
    setTextOf(NowName, siteName_);
}

core::Date TInvSiteFrm::takenSince() const { return asOf_; }

std::vector<data::WayOutRecord> TInvSiteFrm::gather(const invreports::DealsSince& deals) {
    invreports::OnSiteResult r = invreports::onSiteInventory(deals, {site_, asOf_, family_});
    total_ = r.total;
    count_ = r.count;
    // The rows are a member of a local result, which a plain return would copy; the move hands
    // them over without that. The total and count are taken out first.
    return std::move(r.rows);
}

void TInvSiteFrm::DisplaySite() {
    setTextOf(GameName, "");
    setTextOf(GamePrice, "");
    showResult(true);
    Label2->setText(kReceivedNote);
    setTextOf(Total, core::formatPrecision(total_, 7, 2));
    setTextOf(Count, std::to_string(count_));
    // With nothing gathered there is no row whose game could be shown: the total and count stand
    // at zero, the game fields stay empty and the message is told.
    if (count_ == 0) {
        msg(kMsgNoDeals);
        return;
    }
    showRowGame();
}

// Expects the table to stand on the game's record, which is read in place; a null pointer means no
// game was found, and then the price is emptied as well so that the previous row's price does not
// linger.
void TInvSiteFrm::showGame(dbf::Table* games) {
    if (games) {
        const data::GameInfoRecord g = data::GameInfoRecord::read(*games);
        setTextOf(GameName, g.GAME_NAME);
        setTextOf(GamePrice, "$" + core::formatPrecision(g.PRICE_PLAY, 4, 2));
    } else {
        setTextOf(GameName, kNoGame);
        setTextOf(GamePrice, "");
    }
}

void TInvSiteFrm::leaveSite() {
    setTextOf(Count, "");
    setTextOf(Total, "");
    setTextOf(NowSite, "");
    setTextOf(NowName, "");
}

void TInvSiteFrm::printNextSite() { PrintSite(); }

// A move record uses its fields differently from a deal: INVOICE supplies the serial number,
// DATE_CLOSE the day of the move, and characters two to four of DIST_LIC the new site, so "x012"
// gives "012". The start is limited to the string's length because substr throws when it begins
// past the end; an empty field simply gives an empty site.
std::string TInvSiteFrm::moveMessage(const data::WayOutRecord& r) const {
    return "Serial #" + core::trimmed(r.INVOICE) + " was received at this Site on " + r.DATE_SITE.toString() + "\n" +
           "\r" + "and was moved on " + r.DATE_CLOSE.toString() + " to Site " +
           r.DIST_LIC.substr(std::min<std::size_t>(1, r.DIST_LIC.size()), 3) + ".";
}

// The answer replaces the check-off choice made in the options, for this print and until
// takeOptions runs again. Cancel returns false and leaves that choice untouched.
bool TInvSiteFrm::beforePrint() {
    const Answer a = msg("Should we include Check-Off boxes in the report?", MsgKind::Confirmation, Buttons::YesNoCancel,
                         kTitle);
    if (a == Answer::Cancel) return false;
    checkOff_ = a == Answer::Yes;
    return true;
}

void TInvSiteFrm::printSiteListing(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                                   const invreports::ListingLookups& lookups) {
    invreports::OnSiteListing l;
    fillListing(l, rows, lookups);
    l.checkOff = checkOff_;
    l.asOf = asOf_;
    invreports::printOnSiteListing(f, l);
}

void TInvSiteFrm::CancelBtnClick() {
    // DisplaySite had put up the note on received deals, so the in-play note that belongs to the
    // options is restored before the base class handles the button.
    Label2->setText(kInPlayNote);
    InventoryListWindow::CancelBtnClick();
}

void TInvSiteFrm::FormClose() {
    StayOpen();
    // Makes the next FormActivate start again from the first of the month.
    options_ = false;
}

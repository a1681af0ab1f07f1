/*
 * Runs the main window from start-up to the end of the program. The constructor builds the menu
 * from a table and leaves it disabled; the first show queues FormActivate, which asks for the
 * licence, prepares the organization's folders and tables, refreshes the caption and finally
 * enables the menu. A step that fails closes the window, and FormClose then closes the tables,
 * removes the alias and quits. activated_, startupDone_ and closed_ keep these stages in order,
 * and unreadable_ keeps later steps away from tables that the preparation reported.
 */
#include "app/MainFrm.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <vector>

#include "app/GetLicFrm.h"
#include "app/HelpGuide.h"
#include "app/MainMenu.h"
#include "app/OrgSetup.h"
#include "session/Registry.h"
#include "app/StartupRules.h"
#include "backup/BackUpFrm.h"
#include "backup/RestoreFrm.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/SchedA1Frm.h"
#include "gcb/SchedA2Frm.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/SchedG3Frm.h"
#include "ui_MainFrm.h"

namespace {

// The client area at its design size; on a larger screen the window starts larger, in proportion.
constexpr int kClientWidth = 973;
constexpr int kClientHeight = 547;

// Sizes are fractions of w and h, so the drawing scales. At 420 by 300 the tickets turn about the
// point (210, 285), each 58.8 wide and 165 high, at -40, -20, 0, 20 and 40 degrees.
QPixmap makePicture(int w, int h) {
    QPixmap pix(w, h);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(20, 60, 120));
    g.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(pix.rect(), g);
    // A few pull-tab tickets fanned out.
    for (int i = 0; i < 5; ++i) {
        // Without save and restore, each ticket's shift and turn would add to those of the ticket
        // before.
        p.save();
        p.translate(w * 0.5, h * 0.95);
        p.rotate(-40 + i * 20);
        p.setBrush(QColor::fromHsv(30 + i * 60, 160, 240));
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(QRectF(-w * 0.07, -h * 0.8, w * 0.14, h * 0.55), 6, 6);
        p.restore();
    }
    QFont f("Times New Roman", 20, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 8, w, 40), Qt::AlignHCenter, "Lawful Gambling");
    return pix;
}

}  // namespace

TMainFrm::TMainFrm(session::Registry& reg)
    : QMainWindow(nullptr), reg_(reg), form_(std::make_unique<Ui::MainFrm>()) {
    // Qt needs the application object for this path, so the window must be created after it.
    // prepareOrganization uses the folder later to find the base folder.
    programFolder_ = QCoreApplication::applicationDirPath().toStdString();
    form_->setupUi(this);
    Image = form_->Image;
    ImageLab = form_->ImageLab;
    ImageLab2 = form_->ImageLab2;
    HelpLab = form_->HelpLab;
    EmailLab = form_->EmailLab;
    NetShareLab = form_->NetShareLab;
    MainStatus = form_->MainStatus;
    // The menu comes before FormCreate, which adds the menu bar's height to the window size.
    buildMenu();
    FormCreate();
}

TMainFrm::~TMainFrm() = default;

// Lays out the picture and labels by hand from the client size. A shift moves the picture, the
// captions and the help lines down together, while the sharing note stays at the top.
void TMainFrm::placePicture(int shift) {
    // The picture takes the client's room from under the sharing note down to the two caption rows
    // (its width follows its height in its own proportions); the maker's help lines stand at the
    // lower right on the caption rows.
    const QWidget* client = centralWidget();
    const int w = client->width();
    // With a shift, the recorded client height is used, so the picture does not also grow with the
    // window. If none is recorded yet, the present height serves.
    const int h = shift != 0 && recordedClientHeight_ > 0 ? recordedClientHeight_ : client->height();
    constexpr int margin = 16;
    const int rowHeight = std::max(26, ImageLab->fontMetrics().height() + 6);
    const int secondRow = h - margin - rowHeight;
    const int firstRow = secondRow - rowHeight - 2;
    const int noteHeight = NetShareLab->sizeHint().height();
    NetShareLab->setGeometry(8, 4, std::max(300, NetShareLab->sizeHint().width()), noteHeight);
    const int pictureTop = 4 + noteHeight + 4;
    // For a client of 973 by 547 with rows of 26 and a note of 20, the caption rows start at 477
    // and 505 and the picture at 28. Its height is then 477 - 8 - 28 = 441 and its width 441 * 7 /
    // 5 = 617.
    const int pictureHeight = std::max(60, firstRow - 8 - pictureTop);
    // 7 to 5 is the proportion of the 420 by 300 picture made in FormCreate; the client's width
    // less both margins is the upper limit.
    const int pictureWidth = std::min(w - 2 * margin, pictureHeight * 7 / 5);
    Image->setGeometry(margin, pictureTop + shift, pictureWidth, pictureHeight);
    const int captionWidth = std::max({ImageLab2->sizeHint().width(), ImageLab->sizeHint().width(), 520});
    ImageLab2->setGeometry(margin, firstRow + shift, captionWidth, rowHeight);
    ImageLab->setGeometry(margin, secondRow + shift, captionWidth, rowHeight);
    // The help lines get what the captions leave: 413 for a client 973 wide with captions of 520.
    // A narrow client gives 0, not a negative width.
    const int helpWidth = std::max(0, w - 2 * margin - captionWidth - 8);
    HelpLab->setGeometry(w - margin - helpWidth, firstRow + shift, helpWidth, rowHeight);
    EmailLab->setGeometry(w - margin - helpWidth, secondRow + shift, helpWidth, rowHeight);
}

// Walks the flat menu table with a stack of open menus, whose last element receives the next
// entry. Top starts a new stack, Sub opens a menu inside the current one and End goes back to its
// parent. The table must therefore begin with a Top row and balance each Sub with an End, because
// the stack is not checked for being empty.
void TMainFrm::buildMenu() {
    std::vector<QMenu*> stack;
    const std::string root = paths::driveRoot();
    for (const app::MenuEntry& e : app::mainMenuEntries()) {
        const QString caption = QString::fromUtf8(e.caption);
        // The whole hint is the action's tip; the status bar shows its long part.
        const std::string fullHint = app::shownHint(e.hint, root);
        const QString hint = QString::fromStdString(app::longHint(fullHint));
        const QString tip = QString::fromStdString(fullHint);
        switch (e.row) {
        case app::MenuRow::Top: {
            stack.clear();
            QMenu* m = menuBar()->addMenu(caption);
            m->menuAction()->setObjectName(e.name);
            m->menuAction()->setStatusTip(hint);
            m->menuAction()->setToolTip(tip);
            m->setToolTipsVisible(false);
            stack.push_back(m);
            break;
        }
        case app::MenuRow::Sub: {
            QMenu* m = stack.back()->addMenu(caption);
            m->menuAction()->setObjectName(e.name);
            m->menuAction()->setStatusTip(hint);
            m->menuAction()->setToolTip(tip);
            stack.push_back(m);
            break;
        }
        case app::MenuRow::End: stack.pop_back(); break;
        case app::MenuRow::Separator: {
            QAction* s = stack.back()->addSeparator();
            s->setObjectName(e.name);
            // Kept so that showAllocation can hide the separator together with its item.
            if (std::string(e.name) == "BarOne") BarOne = s;
            break;
        }
        case app::MenuRow::Item: {
            QAction* a = stack.back()->addAction(caption);
            a->setObjectName(e.name);
            a->setStatusTip(hint);
            a->setToolTip(tip);
            // Tests the first character, so an entry without a shortcut must hold an empty string,
            // not a null pointer.
            if (*e.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(e.shortcut)));
            if (e.handler) {
                // The handler is a pointer to a member function, copied so that the connection
                // does not depend on the loop variable. An entry without a handler stays visible
                // but disabled.
                const auto handler = e.handler;
                connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
            } else {
                a->setEnabled(false);
            }
            break;
        }
        }
    }
    // Used at once without a null check, so the menu table must contain an entry of this name.
    Allocation = menuItem("Allocation");
    Allocation->setVisible(false);  // shown by the start-up with two or more active sites
    MenuHlpEmailBackup = menuItem("MenuHlpEmailBackup");
    // No command before the start-up has prepared the organization.
    menuBar()->setEnabled(false);
}

// Searches the window's actions by object name, at every depth. Submenus are found too, since
// buildMenu names their menu actions. An empty or unknown name gives null.
QAction* TMainFrm::menuItem(const std::string& name) const {
    if (name.empty()) return nullptr;
    const QString n = QString::fromStdString(name);
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == n) return a;
    return nullptr;
}

void TMainFrm::showNetShare(bool shown) {
    if (NetShareLab) NetShareLab->setVisible(shown);
}

void TMainFrm::showAllocation(bool shown) {
    if (Allocation) Allocation->setVisible(shown);
    if (BarOne) BarOne->setVisible(shown);
}

// Changes the status bar text and leaves the tool tip as it was; an unknown item is ignored.
void TMainFrm::setMenuHint(const std::string& item, const std::string& hint) {
    if (QAction* a = menuItem(item)) a->setStatusTip(QString::fromStdString(hint));
}

// Sets the first size, place and state of the window. The order matters: the window is sized
// first, then the layout is activated, and then the client height is recorded and the picture
// placed from it.
void TMainFrm::FormCreate() {
    Image->setPixmap(makePicture(420, 300));
    HelpLab->setText(QString("Help: ") + app::kMakerPhone);
    EmailLab->setText(QString("E-mail: ") + app::kMakerEmail);
    centralWidget()->setMinimumSize(kClientWidth, kClientHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        mScreenWidth = screen->geometry().width();
        mScreenHeight = screen->geometry().height();
        mPixelsPerInch = static_cast<int>(screen->logicalDotsPerInch());
        // The design size on a 1366x768 screen; a larger screen gets a larger start in proportion.
        const QRect avail = screen->availableGeometry();
        // Takes 71% of the available width and 74% of the height, but not less than the design
        // size. An area of 1920 by 1040 gives a client of 1363 by 769; a width of 1366 gives 969,
        // so 973 is used.
        const int clientWidth = std::max(kClientWidth, avail.width() * 71 / 100);
        const int clientHeight = std::max(kClientHeight, avail.height() * 74 / 100);
        // The size worked out is the client's, so the menu bar and the status bar are added to the
        // height.
        resize(clientWidth, clientHeight + menuBar()->sizeHint().height() + MainStatus->sizeHint().height());
        // Centres within the available area; its own x and y count, as a task bar at the left or
        // top moves its origin.
        move(avail.x() + (avail.width() - width()) / 2, avail.y() + (avail.height() - height()) / 2);
    } else {
        adjustSize();
    }
    // The client gets its size now, so the picture is placed for it before the window shows.
    layout()->activate();
    mMonitor = static_cast<std::uint16_t>(mPixelsPerInch);
    mMainHeight = height();
    ImageLab->setText("");
    mOrgLic = app::kNoOrganization;
    mAcctgUser1 = false;
    mAcctgUser2 = false;
    // Makes FormActivate ask for the licence; cleared once the organization has been prepared.
    mOneTime = true;
    mFromMain = false;
    mPassR = mPassC = mPassG = mPassI = 1;
    recordedClientHeight_ = centralWidget()->height();
    placePicture(0);
}

void TMainFrm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The start-up runs once the window is on screen, from the message loop.
    if (!activated_) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

// The start-up sequence. Each failing step has its message shown and the window closed before this
// method returns, so the menu is enabled only at the very end.
void TMainFrm::FormActivate() {
    // Two shows before the loop runs would queue two calls. The flag is set before the first modal
    // window opens, so events handled there cannot begin a second start-up.
    if (activated_) return;
    activated_ = true;

    NetShareLab->hide();
    // Recorded again because the client's height may have changed since FormCreate.
    recordedClientHeight_ = centralWidget()->height();
    ImageLab->setText(QString::fromStdString(app::dateLine(core::Date::today())));

    if (reg_.SchedG1Frm) reg_.SchedG1Frm->mDoNext = false;
    if (reg_.SchedG3Frm) reg_.SchedG3Frm->mDoNext = false;
    if (reg_.SchedA1Frm) reg_.SchedA1Frm->mDoNextPart = false;
    if (reg_.SchedA2Frm) reg_.SchedA2Frm->mDoNextPart = false;
    if (reg_.BackUpFrm) reg_.BackUpFrm->mBeenHere = false;
    if (reg_.RestoreFrm) reg_.RestoreFrm->mBeenHere = false;
    mStoreDeals = false;

    if (mOneTime) {
        TGetLicFrm getLic(reg_, this);
        // The result is not needed: the window writes an accepted number into mOrgLic itself.
        // Closing it without one leaves the value for no organization, which ends the program just
        // below.
        getLic.ShowModal();
    }
    if (mOrgLic == app::kNoOrganization) {
        ui::showMessage(reg_.host, "NO ORGANIZATION INDICATED, SO QUITTING ....");
        removeAlias();
        close();
        return;
    }
    setWindowTitle(QString::fromStdString(app::licenceCaption(mOrgLic)));

    // On false the message has been shown and the window closed already.
    if (!prepareOrganization()) return;

    if (MenuHlpEmailBackup) {
        // The backup folder is known only after the preparation, so the hint set by buildMenu is
        // replaced here.
        const std::string hint = " | attach the files in " + mBackPath;
        MenuHlpEmailBackup->setToolTip(QString::fromStdString(hint));
        MenuHlpEmailBackup->setStatusTip(QString::fromStdString(app::longHint(hint)));
    }

    try {
        // A table reported as unreadable is skipped rather than opened, so the start-up can go on
        // without it.
        if (readable("SITEINFO")) {
            RefreshCaption();
            RefreshAllocationItem();
        }
    } catch (const dbf::Error& e) {
        failStartup(app::startupFailureText("A TABLE COULD NOT BE OPENED", e.file(), app::describeTableError(e)));
        return;
    }

    Image->show();
    ImageLab->show();
    ImageLab2->show();

    try {
        if (readable("FLAGNOTE")) showBackupReminder();
    } catch (const dbf::Error& e) {
        failStartup(app::startupFailureText("THE SETTINGS FILE COULD NOT BE READ", e.file(), app::describeTableError(e)));
        return;
    }
    // From here on, closing the window stamps the date of use.
    startupDone_ = true;
    menuBar()->setEnabled(true);
    // The keyboard is the main window's once the start-up is over, so Alt+F opens FILE at once.
    raise();
    activateWindow();
}

// Works out the organization's paths, has its files prepared, then points the data module's tables
// at the data folder. A StartupError ends the start-up before the alias or the tables are touched,
// and the method returns false.
bool TMainFrm::prepareOrganization() {
    const std::string root = paths::driveRoot();
    const app::OrgPaths p = app::orgPaths(root, mOrgLic, app::findBaseFolder(root, programFolder_));
    mLocalDisk = p.localDisk;
    mBasePath = p.basePath;
    mSessPath = p.sessPath;
    mSessName = app::kAliasName;
    mBackPath = p.backPath;
    mOtherDriveR = mOtherDriveC = mOtherDriveG = mOtherDriveI = mBackPath;

    app::PrepareResult result;
    try {
        result = app::prepareOrganization(p, core::Date::today());
    } catch (const app::StartupError& e) {
        failStartup(e.what());
        return false;
    }

    // The alias names the data folder for every table of the data module.
    if (reg_.dmForm) {
        TdmForm& dm = *reg_.dmForm;
        // Closed before the alias changes, so that no table stays open on a folder chosen earlier.
        dm.closeAll();
        dm.aliases->add(app::kAliasName, mSessPath);
        for (dbf::Table* t : dm.allTables()) {
            if (t == &dm.FromTo) continue;  // pointed elsewhere by its users; takes the alias as a default
            t->setAliases(dm.aliases);
            t->setDatabaseName(app::kAliasName);
        }
        dm.FromTo.setAliases(dm.aliases);
        dm.FromTo.setDatabaseName(app::kAliasName);
    }
    mOneTime = false;
    mDORPath = p.dorPath;
    mGCBPath = p.gcbPath;
    mAUDITPath = p.auditPath;

    // The remaining notices are warnings: the organization is usable, so the start-up goes on
    // after them.
    if (result.settingsRemade) ui::showMessage(reg_.host, app::settingsRemadeText(p), ui::kAppTitle, ui::MsgKind::Warning);
    for (const std::string& notice : result.notices) ui::showMessage(reg_.host, notice, ui::kAppTitle, ui::MsgKind::Warning);
    unreadable_ = result.unreadable;
    return true;
}

// Looks for the exact table name in the list from prepareOrganization. Until that has finished the
// list is empty and every name counts as readable, which is why FormClose also tests startupDone_.
bool TMainFrm::readable(const std::string& table) const {
    return std::find(unreadable_.begin(), unreadable_.end(), table) == unreadable_.end();
}

void TMainFrm::RefreshCaption() {
    if (!reg_.dmForm) return;
    dbf::Table& site = reg_.dmForm->SiteInfo;
    // A window that saved the organization record asks for the caption with the table open on the
    // record it shows: it stays there.
    const bool wasOpen = site.active();
    // A bookmark needs a current record, so an empty table or one past its end gives none, and the
    // table then stays on its first record.
    const std::optional<dbf::Table::Bookmark> at =
        wasOpen && !site.isEmpty() && !site.eof() ? std::optional(site.bookmark()) : std::nullopt;
    site.open();
    site.first();
    if (!site.isEmpty() && !site.eof())
        setWindowTitle(QString::fromStdString(app::organizationCaption(data::SITEINFO::NAME.get(site), mOrgLic)));
    if (at && site.bookmarkValid(*at)) site.gotoBookmark(*at);
}

// Counts the active sites after the first record and shows the item from two upwards. An
// organization record followed by an active, an inactive and another active site gives 2, so the
// item appears; with a single active site it is hidden. The table is left past its last record.
void TMainFrm::RefreshAllocationItem() {
    if (!reg_.dmForm || !Allocation) return;
    dbf::Table& site = reg_.dmForm->SiteInfo;
    site.open();
    int active = 0;
    site.first();
    if (!site.eof()) site.next();  // the organization record does not count
    for (; !site.eof(); site.next())
        if (data::SITEINFO::SITE_ACT.get(site)) ++active;
    Allocation->setVisible(active >= 2);
}

void TMainFrm::showBackupReminder() {
    if (!reg_.dmForm) return;
    dbf::Table& flag = reg_.dmForm->FlagNote;
    flag.open();
    flag.first();
    // Without a settings record the date stays a default Date, and the reminder rule decides what
    // that means.
    const core::Date backDate = (flag.isEmpty() || flag.eof()) ? core::Date() : data::FLAGNOTE::BACK_DATE.get(flag);
    if (app::backupReminderDue(core::Date::today(), backDate))
        ui::showMessage(reg_.host, app::backupReminderText(backDate));
}

// Closing leads through closeEvent to FormClose, which cleans up. Callers must return straight
// afterwards, since the tables are closed by then.
void TMainFrm::failStartup(const std::string& message) {
    ui::showMessage(reg_.host, message, ui::kAppTitle, ui::MsgKind::Error);
    close();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Ends the program's work once, however often the window is closed. The order is fixed: the stamp
// needs the alias and a usable table, the tables are closed while their alias still exists, and
// quitting comes last.
void TMainFrm::FormClose() {
    if (closed_) return;
    closed_ = true;
    mTop = y();
    mLeft = x();
    // Without an organization no tables were pointed at a data folder, so there is nothing to
    // stamp or close.
    if (mOrgLic == app::kNoOrganization) {
        removeAlias();
        terminate();
        return;
    }
    // The settings record is stamped only after a complete start-up: a failed one leaves it alone.
    if (startupDone_ && readable("FLAGNOTE")) stampLastIn();
    closeTables();
    removeAlias();
    terminate();
}

// Writes today's date into LAST_IN of the first settings record; an empty table is left alone. A
// table error becomes a warning, so FormClose still goes on to close the tables and quit.
void TMainFrm::stampLastIn() {
    if (!reg_.dmForm) return;
    dbf::Table& flag = reg_.dmForm->FlagNote;
    try {
        flag.open();
        flag.first();
        if (!flag.isEmpty() && !flag.eof()) {
            data::RecordEdit edit(flag, data::RecordEdit::Edit);
            data::FLAGNOTE::LAST_IN.set(flag, core::Date::today());
            edit.post();
        }
        flag.close();
    } catch (const dbf::Error& e) {
        ui::showMessage(reg_.host,
                        "THE DATE OF THIS USE COULD NOT BE WRITTEN INTO THE SETTINGS FILE\n\r" + e.file() + "\n\r" +
                            app::describeTableError(e) + "\n\r\rCLICK 'OK' TO CONTINUE.",
                        ui::kAppTitle, ui::MsgKind::Warning);
    }
}

void TMainFrm::closeTables() {
    if (!reg_.dmForm) return;
    TdmForm& dm = *reg_.dmForm;
    try {
        // For good: the last save's end reaches the disk too, so a crash after the program ends cannot
        // undo it at the next start.
        dm.closeForGood();
        dm.Inv_Info.setIndexName("INV_DATE");
    } catch (const dbf::Error& e) {
        ui::showMessage(reg_.host,
                        "A TABLE COULD NOT BE CLOSED PROPERLY\n\r" + e.file() + "\n\r" + app::describeTableError(e) +
                            "\n\r\rCLICK 'OK' TO CONTINUE.",
                        ui::kAppTitle, ui::MsgKind::Warning);
    }
}

// Start-up without an organization calls this twice, here from FormActivate and again from
// FormClose, before the alias was ever added; remove must accept a name that is not there.
void TMainFrm::removeAlias() {
    if (reg_.dmForm && reg_.dmForm->aliases) reg_.dmForm->aliases->remove(app::kAliasName);
}

void TMainFrm::terminate() {
    // quit() asks the event loop to end and returns, so code after it still runs; the flag records
    // that the end was requested.
    terminated_ = true;
    QCoreApplication::quit();
}

int TMainFrm::openModal(ui::Form& form) { return form.ShowModal(); }

// mFromMain is true just while the window is open. The guard's destructor clears it even when
// ShowModal throws; otherwise the flag would stay set after the error was reported and the program
// went on.
int TMainFrm::openFromMain(ui::Form& form) {
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mFromMain};
    mFromMain = true;
    return form.ShowModal();
}

void TMainFrm::FormResize() {
    const int shift = app::pictureShift(y(), mScreenHeight, mMainHeight);
    // A window less than 10 from the top is put at 5: y = 3 moves, while 5 and 12 stay. The test
    // for 5 avoids a needless move, and a maximized or full-screen window is left where it is.
    if (y() < 10 && y() != 5 && !isMaximized() && !isFullScreen()) move(x(), 5);
    placePicture(shift);
}

void TMainFrm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A window system reports the new size before the new position (maximizing moves the window to
    // the top only afterwards): the rule runs once both are known. Moving the window alone does not
    // run it.
    QTimer::singleShot(0, this, [this] { FormResize(); });
}

// Return, Enter and plus move the focus on as Tab does; other keys get the usual handling.
void TMainFrm::keyPressEvent(QKeyEvent* event) {
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Plus) {
        focusNextChild();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainFrm::mouseDoubleClickEvent(QMouseEvent* event) {
    ImageDblClick();
    event->accept();
}

// isHidden() asks whether the picture itself was hidden, not whether it can be seen, so the answer
// does not depend on the window being on screen. Both captions follow the picture and stay in step
// with it.
void TMainFrm::ImageDblClick() {
    const bool show = Image->isHidden();
    Image->setVisible(show);
    ImageLab->setVisible(show);
    ImageLab2->setVisible(show);
}

/*
 * Shows the Use/Line and site for one missing name, checks what is typed and stores the answer in
 * the translation table. The reader sets mFromWhere and mLineSite before it opens the window;
 * FormActivate then copies that reader's boxes and looked-up names. Leaving a box and saving run
 * the same code checks. After a save the reader takes the codes from the boxes of the closed
 * window; after an exit it finds its own mCancel set.
 */
#include "finance/QuickOKFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/dmForm.h"
#include "finance/QuickReader.h"
#include "finance/TranslationTable.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_QuickOKFrm.h"

using namespace ui;

TQuickOKFrm::TQuickOKFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::QuickOKFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    UseLine = form_->UseLine;
    Category = form_->Category;
    Site = form_->Site;
    SubAccount = form_->SubAccount;
    SaveBtn = form_->SaveBtn;
    ExitBtn = form_->ExitBtn;
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    onFieldExit(UseLine, [this] { UseLineExit(); }, ExitBtn);
    onFieldExit(Site, [this] { SiteExit(); }, ExitBtn);
    FormCreate();
}

TQuickOKFrm::~TQuickOKFrm() = default;

void TQuickOKFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(UseLine, 2, true);
    sizeToChars(UseLine, 2);
    setupEdit(Site, 3, true);
    sizeToChars(Site, 3);
    setupEdit(Category, 0);
    fitChars(Category, 32);
    setupEdit(SubAccount, 0);
    fitChars(SubAccount, 32);
}

// The readers are looked up in the registry at each call, so they need not exist yet when this
// window is built. A number outside 1 to 4 gives nullptr, which both callers test for.
finance::QuickReader* TQuickOKFrm::asking() const {
    switch (mFromWhere) {
        case 1: return reg_.QuickQrdFrm;
        case 2: return reg_.QCheckFrm;
        case 3: return reg_.QDepositFrm;
        case 4: return reg_.QPaycheckFrm;
        default: return nullptr;
    }
}

void TQuickOKFrm::FormActivate() {
    if (finance::QuickReader* r = asking()) {
        // mCat and mSub are the names the reader looked up, not the file's full text, so a save
        // uses the same names as the lookup that failed.
        setTextOf(UseLine, textOf(r->UseLine));
        setTextOf(Category, r->mCat);
        setTextOf(Site, textOf(r->Site));
        setTextOf(SubAccount, r->mSub);
    }
    (mLineSite == 2 ? Site : UseLine)->setFocus();
}

void TQuickOKFrm::UseLineExit() {
    const finance::TypedCode code = finance::typedUseLine(textOf(UseLine));
    setTextOf(UseLine, code.code);
    for (const std::string& m : code.messages) msg(m);
    if (code.refused) backToField(UseLine);
}

void TQuickOKFrm::SiteExit() {
    const finance::TypedCode site = finance::typedSite(textOf(Site), finance::activeSites(dm_.SiteInfo));
    setTextOf(Site, site.code);
    for (const std::string& m : site.messages) msg(m);
    if (site.refused) backToField(Site);
}

void TQuickOKFrm::SaveBtnClick() {
    // The boxes as their exits leave them, also when "&Save" is pressed from within one.
    const finance::TypedCode code = finance::typedUseLine(textOf(UseLine));
    const finance::TypedCode site = finance::typedSite(textOf(Site), finance::activeSites(dm_.SiteInfo));
    // Both codes must pass before a box or the table is changed. If both are refused, only the
    // Use/Line's messages appear; the site's turn comes once the Use/Line passes.
    if (code.refused || site.refused) {
        for (const std::string& m : code.refused ? code.messages : site.messages) msg(m);
        (code.refused ? UseLine : Site)->setFocus();
        return;
    }
    setTextOf(UseLine, code.code);
    setTextOf(Site, site.code);
    if (!dm_.QuickCat.active()) dm_.SafeOpenTable(dm_.QuickCat);
    const std::string& lic = reg_.MainFrm->mOrgLic;
    if (!code.code.empty()) finance::saveTranslation(dm_.QuickCat, textOf(Category), code.code, lic);
    finance::saveTranslation(dm_.QuickCat, textOf(SubAccount), site.code, lic);
    setModalResult(mrOk);
}

void TQuickOKFrm::ExitBtnClick() {
    // The reader tells a save from an exit by this flag, not by the modal result.
    if (finance::QuickReader* r = asking()) r->mCancel = true;
    setModalResult(mrCancel);
}

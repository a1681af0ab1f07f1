#include "masterdata/AddDistFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "core/NumFormat.h"
#include "data/dmForm.h"
#include "masterdata/DistRules.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "masterdata/MasterForms.h"
#include "platform/ui/Widgets.h"

using namespace masterdata;
using namespace ui;

TAddDistFrm::TAddDistFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), dm_(*reg.dmForm), main_(*reg.MainFrm) {
    FormCreate();
}

void TAddDistFrm::FormCreate() {
    setCaption(" ADD A NEW DISTRIBUTOR");
    mDistLic = makeEdit(this, 4);
    mName = makeEdit(this, 24);
    mArea = makeEdit(this, 3);
    mPhone = makeEdit(this, 8);
    mAddress = makeEdit(this, 24);
    mCity = makeEdit(this, 24);
    mState = makeEdit(this, 2, true);
    setTextOf(mState, "MN");
    mZip = makeEdit(this, 10);
    mContact = makeEdit(this, 24);
    mAlternate = makeEdit(this, 24);
    mComment = makeEdit(this, 24);
    mPrice = makeEdit(this, 7);
    SaveBtn = makeButton(this, "&Save");
    CancelBtn = makeButton(this, "&Cancel");
    installNextFieldKeys(SaveBtn);
    installNextFieldKeys(CancelBtn);

    FieldGrid grid(this);
    grid.add("License", mDistLic);
    grid.add("Distributor Name", mName);
    grid.note("(xxx)  xxx - xxxx");
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(mArea);
    phoneRow->addWidget(mPhone);
    grid.add("", phoneRow);
    grid.add("Street", mAddress);
    grid.add("City", mCity);
    grid.add("State", mState);
    grid.add("Zip Code", mZip);
    grid.add("Usual Contact Person", mContact);
    grid.add("Alternative Contact", mAlternate);
    grid.add("Notes or Comment", mComment);
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(makeLabel(this, "Pulltabs"));
    priceRow->addWidget(mPrice);
    grid.add("Standard Price in CENTS per play.", priceRow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SaveBtn);
    buttons->addWidget(CancelBtn);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid.layout());
    box->addLayout(buttons);

    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldFocus(mDistLic, nullptr, [this] { mDistLicExit(); });
    onFieldFocus(mName, nullptr, [this] { mNameExit(); });
    onFieldFocus(mPrice, nullptr, [this] { mPriceExit(); });
}

void TAddDistFrm::FormActivate() {
    try {
        if (!dm_.DistInfo.active()) dm_.SafeOpenTable(dm_.DistInfo);
    } catch (const dbf::Error& e) {
        msg(e.what(), ui::MsgKind::Error);
        setModalResult(ui::mrCancel);
        return;
    }
    mNameFlag = false;
    for (QLineEdit* e : {mDistLic, mName, mArea, mPhone, mAddress, mCity, mZip, mContact, mAlternate, mComment})
        e->clear();
    mGamePrice = kDefaultCentsPerPlay;
    setTextOf(mPrice, kDefaultCentsText);
    if (main_.mFromMain) {
        mDistLic->setFocus();
    } else {
        setTextOf(mDistLic, mFromInvLic);
        mName->setFocus();
    }
}

void TAddDistFrm::FormClose() {
    dbf::Table& t = dm_.DistInfo;
    dropPendingEdit(t);
    t.close();
}

void TAddDistFrm::mDistLicExit() {
    const std::string licence = padLicence(textOf(mDistLic));
    setTextOf(mDistLic, licence);
    if (licence.empty()) {
        msg(kNoLicenceQuestion, ui::MsgKind::Warning);
        CancelBtn->setFocus();
        return;
    }
    if (licenceHeldByAnother(dm_.DistInfo, licence, 0)) {
        msg(kLicenceOnFileMessage, ui::MsgKind::Error);
        mDistLic->clear();
        mDistLic->setFocus();
    }
}

void TAddDistFrm::mNameExit() { mNameFlag = !trimmed(textOf(mName)).empty(); }

void TAddDistFrm::mPriceExit() {
    std::string text = trimmed(textOf(mPrice));
    if (text.empty()) text = "0";
    const auto v = parseRate(text);
    if (!v) {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        setTextOf(mPrice, core::formatFixed(mGamePrice, 4));
        mPrice->setFocus();
        return;
    }
    mGamePrice = *v;
    if (looksLikeDollars(mGamePrice)) {
        msg(kCentsMessage, ui::MsgKind::Warning);
        mPrice->setFocus();
    }
    setTextOf(mPrice, core::formatFixed(mGamePrice, 4));
}

void TAddDistFrm::SaveBtnClick() {
    dbf::Table& t = dm_.DistInfo;
    const std::string licence = padLicence(textOf(mDistLic));
    setTextOf(mDistLic, licence);
    const auto problem = checkDistributorSave(licence, textOf(mName), licenceHeldByAnother(t, licence, 0));
    if (problem != DistSaveProblem::None) {
        msg(problem == DistSaveProblem::LicenceTaken ? std::string(kLicenceOnFileMessage) : distSaveMessage(problem),
            ui::MsgKind::Error);
        mDistLic->setFocus();
        return;
    }
    try {
        t.append();
        postDistributor(
            t, {licence, trimmed(textOf(mName)), trimmed(textOf(mAddress)), trimmed(textOf(mCity)),
                trimmed(textOf(mState)), trimmed(textOf(mZip)), trimmed(textOf(mArea)), trimmed(textOf(mPhone)),
                trimmed(textOf(mContact)), trimmed(textOf(mAlternate)), textOf(mComment), mGamePrice});
    } catch (const dbf::Error& e) {
        msg(e.what(), ui::MsgKind::Error);
        return;
    }
    setModalResult(ui::mrOk);
}

void TAddDistFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

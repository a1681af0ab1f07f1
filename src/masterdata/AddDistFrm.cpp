/*
 * Takes a new distributor from empty fields to one appended DISTINFO record. FormActivate opens
 * the table and sets each opening's starting values, the exit handlers tidy and check single
 * fields, and SaveBtnClick checks licence and name again before it stores, since a field may be
 * saved without having been left. The price lives in mGamePrice and the field only shows it, so
 * the two are changed together.
 */
#include "masterdata/AddDistFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "masterdata/DistRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_AddDistFrm.h"

using namespace masterdata;
using namespace ui;

TAddDistFrm::TAddDistFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AddDistFrm>()), dm_(*reg.dmForm), main_(*reg.MainFrm) {
    form_->setupUi(this);
    mDistLic = form_->mDistLic;
    mName = form_->mName;
    mArea = form_->mArea;
    mPhone = form_->mPhone;
    mAddress = form_->mAddress;
    mCity = form_->mCity;
    mState = form_->mState;
    mZip = form_->mZip;
    mContact = form_->mContact;
    mAlternate = form_->mAlternate;
    mComment = form_->mComment;
    mPrice = form_->mPrice;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(mDistLic, [this] { mDistLicExit(); }, CancelBtn);
    onFieldExit(mName, [this] { mNameExit(); }, CancelBtn);
    onFieldExit(mPrice, [this] { mPriceExit(); }, CancelBtn);
    // A distributor typed and not added is asked about when the window is closed other than by
    // "&Cancel".
    editsFields({mDistLic, mName, mArea, mPhone, mAddress, mCity, mState, mZip, mContact, mAlternate, mComment, mPrice},
                [this] { SaveBtnClick(); });
    // Last, because it works through the field pointers copied above.
    FormCreate();
}

TAddDistFrm::~TAddDistFrm() = default;

void TAddDistFrm::FormCreate() {
    applyBoldRule(this);
    setupDistributorFields(
        {mDistLic, mName, mArea, mPhone, mAddress, mCity, mState, mZip, mContact, mAlternate, mComment, mPrice}, 7);
    // The state is kept between openings: "MN" until the person types another.
    setTextOf(mState, "MN");
    installNextFieldKeys(SaveBtn);
    installNextFieldKeys(CancelBtn);
}

void TAddDistFrm::FormActivate() {
    if (!dm_.DistInfo.active()) dm_.SafeOpenTable(dm_.DistInfo);
    mNameFlag = false;
    for (QLineEdit* e : {mDistLic, mName, mArea, mPhone, mAddress, mCity, mZip, mContact, mAlternate, mComment})
        e->clear();
    // Value and text start as a pair, so mPriceExit has a good price to fall back on after a bad
    // first entry.
    mGamePrice = kDefaultCentsPerPlay;
    setTextOf(mPrice, kDefaultCentsText);
    if (main_.mFromMain) {
        mDistLic->setFocus();
    } else {
        setTextOf(mDistLic, mFromInvLic);
        mName->setFocus();
    }
    // Comes after the defaults and the licence handed in, so that these do not count as typed.
    fieldsShown();
}

void TAddDistFrm::FormClose() { dm_.DistInfo.close(); }

void TAddDistFrm::mDistLicExit() {
    // The padded form is written back, so the field shows the same key that is looked up and
    // stored.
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
        backToField(mDistLic);
    }
}

void TAddDistFrm::mNameExit() { mNameFlag = !trimmed(textOf(mName)).empty(); }

void TAddDistFrm::mPriceExit() {
    std::string text = trimmed(textOf(mPrice));
    // An empty price is read as 0, while text that is no number brings back the last accepted
    // price with four decimals.
    if (text.empty()) text = "0";
    const auto v = parseRate(text);
    if (!v) {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        setTextOf(mPrice, core::formatFixed(mGamePrice, 4));
        backToField(mPrice);
        return;
    }
    // A refused price ends here, before mGamePrice takes the new value.
    if (refusePriceTooLarge(*this, mPrice, text, *v, mGamePrice)) return;
    mGamePrice = *v;
    setTextOf(mPrice, core::formatFixed(mGamePrice, 4));
    // The price is already held at this point: the warning returns to the field but does not undo
    // it.
    if (looksLikeDollars(mGamePrice)) {
        msg(kCentsMessage, ui::MsgKind::Warning);
        backToField(mPrice);
    }
}

void TAddDistFrm::SaveBtnClick() {
    dbf::Table& t = dm_.DistInfo;
    // Padded again because a licence handed in by the caller may not have passed through
    // mDistLicExit.
    const std::string licence = padLicence(textOf(mDistLic));
    setTextOf(mDistLic, licence);
    const auto problem = checkDistributorSave(licence, textOf(mName), licenceHeldByAnother(t, licence, 0));
    if (problem != DistSaveProblem::None) {
        msg(problem == DistSaveProblem::LicenceTaken ? std::string(kLicenceOnFileMessage) : distSaveMessage(problem),
            ui::MsgKind::Error);
        backToField(mDistLic);
        return;
    }
    // The price stored is mGamePrice, the last value accepted by mPriceExit, and not the text now
    // in the field.
    data::appendRecord(t, distributorRecord({licence, textOf(mName), textOf(mAddress), textOf(mCity), textOf(mState),
                                             textOf(mZip), textOf(mArea), textOf(mPhone), textOf(mContact),
                                             textOf(mAlternate), textOf(mComment), mGamePrice}));
    fieldsShown();  // stored: nothing left to ask about
    setModalResult(ui::mrOk);
}

void TAddDistFrm::CancelBtnClick() {
    fieldsShown();  // what was typed is given up without a question
    setModalResult(ui::mrCancel);
}

/*
 * Edits the DISTINFO record the table stands on. fillFromRecord shows that record and keeps two
 * copies, asRead_ as it came from the table and fromShown_ as the fields would give it back.
 * Entering a field remembers its text in mOldText, and leaving it puts that text back if the field
 * was emptied, then tidies it. Apply checks licence and name, merges the entry with both copies
 * and posts the result to the current record. Delete refills the fields from wherever the table
 * then stands.
 */
#include "masterdata/EditDistFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/RecordIO.h"
#include "data/dmForm.h"
#include "masterdata/DistRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditDistFrm.h"

using namespace masterdata;
using namespace ui;

// reg.dmForm is dereferenced here, so it must be set before the window is made.
TEditDistFrm::TEditDistFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditDistFrm>()), dm_(*reg.dmForm) {
    // setupUi creates the widgets, so the pointers below can be taken only after it; they point
    // into the form and own nothing.
    form_->setupUi(this);
    DistLic = form_->DistLic;
    NAME = form_->NAME;
    Area = form_->Area;
    Phone = form_->Phone;
    Address = form_->Address;
    City = form_->City;
    State = form_->State;
    Zip = form_->Zip;
    Contact = form_->Contact;
    Alternate = form_->Alternate;
    Comment = form_->Comment;
    Price = form_->Price;
    ApplyBtn = form_->ApplyBtn;
    CancelBtn = form_->CancelBtn;
    DeleteBtn = form_->DeleteBtn;
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    onFieldEnter(DistLic, [this] { DistLicEnter(); });
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldEnter(NAME, [this] { NAMEEnter(); });
    onFieldExit(NAME, [this] { NAMEExit(); }, CancelBtn);
    onFieldEnter(Area, [this] { AreaEnter(); });
    onFieldExit(Area, [this] { AreaExit(); }, CancelBtn);
    onFieldEnter(Phone, [this] { PhoneEnter(); });
    onFieldExit(Phone, [this] { PhoneExit(); }, CancelBtn);
    onFieldEnter(Address, [this] { AddressEnter(); });
    onFieldExit(Address, [this] { AddressExit(); }, CancelBtn);
    onFieldEnter(City, [this] { CityEnter(); });
    onFieldExit(City, [this] { CityExit(); }, CancelBtn);
    onFieldEnter(State, [this] { StateEnter(); });
    onFieldExit(State, [this] { StateExit(); }, CancelBtn);
    onFieldEnter(Zip, [this] { ZipEnter(); });
    onFieldExit(Zip, [this] { ZipExit(); }, CancelBtn);
    onFieldEnter(Contact, [this] { ContactEnter(); });
    onFieldExit(Contact, [this] { ContactExit(); }, CancelBtn);
    onFieldEnter(Alternate, [this] { AlternateEnter(); });
    onFieldExit(Alternate, [this] { AlternateExit(); }, CancelBtn);
    onFieldEnter(Comment, [this] { CommentEnter(); });
    onFieldExit(Comment, [this] { CommentExit(); }, CancelBtn);
    onFieldEnter(Price, [this] { PriceEnter(); });
    onFieldExit(Price, [this] { PriceExit(); }, CancelBtn);
    editsFields({DistLic, NAME, Area, Phone, Address, City, State, Zip, Contact, Alternate, Comment, Price},
                [this] { ApplyBtnClick(); });
    // Runs last because it uses the field and button pointers set above.
    FormCreate();
}

// Defined here, where ui_EditDistFrm.h makes Ui::EditDistFrm a complete type, which the unique_ptr
// needs to delete it.
TEditDistFrm::~TEditDistFrm() = default;

void TEditDistFrm::FormCreate() {
    applyBoldRule(this);
    setupDistributorFields({DistLic, NAME, Area, Phone, Address, City, State, Zip, Contact, Alternate, Comment, Price},
                           kPriceWidth);
    installNextFieldKeys(ApplyBtn);
    installNextFieldKeys(CancelBtn);
}

// Opens DISTINFO only if it is not open yet, so a table that is already open keeps its position
// and that record is the one shown.
void TEditDistFrm::FormActivate() {
    if (!dm_.DistInfo.active()) dm_.SafeOpenTable(dm_.DistInfo);
    fillFromRecord();
    CancelBtn->setFocus();
}

// A closed or empty table gives a default record, so the fields are still filled and nothing of an
// earlier record stays on show.
void TEditDistFrm::fillFromRecord() {
    dbf::Table& t = dm_.DistInfo;
    const auto d = t.active() && !t.isEmpty() ? data::DistInfoRecord::read(t) : data::DistInfoRecord{};
    setTextOf(DistLic, d.DIST_LIC);
    setTextOf(NAME, d.NAME);
    setTextOf(Area, d.AC);
    setTextOf(Phone, d.PHONE);
    setTextOf(Address, d.ADDRESS);
    setTextOf(City, d.CITY);
    setTextOf(State, d.STATE);
    setTextOf(Zip, d.ZIP);
    setTextOf(Contact, d.PO_CONTACT);
    setTextOf(Alternate, d.INVOICE_CT);
    setTextOf(Comment, d.COMMENT);
    mPrice = d.GAME_PRICE;
    setTextOf(Price, core::formatFixed(mPrice, 4));
    asRead_ = d;
    // Taken through enteredRecord, so it has the same trimming and padding as a later entry. A
    // name read as " AB" gives "AB" here; if left alone it gives "AB" again, counts as unedited,
    // and " AB" is written back. The fields and mPrice must be set before this.
    fromShown_ = enteredRecord();
    fieldsShown();
}

// The braces fill DistributorEntry by position, with the address ahead of area code and phone,
// unlike the field lists above; two swapped texts would still compile. The price comes from
// mPrice, not from the field, so a typed price counts only once PriceExit has accepted it.
data::DistInfoRecord TEditDistFrm::enteredRecord() const {
    return distributorRecord({padLicence(textOf(DistLic)), textOf(NAME), textOf(Address), textOf(City),
                              textOf(State), textOf(Zip), textOf(Area), textOf(Phone), textOf(Contact),
                              textOf(Alternate), textOf(Comment), mPrice});
}

void TEditDistFrm::FormClose() {
    // The list owns DISTINFO and closes it.
}

// One mOldText serves all the fields, so a field's enter handler must run before its exit handler,
// or another field's text would be put back.
void TEditDistFrm::rememberText(QLineEdit* field) { mOldText = textOf(field); }

// Blanks alone count as empty: a city "DULUTH" overtyped with spaces returns as "DULUTH". A field
// that was already empty on entry stays empty.
void TEditDistFrm::restoreIfEmptied(QLineEdit* field, bool trim) {
    if (trimmed(textOf(field)).empty()) setTextOf(field, mOldText);
    if (trim) setTextOf(field, trimmed(textOf(field)));
}

void TEditDistFrm::DistLicEnter() { rememberText(DistLic); }
void TEditDistFrm::DistLicExit() {
    restoreIfEmptied(DistLic, true);
    // Padding follows the restore, so a retyped "12" becomes "0012" and an emptied licence first
    // gets its old number back.
    setTextOf(DistLic, padLicence(textOf(DistLic)));
}
void TEditDistFrm::NAMEEnter() { rememberText(NAME); }
void TEditDistFrm::NAMEExit() { restoreIfEmptied(NAME, true); }
void TEditDistFrm::AreaEnter() { rememberText(Area); }
void TEditDistFrm::AreaExit() { restoreIfEmptied(Area, true); }
void TEditDistFrm::PhoneEnter() { rememberText(Phone); }
void TEditDistFrm::PhoneExit() { restoreIfEmptied(Phone, true); }
void TEditDistFrm::AddressEnter() { rememberText(Address); }
void TEditDistFrm::AddressExit() { restoreIfEmptied(Address, true); }
void TEditDistFrm::CityEnter() { rememberText(City); }
void TEditDistFrm::CityExit() { restoreIfEmptied(City, true); }
void TEditDistFrm::StateEnter() { rememberText(State); }
void TEditDistFrm::StateExit() { restoreIfEmptied(State, true); }
void TEditDistFrm::ZipEnter() { rememberText(Zip); }
void TEditDistFrm::ZipExit() { restoreIfEmptied(Zip, true); }
void TEditDistFrm::ContactEnter() { rememberText(Contact); }
void TEditDistFrm::ContactExit() { restoreIfEmptied(Contact, true); }
void TEditDistFrm::AlternateEnter() { rememberText(Alternate); }
void TEditDistFrm::AlternateExit() { restoreIfEmptied(Alternate, true); }
void TEditDistFrm::CommentEnter() { rememberText(Comment); }
// Passes false so that blanks around a comment survive, since the record keeps the comment as
// typed.
void TEditDistFrm::CommentExit() { restoreIfEmptied(Comment, false); }
void TEditDistFrm::PriceEnter() { rememberText(Price); }
// Only a number that fits changes mPrice: "1.5" is held and shown as "1.5000". After a text that
// is no number, mPrice is unchanged and the last line shows the held price again.
void TEditDistFrm::PriceExit() {
    restoreIfEmptied(Price, true);
    const auto v = parseRate(textOf(Price));
    if (!v) {
        msg(notANumberMessage(textOf(Price)), ui::MsgKind::Error);
    } else if (refusePriceTooLarge(*this, Price, textOf(Price), *v, mPrice)) {
        return;  // GAME_PRICE would not hold it: the price held stays, and the person types another
    } else {
        mPrice = *v;
    }
    setTextOf(Price, core::formatFixed(mPrice, 4));
}

void TEditDistFrm::ApplyBtnClick() {
    dbf::Table& t = dm_.DistInfo;
    if (!t.active() || t.isEmpty()) {
        CancelBtn->setFocus();
        return;
    }
    // Padded again because Apply also runs through the editsFields callback, not just its button;
    // the duplicate check and the field then use the same four-character form.
    const std::string licence = padLicence(textOf(DistLic));
    setTextOf(DistLic, licence);
    // The current record number is passed so that the record being edited does not count as a
    // duplicate of its own licence.
    const auto problem = checkDistributorSave(licence, textOf(NAME), licenceHeldByAnother(t, licence, t.recNo()));
    if (problem != DistSaveProblem::None) {
        msg(distSaveMessage(problem), ui::MsgKind::Error);
        backToField(DistLic);
        return;
    }
    // What the person left as shown is written back as it was read.
    const data::DistInfoRecord entered = enteredRecord();
    const data::DistInfoRecord stored = data::keepUnedited(asRead_, fromShown_, entered);
    // No record number is given here, so the table must still stand on the record shown.
    data::postRecord(t, stored);
    // Both copies move on together. If a city goes from A to B and back to A over two saves, an
    // old fromShown_ would make A look unedited and keep B.
    asRead_ = stored;
    fromShown_ = entered;
    fieldsShown();
    CancelBtn->setFocus();
}

void TEditDistFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

// The fields are refilled only when the call returns true; otherwise what was typed stays.
// Deleting the last record leaves them blank.
void TEditDistFrm::DeleteBtnClick() {
    if (askAndDeleteCurrent(*this, dm_, dm_.DistInfo)) fillFromRecord();
    CancelBtn->setFocus();
}

/*
 * Carries out the steps the master-data windows have in common. A field exit goes through
 * runFieldExit, which runs the window's rule and hands the result to applyFieldExit; leaveSalesTax
 * and leavePercent build on that pair and report whether the entry stood as typed. The caller's
 * busy flag ties these together, so that one check finishes before another starts. The rest opens
 * and closes the site table, deletes a record and lays out or restores fields.
 */
#include "masterdata/MasterForms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "core/NumFormat.h"
#include "data/dmForm.h"
#include "data/WholeSave.h"
#include "masterdata/DistRules.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"

namespace masterdata {

// The value and its text are put in place before the messages, and the focus is moved last, so
// that showing a message cannot undo the move.
void applyFieldExit(ui::Form& form, QLineEdit* edit, QWidget* saveButton, const FieldExit& result,
                    core::Amount& value) {
    value = result.value;
    ui::showStored(edit, value, result.text);
    for (const auto& m : result.messages) form.msg(m);
    if (result.focus == Focus::Stay) ui::backToField(edit);
    if (result.focus == Focus::Save) saveButton->setFocus();
}

std::optional<FieldExit> runFieldExit(ui::Form& form, bool& busy, QLineEdit* edit, QWidget* saveButton,
                                      const std::function<FieldExit()>& check, core::Amount& value) {
    if (busy) return std::nullopt;
    // Held until the function returns, so it covers the messages and focus moves of applyFieldExit
    // as well as the check.
    const ui::FlagGuard running(busy);
    // The check runs while `value` still holds the previous amount, which the rules receive as the
    // held value; applyFieldExit overwrites it afterwards.
    FieldExit r = check();
    applyFieldExit(form, edit, saveButton, r, value);
    return r;
}

namespace {

// No result, meaning another check was running, counts as not taken. A move to the Save button
// does not count against the entry.
bool takenAsTyped(const std::optional<FieldExit>& r) { return r && r->messages.empty() && r->focus != Focus::Stay; }

}  // namespace

bool leaveSalesTax(const SiteRateFields& page) {
    return takenAsTyped(runFieldExit(
        page.form, page.busy, page.salesTax, page.saveButton,
        [&] {
            return page.salesTaxRule(
                {ui::textOf(page.salesTax), page.salesTaxValue, ui::leftAsShown(page.salesTax)});
        }, page.salesTaxValue));
}

bool leavePercent(const SiteRateFields& page, RentField field) {
    // The enum value is the array index, so `percents` has to stay in RentField's order.
    const SiteRateFields::Percent& p = page.percents[static_cast<std::size_t>(field)];
    const SiteBoxes boxes{page.booth->isChecked(), page.bar->isChecked(), page.dispenser->isChecked(),
                          page.egames->isChecked(), page.bingo->isChecked()};
    const auto r = runFieldExit(
        page.form, page.busy, p.edit, page.saveButton,
        [&] { return page.percentRule({field, ui::textOf(p.edit), *p.value, boxes, ui::leftAsShown(p.edit)}); }, *p.value);
    // The first check has returned and cleared the busy flag by now; otherwise the dispenser's
    // check would be turned away. It stands on the left of && so that it runs even when the
    // booth's entry was not taken as typed.
    if (r && r->thenDispenserCheck) return leavePercent(page, RentField::Dispenser) && takenAsTyped(r);
    return takenAsTyped(r);
}

void fitSiteCaptions(const SiteCaption& name, std::initializer_list<SiteCaption> others,
                     std::initializer_list<QGridLayout*> grids) {
    // The order matters: the other captions get their widths before the column is lined up, and
    // the name caption is fitted last because it needs the resulting column width.
    for (const SiteCaption& c : others) ui::fitTexts(c.label, {c.org, c.site});
    ui::wrapInColumn(name.label);
    const int column = ui::lineUpCaptions(grids);
    ui::fitWrappedTexts(name.label, column, {name.org, name.site});
}

void openSitesAtFirst(TdmForm& dm) {
    dbf::Table& t = dm.SiteInfo;
    t.setFiltered(false);
    if (!t.active()) dm.SafeOpenTable(t);
    t.first();
}

void closeSites(ui::Form& form, TdmForm& dm) {
    dbf::Table& t = dm.SiteInfo;
    t.setFiltered(false);
    try {
        t.close();
    } catch (const dbf::Error& e) {
        form.tellError(e);
    }
}

bool askAndDeleteCurrent(ui::Form& form, TdmForm& dm, dbf::Table& t) {
    if (!t.active() || t.isEmpty()) return false;
    if (!ui::askOkCancel(form.host(), "WE SHOULD DELETE THIS RECORD?", " Please Confirm...", ui::MsgKind::Confirmation))
        return false;
    // The deletion and the pack that takes the record out: one save, whole or not at all.
    if (const std::string failed = data::deleteWhole(dm, t, "THE DELETION OF THE RECORD"); !failed.empty()) {
        form.msg(failed, ui::MsgKind::Error);
        return false;
    }
    // The record is already gone at this point, so a failure to move to the first record is told
    // but the result stays true.
    try {
        t.first();
    } catch (const dbf::Error& e) {
        // The editor shows the table as it now stands.
        form.tellError(e);
    }
    return true;
}

void setupDistributorFields(const DistributorFields& f, int priceWidth) {
    for (QLineEdit* e : {f.name, f.address, f.city, f.contact, f.alternate, f.comment}) ui::setupEdit(e, 24);
    const std::pair<QLineEdit*, int> shortFields[] = {{f.licence, 4}, {f.area, 3}, {f.phone, 8},
                                                      {f.state, 2},   {f.zip, 10}, {f.price, priceWidth}};
    for (auto [edit, width] : shortFields) {
        // The third argument is true for the state field alone, which is the one kept in capitals.
        ui::setupEdit(edit, width, edit == f.state);
        ui::sizeToChars(edit, width);
    }
}

bool refusePriceTooLarge(ui::Form& form, QLineEdit* field, const std::string& typed, core::Amount price,
                         core::Amount held) {
    if (priceFits(price)) return false;
    form.msg(priceTooLargeMessage(typed), ui::MsgKind::Error);
    // Four decimals show the held price in full, for example 0.0125. The text goes in before the
    // focus returns, so that the selection covers the restored price.
    ui::setTextOf(field, core::formatFixed(held, 4));
    ui::backToField(field);
    return true;
}

}  // namespace masterdata

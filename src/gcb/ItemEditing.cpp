/*
 * Carries the steps the item editors share between their widgets and the item tables. The
 * functions keep no state of their own: they act on the current record of the table handed to
 * them, so that record must not change between showing, editing and deleting. The M/F marks are
 * translated both ways through kItemMarks, whose order has to match the box.
 */
#include "gcb/ItemEditing.h"

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QLineEdit>

#include "core/NumFormat.h"
#include "data/Records.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "gcb/EditRptCFrm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"

namespace gcb {

bool editCurrentItem(session::Registry& reg) {
    dbf::Table& t = reg.dmForm->Report_C;
    TEditRptCFrm* editor = reg.EditRptCFrm;
    if (!editor || !t.active() || t.isEmpty()) return false;
    editor->ShowModal();
    // Saving or cancelling leaves the table where the editor left it; only a deletion moves it to
    // the first item.
    if (!editor->mDeleted) return false;
    t.first();
    return true;
}

void showItemCheck(const ItemCheckLines& lines, core::Date date, std::int64_t number, const std::string& sub,
                   core::Amount amount) {
    ui::setTextOf(lines.date, date.toString());
    ui::setTextOf(lines.number, std::to_string(number));
    ui::setTextOf(lines.sub, sub);
    ui::setTextOf(lines.amount, core::formatFixed(amount, 2));
}

void takeMark(const QComboBox* box, std::string& mark) {
    const int i = box->currentIndex();
    // Qt gives index -1 when no entry is chosen, and the old mark then stays.
    if (i >= 0 && i < 3) mark = kItemMarks[i];
}

int markEntry(const std::string& mark) {
    const auto* const end = std::end(kItemMarks);
    const auto* const at = std::find(std::begin(kItemMarks), end, mark);
    // "F" gives 1; an unknown mark gives -1, which clears the selection in a Qt combo box.
    return at == end ? -1 : static_cast<int>(at - std::begin(kItemMarks));
}

void setItemFields(dbf::Table& t, const ItemEdits& e) {
    using namespace data::REPORT_C;
    PAY_TO.set(t, e.payTo);
    COMMENT1.set(t, e.purpose);
    OK_DATE.set(t, e.approved);
    STATE_DATE.set(t, e.board);
    STATE_CODE.set(t, e.code);
    M_OR_F.set(t, e.mark);
    TRC_ACCT.set(t, e.refund);
}

std::optional<core::Amount> deleteCurrentItem(ui::Form& form, TdmForm& dm, dbf::Table& t, const char* confirm,
                                              const char* done) {
    if (!t.active() || t.isEmpty()) return std::nullopt;
    if (form.msg(confirm, ui::MsgKind::Confirmation, ui::Buttons::OkCancel, " Dudarore Vadadod") != ui::Answer::Ok)
        return std::nullopt;
    // REPORT_C and REPORT_D share one layout.
    const core::Amount amount = data::REPORT_C::CHK_AMT.get(t);
    // The amount has been read above because the record is gone after this call. An empty text
    // means success.
    if (const std::string failed = data::deleteWhole(dm, t, kItemDeletionName); !failed.empty()) {
        form.msg(failed, ui::MsgKind::Error);
        return std::nullopt;
    }
    form.msg(done);
    return amount;
}

}  // namespace gcb

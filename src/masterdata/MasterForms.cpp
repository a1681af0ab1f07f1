#include "masterdata/MasterForms.h"

#include <QLineEdit>
#include <QWidget>

#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"

namespace masterdata {

void applyFieldExit(ui::Form& form, QLineEdit* edit, QWidget* saveButton, const FieldExit& result,
                    core::Amount& value) {
    value = result.value;
    ui::setTextOf(edit, result.text);
    for (const auto& m : result.messages) form.msg(m);
    if (result.focus == Focus::Stay) edit->setFocus();
    if (result.focus == Focus::Save) saveButton->setFocus();
}

bool openSitesAtFirst(ui::Form& form, TdmForm& dm) {
    dbf::Table& t = dm.SiteInfo;
    try {
        t.setFiltered(false);
        if (!t.active()) dm.SafeOpenTable(t);
        t.first();
        return true;
    } catch (const dbf::Error& e) {
        form.msg(e.what(), ui::MsgKind::Error);
        form.setModalResult(ui::mrCancel);
        return false;
    }
}

bool askAndDeleteCurrent(ui::Form& form, TdmForm& dm, dbf::Table& t) {
    if (!t.active() || t.isEmpty()) return false;
    if (!ui::askOkCancel(form.host(), "WE SHOULD DELETE THIS RECORD?", " Please Confirm...", ui::MsgKind::Confirmation))
        return false;
    try {
        t.deleteRecord();
        dm.PackTable(t);
        t.first();
    } catch (const dbf::Error& e) {
        form.msg(e.what(), ui::MsgKind::Error);
    }
    return true;
}

}  // namespace masterdata

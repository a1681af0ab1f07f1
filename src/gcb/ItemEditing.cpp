#include "gcb/ItemEditing.h"

#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/EditRptCFrm.h"
#include "platform/ui/Form.h"
#include "session/Registry.h"

namespace gcb {

bool editCurrentItem(session::Registry& reg) {
    dbf::Table& t = reg.dmForm->Report_C;
    TEditRptCFrm* editor = reg.EditRptCFrm;
    if (!editor || !t.active() || t.isEmpty()) return false;
    editor->ShowModal();
    if (!editor->mDeleted) return false;
    t.first();
    return true;
}

std::optional<core::Amount> deleteCurrentItem(ui::Form& form, TdmForm& dm, dbf::Table& t, const char* confirm,
                                              const char* done) {
    if (!t.active() || t.isEmpty()) return std::nullopt;
    if (form.msg(confirm, ui::MsgKind::Confirmation, ui::Buttons::OkCancel, " Dudarore Vadadod") != ui::Answer::Ok)
        return std::nullopt;
    // REPORT_C and REPORT_D share one layout.
    const core::Amount amount = data::REPORT_C::CHK_AMT.get(t);
    t.deleteRecord();
    dm.PackTable(t);
    form.msg(done);
    return amount;
}

}  // namespace gcb

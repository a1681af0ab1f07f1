#pragma once
// What the tests of the activity-form windows share: opening a form's window through the activity
// forms chooser from the main menu, and typing an invoice into a window's selection fields.

#include <QLineEdit>
#include <functional>

#include "activity/ActivityFixture.h"
#include "invreports/ActPrintFrm.h"
#include "invreports/ActSelectionWindow.h"

namespace activitytest {

class ActFormsFixture : public ActivityFixture {
protected:
    // What a test checks of the chooser as it opens, before `item` is chosen.
    virtual void checkChooser(TActPrintFrm& chooser, int item) = 0;

    // The chooser from the main menu with `item`, the form's window driven by `drive`.
    template <class Window>
    void open(int item, const char* window, const std::function<void(Window&)>& drive) {
        host.expectModal("TActPrintFrm", [&](ui::Form& f) {
            auto& chooser = static_cast<TActPrintFrm&>(f);
            checkChooser(chooser, item);
            chooser.choose(item);
            host.expectModal(window, [&](ui::Form& w) {
                drive(static_cast<Window&>(w));
                return static_cast<int>(ui::mrCancel);
            });
            chooser.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->PrintActivityForms1Click();
        host.verifyAllConsumed();
    }
    // The distributor licence and invoice number typed and each box left, as a person does.
    static void typeInvoice(ActSelectionWindow& w, const char* dist, const char* invoice) {
        w.DistLic->setText(dist);
        w.DistLicExit();
        w.Invoice->setText(invoice);
        w.InvoiceExit();
    }
};

}  // namespace activitytest

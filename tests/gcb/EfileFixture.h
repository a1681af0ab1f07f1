#pragma once
// The e-file window over the Form G1 fixture's sites (001 and 003 active, 002 not): the licence, the
// local disk and the e-file folders set, the window opened from the menu on a month, and the text of
// a result label as the person sees it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <string>

#include "gcb/WriteExportFrm.h"
#include "session/MainWindow.h"
#include "taxreturn/G1Fixture.h"

namespace efiletest {

class EfileWindow : public g1test::G1Fixture {
protected:
    void SetUp() override {
        G1Fixture::SetUp();
        main->mOrgLic = "12345";
        main->mLocalDisk = folder + "/";
        main->mGCBPath = folder + "/GCB/";
        main->mDORPath = folder + "/DOR/";
    }
    // The window opened from the menu on `month`/`year`, `drive` inside it.
    void window(int month, int year, const std::function<void(TWriteExportFrm&)>& drive) {
        host.expectModal("TWriteExportFrm", [&](ui::Form&) {
            TWriteExportFrm& w = *reg.WriteExportFrm;
            w.MonthBox->setCurrentIndex(month - 1);
            w.YearBox->setText(QString::number(year));
            drive(w);
            return static_cast<int>(ui::mrCancel);
        });
        main->WriteRevFilesClick();
        host.verifyAllConsumed();
    }
    static std::string label(const QLabel* l) { return l->isHidden() ? "(hidden)" : l->text().toStdString(); }
};

}  // namespace efiletest

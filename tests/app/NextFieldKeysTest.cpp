// Enter and "+" on the month lists, boxes, grids and buttons of the windows that take the next-field
// keys there: the key is swallowed and the focus moves to the next control. Nothing is chosen,
// ticked, begun, saved, deleted or closed by it (a list or a box left alone by Enter would let the
// dialog press its default button: a month-end update or a Save the person did not mean).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/ui/Form.h"

namespace {

struct KeyedControls {
    const char* window;
    std::vector<const char*> controls;
};

const std::vector<KeyedControls> kKeyedControls = {
    {"TUpDateFrm", {"BeginBtn", "CancelBtn"}},
    {"TSchedEFrm", {"MonthBox"}},
    {"TSchedPFrm", {"MonthBox"}},
    {"TSchedCFrm", {"MonthBox"}},
    {"TEditRptCFrm", {"MorFBox", "TrcsBox", "SaveBtn", "DeleteBtn", "CancelBtn"}},
    {"TEditRptDFrm", {"CodeBox", "MorFBox", "TrcsBox", "ApplyBtn", "DeleteBtn", "CancelBtn"}},
    {"TSchedFFrm", {"MonthBox", "BeginBtn", "CancelBtn"}},
    {"TSchedF1Frm",
     {"Adv5Btn", "Adv6Btn", "Adv10Btn", "Adv14Btn", "Adv16Btn", "Adv17Btn", "Adv26Btn", "SaveBtn", "PrintBtn",
      "ExitBtn"}},
    {"TSchedAFrm", {"SiteBtn"}},
    {"TInvReportFrm", {"MonthBox"}},
    {"TInvTotalsFrm", {"MonthBox", "YearBox", "Site"}},
    {"TInvStatusFrm", {"DealGrid"}},
    {"TSummaryGFrm", {"MonthBox", "BeginBtn", "CancelBtn"}},
    {"TSummaryFFrm", {"MonthBox", "BeginBtn", "CancelBtn"}},
};

// What the person could have changed on the control: a list's choice, a box's tick.
std::string controlState(const QWidget& c) {
    if (const auto* box = qobject_cast<const QComboBox*>(&c))
        return std::to_string(box->currentIndex()) + " " + box->currentText().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&c)) return button->isChecked() ? "ticked" : "";
    return {};
}

class NextFieldKeys : public apptest::AppFixture {};

TEST_F(NextFieldKeys, EnterAndPlusMoveOnFromTheListsBoxesGridsAndButtons) {
    start("12345");
    std::set<std::string> visited;
    forEveryWindow([&](const std::string& name, QWidget& w) {
        for (const KeyedControls& row : kKeyedControls) {
            if (name != row.window) continue;
            visited.insert(name);
            w.show();
            QApplication::processEvents();
            auto* form = qobject_cast<ui::Form*>(&w);
            for (const char* controlName : row.controls) {
                auto* control = w.findChild<QWidget*>(controlName);
                ASSERT_NE(control, nullptr) << name << "." << controlName;
                // A control shown only when it applies (the M/F list of a youth code, the deals found)
                // is shown as the window shows it then.
                if (!control->isVisibleTo(&w)) control->show();
                const std::string before = controlState(*control);
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Plus}) {
                    SCOPED_TRACE(name + "." + controlName + (key == Qt::Key_Return ? ", Enter" : ", +"));
                    // Put there by the program: the field left for it runs no exit check of its own.
                    control->setFocus(Qt::OtherFocusReason);
                    ASSERT_EQ(w.focusWidget(), control) << control->isEnabled();
                    QTest::keyClick(control, key);
                    EXPECT_NE(w.focusWidget(), control);
                    EXPECT_TRUE(w.isVisible());
                    if (form) {
                        EXPECT_EQ(form->modalResult(), ui::mrNone);
                    }
                    EXPECT_EQ(controlState(*control), before);
                }
            }
            w.hide();
        }
    });
    for (const KeyedControls& row : kKeyedControls) EXPECT_TRUE(visited.count(row.window)) << row.window;
    host.verifyAllConsumed();
}

}  // namespace

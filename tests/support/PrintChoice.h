#pragma once
// A report dialog's "Display"/"Print" choice as the person makes it: `chose` is the dialog's handler
// of a click on either item. With Print the print-only boxes are enabled and can be checked; back on
// Display they are cleared and disabled.

#include <QCheckBox>
#include <QRadioButton>

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

namespace testsupport {

inline void expectPrintOnlyBoxes(QRadioButton* display, QRadioButton* print, const std::function<void()>& chose,
                                 std::initializer_list<QCheckBox*> printOnly) {
    print->setChecked(true);
    chose();
    for (QCheckBox* box : printOnly) {
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        box->setChecked(true);
    }
    display->setChecked(true);
    chose();
    for (QCheckBox* box : printOnly) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
}

}  // namespace testsupport

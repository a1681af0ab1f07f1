// Every typing field of every window takes what is typed whole or refuses it with a message; none cuts.
// A line edit has no cutting width or mask of its own (the kit's limit refuses instead); more than a
// field holds is refused whole, told by a message naming the most it takes; a typed date field takes
// a four-digit year whole; every date picker takes a two-digit year. An editable line edit has a limit
// of the kit, unless it is one of the few below that hold nothing the program stores.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <set>
#include <string>

#include "AppFixture.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"

namespace {

class TypedFieldsWalk : public apptest::AppFixture {
protected:
    // The person pastes `text` into the field, emptied first; returns what the field shows afterwards
    // and whether a message told a refusal.
    std::pair<std::string, bool> paste(QLineEdit* e, const std::string& text, const std::string& told) {
        ui::setTextOf(e, "");
        const std::size_t before = host.messages().size();
        if (!told.empty()) host.expectMessage(told);
        e->insert(QString::fromStdString(text));
        QApplication::processEvents();
        host.verifyAllConsumed();
        return {ui::textOf(e), host.messages().size() > before};
    }
};

// The editable line edits with no limit of the kit, and why none is needed.
const std::map<std::string, std::string> kUnlimited = {
    {"TCompDealsFrm.GameGross", "shows the ideal gross of the deal's game; nothing typed there is read"},
    {"TEtabRptFrm.IdealNet", "a figure the window computes into a disabled field"},
    {"TEtabRptFrm.LongShort", "a figure the window computes into a disabled field"},
    {"TFindMovedFrm.DealCost", "a cost searched for among the deals, compared and never stored"},
    {"TFindMovedFrm.TheForm", "a form number searched for among the deals, compared and never stored"},
    {"TPostDealsFrm.GameName", "shows the game's name from the file or its game record; nothing typed there is read"},
    {"TWriteXRaffleFrm.EXCredit", "a figure the window computes into a disabled field"},
    {"TWriteXRaffleFrm.EXNet", "a figure the window computes into a disabled field"},
};

TEST_F(TypedFieldsWalk, NoFieldOfAnyWindowCutsWhatIsTypedOrPasted) {
    start("12345");
    std::string problems;
    int limited = 0, dates = 0, pickers = 0;
    std::set<std::string> unlimited;
    forEveryTypingField([&](const std::string& field, QLineEdit& edit) {
        QLineEdit* e = &edit;
        if (e->maxLength() != QLineEdit().maxLength())
            problems += field + " cuts at " + std::to_string(e->maxLength()) + " characters\n";
        if (!e->inputMask().isEmpty()) problems += field + " has the mask " + e->inputMask().toStdString() + "\n";
        const int width = ui::typedWidthOf(e);
        if (width == 0) {
            if (unlimited.insert(field).second && !kUnlimited.count(field)) problems += field + " has no limit\n";
            return;
        }
        ++limited;
        const std::string held = ui::textOf(e);
        const ui::FieldKind kind = ui::fieldKindOf(e);
        if (kind == ui::FieldKind::Date) {
            ++dates;
            if (paste(e, "11/15/2026", "").first != "11/15/2026") problems += field + " cuts a four-digit year\n";
        }
        const std::string tooLong(std::size_t(width) + 1, kind == ui::FieldKind::Text ? 'W' : '1');
        const auto [shown, told] = paste(e, tooLong, "TAKES AT MOST " + std::to_string(width) + " CHARACTERS.");
        if (shown != "") problems += field + " took \"" + shown + "\" of \"" + tooLong + "\"\n";
        if (!told) problems += field + " refused without a word\n";
        if (kind == ui::FieldKind::Amount && width > 9) {
            const auto [big, bigTold] = paste(e, "1234567890", "THE AMOUNT IS TOO LARGE.");
            if (big != "" || !bigTold) problems += field + " took an amount of a billion\n";
        }
        ui::setTextOf(e, held);
    });
    forEveryWindow([&](const std::string& name, QWidget& w) {
        for (QDateEdit* p : w.findChildren<QDateEdit*>()) {
            ++pickers;
            const QDate held = p->date();
            p->setDate(QDate(2025, 1, 1));
            p->setSelectedSection(QDateTimeEdit::MonthSection);
            QTest::keyClicks(p, "111526");
            if (ui::pickerDate(p) != core::Date::fromYmd(2026, 11, 15))
                problems += name + "." + p->objectName().toStdString() + " takes 11/15/26 as " +
                            ui::pickerDate(p).toString() + "\n";
            p->setDate(held);
        }
    });
    // Each field kept out is still there, still without a limit.
    for (const auto& kept : kUnlimited)
        if (!unlimited.count(kept.first))
            problems += kept.first + " is kept out of the walk but has a limit or is gone\n";
    EXPECT_EQ(problems, "");
    // The walk reached the fields (the windows' own limits, typed dates and pickers).
    EXPECT_GT(limited, 100);
    EXPECT_GE(dates, 8);
    EXPECT_GT(pickers, 20);
}

}  // namespace

// The grid over a table cursor: formatted values, titles and alignment, order and filter of the
// table, and the cursor following the selected row.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "core/NumFormat.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "support/TempDrive.h"

namespace {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::TableDef def;
        def.fields = {{"SERIAL_NUM", dbf::FieldType::Character, 8, 0},
                      {"GAME_TYPE", dbf::FieldType::Numeric, 3, 0},
                      {"NET", dbf::FieldType::Numeric, 12, 2},
                      {"DATE_OPEN", dbf::FieldType::Date, 8, 0},
                      {"CLOSED", dbf::FieldType::Logical, 1, 0}};
        def.tags = {{"SERIAL_NUM", "SERIAL_NUM"}};
        dbf::createTable(drive.file("DEALS.dbf"), def);
        table.setDatabaseName(drive.path());
        table.setTableName("DEALS.dbf");
        table.open();
        add("     300", 1, "-12.5", "07/31/2015", true);
        add("     100", 40, "1234.567", "01/01/2000", false);
        add("     200", 2, "", "", false);  // blank net and date
        table.setIndexName("SERIAL_NUM");
        table.first();
    }

    void add(const char* serial, int type, const std::string& net, const std::string& date, bool closed) {
        table.append();
        table.field("SERIAL_NUM").setString(serial);
        table.field("GAME_TYPE").setInteger(type);
        if (!net.empty()) table.field("NET").setAmount(amount(net));
        if (!date.empty()) table.field("DATE_OPEN").setDate(*core::Date::parse(date));
        table.field("CLOSED").setBoolean(closed);
        table.post();
    }

    static core::Amount amount(const std::string& text) {
        core::Amount a;
        EXPECT_TRUE(core::Amount::parse(text, a)) << text;
        return a;
    }

    std::vector<ui::ColumnInfo> columns() const {
        return {{"SERIAL_NUM", "Serial #", "", ui::Alignment::Default, 10, true},
                {"GAME_TYPE", "Type", "", ui::Alignment::Center, 4, true},
                {"NET", "Net", core::kMoneyPattern, ui::Alignment::Default, 12, true},
                {"DATE_OPEN", "Opened", "", ui::Alignment::Default, 10, true},
                {"CLOSED", "Closed", "", ui::Alignment::Default, 6, false}};
    }

    std::vector<std::string> columnText(const ui::DataSource& ds, int column) const {
        std::vector<std::string> out;
        for (int r = 0; r < ds.rowCount(); ++r) out.push_back(ds.text(r, column));
        return out;
    }

    test::TempDrive drive;
    dbf::Table table;
};

TEST_F(GridTest, ShowsFormattedValuesInTheTagOrder) {
    ui::DataSource ds(table, columns());
    ds.refresh();
    ASSERT_EQ(ds.columnCount(), 4);  // CLOSED is not visible
    ASSERT_EQ(ds.rowCount(), 3);
    EXPECT_EQ(columnText(ds, 0), (std::vector<std::string>{"     100", "     200", "     300"}));
    EXPECT_EQ(columnText(ds, 1), (std::vector<std::string>{"40", "2", "1"}));
    // The money pattern: two decimals, negatives in parentheses, blank stays blank.
    EXPECT_EQ(columnText(ds, 2), (std::vector<std::string>{"1234.57", "", "(12.50)"}));
    EXPECT_EQ(columnText(ds, 3), (std::vector<std::string>{"01/01/2000", "", "07/31/2015"}));

    EXPECT_EQ(ds.headerData(0, Qt::Horizontal).toString(), "Serial #");
    EXPECT_EQ(ds.headerData(2, Qt::Horizontal).toString(), "Net");
    const auto align = [&](int col) {
        return ds.data(ds.index(0, col), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align(0), Qt::AlignLeft);
    EXPECT_EQ(align(1), Qt::AlignHCenter);
    EXPECT_EQ(align(2), Qt::AlignRight);  // numbers default to the right
}

TEST_F(GridTest, WholeNumberFieldsShowThePatternsDecimals) {
    ui::DataSource ds(table, {{"GAME_TYPE", "", "####0.00", ui::Alignment::Default, 0, true}});
    ds.refresh();
    EXPECT_EQ(columnText(ds, 0), (std::vector<std::string>{"40.00", "2.00", "1.00"}));
}

TEST_F(GridTest, WithoutColumnsShowsEveryField) {
    ui::DataSource ds(table);
    ds.refresh();
    ASSERT_EQ(ds.columnCount(), 5);
    EXPECT_EQ(ds.headerData(4, Qt::Horizontal).toString(), "CLOSED");
    EXPECT_EQ(columnText(ds, 4), (std::vector<std::string>{"False", "False", "True"}));
    EXPECT_EQ(ds.text(0, 2), "1234.57");  // as stored in the field: two decimals
}

TEST_F(GridTest, FollowsTheFilterAndChangesAfterRefresh) {
    ui::DataSource ds(table, columns());
    ds.refresh();
    table.setOnFilterRecord([](dbf::Table& t) { return t.field("GAME_TYPE").asInteger() < 10; });
    table.setFiltered(true);
    EXPECT_EQ(ds.rowCount(), 3);  // until refreshed
    ds.refresh();
    EXPECT_EQ(columnText(ds, 0), (std::vector<std::string>{"     200", "     300"}));

    add("     050", 3, "5", "02/29/2016", false);
    ds.refresh();
    EXPECT_EQ(columnText(ds, 0), (std::vector<std::string>{"     050", "     200", "     300"}));
}

TEST_F(GridTest, RefreshKeepsTheCursor) {
    ui::DataSource ds(table, columns());
    ASSERT_TRUE(table.findKey("     200"));
    ds.refresh();
    EXPECT_EQ(table.field("SERIAL_NUM").asString(), "     200");
    EXPECT_EQ(ds.currentRow(), 1);
}

TEST_F(GridTest, UnknownColumnFieldIsAnError) {
    ui::DataSource ds(table, {{"NO_SUCH", "", "", ui::Alignment::Default, 0, true}});
    EXPECT_THROW(ds.refresh(), dbf::Error);
    EXPECT_EQ(ds.rowCount(), 0);
}

TEST_F(GridTest, SelectingARowMovesTheCursorAndTheCursorSelectsTheRow) {
    ui::DataSource ds(table, columns());
    ds.refresh();
    ui::DBGrid grid;
    grid.setDataSource(&ds);
    grid.resize(400, 200);
    grid.show();
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // A click on the third row.
    const QRect cell = grid.visualRect(ds.index(2, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(table.field("SERIAL_NUM").asString(), "     300");

    // Arrow keys move it too.
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(table.field("SERIAL_NUM").asString(), "     200");

    // Code moves the cursor; the grid follows when told.
    table.first();
    ds.syncCurrent();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
}

// The record navigator and a list window's own four arrow buttons move the same way: to the first,
// previous, next and last row, staying put at either end, and not at all over an empty table.
TEST_F(GridTest, NavigatorAndArrowButtonsMoveTheTableAlike) {
    ui::DataSource ds(table, columns());
    ds.refresh();
    ui::DBGrid grid;
    grid.setDataSource(&ds);
    ui::DBNavigator nav;
    nav.setGrid(&grid);
    int clicks = 0;
    QObject::connect(&nav, &ui::DBNavigator::clicked, [&] { ++clicks; });
    QPushButton first, prior, next, last;
    ui::setupNavigator(&first, &prior, &next, &last, &grid);

    using B = ui::DBNavigator::Button;
    const std::pair<B, QPushButton*> steps[] = {{B::Last, &last}, {B::Next, &next},   {B::Prior, &prior},
                                                {B::First, &first}, {B::Prior, &prior}, {B::Next, &next}};
    const char* expected[] = {"     300", "     300", "     200", "     100", "     100", "     200"};
    for (bool useButtons : {false, true}) {
        SCOPED_TRACE(useButtons ? "arrow buttons" : "navigator");
        table.first();
        ds.syncCurrent();
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            if (useButtons) {
                steps[i].second->click();
            } else {
                nav.press(steps[i].first);
            }
            EXPECT_EQ(table.field("SERIAL_NUM").asString(), expected[i]) << i;
            EXPECT_EQ(grid.currentIndex().row(), ds.currentRow()) << i;
        }
    }
    EXPECT_EQ(clicks, 6);

    table.setOnFilterRecord([](dbf::Table&) { return false; });
    table.setFiltered(true);
    ds.refresh();
    nav.press(B::Next);
    next.click();
    EXPECT_EQ(clicks, 6);  // nothing to move over: no move, no signal
}

}  // namespace

namespace {

// An editable column: only its cells take typed text, its rule decides what is stored, and a refused
// text stores nothing and is reported; the grid's keys add or remove no record.
TEST_F(GridTest, OnlyAnEditableColumnTakesTypedTextByItsRule) {
    auto cols = columns();
    cols[1].accept = [](const std::string& typed) -> std::optional<std::string> {
        if (typed.empty() || typed.size() > 2 || typed.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return typed;
    };
    ui::DataSource ds(table, cols);
    ds.refresh();
    std::vector<std::pair<int, QString>> refused;
    QObject::connect(&ds, &ui::DataSource::cellRefused,
                     [&](int row, int, const QString& typed) { refused.emplace_back(row, typed); });

    EXPECT_FALSE(ds.flags(ds.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(ds.flags(ds.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(ds.setData(ds.index(0, 0), "     999"));  // a read-only column

    EXPECT_TRUE(ds.setData(ds.index(1, 1), "17"));  // serial 200
    EXPECT_EQ(columnText(ds, 1), (std::vector<std::string>{"40", "17", "1"}));
    ASSERT_TRUE(table.findKey("     200"));
    EXPECT_EQ(table.field("GAME_TYPE").asInteger(), 17);
    EXPECT_EQ(table.state(), dbf::State::Browse);  // posted

    for (const char* bad : {"-5", "abc", "100"}) EXPECT_FALSE(ds.editCell(2, 1, bad)) << bad;
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[0], (std::pair<int, QString>{2, "-5"}));
    ASSERT_TRUE(table.findKey("     300"));
    EXPECT_EQ(table.field("GAME_TYPE").asInteger(), 1);
    EXPECT_EQ(table.recordCount(), 3);

    ui::DBGrid grid;
    grid.setDataSource(&ds);
    EXPECT_NE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    ui::DataSource readOnly(table, columns());
    ui::DBGrid plain;
    plain.setDataSource(&readOnly);
    EXPECT_EQ(plain.editTriggers(), QAbstractItemView::NoEditTriggers);
}

}  // namespace

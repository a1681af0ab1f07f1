// The grid over a table cursor: formatted values, titles and alignment, order and filter of the
// table, and the cursor following the selected row.
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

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

// A cell left as it shows writes nothing and asks its rule nothing: a number's cell with blanks at
// its ends aside, a text's only character for character.
TEST_F(GridTest, ACellLeftAsItShowsWritesNothing) {
    auto cols = columns();
    std::vector<std::string> asked;
    const auto accept = [&asked](const std::string& typed) -> std::optional<std::string> {
        asked.push_back(typed);
        return std::nullopt;
    };
    cols[0].accept = accept;
    cols[2].accept = accept;
    ui::DataSource ds(table, cols);
    ds.refresh();
    const std::string net = ds.text(0, 2);
    EXPECT_TRUE(ds.editCell(0, 2, net));
    EXPECT_TRUE(ds.editCell(0, 2, " " + net + " "));
    EXPECT_TRUE(ds.editCell(0, 0, "     100"));
    EXPECT_FALSE(ds.editCell(0, 0, "100"));
    EXPECT_EQ(asked, (std::vector<std::string>{"100"}));
}

}  // namespace

namespace {

// A windowed source over a table of many records: what it holds is always a run of the rows a whole
// read gives, with the same texts, the cursor left as a whole read leaves it, and reading on at either
// end (by the grid's scrolling, the navigator, or code moving the cursor) reaches every row in order.
class WindowedGridTest : public ::testing::Test {
protected:
    static constexpr int kRecords = 700;

    void SetUp() override {
        dbf::TableDef def;
        def.fields = {{"NUM", dbf::FieldType::Numeric, 6, 0},
                      {"DAY", dbf::FieldType::Numeric, 4, 0},
                      {"NET", dbf::FieldType::Numeric, 10, 2}};
        def.tags = {{"DAY", "DAY"}};
        dbf::createTable(drive.file("MANY.dbf"), def);
        table.setDatabaseName(drive.path());
        table.setTableName("MANY.dbf");
        table.open();
        // The keys out of record order, about three records to a key (equal keys go by record).
        for (int i = 0; i < kRecords; ++i) {
            table.append();
            table.field("NUM").setInteger(i);
            table.field("DAY").setInteger((i * 37) % 233);
            table.field("NET").setAmount(core::Amount::fromCents(i * 101 - 5000));
            table.post();
        }
        for (int i = 0; i < kRecords; i += 50) {
            table.gotoBookmark(i + 1);
            table.deleteRecord();
        }
        table.setOnFilterRecord([](dbf::Table& t) { return t.field("NUM").asInteger() % 4 != 1; });
        table.setIndexName("DAY");
        table.first();
    }

    std::vector<ui::ColumnInfo> columns() const {
        return {{"DAY", "Day", "", ui::Alignment::Default, 4, true},
                {"NUM", "Num", "", ui::Alignment::Default, 6, true},
                {"NET", "Net", core::kMoneyPattern, ui::Alignment::Default, 10, true}};
    }

    struct Cursor {
        dbf::Table::Bookmark at;
        bool eof, bof;
        bool operator==(const Cursor&) const = default;
    };
    Cursor cursor() const { return {table.recNo(), table.eof(), table.bof()}; }

    static std::vector<std::string> rowText(const ui::DataSource& ds, int row) {
        std::vector<std::string> out;
        for (int c = 0; c < ds.columnCount(); ++c) out.push_back(ds.text(row, c));
        return out;
    }
    static std::vector<dbf::Table::Bookmark> bookmarks(const ui::DataSource& ds) {
        std::vector<dbf::Table::Bookmark> out;
        for (int r = 0; r < ds.rowCount(); ++r) out.push_back(ds.bookmarkAt(r));
        return out;
    }
    // The rows of a windowed source: a run of the whole rows, text for text.
    void expectRunOf(const ui::DataSource& whole, const ui::DataSource& windowed) {
        ASSERT_GT(windowed.rowCount(), 0);
        const int start = whole.rowOf(windowed.bookmarkAt(0));
        ASSERT_GE(start, 0);
        ASSERT_LE(start + windowed.rowCount(), whole.rowCount());
        for (int r = 0; r < windowed.rowCount(); ++r) {
            ASSERT_EQ(windowed.bookmarkAt(r), whole.bookmarkAt(start + r)) << r;
            ASSERT_EQ(rowText(windowed, r), rowText(whole, start + r)) << r;
        }
        EXPECT_EQ(windowed.canReadBefore(), start > 0);
        EXPECT_EQ(windowed.canReadAfter(), start + windowed.rowCount() < whole.rowCount());
    }
    dbf::Table::Bookmark rejectedRecord() {  // a record the filter turns away: NUM 5
        return 6;
    }

    test::TempDrive drive;
    dbf::Table table;
};

TEST_F(WindowedGridTest, HoldsARunOfTheWholeRowsAndReadsOnToEveryRow) {
    const std::pair<const char*, std::function<void(dbf::Table&)>> places[] = {
        {"first", [](dbf::Table& t) { t.first(); }},
        {"near the first", [](dbf::Table& t) { t.first(); t.moveBy(5); }},
        {"in the middle", [](dbf::Table& t) { t.findNearest(120.0); }},
        {"near the last", [](dbf::Table& t) { t.last(); t.moveBy(-5); }},
        {"last (at the end)", [](dbf::Table& t) { t.last(); }},
        {"past the last key", [](dbf::Table& t) { t.findNearest(9999.0); }},
        {"on a record the filter turns away", [](dbf::Table& t) { t.gotoBookmark(6); }},
    };
    for (const bool filtered : {false, true}) {
        table.setFiltered(filtered);
        for (const auto& [name, place] : places) {
            SCOPED_TRACE(std::string(name) + (filtered ? ", filtered" : ""));
            ui::DataSource whole(table, columns());
            place(table);
            whole.refresh();
            const Cursor wholeCursor = cursor();

            ui::DataSource windowed(table, columns());
            windowed.setWindowed(true);
            place(table);
            windowed.refresh();
            EXPECT_EQ(cursor(), wholeCursor) << "the cursor left as a whole read leaves it";
            EXPECT_LE(windowed.rowCount(), 2 * ui::DataSource::kWindowRows + 1);
            ASSERT_NO_FATAL_FAILURE(expectRunOf(whole, windowed));
            EXPECT_EQ(windowed.currentRow() < 0, whole.currentRow() < 0);
            if (whole.currentRow() >= 0) EXPECT_EQ(windowed.bookmarkAt(windowed.currentRow()), table.bookmark());

            while (windowed.readBefore() > 0 || windowed.readAfter() > 0) {
                ASSERT_NO_FATAL_FAILURE(expectRunOf(whole, windowed));
                EXPECT_EQ(cursor(), wholeCursor) << "reading on leaves the cursor";
            }
            EXPECT_EQ(bookmarks(windowed), bookmarks(whole));
        }
    }

    // Nothing in view.
    table.setOnFilterRecord([](dbf::Table&) { return false; });
    table.setFiltered(true);
    ui::DataSource windowed(table, columns());
    windowed.setWindowed(true);
    windowed.refresh();
    EXPECT_EQ(windowed.rowCount(), 0);
    EXPECT_FALSE(windowed.canReadBefore());
    EXPECT_FALSE(windowed.canReadAfter());
}

// The navigator over a windowed source moves exactly as over a whole one, across the ends of the rows
// held and to the table's first and last rows.
TEST_F(WindowedGridTest, NavigatorMovesAsOverTheWholeRows) {
    using B = ui::DBNavigator::Button;
    std::vector<B> steps(130, B::Prior);
    steps.insert(steps.end(), 260, B::Next);
    for (B b : {B::Last, B::Prior, B::Next, B::Next, B::First, B::Next, B::Prior, B::Prior}) steps.push_back(b);
    table.setFiltered(true);
    std::vector<std::vector<Cursor>> runs;
    for (const bool windowedRun : {false, true}) {
        ui::DataSource ds(table, columns());
        ds.setWindowed(windowedRun);
        ui::DBGrid grid;
        grid.setDataSource(&ds);
        table.findNearest(120.0);
        ds.refresh();
        std::vector<Cursor> run;
        for (B b : steps) {
            ui::DBNavigator::move(&grid, b);
            run.push_back(cursor());
            EXPECT_EQ(grid.currentIndex().row(), ds.currentRow());
            EXPECT_GE(ds.currentRow(), 0);
        }
        runs.push_back(run);
    }
    EXPECT_EQ(runs[1], runs[0]);
}

// Code moving the cursor: the grid follows to a record of the view outside the rows held, not to one
// the view does not hold; showRecord reads around a record of the view and refuses one it lacks.
TEST_F(WindowedGridTest, FollowsTheCursorAndShowsARecordOfTheView) {
    table.setFiltered(true);
    ui::DataSource ds(table, columns());
    ds.setWindowed(true);
    ui::DBGrid grid;
    grid.setDataSource(&ds);
    table.first();
    ds.refresh();
    ASSERT_FALSE(ds.canReadBefore());

    table.moveBy(3 * ui::DataSource::kWindowRows);
    const dbf::Table::Bookmark far = table.bookmark();
    ASSERT_LT(ds.rowOf(far), 0);
    grid.syncToTable();
    ASSERT_GE(ds.rowOf(far), 0);
    EXPECT_EQ(grid.currentIndex().row(), ds.rowOf(far));
    EXPECT_EQ(table.bookmark(), far);

    table.gotoBookmark(rejectedRecord());
    grid.syncToTable();
    EXPECT_EQ(ds.currentRow(), -1);
    EXPECT_EQ(table.bookmark(), rejectedRecord()) << "the cursor stays where code put it";

    table.first();
    ds.refresh();
    const int row = ds.showRecord(far);
    EXPECT_GE(row, 0);
    EXPECT_EQ(row, ds.rowOf(far));
    EXPECT_EQ(table.bookmark(), far);
    EXPECT_EQ(ds.showRecord(rejectedRecord()), -1);
    EXPECT_EQ(table.bookmark(), far);
}

// Rows read on must come from the table as it was read: another order, filter switch or opening, or
// the record at the edge gone, stops reading on until the next refresh.
TEST_F(WindowedGridTest, ReadsOnOnlyFromTheTableAsItWasRead) {
    ui::DataSource ds(table, columns());
    ds.setWindowed(true);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"another order", [&] { table.setIndexName(""); }},
        {"the filter switched", [&] { table.setFiltered(true); }},
        {"opened again", [&] { table.close(); table.open(); }},
        {"the edge records gone", [&] {
             for (const dbf::Table::Bookmark b : {ds.bookmarkAt(0), ds.bookmarkAt(ds.rowCount() - 1)}) {
                 table.gotoBookmark(b);
                 table.deleteRecord();
             }
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        table.setFiltered(false);
        table.setIndexName("DAY");
        table.findNearest(120.0);
        ds.refresh();
        ASSERT_TRUE(ds.canReadBefore());
        ASSERT_TRUE(ds.canReadAfter());
        change();
        EXPECT_FALSE(ds.canReadBefore());
        EXPECT_FALSE(ds.canReadAfter());
        EXPECT_EQ(ds.readAfter(), 0);
    }
}

// Scrolling the grid to the bottom or the top of the rows held reads more; the rows in view stay in
// view; scrolled on, the grid reaches every row of the view in order.
TEST_F(WindowedGridTest, ScrollingReadsMoreRowsKeepingThoseInView) {
    ui::DataSource whole(table, columns());
    whole.refresh();
    ui::DataSource ds(table, columns());
    ds.setWindowed(true);
    ui::DBGrid grid;
    grid.setDataSource(&ds);
    grid.resize(400, 200);
    grid.show();
    table.findNearest(120.0);
    ds.refresh();
    QScrollBar* bar = grid.verticalScrollBar();

    const int held = ds.rowCount();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(ds.rowCount(), held);
    ASSERT_NO_FATAL_FAILURE(expectRunOf(whole, ds));

    for (int i = 0; i < 20 && ds.canReadBefore(); ++i) {
        bar->setValue(bar->minimum());
        const dbf::Table::Bookmark top = ds.bookmarkAt(grid.rowAt(0));
        const int before = ds.rowCount();
        QCoreApplication::processEvents();
        ASSERT_GT(ds.rowCount(), before);
        EXPECT_EQ(ds.bookmarkAt(grid.rowAt(0)), top) << "the row at the top stays at the top";
    }
    for (int i = 0; i < 20 && ds.canReadAfter(); ++i) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(bookmarks(ds), bookmarks(whole));
}

}  // namespace

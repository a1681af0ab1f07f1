// The typed records made from the table declarations, and the scoped record edit.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>

#include "DataFixture.h"
#include "data/RecordEdit.h"
#include "data/Records.h"

namespace {

using datatest::DataFixture;

class Records : public DataFixture {
protected:
    // A cursor of its own on the table of the record struct R, in the fixture's data folder.
    template <class R>
    std::unique_ptr<dbf::Table> open() {
        auto t = std::make_unique<dbf::Table>();
        t->setDatabaseName(folder);
        t->setTableName(R::kTable);
        t->open();
        return t;
    }
};

template <class F>
void forEachRecordType(F&& f) {
    std::apply([&](auto... r) { (f(r), ...); }, data::AllRecords{});
}

// The most a field of this layout holds: every character of a text (the last an accented letter, one
// character of two bytes), the widest negative number with every decimal, the largest whole number,
// a leap day, true.
struct Extremes {
    const dbf::FieldDef& def;
    void operator()(std::string& v) const { v = std::string(std::size_t(def.width - 1), 'W') + "\xc3\xa9"; }
    void operator()(core::Amount& v) const {
        const int digits = def.width - def.decimals - 2;  // sign and point
        std::int64_t raw = 0;
        for (int i = 0; i < digits; ++i) raw = raw * 10 + 9;
        v = -core::Amount::fromRaw(raw * core::Amount::kScale + 1234);
    }
    void operator()(int& v) const { v = -static_cast<int>(std::pow(10, def.width - 1) - 1); }
    void operator()(std::int64_t& v) const { v = static_cast<std::int64_t>(std::pow(10, def.width)) - 1; }
    void operator()(core::Date& v) const { v = core::Date::fromYmd(2024, 2, 29); }
    void operator()(bool& v) const { v = true; }
};

// Every member as "NAME=value", for a readable difference.
template <class R>
std::vector<std::string> shown(const R& r) {
    std::vector<std::string> out;
    R::forEachField(r, [&](const char* name, const auto& member) {
        using M = std::decay_t<decltype(member)>;
        std::string v;
        if constexpr (std::is_same_v<M, std::string>) v = member;
        else if constexpr (std::is_same_v<M, core::Amount>) v = member.toString();
        else if constexpr (std::is_same_v<M, core::Date>) v = member.isEmpty() ? "empty" : member.toString();
        else v = std::to_string(member);
        out.push_back(std::string(name) + "=" + v);
    });
    return out;
}

TEST_F(Records, EachStructHasTheFieldsOfItsTableInTheirOrder) {
    std::size_t structs = 0;
    forEachRecordType([&](auto r) {
        ++structs;
        std::vector<std::string> names;
        decltype(r)::forEachField(r, [&](const char* name, auto&) { names.push_back(name); });
        std::vector<std::string> declared;
        for (const dbf::FieldDef& f : data::tableDef(r.kTable).fields) declared.push_back(f.name);
        EXPECT_EQ(names, declared) << r.kTable;
    });
    EXPECT_EQ(structs, data::allSchemas().size());
}

TEST_F(Records, EveryFieldOfEveryTableKeepsItsWidestValueThroughTheFile) {
    forEachRecordType([&](auto r) {
        using R = decltype(r);
        const auto& fields = data::tableDef(R::kTable).fields;
        std::size_t i = 0;
        R::forEachField(r, [&](const char*, auto& member) { Extremes{fields[i++]}(member); });
        {
            auto t = open<R>();
            ASSERT_NO_THROW(data::appendRecord(*t, r)) << R::kTable;
        }
        auto t = open<R>();
        t->first();
        ASSERT_FALSE(t->eof()) << R::kTable;
        const R back = R::read(*t);
        EXPECT_EQ(shown(back), shown(r)) << R::kTable;
        EXPECT_TRUE(back == r) << R::kTable;
        // The value as the engine reads the field by name: typed access and field access agree.
        R::forEachField(back, [&](const char* name, const auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::string>) {
                EXPECT_EQ(t->field(name).asString(), member) << name;
            } else if constexpr (std::is_same_v<M, core::Amount>) {
                EXPECT_EQ(t->field(name).asAmount(), member) << name;
            }
        });
    });
}

TEST_F(Records, NoDateStaysApartFromTheNullDateAndBlankFieldsReadEmpty) {
    data::DealInfoRecord deal;
    deal.SERIAL_NUM = "  123456";
    deal.DATE_OPEN = core::Date::nullDate();  // not opened, as the program records it
    // DATE_CLOSE left empty: a blank field in the file
    auto t = open<data::DealInfoRecord>();
    data::appendRecord(*t, deal);
    t->first();
    EXPECT_TRUE(t->field("DATE_CLOSE").isNull());
    EXPECT_FALSE(t->field("DATE_OPEN").isNull());
    const auto back = data::DealInfoRecord::read(*t);
    EXPECT_TRUE(back.DATE_OPEN.isNull());
    EXPECT_TRUE(back.DATE_CLOSE.isEmpty());
    EXPECT_EQ(back.SERIAL_NUM, "  123456") << "leading blanks are part of a serial number";

    // A record whose fields another program left blank.
    t->append();
    t->field("SERIAL_NUM").setString("BLANKS");
    t->post();
    ASSERT_TRUE(t->locate("SERIAL_NUM", "BLANKS"));
    const auto blank = data::DealInfoRecord::read(*t);
    EXPECT_TRUE(blank.DATE_SITE.isEmpty());
    EXPECT_EQ(blank.UNSOLD_TIC, 0);
    EXPECT_TRUE(blank.GAME_COST.isZero());
    EXPECT_EQ(data::DEALINFO::GAME_TYPE.get(*t), 0);
}

// A record written back over itself, or one field of it set, leaves every field it does not change as
// its bytes were: blanks another program left in numbers and logicals, a number written with other
// decimals. A field the change does set is written.
TEST_F(Records, WritingBackLeavesTheFieldsItDoesNotChangeAsTheyWere) {
    auto t = open<data::DealInfoRecord>();
    t->append();
    t->field("SERIAL_NUM").setString("     777");
    t->field("GAME_COST").setString("23.125");
    t->post();
    t->first();
    // A field as the file holds it: blank, or its text.
    const auto bytesOf = [&t](const char* name) {
        return t->field(name).isNull() ? std::string("blank") : t->field(name).asString();
    };
    const std::vector<std::string> fields{"UNSOLD_TIC", "GAME_TYPE", "TAX_PRIZES", "DATE_CLOSE", "GAME_COST"};
    std::vector<std::string> before;
    for (const std::string& f : fields) before.push_back(bytesOf(f.c_str()));

    data::DealInfoRecord r = data::DealInfoRecord::read(*t);
    data::postRecord(*t, r);
    {
        data::RecordEdit edit(*t, data::RecordEdit::Edit);
        data::DEALINFO::GAME_TYPE.set(*t, 0);  // reads 0 already
        edit.post();
    }
    t->first();
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(bytesOf(fields[i].c_str()), before[i]) << fields[i];
    EXPECT_TRUE(t->field("UNSOLD_TIC").isNull());

    r.UNSOLD_TIC = 0;
    r.TAX_PRIZES = core::Amount::fromRaw(5);
    data::postRecord(*t, r);
    {
        data::RecordEdit edit(*t, data::RecordEdit::Edit);
        data::DEALINFO::GAME_TYPE.set(*t, 10);
        edit.post();
    }
    t->first();
    EXPECT_TRUE(t->field("UNSOLD_TIC").isNull()) << "0 over a blank count changes nothing";
    EXPECT_EQ(data::DealInfoRecord::read(*t).TAX_PRIZES, core::Amount::fromRaw(5));
    EXPECT_EQ(data::DEALINFO::GAME_TYPE.get(*t), 10);
}

// An editor's record: each field the person left as the texts first showed it keeps the value read.
TEST(KeepUnedited, FieldsLeftAsShownKeepTheValueRead) {
    data::DealInfoRecord read, shown, typed;
    read.GAME_COST = core::Amount::fromRaw(231250);  // 23.1250, shown "23.13"
    shown.GAME_COST = typed.GAME_COST = core::Amount::fromRaw(231300);
    read.INITIAL = " jk";  // shown trimmed
    shown.INITIAL = typed.INITIAL = "jk";
    read.TAX_PRIZES = shown.TAX_PRIZES = core::Amount::fromRaw(10000);
    typed.TAX_PRIZES = core::Amount::fromRaw(20000);  // changed
    read.BOX = "A";
    shown.BOX = "A";
    typed.BOX = "B";  // changed
    const data::DealInfoRecord out = data::keepUnedited(read, shown, typed);
    EXPECT_EQ(out.GAME_COST, read.GAME_COST);
    EXPECT_EQ(out.INITIAL, " jk");
    EXPECT_EQ(out.TAX_PRIZES, typed.TAX_PRIZES);
    EXPECT_EQ(out.BOX, "B");
}

TEST_F(Records, NumberTooWideForItsFieldIsRefusedAndNothingIsAdded) {
    data::GameInfoRecord game;
    game.MANF_FORM = "AB-1";
    game.PLAYS_DEAL = 99999999999;  // 11 digits in a field of 10
    auto t = open<data::GameInfoRecord>();
    try {
        data::appendRecord(*t, game);
        ADD_FAILURE() << "stored a number wider than its field";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), dbf::ErrorKind::ValueDoesNotFit);
    }
    EXPECT_EQ(t->state(), dbf::State::Browse);
    EXPECT_EQ(t->recordCount(), 0);
}

TEST_F(Records, AnEditLeftWithoutPostingIsCancelled) {
    auto t = open<data::DistInfoRecord>();
    data::DistInfoRecord dist;
    dist.DIST_LIC = "0200";
    dist.NAME = "NORTH GAMES";
    data::appendRecord(*t, dist);

    struct Interrupted {};
    // An error between the change and the post: the change is dropped, the file keeps the record.
    for (const auto mode : {data::RecordEdit::Edit, data::RecordEdit::Append}) {
        try {
            t->first();
            data::RecordEdit edit(*t, mode);
            data::DISTINFO::NAME.set(*t, "HALF DONE");
            throw Interrupted{};
        } catch (const Interrupted&) {
        }
        EXPECT_EQ(t->state(), dbf::State::Browse);
        EXPECT_EQ(t->recordCount(), 1);
        t->next();  // a move would post a pending change
        t->first();
        EXPECT_EQ(data::DISTINFO::NAME.get(*t), "NORTH GAMES");
    }

    // Posted, the change stays when the guard goes.
    {
        data::RecordEdit edit(*t, data::RecordEdit::Edit);
        data::DISTINFO::NAME.set(*t, "SOUTH GAMES");
        edit.post();
    }
    t->close();
    t->open();
    t->first();
    EXPECT_EQ(data::DistInfoRecord::read(*t).NAME, "SOUTH GAMES");
}

// A record struct and a field key find their fields once per opening of a table: a table opened again
// on a file of another layout (the fields in another order, one missing, as in a file of an older
// layout) is read by that layout, and so are two tables of different layouts read in turn.
TEST_F(Records, FieldsAreFoundAgainForEveryOpeningOfATable) {
    dbf::TableDef reordered = data::tableDef("DEALINFO");
    std::reverse(reordered.fields.begin(), reordered.fields.end());
    reordered.fields.erase(std::find_if(reordered.fields.begin(), reordered.fields.end(),
                                        [](const dbf::FieldDef& f) { return f.name == "BOX"; }));
    reordered.tags.clear();
    dbf::createTable(folder + "/OLDDEALS.dbf", reordered);

    data::DealInfoRecord deal;
    deal.SERIAL_NUM = "     111";
    deal.SITE = "001";
    deal.BOX = "B7";
    deal.GAME_COST = core::Amount::fromDollars(55);
    auto current = open<data::DealInfoRecord>();
    data::appendRecord(*current, deal);
    current->first();

    dbf::Table old;
    old.setDatabaseName(folder);
    old.setTableName("OLDDEALS");
    old.open();
    old.append();
    old.field("SERIAL_NUM").setString("     222");
    old.field("SITE").setString("002");
    old.field("GAME_COST").setAmount(core::Amount::fromDollars(77));
    old.post();
    old.first();

    // Read in turn, by struct and by key: each table by its own layout.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(data::DealInfoRecord::read(*current) == deal);
        EXPECT_EQ(data::DEALINFO::SITE.get(*current), "001");
        EXPECT_TRUE(data::DEALINFO::BOX.in(*current));
        EXPECT_EQ(data::DEALINFO::SITE.get(old), "002");
        EXPECT_EQ(data::DEALINFO::GAME_COST.get(old), core::Amount::fromDollars(77));
        EXPECT_FALSE(data::DEALINFO::BOX.in(old));
        try {
            (void)data::DealInfoRecord::read(old);
            ADD_FAILURE() << "read a field the file lacks";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), dbf::ErrorKind::UnknownField);
        }
    }

    // The same table object opened again on the other file, and back.
    old.close();
    current->close();
    current->setTableName("OLDDEALS");
    current->open();
    current->first();
    EXPECT_EQ(data::DEALINFO::SERIAL_NUM.get(*current), "     222");
    EXPECT_FALSE(data::DEALINFO::BOX.in(*current));
    EXPECT_THROW((void)data::DealInfoRecord::read(*current), dbf::Error);
    current->close();
    EXPECT_FALSE(data::DEALINFO::BOX.in(*current)) << "a closed table has no field";
    current->setTableName(data::DealInfoRecord::kTable);
    current->open();
    current->first();
    EXPECT_TRUE(data::DEALINFO::BOX.in(*current));
    EXPECT_TRUE(data::DealInfoRecord::read(*current) == deal);
    EXPECT_EQ(data::DEALINFO::SITE.get(*current), "001");
}

}  // namespace

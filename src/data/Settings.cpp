#include "data/Settings.h"

#include <variant>

namespace data {

namespace {

using S = SettingsRecord;

// Every field of the record with its member, so reading and writing cannot miss one.
struct FieldRef {
    const char* name;
    std::variant<std::string S::*, core::Date S::*, bool S::*, int S::*, std::int64_t S::*, core::Amount S::*> member;
};

const FieldRef kFields[] = {
    {"CHAR_LIC", &S::CHAR_LIC},   {"HEADING", &S::HEADING},       {"LAST_IN", &S::LAST_IN},
    {"BACK_DIR", &S::BACK_DIR},   {"BACK_DATE", &S::BACK_DATE},   {"QUICK_DIR", &S::QUICK_DIR},
    {"FLAG_1", &S::FLAG_1},       {"FLAG_2", &S::FLAG_2},         {"FLAG_3", &S::FLAG_3},
    {"FLAG_4", &S::FLAG_4},       {"PRT_UPDN", &S::PRT_UPDN},     {"PRT_LTRT", &S::PRT_LTRT},
    {"NUMBER", &S::NUMBER},       {"FINCAL", &S::FINCAL},         {"FINOUT", &S::FINOUT},
    {"CLSDEPOSIT", &S::CLSDEPOSIT}, {"CLSOUT", &S::CLSOUT},       {"CLSFINDBY", &S::CLSFINDBY},
    {"CLSCAL", &S::CLSCAL},       {"CLSGAMES", &S::CLSGAMES},     {"PARTMODE", &S::PARTMODE},
    {"PARTDEP", &S::PARTDEP},     {"PARTOUT", &S::PARTOUT},       {"PARTDATE", &S::PARTDATE},
    {"PREPBY", &S::PREPBY},       {"PREPFIRM", &S::PREPFIRM},     {"PREPTITLE", &S::PREPTITLE},
    {"PREPPHONE", &S::PREPPHONE}, {"RONDATE", &S::RONDATE},       {"RONBANKS", &S::RONBANKS},
    {"INVOICEDIR", &S::INVOICEDIR}, {"OTHERDIR", &S::OTHERDIR},   {"TRUEFALSE", &S::TRUEFALSE},
};

template <class... Ts>
struct Overload : Ts... {
    using Ts::operator()...;
};

void readInto(dbf::Table& t, S& r) {
    for (const FieldRef& f : kFields) {
        dbf::Field field = t.field(f.name);
        std::visit(Overload{[&](std::string S::*m) { r.*m = field.asString(); },
                            [&](core::Date S::*m) { r.*m = field.asDate(); },
                            [&](bool S::*m) { r.*m = field.asBoolean(); },
                            [&](int S::*m) { r.*m = static_cast<int>(field.asInteger()); },
                            [&](std::int64_t S::*m) { r.*m = field.asInteger(); },
                            [&](core::Amount S::*m) { r.*m = field.asAmount(); }},
                   f.member);
    }
}

// Writes every field; empty dates stay empty in the file.
void writeFrom(dbf::Table& t, const S& r) {
    for (const FieldRef& f : kFields) {
        dbf::Field field = t.field(f.name);
        std::visit(Overload{[&](std::string S::*m) { field.setString(r.*m); },
                            [&](core::Date S::*m) {
                                if ((r.*m).isEmpty()) field.clear();
                                else field.setDate(r.*m);
                            },
                            [&](bool S::*m) { field.setBoolean(r.*m); },
                            [&](int S::*m) { field.setInteger(r.*m); },
                            [&](std::int64_t S::*m) { field.setInteger(r.*m); },
                            [&](core::Amount S::*m) { field.setAmount(r.*m); }},
                   f.member);
    }
}

}  // namespace

SettingsRecord firstSettings(const std::string& licence, const std::string& backPath, core::Date today) {
    SettingsRecord r;
    r.CHAR_LIC = licence;
    r.HEADING = kDefaultHeading;
    r.LAST_IN = today;
    r.BACK_DATE = today;
    r.BACK_DIR = backPath;
    r.QUICK_DIR = backPath;
    r.INVOICEDIR = backPath;
    r.OTHERDIR = backPath;
    r.CLSDEPOSIT = 1;
    r.CLSFINDBY = 1;
    r.PARTDEP = true;
    return r;
}

SettingsRecord readSettings(dbf::Table& flagNote) {
    flagNote.open();
    SettingsRecord r;
    flagNote.first();
    if (!flagNote.isEmpty()) readInto(flagNote, r);
    return r;
}

void createSettingsRecord(dbf::Table& flagNote, const SettingsRecord& record) {
    flagNote.open();
    flagNote.emptyTable();
    flagNote.append();
    writeFrom(flagNote, record);
    flagNote.post();
}

void writeSettings(dbf::Table& flagNote, const SettingsRecord& record) {
    flagNote.open();
    flagNote.first();
    if (flagNote.isEmpty())
        throw dbf::Error(dbf::ErrorKind::NoRecord, flagNote.filePath(), "The settings table holds no record.");
    flagNote.edit();
    writeFrom(flagNote, record);
    flagNote.post();
}

}  // namespace data

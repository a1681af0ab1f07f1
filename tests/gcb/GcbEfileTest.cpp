// The GCB e-file and the e-file window: the window's checks in their order with their messages and
// labels, the month's folder and file names, the records field by field (amounts, purpose codes, the
// Board's approval date, notes without commas, the no-expenditures record), a month written through
// the window byte for byte against a reference and read back by an independent CSV reader, the
// amended name, and a failed write that keeps the file of the month.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <QLocale>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/Records.h"
#include "gcb/GcbEfile.h"
#include "gcb/WriteExportFrm.h"
#include "platform/shell/Files.h"
#include "session/MainWindow.h"
#include "support/Command.h"
#include "gcb/EfileFixture.h"
#include "support/TestPaths.h"

using core::Amount;
using core::Date;
using gcb::EfileFacts;

namespace {

Amount usd(const char* text) { return *Amount::fromTyped(text); }

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// The checks.

EfileFacts passing() {
    EfileFacts f;
    f.folderExists = true;
    f.itemCodes = {"a(20)", "a( 8)t"};
    f.g1Found = true;
    f.g1Saved = Date::fromYmd(2015, 8, 5);
    f.g1Sites = 2;
    f.activeSites = 2;
    f.lg100fRow = true;
    return f;
}

TEST(EfileChecks, TheGcbChecksInTheirOrderWithTheirLabels) {
    struct Case {
        const char* name;
        std::function<void(EfileFacts&)> change;
        const char* message;  // "" none
        const char* label;    // "" the labels stay
        bool answer = true;   // to the replace question
    };
    const Case cases[] = {
        {"folder missing", [](EfileFacts& f) { f.folderExists = false; f.itemCodes = {""}; },
         "YOU MUST FIRST DISPLAY AND SAVE\n\rYOUR CURRENT FORM-G1 AND LG100F", "Not Written"},
        {"an item with a blank code", [](EfileFacts& f) { f.itemCodes.push_back("  "); f.g1Found = false; },
         "THERE IS AT LEAST ONE MISSING OR\n\rFAULTY PURPOSE CODE.", "None Written"},
        {"a code not of the a( ) kind", [](EfileFacts& f) { f.itemCodes.push_back("b(1)"); },
         "FAULTY PURPOSE CODE.", "None Written"},
        {"no Form G1", [](EfileFacts& f) { f.g1Found = false; }, "NO FORM-G1 RECORD FOUND!\n\r\rPLEASE GO TO",
         "Not Written"},
        {"a Form G1 of the old layout", [](EfileFacts& f) { f.g1Saved = Date::fromYmd(2015, 7, 19); },
         "NO FORM-G1 RECORD FOUND!", "Not Written"},
        {"site count differs", [](EfileFacts& f) { f.activeSites = 3; },
         "THE CURRENT NUMBER OF ACTIVE SITES IS DIFFERENT", ""},
        {"plain file there, No", [](EfileFacts& f) { f.plainExists = true; }, "", "None Written", false},
        {"amended file there, No", [](EfileFacts& f) { f.amendedExists = f.amended = true; }, "", "None Written",
         false},
        {"no LG100F row", [](EfileFacts& f) { f.lg100fRow = false; },
         "THE FORM-G1 HAS BEEN SAVED\n\rBUT LG100F HAS NOT YET BEEN SAVED.", "Not Written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EfileFacts f = passing();
        c.change(f);
        int asked = 0;
        const auto r = gcb::checkGcbEfile(f, [&](const std::string&) { return ++asked, c.answer; });
        ASSERT_TRUE(r);
        if (*c.message) {
            EXPECT_NE(r->message.find(c.message), std::string::npos) << r->message;
        } else {
            EXPECT_TRUE(r->message.empty());
        }
        EXPECT_EQ(r->label, c.label);
    }
}

TEST(EfileChecks, PassingAndTheQuestionsAskedOnlyForTheNameWritten) {
    EXPECT_FALSE(gcb::checkGcbEfile(passing(), [](const std::string&) { return false; }));
    // Amended box with only the plain file: no question, the amended file goes beside it.
    EfileFacts f = passing();
    f.plainExists = f.amended = true;
    int asked = 0;
    EXPECT_FALSE(gcb::checkGcbEfile(f, [&](const std::string&) { return ++asked, false; }));
    EXPECT_EQ(asked, 0);
    // The plain file with only the amended one there: no question either, the amended file stays.
    f = passing();
    f.amendedExists = true;
    EXPECT_FALSE(gcb::checkGcbEfile(f, [&](const std::string&) { return ++asked, false; }));
    EXPECT_EQ(asked, 0);
    f = passing();
    f.plainExists = true;
    std::string question;
    EXPECT_FALSE(gcb::checkGcbEfile(f, [&](const std::string& q) { return question = q, true; }));
    EXPECT_EQ(question, "THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW (e-Filing) FILE?");
    // The amended file there and the amended box checked: its own question, and Yes writes it again.
    f = passing();
    f.amendedExists = f.amended = true;
    question.clear();
    EXPECT_FALSE(gcb::checkGcbEfile(f, [&](const std::string& q) { return question = q, true; }));
    EXPECT_EQ(question,
              "THE GCB (amended e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW (e-Filing) FILE?");
}

// A Form G1 saved on the very day of the current layout counts, and a purpose code stored in capitals
// is of the a( ) kind like the editor's lower-case ones.
TEST(EfileChecks, AFormG1SavedOnTheLayoutDayAndCodesInCapitalsPass) {
    const auto none = [](const std::string&) { return false; };
    EfileFacts f = passing();
    f.g1Saved = Date::fromYmd(2015, 7, 20);
    f.itemCodes = {"A(20)", "A( 8)T", "a(10)r"};
    EXPECT_FALSE(gcb::checkGcbEfile(f, none));
    EXPECT_FALSE(gcb::checkRevenueEfile(f, none));
}

TEST(EfileChecks, TheRevenueChecksLetABlankPurposeCodePassAndReplaceAnAmendedFileUnasked) {
    const auto none = [](const std::string&) { return false; };
    EfileFacts f = passing();
    f.itemCodes = {""};
    f.lg100fRow = false;
    EXPECT_FALSE(gcb::checkRevenueEfile(f, none));
    f.amended = f.amendedExists = true;
    EXPECT_FALSE(gcb::checkRevenueEfile(f, none));
    struct Case {
        std::function<void(EfileFacts&)> change;
        const char* message;
        const char* label;
    };
    for (const Case& c : {Case{[](EfileFacts& x) { x.folderExists = false; }, "YOUR CURRENT FORM-G1 BEFORE\n\rYOU CAN WRITE e-FILES.", "Not Written"},
                          Case{[](EfileFacts& x) { x.g1Found = false; }, "NO FORM-G1 RECORD FOUND FOR THIS MONTH!", ""},
                          Case{[](EfileFacts& x) { x.g1Saved = Date::fromYmd(2015, 7, 19); },  // the old layout
                               "NO FORM-G1 RECORD FOUND FOR THIS MONTH!", ""},
                          Case{[](EfileFacts& x) { x.g1Sites = 1; }, "The CURRENT NUMBER OF ACTIVE SITES", ""},
                          Case{[](EfileFacts& x) { x.plainExists = true; }, "", "None Written"}}) {
        EfileFacts x = passing();
        c.change(x);
        const auto r = gcb::checkRevenueEfile(x, none);
        ASSERT_TRUE(r) << c.message;
        if (*c.message) {
            EXPECT_NE(r->message.find(c.message), std::string::npos) << r->message;
        }
        EXPECT_EQ(r->label, c.label);
    }
}

TEST(EfileMonth, DecemberEndsOnThe31stAndTheNextMonthIsJanuaryOfTheNextYear) {
    const gcb::EfileMonth d = gcb::efileMonth(12, 2015);
    EXPECT_EQ(d.end, Date::fromYmd(2015, 12, 31));
    EXPECT_EQ(d.nextFirst, Date::fromYmd(2016, 1, 1));
    EXPECT_EQ(d.prevEnd, Date::fromYmd(2015, 11, 30));
    const gcb::EfileMonth m = gcb::efileMonth(7, 2015);
    EXPECT_EQ(gcb::gcbEfileName("12345", m, false), "12345-07-2015.csv");
    EXPECT_EQ(gcb::gcbEfileName("12345", m, true), "12345-07-2015-Amended.csv");
    EXPECT_EQ(gcb::efileMonthFolder("/g/", "12345", m), "/g/For-12345-07-2015/");
}

// The month is two digits wherever it is written: the folder, the file's name and every record.
TEST(EfileMonth, TheMonthIsAlwaysTwoDigits) {
    const std::pair<int, const char*> cases[] = {{1, "01"}, {9, "09"}, {10, "10"}, {11, "11"}, {12, "12"}};
    for (const auto& [month, mm] : cases) {
        const gcb::EfileMonth m = gcb::efileMonth(month, 2015);
        const std::string tag = std::string("12345-") + mm + "-2015";
        EXPECT_EQ(gcb::gcbEfileName("12345", m, false), tag + ".csv");
        EXPECT_EQ(gcb::efileMonthFolder("/g/", "12345", m), "/g/For-" + tag + "/");
        const gcb::GcbEfileWriter w("12345", m);
        EXPECT_EQ(w.noExpendituresRecord().substr(0, 16), std::string("C,12345,") + mm + ",2015,");
        EXPECT_EQ(w.aRecord(gcb::GcbSite{"001", {}}).substr(0, 20), std::string("A,12345,001,") + mm + ",2015,");
    }
}

// ---------------------------------------------------------------------------------------------
// The records.

// The fields of a line split at its commas, as the Board's reader splits them.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

TEST(GcbRecords, PurposeCodesInShortForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"a( 7)", "7"}, {"a(7)", "7"}, {"a( 8)t", "8T"}, {"a(10)r", "10R"}, {"a(10)", "10"},
        {"a( 1)", "1"}, {" A(26) ", "26"}, {"a( 9", ""}, {"", ""},
        // A code the editor never stores but another copy of the data may hold: the number it names.
        {"a(026)", "26"},
        // Brackets with no number in them, as a copy of the data may hold: no code, and the file is still written.
        {"a()", ""}, {"a(  )t", ""}, {"a(x)", ""}, {"a(8t)", ""}, {"a(1 2)", ""},
        // More than three figures is no code the Board numbers, however long.
        {"a(1234)", ""}, {"a(99999999999)t", ""},
        // Brackets the wrong way round: nothing lies between them, so no code either.
        {"a)( 8", ""}, {"a)(20", ""}};
    const gcb::GcbEfileWriter w("12345", gcb::efileMonth(7, 2015));
    data::Report_CRecord item;
    item.STATE_DATE = Date::fromYmd(2015, 7, 1);
    for (const auto& [code, shortForm] : cases) {
        EXPECT_EQ(gcb::shortPurposeCode(code), shortForm) << code;
        // The code field of the item's C record, the record still twelve fields long.
        item.STATE_CODE = code;
        const std::vector<std::string> c = fieldsOf(w.cRecord(item));
        ASSERT_EQ(c.size(), 12u) << code;
        EXPECT_EQ(c[10], shortForm) << code;
    }
}

TEST(GcbRecords, AmountsToCentsHalfAwayFromZeroWithAPointWhateverTheLocale) {
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string kept = before ? before : "C";
    // A decimal comma for the C library where such a locale is installed, and for Qt always.
    std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const QLocale qtBefore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::pair<const char*, const char*> cases[] = {
        {"2.345", "2.35"}, {"-2.345", "-2.35"}, {"-0.004", "0.00"}, {"0", "0.00"}, {"1234567.5", "1234567.50"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(gcb::efileAmount(usd(amount)), text) << amount;
    const gcb::GcbEfileWriter w("12345", gcb::efileMonth(7, 2015));
    EXPECT_EQ(w.noExpendituresRecord(),
              "C,12345,07,2015,07/31/2015,07/31/2015,0,No Expenditures This Month ,,,,0.00");
    std::setlocale(LC_ALL, kept.c_str());
    QLocale::setDefault(qtBefore);
}

TEST(GcbRecords, TheARecordNegatesLine23AndTheFRecordRecomputesItsTotals) {
    const gcb::GcbEfileWriter w("12345", gcb::efileMonth(7, 2015));
    gcb::GcbSite s{"004", {}};
    s.r.mM = usd("25");
    s.r.mD = usd("99");  // not written
    const std::string a = w.aRecord(s);
    EXPECT_EQ(std::count(a.begin(), a.end(), ','), 38);
    EXPECT_NE(a.find(",-25.00,"), std::string::npos);
    EXPECT_EQ(a.find("99"), std::string::npos);

    data::FandWorkRecord row;
    row.F01 = usd("100"), row.F02 = usd("20"), row.F04 = usd("5");
    row.FNOTE1 = "  ";
    row.FNOTE2 = "";
    const std::string f = w.fRecord(row);
    EXPECT_EQ(std::count(f.begin(), f.end(), ','), 32);
    EXPECT_EQ(f.substr(f.size() - 2), ", ");  // two empty notes: one blank
    EXPECT_NE(f.find(",115.00,"), std::string::npos);  // line 4
    // Line 12 is lines 5 to 11, each counted once.
    data::FandWorkRecord lines5to11;
    lines5to11.F15A = usd("1"), lines5to11.F07 = usd("2"), lines5to11.F08 = usd("4"), lines5to11.F09 = usd("8");
    lines5to11.F10 = usd("16"), lines5to11.F11 = usd("32"), lines5to11.F12 = usd("64");
    const std::vector<std::string> fields = fieldsOf(w.fRecord(lines5to11));
    ASSERT_EQ(fields.size(), 33u);
    EXPECT_EQ(fields[3 + 12], "127.00");
    // Line 19 is lines 13 to 18, each counted once, and line 20 what lines 4 and 12 leave after it.
    data::FandWorkRecord lines13to18;
    lines13to18.F01 = usd("1000");
    lines13to18.F15 = usd("1"), lines13to18.F16 = usd("2"), lines13to18.F17 = usd("4"), lines13to18.F18 = usd("8");
    lines13to18.F13 = usd("16"), lines13to18.F19 = usd("32");
    const std::vector<std::string> subtracted = fieldsOf(w.fRecord(lines13to18));
    ASSERT_EQ(subtracted.size(), 33u);
    EXPECT_EQ(subtracted[3 + 19], "63.00");
    EXPECT_EQ(subtracted[3 + 20], "937.00");
    row.FNOTE1 = "Fee, bank";
    row.FNOTE2 = " a,b,c ";
    const std::string noted = w.fRecord(row);
    EXPECT_EQ(noted.substr(noted.rfind(',') + 1), "Fee bank abc");
}

TEST(GcbRecords, TheBoardsApprovalDateGoesOnlyWithTheCodesThatNeedIt) {
    const gcb::GcbEfileWriter w("12345", gcb::efileMonth(7, 2015));
    data::Report_CRecord item;
    item.CHK_DATE = Date::fromYmd(2015, 7, 10);
    item.OK_DATE = Date::fromYmd(2015, 7, 8);
    item.STATE_DATE = Date::fromYmd(2015, 7, 1);
    item.CHK_NUM = 501;
    item.CHK_AMT = usd("100");
    item.PAY_TO = " CITY PARK ";
    item.COMMENT1 = "Benches";
    const std::pair<const char*, const char*> cases[] = {
        {"a(20)", ",07/01/2015,20,"}, {"a(25)", ",07/01/2015,25,"}, {"a(19)", ",Benches,,19,"}, {"a(20)r", ",,20R,"},
        // Written with a leading zero (restored from another copy of the data), still the gift to another
        // licensed organization, with its approval.
        {"a(020)", ",07/01/2015,20,"}};
    for (const auto& [code, part] : cases) {
        item.STATE_CODE = code;
        const std::string c = w.cRecord(item);
        EXPECT_NE(c.find(part), std::string::npos) << code << ": " << c;
        EXPECT_EQ(std::count(c.begin(), c.end(), ','), 11) << c;
    }
    EXPECT_EQ(w.cRecord(item).substr(0, 50), "C,12345,07,2015,07/08/2015,07/10/2015,501,CITY PAR");
}

// Texts a person may have typed into a payee, a comment, a note or a code: none of their commas,
// quotes or line breaks may reach the file, where each would move every later field of the record.
const char* const kUnsafeTexts[] = {"Tax for Feb, 2024", "\"Bingo\" night", "Line one\r\nline two", ",\"\n,",
                                    "tab\there\x1a"};

void expectOneCleanRecord(const std::string& line, std::size_t fields) {
    EXPECT_EQ(fieldsOf(line).size(), fields) << line;
    EXPECT_EQ(line.find_first_of("\"\r\n\t\x1a"), std::string::npos) << line;
}

TEST(GcbRecords, NoTextFieldCarriesASeparatorAQuoteOrALineBreak) {
    for (const char* text : kUnsafeTexts) {
        const gcb::GcbEfileWriter w(text, gcb::efileMonth(2, 2024));  // the licence is a text field too
        gcb::GcbSite site{text, {}};
        expectOneCleanRecord(w.aRecord(site), 39);
        data::FandWorkRecord row;
        row.FNOTE1 = text;
        row.FNOTE2 = text;
        expectOneCleanRecord(w.fRecord(row), 33);
        data::Report_CRecord item;
        item.CHK_DATE = Date::fromYmd(2024, 2, 15);
        item.STATE_CODE = "a( 8)t";
        item.CHK_AMT = usd("412");
        item.PAY_TO = text;
        item.COMMENT1 = text;
        const std::string c = w.cRecord(item);
        expectOneCleanRecord(c, 12);
        EXPECT_EQ(fieldsOf(c)[10], "8T") << c;
        EXPECT_EQ(fieldsOf(c)[11], "412.00") << c;
        expectOneCleanRecord(w.noExpendituresRecord(), 12);
        // The whole file, as the window writes it: one line per record and nothing more.
        const std::string bytes = gcb::efileBytes({w.aRecord(site), w.fRecord(row), c, c});
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4) << bytes;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 4) << bytes;
    }
}

TEST(GcbRecords, ACommentIsWrittenAsTheNotesAre) {
    const gcb::GcbEfileWriter w("12345", gcb::efileMonth(2, 2024));
    data::Report_CRecord item;
    item.STATE_CODE = "a( 8)t";
    item.PAY_TO = " MN \"REVENUE\", DEPT ";
    item.COMMENT1 = "Tax for Feb, 2024\r\n";
    const std::vector<std::string> c = fieldsOf(w.cRecord(item));
    EXPECT_EQ(c[7], "MN REVENUE DEPT");
    EXPECT_EQ(c[8], "Tax for Feb 2024");
    data::FandWorkRecord row;
    row.FNOTE1 = "Fee,\r\nbank";
    row.FNOTE2 = "\"see\" ,board";
    EXPECT_EQ(fieldsOf(w.fRecord(row)).back(), "Fee bank see board");
    const std::pair<const char*, const char*> cases[] = {
        {"a,b", "ab"}, {"\"a\"", "a"}, {"a\r\n\r\nb", "a b"}, {"a\tb", "a b"}, {"\x7f", " "}, {"a  b ", "a  b "},
        {"one\r\ntwo\tthree", "one two three"},  // each run of breaks is one blank, not only the first
        {"caf\xc3\xa9, ok", "caf\xc3\xa9 ok"}, {"No Expenditures This Month ", "No Expenditures This Month "}};
    for (const auto& [in, out] : cases) EXPECT_EQ(gcb::efileField(in), out) << in;
}

// ---------------------------------------------------------------------------------------------
// The window.

class WriteExport : public efiletest::EfileWindow {
protected:
    void SetUp() override {
        EfileWindow::SetUp();
        monthFolder = folder + "/GCB/For-12345-07-2015/";
        std::filesystem::create_directories(monthFolder);
        plain = monthFolder + "12345-07-2015.csv";
    }
    // The month of the reference file: sites 001 and 003 active, 002 not (its activity is left out).
    void referenceMonth() {
        addCheck(" K", "07/06/2015", "10.01", {{"SITE", "000"}});  // 5.005 a site, written 5.01
        addCheck(" B", "07/06/2015", "50", {{"SITE", "002"}});
        addCheck("1A", "07/07/2015", "1000");
        addCheck("1B", "07/07/2015", "700");
        addCheck("1C", "07/07/2015", "300");
        addCheck(" M", "07/09/2015", "25", {{"SITE", "003"}});
        addCheck("87", "07/31/2015", "150");
        saveG1("07/31/2015", "08/05/2015", 2);
        dm->FandWork.open();
        datatest::appendRecord(dm->FandWork,
                               {{"FORW", "F"}, {"MONTHEND", "07/31/2015"}, {"CHAR_LIC", "12345"}, {"F01", "1000"},
                                {"F02", "200"}, {"F04", "50"}, {"F15A", "10"}, {"F07", "20"}, {"F12", "5"},
                                {"F15", "100"}, {"F13", "25.5"}, {"F21", "1059.5"}, {"F24", "1059.5"},
                                {"F22", "125.5"}, {"F25", "300"}, {"F27", "1359.5"}, {"F28", "-300"},
                                {"FNOTE1", "Bank fee, reversed"}});
        dm->FandWork.close();
        addItem("07/20/2015", "502", "25.50", "a( 8)t", "MN REVENUE", "Gambling tax", "07/20/2015", "07/20/2015");
        addItem("07/10/2015", "501", "100", "a(20)", "CITY PARK", "Benches caf\xc3\xa9", "07/08/2015", "07/01/2015");
    }
    void saveG1(const char* month, const char* saved, int sites) {
        dm->Spreader.open();
        datatest::appendRecord(dm->Spreader, {{"MONTH", month}, {"RECDATE", saved}, {"SITES", std::to_string(sites)}});
        dm->Spreader.close();
    }
    void addItem(const char* date, const char* number, const char* amount, const char* code, const char* payTo,
                 const char* purpose, const char* approved, const char* board) {
        dm->Report_C.open();
        datatest::appendRecord(dm->Report_C, {{"CHAR_LIC", "12345"}, {"SITE", "000"}, {"CHK_DATE", date},
                                              {"CHK_NUM", number}, {"CHK_AMT", amount}, {"STATE_CODE", code},
                                              {"PAY_TO", payTo}, {"COMMENT1", purpose}, {"OK_DATE", approved},
                                              {"STATE_DATE", board}});
        dm->Report_C.close();
    }

    std::string monthFolder, plain;
};

TEST_F(WriteExport, OpenedInJanuaryProposesDecemberAndAYearOutOfRangeIsTold) {
    reg.WriteExportFrm->clock = [] { return Date::fromYmd(2016, 1, 10); };
    host.expectModal("TWriteExportFrm", [&](ui::Form&) {
        TWriteExportFrm& w = *reg.WriteExportFrm;
        EXPECT_EQ(w.MonthBox->currentText().toStdString(), "December");
        EXPECT_EQ(w.YearBox->text().toStdString(), "2015");
        EXPECT_EQ(w.mSiteCount, 2);
        EXPECT_TRUE(w.GCBFinLab->isHidden());
        EXPECT_FALSE(w.ToFolderLab->isHidden());
        for (const char* bad : {"15", "abcd", "1999", "2101"}) {
            w.YearBox->setText(bad);
            host.expectMessage("THE YEAR MUST BE A NUMBER FROM 2000 TO 2100.");
            w.BeginGCBBtnClick();
            EXPECT_TRUE(w.GCBFinLab->isHidden()) << bad;
        }
        return static_cast<int>(ui::mrCancel);
    });
    main->WriteRevFilesClick();
}

// The year: 2000 and 2100 are taken; a year past them is told and the focus goes back into the box, its
// text selected to be typed over. The arrows hold the year to the same range and step an empty box
// from this year; no fifth digit is taken.
TEST_F(WriteExport, TheYearRunsFrom2000To2100TypedOrSteppedByItsArrows) {
    reg.WriteExportFrm->clock = [] { return Date::fromYmd(2016, 1, 10); };
    window(7, 2015, [&](TWriteExportFrm& w) {
        for (const char* edge : {"2000", "2100"}) {
            w.YearBox->setText(edge);
            host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE\n\rYOUR CURRENT FORM-G1 AND LG100F");  // on to the folder
            w.BeginGCBBtnClick();
            EXPECT_EQ(label(w.GCBFinLab), "Not Written") << edge;
        }
        w.YearBox->setText("2101");
        w.CancelBtn->setFocus();
        host.expectMessage("THE YEAR MUST BE A NUMBER FROM 2000 TO 2100.");
        w.BeginRevBtnClick();
        EXPECT_EQ(w.focusWidget(), w.YearBox);
        EXPECT_EQ(w.YearBox->selectedText().toStdString(), "2101");

        const struct {
            const char* from;
            QToolButton* arrow;
            const char* to;
        } steps[] = {{"2099", w.YearUp, "2100"}, {"2100", w.YearUp, "2100"}, {"2001", w.YearDn, "2000"},
                     {"2000", w.YearDn, "2000"}, {"0", w.YearUp, "2000"},    {"", w.YearUp, "2017"},
                     {"", w.YearDn, "2015"}};
        for (const auto& s : steps) {
            w.YearBox->setText(s.from);
            s.arrow->click();
            EXPECT_EQ(w.YearBox->text().toStdString(), s.to) << "from '" << s.from << "'";
        }
        w.YearBox->setText("2015");
        w.YearBox->setFocus();
        w.YearBox->end(false);
        host.expectMessage("TAKES AT MOST 4 CHARACTERS.");
        QTest::keyClicks(w.YearBox, "7");
        QApplication::processEvents();
        EXPECT_EQ(w.YearBox->text().toStdString(), "2015");
    });
}

// Worked as a person works it: Enter in the month and in the year moves on, the buttons and the boxes
// clicked, a month picked from the list by the keys clearing the amended boxes, the month or the year
// entered hiding the result and the note, and Exit closing the window.
TEST_F(WriteExport, TheWindowIsWorkedByItsButtonsBoxesAndKeys) {
    referenceMonth();
    window(7, 2015, [&](TWriteExportFrm& w) {
        EXPECT_TRUE(w.ProgressBar->isHidden());
        EXPECT_TRUE(w.ProgressBar1->isHidden());
        w.MonthBox->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.MonthBox, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.YearBox);
        QTest::keyClick(w.YearBox, Qt::Key_Return);
        EXPECT_NE(w.focusWidget(), w.YearBox);
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_FALSE(std::filesystem::exists(plain));

        w.BeginGCBBtn->click();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        EXPECT_TRUE(std::filesystem::exists(plain));
        w.YearBox->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(label(w.GCBFinLab), "(hidden)");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");
        host.expectMessage("THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w.BeginGCBBtn->click();
        EXPECT_EQ(label(w.GCBFinLab), "None Written");
        w.MonthBox->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(label(w.GCBFinLab), "(hidden)");

        host.expectMessage("CHECK WITH REVENUE TO SEE IF YOU MAY");
        w.AmendedG1Box->click();
        EXPECT_TRUE(w.AmendedG1Box->isChecked());
        EXPECT_EQ(w.focusWidget(), w.BeginRevBtn);
        w.AmendedGCBBox->click();
        EXPECT_TRUE(w.AmendedGCBBox->isChecked());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        w.MonthBox->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.MonthBox, Qt::Key_Down);
        EXPECT_EQ(w.MonthBox->currentText().toStdString(), "August");
        EXPECT_FALSE(w.AmendedG1Box->isChecked());
        EXPECT_FALSE(w.AmendedGCBBox->isChecked());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);

        w.YearBox->setFocus(Qt::TabFocusReason);
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE\n\rYOUR CURRENT FORM-G1 BEFORE");  // no Revenue folder
        w.BeginRevBtn->click();
        EXPECT_EQ(label(w.RevFinLab), "Not Written");
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);

        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
}

// The bars while the files are written, each shown while it moves and hidden once its file is written: the
// GCB bar two steps a site up to its end, the Revenue bar from 1 four steps a site up to its end. Written
// again, each starts again from its beginning.
TEST_F(WriteExport, EachBarRunsFromItsStartToItsEndWhileItsFileIsWritten) {
    referenceMonth();
    std::filesystem::create_directories(folder + "/DOR/For-12345-07-2015/");
    addCheck("6E", "06/30/2015", "15000", {{"SITE", "000"}});
    addCheck("7E", "06/30/2015", "1234.5", {{"SITE", "000"}});
    const std::string revText = folder + "/DOR/For-12345-07-2015/MDOR-G1B2s-12345-07-2015.txt";
    std::string gcbFirst, revFirst;
    window(7, 2015, [&](TWriteExportFrm& w) {
        std::vector<std::string> seen;
        for (QProgressBar* bar : {w.ProgressBar, w.ProgressBar1})
            QObject::connect(bar, &QProgressBar::valueChanged, &w, [&seen, &w, bar](int v) {
                seen.push_back(std::to_string(v) + "/" + std::to_string(bar->maximum()) +
                               (bar->isVisibleTo(&w) ? "" : " hidden"));
            });
        const std::vector<std::string> gcbSteps{"1/4", "2/4", "3/4", "4/4"};
        const std::vector<std::string> revSteps{"1/8 hidden", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "8/8"};
        for (const bool again : {false, true}) {
            SCOPED_TRACE(again ? "again" : "first");
            seen.clear();
            if (again) host.expectMessage("THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
            w.BeginGCBBtnClick();
            std::vector<std::string> want = gcbSteps;
            if (again) want.insert(want.begin(), "0/4 hidden");
            EXPECT_EQ(seen, want);
            EXPECT_TRUE(w.ProgressBar1->isHidden());

            seen.clear();
            if (again) host.expectMessage("THE REVENUE 'FORM-G1/B2's' E-FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
            w.YearBox->setFocus();
            w.BeginRevBtnClick();
            EXPECT_EQ(label(w.RevFinLab), "Complete");
            EXPECT_EQ(w.focusWidget(), w.CancelBtn);
            EXPECT_EQ(seen, revSteps);
            EXPECT_TRUE(w.ProgressBar->isHidden());
            if (!again) {
                gcbFirst = readBytes(plain);
                revFirst = readBytes(revText);
            }
        }
    });
    // Written again, each file is the same as the first time: nothing of the first writing is carried over.
    EXPECT_EQ(readBytes(plain), gcbFirst);
    EXPECT_EQ(readBytes(revText), revFirst);
    EXPECT_EQ(readBytes(plain), readBytes(test::testData("gcbefile/12345-07-2015.csv")));
}

TEST_F(WriteExport, AMonthWrittenByteForByteAndReadBackByAnotherReader) {
    referenceMonth();
    dm->Report_C.setIndexName("CHK_NUM");  // the items in check order, as the LG100C review leaves them
    int opened = 0;
    window(7, 2015, [&](TWriteExportFrm& w) {
        opened = w.width();
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        // The note names the folder that holds the file: the licence's e-file folder and its month's.
        EXPECT_EQ(label(w.ToFolderLab), "Note: Written to " + std::filesystem::path(plain).parent_path().string());
        EXPECT_EQ(label(w.ToFolderLab), "Note: Written to " + folder + "/GCB/For-12345-07-2015");
        // ... and is read whole: the window widens for it.
        w.layout()->activate();
        EXPECT_GE(w.ToFolderLab->width(), w.ToFolderLab->fontMetrics().horizontalAdvance(w.ToFolderLab->text()));
        EXPECT_GT(w.width(), opened);
        if (const QString shots = qEnvironmentVariable("TAVRINO_SHOTS"); !shots.isEmpty())
            w.grab().save(shots + "/write-efiles.png");
    });
    // Opened again, it fits its shorter note again.
    window(7, 2015, [&](TWriteExportFrm& w) { EXPECT_EQ(w.width(), opened); });
    ASSERT_TRUE(std::filesystem::exists(plain));
    EXPECT_EQ(readBytes(plain), readBytes(test::testData("gcbefile/12345-07-2015.csv")));
    // Python's csv module reading Windows-1252: the fields of each kind and CR LF after every line.
    const test::CommandResult r = test::runCommand(
        "PYTHONIOENCODING=utf-8 python3 -c \"import csv,sys\nraw=open(sys.argv[1],'rb').read()\nlines=raw.split(b'\\r\\n')\n"
        "assert lines[-1]==b'' and all(b'\\n' not in l and b'\\r' not in l for l in lines[:-1])\n"
        "rows=list(csv.reader(raw.decode('cp1252').splitlines()))\nprint(' '.join(r[0]+str(len(r)) for r in rows))\n"
        "print(rows[3][8])\" '" + plain + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "A39 A39 F33 C12 C12\nBenches caf\xc3\xa9\n");
}

// Other windows left their tables open and filtered: the sites showing the active ones only (which hides
// the organization record, not active in this fixture), the LG100F rows the cash-shortage rows only and
// the LG100C items August's only. Both active sites are still counted against the Form G1 and written,
// the month's own LG100F row and items found: the same file.
TEST_F(WriteExport, TheMonthIsWrittenWholeThoughOtherWindowsLeftItsTablesFiltered) {
    referenceMonth();
    dm->Report_C.setIndexName("CHK_NUM");
    dm->mTestType = 1;
    dm->mFORW = "C";
    dm->mFromDate = Date::fromYmd(2015, 8, 1);
    dm->mToDate = Date::fromYmd(2015, 9, 1);
    for (dbf::Table* t : {&dm->SiteInfo, &dm->FandWork, &dm->Report_C, &dm->CheckInfo, &dm->DealInfo, &dm->Inv_Info,
                          &dm->GameInfo}) {
        t->open();
        t->setFiltered(true);
    }
    dm->Inv_Info.setIndexName("INVOICE");
    window(7, 2015, [&](TWriteExportFrm& w) {
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
    });
    EXPECT_EQ(readBytes(plain), readBytes(test::testData("gcbefile/12345-07-2015.csv")));
    // Closing the window closes the tables it read and switches their filters off, the invoices back in
    // date order, for the next window.
    for (dbf::Table* t : {&dm->SiteInfo, &dm->FandWork, &dm->Report_C, &dm->CheckInfo, &dm->DealInfo, &dm->Inv_Info,
                          &dm->GameInfo, &dm->Spreader, &dm->FlagNote}) {
        SCOPED_TRACE(t->tableName());
        EXPECT_FALSE(t->active());
        EXPECT_FALSE(t->filtered());
    }
    EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
}

// A site table with no record at all, not even the organization's: no site, as the Form G1 saved it, so
// the month is written with its F record and no A record.
TEST_F(WriteExport, ASiteTableWithNoRecordCountsNoSiteAsTheFormG1Did) {
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    saveG1("07/31/2015", "08/05/2015", 0);
    dm->FandWork.open();
    datatest::appendRecord(dm->FandWork, {{"FORW", "F"}, {"MONTHEND", "07/31/2015"}, {"F01", "10"}});
    dm->FandWork.close();
    window(7, 2015, [&](TWriteExportFrm& w) {
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
    });
    const std::string bytes = readBytes(plain);
    EXPECT_EQ(bytes.substr(0, 25), "F,12345,07,2015,10.00,0.0");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2) << bytes;
}

TEST_F(WriteExport, NoItemGivesTheNoExpendituresRecordAndASpecificExpensesSiteItsARecord) {
    referenceMonth();
    dm->Report_C.open();
    dm->Report_C.emptyTable();
    dm->Report_C.close();
    // 003 a Specific Expenses site: still written; the sites sharing " K" are then 001 alone.
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next())
        if (data::SITEINFO::SITE.get(dm->SiteInfo) == "003") {
            data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
            data::SITEINFO::TEST1.set(dm->SiteInfo, true);
            edit.post();
        }
    dm->SiteInfo.close();
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("THE LG100C ITEMS OF THIS MONTH TOTAL 0.00,", ui::Answer::No);  // written all the same
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
    });
    std::vector<std::string> lines;
    std::istringstream in(readBytes(plain));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 16), "A,12345,001,07,2");
    EXPECT_NE(lines[0].find(",10.01,"), std::string::npos);  // the whole " K"
    EXPECT_EQ(lines[1].substr(0, 16), "A,12345,003,07,2");
    EXPECT_EQ(fieldsOf(lines[1])[33], "0.00");  // line 21 (k): no share of the organization's " K"
    EXPECT_EQ(lines[3], "C,12345,07,2015,07/31/2015,07/31/2015,0,No Expenditures This Month ,,,,0.00\r");
}

// Lawful purpose checks of the month that the LG100C review has not made into items yet: the "F" record
// and Form G1 line 22 carry them, the "C" records would not. The person is told and offered the review;
// the file is written only when they choose to write it as it is.
TEST_F(WriteExport, CRecordsThatWouldDisagreeWithLine22AreToldAndTheReviewOffered) {
    referenceMonth();
    dm->Report_C.open();
    dm->Report_C.emptyTable();
    dm->Report_C.close();
    const struct {
        ui::Answer answer;
        const char* label;
        bool reviewed;
    } cases[] = {{ui::Answer::Yes, "Not Written", true},
                 {ui::Answer::Cancel, "Not Written", false},
                 {ui::Answer::No, "Complete", false}};
    for (const auto& c : cases) {
        std::filesystem::remove(plain);
        window(7, 2015, [&](TWriteExportFrm& w) {
            host.expectMessage("THE LG100C ITEMS OF THIS MONTH TOTAL 0.00,\n\rBUT LINE 22 OF THE SAVED LG100F (LAWFUL "
                               "PURPOSE EXPENDITURES,\n\rFORM-G1 LINE 22) IS 125.50.\n\rTHE FILE'S 'C' RECORDS WOULD "
                               "NOT AGREE WITH ITS 'F' RECORD.",
                               c.answer);
            if (c.reviewed) host.expectModal("TSchedCFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
            w.BeginGCBBtnClick();
            EXPECT_EQ(label(w.GCBFinLab), c.label);
        });
        EXPECT_EQ(std::filesystem::exists(plain), c.answer == ui::Answer::No) << c.label;
    }
}

// The two totals compared as the file carries them: each item to cents, line 22 to cents.
TEST_F(WriteExport, ItemsAndLine22AreComparedAsTheFileWritesThem) {
    referenceMonth();
    const struct {
        const char* first;
        const char* second;
        const char* line22;
        bool told;
    } cases[] = {
        {"62.755", "62.745", "125.50", true},  // written 62.76 and 62.75: 125.51
        {"62.76", "62.75", "125.505", false},  // line 22 written 125.51
        {"100", "25.50", "125.50", false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(plain);
        dm->Report_C.open();
        dm->Report_C.emptyTable();
        dm->Report_C.close();
        addItem("07/10/2015", "501", c.first, "a(20)", "CITY PARK", "Benches", "07/08/2015", "07/01/2015");
        addItem("07/20/2015", "502", c.second, "a( 8)t", "MN REVENUE", "Gambling tax", "07/20/2015", "07/20/2015");
        dm->FandWork.open();
        dm->FandWork.first();
        {
            data::RecordEdit edit(dm->FandWork, data::RecordEdit::Edit);
            data::FANDWORK::F22.set(dm->FandWork, *Amount::fromTyped(c.line22));
            edit.post();
        }
        dm->FandWork.close();
        window(7, 2015, [&](TWriteExportFrm& w) {
            if (c.told) host.expectMessage("THE LG100C ITEMS OF THIS MONTH TOTAL 125.51,", ui::Answer::Cancel);
            w.BeginGCBBtnClick();
            EXPECT_EQ(label(w.GCBFinLab), c.told ? "Not Written" : "Complete") << c.first;
        });
    }
    // An item without a purpose code of the form: refused before anything is compared.
    addItem("07/21/2015", "503", "1", "x(20)", "SOMEONE", "Faulty", "07/21/2015", "07/21/2015");
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("IN YOUR LG100C FILE\n\rTHERE IS AT LEAST ONE MISSING OR\n\rFAULTY PURPOSE CODE.");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "None Written");
    });
}

// The organization's bingo paper is shared by the sites with bingo, as each site's LG100A shows it: an
// invoice of 300.00 with two bingo sites puts 150.00 into each one's inventory at month end (line 28).
TEST_F(WriteExport, TheOrganizationsBingoPaperIsSharedByTheBingoSites) {
    referenceMonth();
    addInvoice("BP-7", "07/03/2015", {{"BING_INV", "T"}, {"GAME_DUE", "300"}});
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next())
        if (data::SITEINFO::SITE_ACT.get(dm->SiteInfo)) {
            data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
            data::SITEINFO::SITE_BINGO.set(dm->SiteInfo, true);
            edit.post();
        }
    dm->SiteInfo.close();
    window(7, 2015, [&](TWriteExportFrm& w) {
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
    });
    std::istringstream in(readBytes(plain));
    std::vector<std::string> ends;
    for (std::string l; std::getline(in, l);)
        if (l[0] == 'A') ends.push_back(fieldsOf(l)[2] + " " + fieldsOf(l.substr(0, l.size() - 1))[38]);
    EXPECT_EQ(ends, (std::vector<std::string>{"001 150.00", "003 150.00"}));
}

// What the sites' LG100As have to say while their A records are made is told, and the file is still written:
// a deal closed before it was received at its site.
TEST_F(WriteExport, TheLg100aMessagesOfTheSitesAreToldWhileTheFileIsWritten) {
    referenceMonth();
    addDeal("CB-9", {{"DATE_SITE", "07/20/2015"}, {"DATE_OPEN", "07/15/2015"}, {"DATE_CLOSE", "07/15/2015"},
                     {"DATE_DEPOS", "07/16/2015"}});
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("THE CLOSE DATE IS BEFORE THE RECEIVED DATE\n\rFOR SERIAL #CB-9.");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
    });
    EXPECT_TRUE(std::filesystem::exists(plain));
}

TEST_F(WriteExport, RefusalsThroughTheWindowLeaveTheFileAsItWas) {
    referenceMonth();
    std::ofstream(plain, std::ios::binary) << "kept";
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "None Written");
        EXPECT_TRUE(w.ToFolderLab->isHidden());
        // Amended: written beside the plain file, no question.
        w.AmendedGCBBox->setChecked(true);
        w.AmendedGCBBoxClick();
        EXPECT_TRUE(w.GCBFinLab->isHidden());
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        // Written again: now the amended file is there, its own question, and No keeps it.
        std::ofstream(monthFolder + "12345-07-2015-Amended.csv", std::ios::binary) << "amended kept";
        host.expectMessage("THE GCB (amended e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "None Written");
        EXPECT_EQ(readBytes(monthFolder + "12345-07-2015-Amended.csv"), "amended kept");
        host.expectMessage("THE GCB (amended e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        // June has no folder.
        w.MonthBox->setCurrentIndex(5);
        w.MonthBoxCloseUp();
        EXPECT_FALSE(w.AmendedGCBBox->isChecked());
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE\n\rYOUR CURRENT FORM-G1 AND LG100F");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Not Written");
    });
    EXPECT_EQ(readBytes(plain), "kept");
    EXPECT_EQ(readBytes(monthFolder + "12345-07-2015-Amended.csv"),
              readBytes(test::testData("gcbefile/12345-07-2015.csv")));
}

TEST_F(WriteExport, OnlyTheMonthsOwnLg100fRowCountsAndDecemberLooksAtTheRightDays) {
    referenceMonth();
    // August: a G1 and a later month's "F" row, but only cash-shortage and star-rating rows of its own.
    std::filesystem::create_directories(folder + "/GCB/For-12345-08-2015/");
    saveG1("08/31/2015", "09/02/2015", 2);
    dm->FandWork.open();
    for (const char* kind : {"C", "R"})
        datatest::appendRecord(dm->FandWork, {{"FORW", kind}, {"MONTHEND", "08/31/2015"}, {"SITE", "001"}});
    datatest::appendRecord(dm->FandWork, {{"FORW", "F"}, {"MONTHEND", "09/30/2015"}});
    dm->FandWork.close();
    // December: saved on its last day, items of January not its own.
    std::filesystem::create_directories(folder + "/GCB/For-12345-12-2015/");
    saveG1("12/31/2015", "01/05/2016", 2);
    dm->FandWork.open();
    datatest::appendRecord(dm->FandWork, {{"FORW", "F"}, {"MONTHEND", "12/31/2015"}});
    dm->FandWork.close();
    addItem("01/01/2016", "900", "5", "", "NEXT YEAR", "Not December's", "01/01/2016", "01/01/2016");
    window(7, 2015, [&](TWriteExportFrm& w) {
        w.MonthBox->setCurrentIndex(7);
        host.expectMessage("BUT LG100F HAS NOT YET BEEN SAVED.");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Not Written");
        w.MonthBox->setCurrentIndex(11);
        w.BeginGCBBtnClick();  // January's blank code is not December's
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        EXPECT_EQ(w.mMonth.end, Date::fromYmd(2015, 12, 31));
        EXPECT_EQ(w.mMonth.nextFirst, Date::fromYmd(2016, 1, 1));
    });
    const std::string dec = readBytes(folder + "/GCB/For-12345-12-2015/12345-12-2015.csv");
    EXPECT_NE(dec.find("C,12345,12,2015,12/31/2015,12/31/2015,0,No Expenditures This Month ,,,,0.00\r\n"),
              std::string::npos);
}

// The month's C records are its items from the first day to the last, in date order; the last day of the
// month before and the first of the next are not the month's.
TEST_F(WriteExport, TheItemsFromTheFirstDayToTheLastAreTheMonthsCRecords) {
    referenceMonth();
    addItem("06/30/2015", "490", "1", "a(26)", "JUNE", "Not July's", "06/30/2015", "06/30/2015");
    addItem("07/01/2015", "491", "2", "a(26)", "FIRST DAY", "July's", "07/01/2015", "07/01/2015");
    addItem("07/31/2015", "492", "3", "a(26)", "LAST DAY", "July's", "07/31/2015", "07/31/2015");
    addItem("08/01/2015", "493", "4", "a(26)", "AUGUST", "Not July's", "08/01/2015", "08/01/2015");
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("THE LG100C ITEMS OF THIS MONTH TOTAL 130.50,", ui::Answer::No);  // July's alone
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
    });
    std::vector<std::string> checks;
    std::istringstream in(readBytes(plain));
    for (std::string l; std::getline(in, l);)
        if (l[0] == 'C') checks.push_back(fieldsOf(l)[5] + " " + fieldsOf(l)[6]);
    EXPECT_EQ(checks, (std::vector<std::string>{"07/01/2015 491", "07/10/2015 501", "07/20/2015 502",
                                                "07/31/2015 492"}));
}

// A month folder there but no Form G1 saved at all (the folders outlived the records, as after restoring an
// older backup): both files are refused as for a month without its Form G1.
TEST_F(WriteExport, AFolderWithoutAnySavedFormG1IsRefused) {
    std::filesystem::create_directories(folder + "/DOR/For-12345-07-2015/");
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("NO FORM-G1 RECORD FOUND!\n\r\rPLEASE GO TO 'Tax Return'.");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Not Written");
        host.expectMessage("NO FORM-G1 RECORD FOUND FOR THIS MONTH!");
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
    });
    EXPECT_FALSE(std::filesystem::exists(plain));
}

// Written again: the last result and its note are gone while the new file is written (behind the
// question whether to replace it, and the bar), and come back for the new one.
TEST_F(WriteExport, WrittenAgainTheLastResultIsGoneWhileTheNewFileIsWritten) {
    referenceMonth();
    std::string seen;
    window(7, 2015, [&](TWriteExportFrm& w) {
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        w.renameForTests = [&](const std::string& from, const std::string& to) {
            seen = label(w.GCBFinLab) + " | " + label(w.ToFolderLab);
            std::filesystem::rename(from, to);
        };
        host.expectMessage("THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        w.BeginGCBBtnClick();
        w.renameForTests = nullptr;
        EXPECT_EQ(seen, "(hidden) | (hidden)");
        EXPECT_EQ(label(w.GCBFinLab), "Complete");
        EXPECT_EQ(label(w.ToFolderLab), "Note: Written to " + folder + "/GCB/For-12345-07-2015");
    });
    EXPECT_EQ(readBytes(plain), readBytes(test::testData("gcbefile/12345-07-2015.csv")));
}

TEST_F(WriteExport, AFailedWriteKeepsTheOldFileAndSaysSo) {
    referenceMonth();
    std::ofstream(plain, std::ios::binary) << "last month's good file";
    reg.WriteExportFrm->renameForTests = [](const std::string&, const std::string& to) {
        throw files::Error(to, "Replacing " + to + " failed: No space left on device");
    };
    window(7, 2015, [&](TWriteExportFrm& w) {
        host.expectMessage("THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        host.expectMessage("WAS NOT WRITTEN");
        w.YearBox->setFocus();
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Not Written");
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
    });
    reg.WriteExportFrm->renameForTests = nullptr;
    EXPECT_EQ(readBytes(plain), "last month's good file");
    EXPECT_NE(host.messages().back().text.find("12345-07-2015.csv"), std::string::npos);
    EXPECT_NE(host.messages().back().text.find("No space left on device"), std::string::npos);
    for (const auto& e : std::filesystem::directory_iterator(monthFolder))
        EXPECT_EQ(e.path().filename().string(), "12345-07-2015.csv");  // no new file left behind
}

}  // namespace

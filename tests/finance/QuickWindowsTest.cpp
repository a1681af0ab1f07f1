// The bank-export windows driven as a person would: a Quicken file and QuickBooks reports chosen from
// the menu, read, translated (asking about missing names), recorded one by one or automatically;
// refused files writing nothing; a re-import warned; a failure half-way writing nothing; the
// translation table kept in its grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "core/FileText.h"
#include "data/FailingDisk.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SettingsFolders.h"
#include "finance/QuickImport.h"
#include "finance/QuickOKFrm.h"
#include "finance/QuickQinFrm.h"
#include "finance/QuickReader.h"
#include "finance/QuickStaging.h"
#include "finance/QuickTFrm.h"
#include "finance/QuickinFrm.h"
#include "finance/TranslationTable.h"
#include "finance/UseLine.h"
#include "masterdata/SiteFixture.h"
#include "platform/shell/Files.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Widgets.h"
#include "support/TempDrive.h"
#include "support/SaveTables.h"

using namespace sitetest;
using core::Date;

namespace {

// A radio button clicked on its circle, where a person clicks it, not on its text.
void clickOnItsCircle(QRadioButton* item) { QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2)); }

std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

// A Quicken export: a check translated by the table, a withdrawal without a number, a deposit, a
// banking e-file item, a category the table lacks, a payee with a comma, and a last transaction
// without "^" or a line end.
const std::string kQif = "\xEF\xBB\xBF" + crlf({
    "!Type:Bank",
    "D1/15'24", "T-1,234.56", "CX", "N1001", "PAcme Supply, Inc.", "LSupplies:Corner", "^",
    "D1/16'24", "T-40.00", "PBank fee", "^",
    "D01/17/2024", "T250.00", "NDEP", "PRaffle", "^",
    "D1/18'24", "T-75.10", "NEFT", "PPower Co", "LUtilities", "^",
}) + "D1/19'24\r\nT-12.00\r\nN1002\r\nPPost Office";

struct Row {
    std::int64_t number;
    std::string mark, date, payTo, amount, code, site;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << r.number << " '" << r.mark << "' " << r.date << " " << r.payTo << " " << r.amount << " '" << r.code
             << "' " << r.site;
}

// How often a button stood enabled while a file was changed (a record written), and how many changes
// there were.
class ButtonWhileWriting : public files::Gate {
public:
    explicit ButtonWhileWriting(QPushButton* button) : button_(button) { files::addGate(this); }
    ~ButtonWhileWriting() override { files::removeGate(this); }
    void before(const files::Change&) override {
        ++changes;
        enabled += button_->isEnabled();
    }
    int changes = 0, enabled = 0;

private:
    QPushButton* button_;
};

class QuickWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        dm->QuickCat.open();
        finance::saveTranslation(dm->QuickCat, "Supplies", " K", "12345");
        finance::saveTranslation(dm->QuickCat, "Corner", "001", "12345");
        dm->QuickCat.close();
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::string path = folder + "/../" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::vector<Row> records() {
        dbf::Table& t = dm->CheckInfo;
        const bool open = t.active();
        if (!open) t.open();
        t.setFiltered(false);
        t.setIndexName("");
        std::vector<Row> out;
        for (t.first(); !t.eof(); t.next()) {
            const auto r = data::CheckInfoRecord::read(t);
            out.push_back({r.CHK_NUM, r.CHK_SUB, r.CHK_DATE.toString(), r.PAY_TO, r.CHK_AMT.toString(), r.ACCT_NUM,
                           r.SITE});
        }
        if (!open) t.close();
        return out;
    }
    // The comment of every CHECKINF record, in the order of records().
    std::vector<std::string> comments() {
        dbf::Table& t = dm->CheckInfo;
        const bool open = t.active();
        if (!open) t.open();
        t.setFiltered(false);
        t.setIndexName("");
        std::vector<std::string> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::CheckInfoRecord::read(t).COMMENT);
        if (!open) t.close();
        return out;
    }
    std::vector<std::string> wayIn() {
        dbf::Table& t = dm->Way_In;
        t.open();
        std::vector<std::string> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::WAY_IN::F1.get(t));
        t.close();
        return out;
    }
    std::string translation(const char* name) {
        const auto r = finance::findTranslation(dm->QuickCat, name);
        dm->QuickCat.close();
        return r ? r->LINE_SITE : "(none)";
    }
    // The Quicken import from the menu with the file at `path`; `reader` drives the reader window when
    // the file is accepted.
    // `refusal`: the message that refuses the file instead of the reader (or, for QuickBooks, the note
    // shown before the reader).
    void importQuicken(const std::string& path, std::function<int(ui::Form&)> reader, const char* refusal = "") {
        host.expectModal("TQuickQinFrm", [&](ui::Form&) {
            host.expectOpenFile(path);
            if (*refusal) host.expectMessage(refusal);
            if (reader) host.expectModal("TQuickQrdFrm", reader);
            reg.QuickQinFrm->GetFileBtnClick();
            return ui::mrCancel;
        });
        main->MenuReadQNClick();
        host.verifyAllConsumed();
    }
    void importBooks(int type, const std::string& path, const char* readerClass, std::function<int(ui::Form&)> reader,
                     const char* refusal = "") {
        host.expectModal("TQuickinFrm", [&](ui::Form&) {
            TEnterDealsFrmItem(type);
            host.expectOpenFile(path);
            if (*refusal) host.expectMessage(refusal);
            if (reader) host.expectModal(readerClass, reader);
            reg.QuickinFrm->GetFileBtnClick();
            if (reader) EXPECT_EQ(reg.QuickinFrm->modalResult(), ui::mrOk) << "closed as its reader closed";
            return ui::mrCancel;
        });
        main->MenuReadQBClick();
        host.verifyAllConsumed();
    }
    void TEnterDealsFrmItem(int type) {
        const auto buttons = reg.QuickinFrm->TypeGroup->findChildren<QAbstractButton*>();
        buttons[type]->setChecked(true);
        reg.QuickinFrm->TypeGroupClick();
    }
    // The question about a missing name, answered with these boxes ("" leaves a box as shown) and
    // "&Save", or with "E&xit" when `exit`.
    void answer(const char* useLine, const char* site, bool exit = false, unsigned lineSite = 1) {
        host.expectModal("TQuickOKFrm", [=, this](ui::Form&) {
            TQuickOKFrm& ok = *reg.QuickOKFrm;
            EXPECT_EQ(ok.mLineSite, lineSite);
            EXPECT_EQ(QApplication::focusWidget(), lineSite == 2 ? ok.Site : ok.UseLine);
            if (exit) {
                ok.ExitBtnClick();
                return ui::mrCancel;
            }
            if (*useLine) ui::setTextOf(ok.UseLine, useLine);
            if (*site) ui::setTextOf(ok.Site, site);
            ok.SaveBtnClick();
            return ui::mrOk;
        });
    }
};

TEST_F(QuickWindows, AQuickenFileIsRecordedAutomaticallyWithItsSigns) {
    const std::string path = writeFile("Quicken.qif", kQif);
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        EXPECT_EQ(ui::textOf(r.UseLine), " K");
        EXPECT_EQ(ui::textOf(r.Site), "001");
        EXPECT_EQ(ui::textOf(r.Amount), "1234.56");
        EXPECT_EQ(ui::textOf(r.PayTo), "Acme Supply, Inc.");
        EXPECT_EQ(ui::textOf(r.Category), "Supplies");
        EXPECT_EQ(ui::textOf(r.SubAccount), "Corner");
        answer("k", "", false, 1);  // Utilities, on the fourth transaction
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();
        return ui::mrOk;
    });
    const std::vector<Row> expected{
        {1001, "", "01/15/2024", "Acme Supply, Inc.", "1234.56", " K", "001"},  // cleared in Quicken
        {0, "*", "01/16/2024", "Bank fee", "40.00", "99", "000"},        // money out without a number
        {0, "*", "01/17/2024", "Raffle", "250.00", "90", "000"},         // money in
        {0, "#", "01/18/2024", "Power Co", "75.10", " K", "000"},
        {1002, "*", "01/19/2024", "Post Office", "12.00", "99", "000"},  // the last line is read
    };
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(translation("UTILITIES"), " K");
    const auto staged = wayIn();
    ASSERT_EQ(staged.size(), 27u);
    EXPECT_EQ(staged.front(), "!Type:Bank");
    EXPECT_EQ(staged.back(), "PPost Office");
    EXPECT_EQ(host.fileDialogs().back().fileName, "Quicken.qif");
    EXPECT_EQ(host.fileDialogs().back().filter, "quicken files (*.*) (*)");

    // The same file again: the records already on file are named and, answered No, not written twice.
    importQuicken(path, [&](ui::Form&) {
        host.expectMessage("THIS TRANSACTION IS ALREADY IN YOUR RECORDS", ui::Answer::No);
        reg.QuickQrdFrm->RecordBtnClick();
        EXPECT_TRUE(reg.QuickQrdFrm->RecordBtn->isEnabled());  // not recorded
        host.expectMessage("5 OF THE 5 TRANSACTIONS TO BE RECORDED ARE ALREADY IN YOUR RECORDS", ui::Answer::No);
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        reg.QuickQrdFrm->AutoBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(wayIn(), staged);  // emptied before the second import: its lines once, not twice
}

TEST_F(QuickWindows, RefusedQuickenFilesWriteNothing) {
    const auto before = records();
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty.qif", "", "The file is EMPTY. Try again?"},
        {"invest.qif", crlf({"!Type:Invst", "D1/1'24", "T1", "^"}), "File does not match Quicken export-type"},
        {"baddate.qif", crlf({"!Type:Bank", "D1/2'24", "T-1", "^", "D1/32'24", "T-2", "^", "D1/3'24", "T-3", "^"}),
         "line 5, D (date): \"1/32'24\" is not a day of the calendar."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeFile(c.name, c.bytes);
        importQuicken(path, nullptr, c.message);
        EXPECT_EQ(records(), before);
        EXPECT_TRUE(wayIn().empty());
    }
    EXPECT_NE(host.messages().back().text.find("baddate.qif CANNOT BE IMPORTED; NOTHING WAS RECORDED."),
              std::string::npos);
}

TEST_F(QuickWindows, StepModeRecordsSkipsAndStopsAtTheEnd) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "LNew:Corner", "^",
                                                            "D1/17'24", "T-30", "NATM", "PC"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        ui::setTextOf(r.UseLine, "7b");  // typed for this record only, checked as the entry window does
        r.UseLineExit();
        EXPECT_EQ(ui::textOf(r.UseLine), "7B");
        r.RecordBtnClick();
        EXPECT_FALSE(r.RecordBtn->isEnabled());
        EXPECT_EQ(r.SkipBtn->text(), "&Next");
        answer("", "", true, 1);  // "New" is missing; Exit keeps the reader's own values
        r.SkipBtnClick();
        EXPECT_EQ(ui::textOf(r.UseLine), "99");
        EXPECT_EQ(ui::textOf(r.Site), "001");  // Corner is on file
        host.expectMessage("THE CHECK NUMBER ( ATM ) IS NOT A NUMBER");
        r.SkipBtnClick();
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "01/15/2024", "A", "10.00", "7B", "000"}}));
    EXPECT_EQ(translation("New"), "(none)");
}

// Each transaction read shows its own boxes: "Check #" the number read (check number 1 too), or "0"
// for a transaction without one (a deposit "DEP", a banking e-file item "EFT" marked "#", a number
// that does not read, told, and no "N" line); the memo of its "M" line, which is recorded as the
// comment; and the "Deposit" label for a deposit only.
TEST_F(QuickWindows, EachTransactionShowsItsNumberMemoAndDepositLabel) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N1001", "PA",
                                                            "MRent for March", "^", "D1/16'24", "T20", "NDEP",
                                                            "PB", "^", "D1/17'24", "T-30", "NEFT", "PC", "MFees",
                                                            "^", "D1/18'24", "T-40", "NATM", "PD", "^",
                                                            "D1/19'24", "T-50", "PE", "^", "D1/20'24", "T-60",
                                                            "N1", "PF", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        struct Case {
            const char* payTo;
            const char* number;
            const char* status;
            const char* memo;
            bool deposit;
            const char* told;  // "" when nothing is told
        };
        const Case cases[] = {
            {"A", "1001", "*", "Rent for March", false, ""},
            {"B", "0", "*", "", true, ""},
            {"C", "0", "#", "Fees", false, ""},
            {"D", "0", "*", "", false, "THE CHECK NUMBER ( ATM ) IS NOT A NUMBER"},
            {"E", "0", "*", "", false, ""},
            {"F", "1", "*", "", false, ""},  // the first check of a book
        };
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.payTo);
            if (i > 0) {
                if (*c.told) host.expectMessage(c.told);
                r.SkipBtnClick();
                host.verifyAllConsumed();
            }
            EXPECT_EQ(ui::textOf(r.PayTo), c.payTo);
            EXPECT_EQ(ui::textOf(r.CheckNum), c.number);
            EXPECT_EQ(ui::textOf(r.Status), c.status);
            EXPECT_EQ(ui::textOf(r.Memo), c.memo);
            EXPECT_EQ(r.DepositLabel->isVisibleTo(&r), c.deposit);
            if (i == 0) r.RecordBtnClick();
        }
        r.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{1001, "*", "01/15/2024", "A", "10.00", "99", "000"}}));
    EXPECT_EQ(comments(), std::vector<std::string>{"Rent for March"});
}

// The reader's boxes are checked as they are left, as the financial entry window checks them: the use
// line is normalized and "90" takes the site "000"; a letter that is no use line is refused and emptied
// with the focus kept; an amount that does not read sends the focus to it with the text selected, and
// left from its own box becomes zero; a site is completed, warned about or refused; and the record
// written is what the boxes show.
TEST_F(QuickWindows, TheBoxesAreCheckedAsTheyAreLeftAndRecordedAsShown) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^"}));
    // SITEINFO left filtered on the bingo sites by another window: the reader still knows every active
    // site, so the Corner Bar below draws no warning.
    dm->SiteInfo.open();
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.close();
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        ui::setTextOf(r.Site, "001");
        ui::setTextOf(r.UseLine, "90");
        r.UseLineExit();
        EXPECT_EQ(ui::textOf(r.UseLine), "90");
        EXPECT_EQ(ui::textOf(r.Site), "000");

        host.expectMessage(finance::kMsgLetterInError);
        ui::setTextOf(r.UseLine, " z");
        r.UseLineExit();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.UseLine), "");
        EXPECT_EQ(QApplication::focusWidget(), r.UseLine);

        ui::setTextOf(r.UseLine, "lc");
        ui::setTextOf(r.Amount, "1x");
        host.expectMessage("THE AMOUNT '1x' IS NOT A NUMBER.");
        r.UseLineExit();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.UseLine), "LC");
        EXPECT_EQ(QApplication::focusWidget(), r.Amount);
        EXPECT_EQ(r.Amount->selectedText().toStdString(), "1x");
        host.expectMessage("THE CHECK AMOUNT ( 1x ) IS NOT A NUMBER\n\rSO ZERO WILL BE SUBSTITUTED.");
        r.AmountExit();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.Amount), "0.00");
        ui::setTextOf(r.Amount, "12.5");
        r.AmountExit();
        EXPECT_EQ(ui::textOf(r.Amount), "12.50");

        host.expectMessage(finance::kMsgSiteLetterOh);
        ui::setTextOf(r.Site, "O1");
        r.SiteExit();
        host.verifyAllConsumed();
        EXPECT_EQ(QApplication::focusWidget(), r.Site);
        host.expectMessage(finance::kMsgLossCheckSite);
        ui::setTextOf(r.Site, "0");
        r.SiteExit();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.Site), "000");
        ui::setTextOf(r.Site, "1");
        r.SiteExit();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.Site), "001");

        r.RecordBtnClick();
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "01/15/2024", "A", "12.50", "LC", "001"}}));
}

// Each reader shows its own caption, the names of the other program's boxes and their hint, and its
// own spelling of "To Automatic" and "Recorded. Next?".
TEST_F(QuickWindows, EachReaderCarriesItsOwnTexts) {
    struct Case {
        finance::QuickReader* reader;
        const char* caption;
        const char* category;
        const char* subAccount;
        const char* hint;
        const char* automatic;
        const char* automaticHint;
        const char* recorded;
    };
    const Case cases[] = {
        {reg.QuickQrdFrm, " READ FROM QUICKEN \"BANK\" FILE", "Category/Account from Quicken",
         "Sub-Account from Quicken", "may be changed in Quicken, but not here..", "To &Automatic", "",
         "Recorded. Next?"},
        {reg.QCheckFrm, " READ FROM QUICKBOOKS \"CHECK FILE\"", "Account Description from QuickBooks",
         "Sub-Account from QuickBooks", "may be changed in QuickBooks but not here..", "&To Automatic",
         "Stop on errors only..", "Recorded. Next ?"},
        {reg.QDepositFrm, " READ FROM QUICKBOOKS \"DEPOSIT FILE\"", "Account Description from QuickBooks",
         "Sub-Account from QuickBooks", "may be changed in QuickBooks but not here..", "To &Automatic", "",
         "Recorded. Next?"},
        {reg.QPaycheckFrm, " READ FROM QUICKBOOKS \"PAYCHECK FILE\"", "Account from QuickBooks",
         "Sub-Account from QuickBooks", "may be changed in QuickBooks but not here..", "To &Automatic", "",
         "Recorded. Next?"},
    };
    const auto label = [](finance::QuickReader* r, const char* name) {
        return r->findChild<QLabel*>(name)->text().toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        finance::QuickReader* r = c.reader;
        EXPECT_EQ(r->caption(), c.caption);
        EXPECT_EQ(label(r, "CategoryLabel"), c.category);
        EXPECT_EQ(label(r, "SubAccountLabel"), c.subAccount);
        EXPECT_EQ(r->Category->toolTip().toStdString(), c.hint);
        EXPECT_EQ(r->SubAccount->toolTip().toStdString(), c.hint);
        EXPECT_EQ(r->AutoBtn->text().toStdString(), c.automatic);
        EXPECT_EQ(r->AutoBtn->toolTip().toStdString(), c.automaticHint);
        EXPECT_EQ(r->RecordedLabel->text().toStdString(), c.recorded);
    }
}

// The reader is one window reused from file to file: a file left after a recording opens the next one
// afresh, ready to record its first transaction.
TEST_F(QuickWindows, TheNextFileOpensTheReaderAfresh) {
    const std::string first = writeFile("First.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^"}));
    const std::string second = writeFile("Second.qif", crlf({"!Type:Bank", "D1/16'24", "T250", "NDEP", "PB", "^"}));
    importQuicken(first, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        r.RecordBtnClick();
        EXPECT_EQ(r.SkipBtn->text(), "&Next");
        EXPECT_FALSE(r.RecordedLabel->isHidden());
        r.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_FALSE(dm->CheckInfo.active());  // closing the reader closes its tables
    EXPECT_FALSE(dm->QuickCat.active());
    importQuicken(second, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        EXPECT_EQ(r.SkipBtn->text(), "&Skip This");
        EXPECT_TRUE(r.RecordedLabel->isHidden());
        EXPECT_TRUE(r.RecordBtn->isEnabled());
        EXPECT_EQ(ui::textOf(r.RecordCount), "1");
        EXPECT_EQ(ui::textOf(r.PayTo), "B");
        r.RecordBtn->click();
        r.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "01/15/2024", "A", "10.00", "99", "000"},
                                           {0, "*", "01/16/2024", "B", "250.00", "90", "000"}}));
}

// The reader worked as a person works it: its buttons clicked, and the Site and Amount boxes checked
// as the person leaves them.
TEST_F(QuickWindows, TheReaderIsWorkedByItsButtonsAndItsBoxesAreCheckedOnLeaving) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "^", "D1/17'24", "T-30",
                                                            "N9", "PC", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        r.RecordBtn->click();
        EXPECT_FALSE(r.RecordBtn->isEnabled());
        r.SkipBtn->click();
        EXPECT_EQ(ui::textOf(r.PayTo), "B");
        EXPECT_EQ(ui::textOf(r.CheckNum), "8");
        EXPECT_EQ(ui::textOf(r.RecordCount), "2");

        r.Site->setFocus(Qt::TabFocusReason);
        ui::setTextOf(r.Site, "5");
        host.expectMessage(finance::kMsgSiteNotActive);
        r.PayTo->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.Site), "005");

        r.Amount->setFocus(Qt::TabFocusReason);
        ui::setTextOf(r.Amount, "1x");
        host.expectMessage("THE CHECK AMOUNT ( 1x ) IS NOT A NUMBER");
        r.PayTo->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.Amount), "0.00");
        r.Amount->setFocus(Qt::TabFocusReason);
        ui::setTextOf(r.Amount, "22.5");
        r.PayTo->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(ui::textOf(r.Amount), "22.50");

        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtn->click();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "01/15/2024", "A", "10.00", "99", "000"},
                                           {8, "*", "01/16/2024", "B", "22.50", "99", "005"},
                                           {9, "*", "01/17/2024", "C", "30.00", "99", "000"}}));

    // "&Cancel" closes the reader with nothing recorded.
    int result = ui::mrNone;
    importQuicken(path, [&](ui::Form& f) {
        reg.QuickQrdFrm->CancelBtn->click();
        result = f.modalResult();
        return result;
    });
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_EQ(records().size(), 3u);
}

// Where the focus is after the person tabs out of Use/Line: an accepted code lets the person on into
// the field gone to (so what is typed next lands there, not over the code); a refused one keeps the
// focus in Use/Line, and an amount that does not read takes it to the amount, its text selected. A
// code emptied takes back the one the field held when the person entered it.
TEST_F(QuickWindows, AnAcceptedUseLineLetsTheFocusOnARefusedOneHoldsIt) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        struct Case {
            const char* typed;
            const char* amount;
            QLineEdit* goneTo;
            const char* told;  // "" when nothing is told
            QLineEdit* focus;
            const char* code;
            const char* site;
        };
        const Case cases[] = {
            {"lc", "10.00", r.Site, "", r.Site, "LC", "001"},
            {"", "10.00", r.Site, "", r.Site, "LC", "001"},  // emptied: the code it held comes back
            {"90", "10.00", r.Site, "", r.Site, "90", "000"},
            {"99", "10.00", r.Amount, "", r.Amount, "99", "000"},
            {" z", "10.00", r.Site, finance::kMsgLetterInError, r.UseLine, "", "000"},
            {"lc", "1x", r.Site, "THE AMOUNT '1x' IS NOT A NUMBER.", r.Amount, "LC", "000"},
        };
        ui::setTextOf(r.Site, "001");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed + std::string(" / ") + c.amount);
            ui::setTextOf(r.Amount, c.amount);
            r.UseLine->setFocus(Qt::TabFocusReason);
            ui::setTextOf(r.UseLine, c.typed);
            if (*c.told) host.expectMessage(c.told);
            c.goneTo->setFocus(Qt::TabFocusReason);  // the person moves on
            host.verifyAllConsumed();
            EXPECT_EQ(QApplication::focusWidget(), c.focus);
            EXPECT_EQ(ui::textOf(r.UseLine), c.code);
            EXPECT_EQ(ui::textOf(r.Site), c.site);
            if (c.focus == r.Amount && *c.told) {
                EXPECT_EQ(r.Amount->selectedText().toStdString(), c.amount);
            }
        }
        ui::setTextOf(r.Amount, "10.00");
        r.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(records(), std::vector<Row>{});
}

// A code tied to the day of the month, typed in the reader, is checked against the date the reader
// shows (the file's, or as the person typed it over): a month-end or year-to-date code needs a month's
// last day, and "89" is warned off any day but the first.
TEST_F(QuickWindows, ACodeTiedToTheDayIsCheckedAgainstTheDateShown) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/31'24", "T-10", "N7", "PA", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        struct Case {
            const char* date;  // typed over the date; "" keeps the file's 01/31/2024
            const char* code;
            std::string told;  // "" when nothing is told
        };
        const Case cases[] = {
            {"", "80", ""},
            {"1/15'24", "80", finance::monthEndDateMessage("80")},
            {"2/29'24", "6E", ""},
            {"2/28'24", "6E", finance::monthEndDateMessage("6E")},
            {"3/1'24", "89", ""},
            {"3/2'24", "89", finance::kMsgRaffleFirstOfMonth},
            {"12/31'24", "29", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.date) + " / " + c.code);
            if (*c.date) {
                ui::setTextOf(r.TheDate, c.date);
                r.TheDateExit();
            }
            ui::setTextOf(r.UseLine, c.code);
            if (!c.told.empty()) host.expectMessage(c.told);
            r.UseLineExit();
            host.verifyAllConsumed();
            EXPECT_EQ(ui::textOf(r.UseLine), c.code);
        }
        r.RecordBtnClick();
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "12/31/2024", "A", "10.00", "29", "000"}}));
}

// A sub-account the table lacks is asked about on its site even when the category is known: the code
// comes from the table, the site from the answer, which the table keeps for next time.
TEST_F(QuickWindows, AMissingSubAccountIsAskedAboutForItsSite) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "LSupplies:Hall",
                                                            "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        answer("", "3", false, 2);
        r.SkipBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.UseLine), " K");
        EXPECT_EQ(ui::textOf(r.Site), "003");
        r.RecordBtnClick();
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{8, "*", "01/16/2024", "B", "20.00", " K", "003"}}));
    EXPECT_EQ(translation("Hall"), "003");
}

// Each question about a missing name stands on its own: an earlier question left with "E&xit" does not
// make a later one answered with "&Save" count as left, and the answer comes into the reader's boxes.
TEST_F(QuickWindows, AnAnswerAfterAQuestionLeftWithExitIsTaken) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "LNew", "^",
                                                            "D1/17'24", "T-30", "N9", "PC", "LOther", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        answer("", "", true, 1);
        r.SkipBtnClick();
        EXPECT_EQ(ui::textOf(r.UseLine), "99");  // left: the reader's own code
        answer("k", "", false, 1);
        r.SkipBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.UseLine), " K");
        r.RecordBtnClick();
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{9, "*", "01/17/2024", "C", "30.00", " K", "000"}}));
    EXPECT_EQ(translation("Other"), " K");
    EXPECT_EQ(translation("New"), "(none)");
}

// A question answered with the Use/Line box emptied stores no code and leaves the reader's box empty;
// the transaction is then recorded under the reader's default for its direction.
TEST_F(QuickWindows, AnAnswerWithoutACodeRecordsTheDefaultCode) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "LNew", "^",
                                                            "D1/17'24", "T30", "PC", "LNew", "^"}));
    const auto answerWithoutACode = [&] {
        host.expectModal("TQuickOKFrm", [&](ui::Form&) {
            ui::setTextOf(reg.QuickOKFrm->UseLine, "");
            reg.QuickOKFrm->SaveBtnClick();
            return ui::mrOk;
        });
    };
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        for (int i = 0; i < 2; ++i) {
            answerWithoutACode();
            r.SkipBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(ui::textOf(r.UseLine), "");
            r.RecordBtnClick();
        }
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{8, "*", "01/16/2024", "B", "20.00", "99", "000"},
                                           {0, "*", "01/17/2024", "C", "30.00", "90", "000"}}));
    EXPECT_EQ(translation("New"), "(none)");
}

// The translation table is opened as the reader opens, as every window opens its tables: an index file
// gone missing is rebuilt, said once, and the names are translated through it.
TEST_F(QuickWindows, AMissingTranslationIndexIsRebuiltAsTheReaderOpens) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA",
                                                            "LSupplies:Corner", "^"}));
    const std::string table = dm->QuickCat.filePath();
    ASSERT_TRUE(std::filesystem::remove(table.substr(0, table.size() - 4) + ".mdx"));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        EXPECT_EQ(ui::textOf(r.UseLine), " K");
        EXPECT_EQ(ui::textOf(r.Site), "001");
        r.CancelBtnClick();
        return ui::mrCancel;
    }, "Found Database Error, Fixed.");
    EXPECT_EQ(translation("Supplies"), " K");
}

// The buttons in the order a person uses them: "&Skip This" leaves the focus on "&Record This" for the
// next transaction; "To &Automatic" after a recording does not record the shown transaction again; the
// last "&Skip This" and the end of automatic mode close the reader with OK.
TEST_F(QuickWindows, SkipRecordAndAutomaticInTurn) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "^", "D1/17'24",
                                                            "T-30", "N9", "PC", "^"}));
    int result = ui::mrNone;
    importQuicken(path, [&](ui::Form& f) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        r.SkipBtnClick();
        EXPECT_EQ(QApplication::focusWidget(), r.RecordBtn);
        r.RecordBtnClick();
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();  // B is on file: not recorded again, so not asked about
        host.verifyAllConsumed();
        result = f.modalResult();
        return result;
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(records(), (std::vector<Row>{{8, "*", "01/16/2024", "B", "20.00", "99", "000"},
                                           {9, "*", "01/17/2024", "C", "30.00", "99", "000"}}));
    importQuicken(path, [&](ui::Form& f) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        r.SkipBtnClick();
        r.SkipBtnClick();
        host.expectMessage("THAT WAS THE LAST RECORD.");
        r.SkipBtnClick();
        result = f.modalResult();
        return ui::mrCancel;
    });
    EXPECT_EQ(result, ui::mrOk);
}

TEST_F(QuickWindows, LeavingTheQuestionEndsAutomaticModeAfterWritingWhatCameBefore) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "PA", "^", "D1/16'24",
                                                            "T-20", "PB", "^", "D1/17'24", "T-30", "PC", "LGrants",
                                                            "^", "D1/18'24", "T-40", "PD", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        answer("", "", true);
        r.AutoBtnClick();
        EXPECT_FALSE(r.automatic());
        EXPECT_EQ(ui::textOf(r.PayTo), "C");  // shown, not recorded, in step mode
        EXPECT_TRUE(r.RecordBtn->isEnabled());
        return ui::mrCancel;
    });
    const auto rows = records();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].payTo, "B");
}


// A file read again in part: answered No, only the transactions not yet on file are recorded (the
// first and the last of the run among them); answered Yes, every one is recorded again.
TEST_F(QuickWindows, AReimportAnsweredNoRecordsOnlyTheNewOnesAndYesRecordsAllAgain) {
    const std::string first = writeFile("First.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                           "D1/16'24", "T-20", "N8", "PB", "^"}));
    const std::string second = writeFile("Second.qif", crlf({"!Type:Bank", "D1/14'24", "T-5", "N6", "PZ", "^",
                                                            "D1/15'24", "T-10", "N7", "PA", "^", "D1/16'24",
                                                            "T-20", "N8", "PB", "^", "D1/17'24", "T-30", "N9",
                                                            "PC", "^"}));
    const auto automatic = [&](const std::string& path, const char* question, ui::Answer answer) {
        importQuicken(path, [&](ui::Form&) {
            if (*question) host.expectMessage(question, answer);
            host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
            reg.QuickQrdFrm->AutoBtnClick();
            return ui::mrOk;
        });
    };
    const Row a{7, "*", "01/15/2024", "A", "10.00", "99", "000"}, b{8, "*", "01/16/2024", "B", "20.00", "99", "000"},
              z{6, "*", "01/14/2024", "Z", "5.00", "99", "000"}, c{9, "*", "01/17/2024", "C", "30.00", "99", "000"};
    automatic(first, "", ui::Answer::No);
    EXPECT_EQ(records(), (std::vector<Row>{a, b}));
    automatic(second, "2 OF THE 4 TRANSACTIONS TO BE RECORDED ARE ALREADY IN YOUR RECORDS", ui::Answer::No);
    EXPECT_EQ(records(), (std::vector<Row>{a, b, z, c}));
    automatic(first, "2 OF THE 2 TRANSACTIONS TO BE RECORDED ARE ALREADY IN YOUR RECORDS", ui::Answer::Yes);
    EXPECT_EQ(records(), (std::vector<Row>{a, b, z, c, a, b}));
}

// A recording that fails in step mode is told, writes nothing and leaves the transaction to be
// recorded again.
TEST_F(QuickWindows, AFailedRecordingInStepModeCanBeTriedAgain) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        dm->CheckInfo.setFileOps(std::make_shared<datatest::FailingDisk>(1));
        host.expectMessage("write error");
        r.RecordBtnClick();
        host.verifyAllConsumed();
        dm->CheckInfo.setFileOps(nullptr);
        EXPECT_TRUE(r.RecordBtn->isEnabled());
        EXPECT_EQ(r.SkipBtn->text(), "&Skip This");
        EXPECT_TRUE(r.RecordedLabel->isHidden());
        EXPECT_EQ(records(), std::vector<Row>{});
        {
            // "&Record This" is greyed from the click on, while the transaction is written.
            ButtonWhileWriting watch(r.RecordBtn);
            r.RecordBtnClick();
            EXPECT_GT(watch.changes, 0);
            EXPECT_EQ(watch.enabled, 0);
        }
        EXPECT_FALSE(r.RecordBtn->isEnabled());
        r.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "01/15/2024", "A", "10.00", "99", "000"}}));
}

// Automatic mode's recording of a run of transactions is one save: on a full disk at any of its
// changes none of them is recorded and the person is told so, and a stop of the program at any of
// them is undone at the next start.
TEST_F(QuickWindows, AnAutomaticRecordingIsWholeOrNotAtAll) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "^", "D1/17'24", "T-30",
                                                            "N9", "PC", "^"}));
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    importQuicken(path, [&](ui::Form&) {
                                        const test::Saving saving;
                                        reg.QuickQrdFrm->AutoBtnClick();
                                        return ui::mrCancel;
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE RECORDING OF THE BANK FILE'S TRANSACTIONS WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "bank file transactions recorded in automatic mode (3)");
    EXPECT_EQ(records().size(), 3u);
}

// Automatic mode started after a recording and ended by leaving the question: the transaction asked
// about is shown ready to be recorded, not as the one recorded before.
TEST_F(QuickWindows, AutomaticModeLeftAfterARecordingShowsTheNextReadyToRecord) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "LGrants", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        r.RecordBtnClick();
        answer("", "", true);
        r.AutoBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.PayTo), "B");
        EXPECT_TRUE(r.RecordBtn->isEnabled());
        EXPECT_EQ(r.SkipBtn->text(), "&Skip This");
        EXPECT_TRUE(r.RecordedLabel->isHidden());
        return ui::mrCancel;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{7, "*", "01/15/2024", "A", "10.00", "99", "000"}}));
}

TEST_F(QuickWindows, AFailureHalfWayThroughAutomaticModeWritesNothing) {
    const auto before = records();
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "PA", "^", "D1/16'24",
                                                            "T-20", "PB", "^", "D1/17'24", "T-30", "PC", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        dm->CheckInfo.setFileOps(std::make_shared<datatest::FailingDisk>(4));
        host.expectMessage("write error");
        r.AutoBtnClick();
        dm->CheckInfo.setFileOps(nullptr);
        EXPECT_EQ(r.position(), 0u);  // back on the first transaction of the run
        EXPECT_EQ(ui::textOf(r.PayTo), "A");
        return ui::mrCancel;
    });
    EXPECT_EQ(records(), before);
}

const char* kChecks =
    ",\"Type\",\"Date\",\"Num\",\"Name\",\"Memo\",\"Account\",\"Class\",\"Clr\",\"Split\",\"Amount\",\"Balance\"";

TEST_F(QuickWindows, QuickBooksChecksSkipOtherTypesAndAskAboutSplitsEachTime) {
    dm->QuickCat.open();
    finance::saveTranslation(dm->QuickCat, "6100", "00", "12345");
    dm->QuickCat.close();
    const std::string path = writeFile("Checks.prn", crlf({
        kChecks,
        ",\"Check\",\"01/05/2024\",\"1001\",\"Smith, Jones\",\"Rent\",\"Checking\",\"\",\"X\",\"6100 - Corner\",\"-1,250.00\",\"1\"",
        ",\"Deposit\",\"01/06/2024\",\"\",\"Bar\",\"\",\"Checking\",\"\",\"\",\"Sales\",\"500.00\",\"1\"",
        ",\"Check\",\"01/07/2024\",\"1002\",\"Lee\",\"\",\"Checking\",\"\",\"\",\"-SPLIT-\",\"-80.00\",\"1\"",
        ",\"Check\",\"01/08/2024\",\"1003\",\"Kim\",\"\",\"Checking\",\"\",\"\",\"-SPLIT-\",\"-20.00\",\"1\"",
    }));
    importBooks(0, path, "TQCheckFrm", [&](ui::Form&) {
        finance::QuickReader& r = *reg.QCheckFrm;
        EXPECT_EQ(ui::textOf(r.UseLine), "00");
        answer(" K", "", false);  // -SPLIT- on the second check
        answer(" K", "", false);  // and again on the third: never stored
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();
        return ui::mrOk;
    }, "1 LINE(S) OF ANOTHER TRANSACTION TYPE WILL BE SKIPPED (LINE 3)");
    EXPECT_EQ(records(), (std::vector<Row>{
                             {1001, "", "01/05/2024", "Smith, Jones", "-1250.00", "00", "001"},  // money out under "00"
                             {1002, "*", "01/07/2024", "Lee", "80.00", " K", "000"},
                             {1003, "*", "01/08/2024", "Kim", "20.00", " K", "000"},
                         }));
    EXPECT_EQ(translation("-SPLIT-"), "(none)");
    EXPECT_EQ(reg.QuickinFrm->mQClr, true);
    EXPECT_EQ(host.fileDialogs().back().fileName, "Checks.prn");
    EXPECT_EQ(host.fileDialogs().back().filter, "quickbooks files (*.*) (*)");
}

// A dialog that gives an empty name (as some desktops do for Cancel) reads nothing and says nothing,
// in either window.
TEST_F(QuickWindows, NoFileIsReadFromADialogThatGivesNoName) {
    const auto before = records();
    importQuicken("", nullptr);
    importBooks(0, "", "", nullptr);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(wayIn().empty());
}

TEST_F(QuickWindows, QuickBooksDepositsKeepTheirSignAndTheirKindOfCode) {
    dm->QuickCat.open();
    finance::saveTranslation(dm->QuickCat, "Interest", "5B", "12345");
    finance::saveTranslation(dm->QuickCat, "Tipboards", "7A", "12345");
    finance::saveTranslation(dm->QuickCat, "Bingo", "90", "12345");
    finance::saveTranslation(dm->QuickCat, "Pulltabs", "", "12345");  // kept without a code
    dm->QuickCat.close();
    const std::string path = writeFile("Deposits.prn", crlf({
        "\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"",
        "\"Deposit\",\"03/01/2024\",\"\",\"Cash\",\"Tipboards\",\"1,000.00\"",
        "\"Deposit\",\"03/02/2024\",\"Bank\",\"\",\"Interest\",\"2.50\"",
        "\"Deposit\",\"03/03/2024\",\"Bank\",\"Returned\",\"\",\"-25.00\"",
        "\"Deposit\",\"03/04/2024\",\"Hall\",\"\",\"Bingo\",\"400.00\"",
        "\"Deposit\",\"03/05/2024\",\"Bar\",\"\",\"Pulltabs\",\"60.00\"",
    }));
    importBooks(1, path, "TQDepositFrm", [&](ui::Form&) {
        finance::QuickReader& r = *reg.QDepositFrm;
        EXPECT_EQ(ui::textOf(r.PayTo), "Cash");  // no Name: the memo is the payee
        EXPECT_EQ(ui::textOf(r.Memo), "Tipboards");
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{
                             {0, "*", "03/01/2024", "Cash", "1000.00", "7A", "000"},
                             {0, "*", "03/02/2024", "Bank", "2.50", "00", "000"},   // "5B" is no deposit code
                             {0, "*", "03/03/2024", "Bank", "25.00", "99", "000"},  // money out
                             {0, "*", "03/04/2024", "Hall", "400.00", "90", "000"},  // "90" is one
                             {0, "*", "03/05/2024", "Bar", "60.00", "00", "000"},    // no code kept: "00"
                         }));

    // The deposit whose translation keeps no code shows "00" in its Use/Line box, the code it is
    // recorded with, and the name of its account as its memo.
    importBooks(1, writeFile("Pulltabs.prn", crlf({"\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"",
                                                   "\"Deposit\",\"03/06/2024\",\"Bar\",\"\",\"Pulltabs\",\"75.00\""})),
                "TQDepositFrm", [&](ui::Form&) {
                    EXPECT_EQ(ui::textOf(reg.QDepositFrm->UseLine), "00");
                    EXPECT_EQ(ui::textOf(reg.QDepositFrm->Memo), "Pulltabs");
                    reg.QDepositFrm->CancelBtnClick();
                    return ui::mrCancel;
                });
}

// A transaction whose file names no account or split is recorded under its reader's own code: a check
// or payment under "99", a deposit under "00" (money out of the deposits file under "99"), a paycheck
// or liability payment under "23". The checks and paychecks readers record every amount as paid out.
TEST_F(QuickWindows, EachQuickBooksReaderHasItsOwnCodeForAnUnnamedTransaction) {
    importBooks(0, writeFile("Checks.prn", crlf({kChecks,
                                                ",\"Check\",\"01/05/2024\",\"1001\",\"Ace\",\"\",\"Checking\",\"\",\"\",\"\",\"-10.00\",\"1\"",
                                                ",\"Payment\",\"01/06/2024\",\"\",\"Bay\",\"\",\"Checking\",\"\",\"\",\"\",\"15.00\",\"1\""})),
                "TQCheckFrm", [&](ui::Form&) {
                    EXPECT_EQ(ui::textOf(reg.QCheckFrm->UseLine), "99");
                    host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
                    reg.QCheckFrm->AutoBtnClick();
                    return ui::mrOk;
                });
    importBooks(1, writeFile("Deposits.prn", crlf({"\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"",
                                                  "\"Deposit\",\"03/01/2024\",\"Bar\",\"\",\"\",\"300.00\"",
                                                  "\"Deposit\",\"03/02/2024\",\"Bank\",\"\",\"\",\"-5.00\""})),
                "TQDepositFrm", [&](ui::Form&) {
                    EXPECT_EQ(ui::textOf(reg.QDepositFrm->UseLine), "00");
                    host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
                    reg.QDepositFrm->AutoBtnClick();
                    return ui::mrOk;
                });
    importBooks(2, writeFile("Paychecks.prn", crlf({"\"Type\",\"Date\",\"Num\",\"Name\",\"Account\",\"Amount\"",
                                                   "\"Paycheck\",\"03/15/2024\",\"501\",\"Lee\",\"\",\"-400.00\"",
                                                   "\"Liability Check\",\"03/16/2024\",\"502\",\"IRS\",\"\",\"-90.00\"",
                                                   "\"Liability Adjustment\",\"03/17/2024\",\"\",\"IRS\",\"\",\"12.00\""})),
                "TQPaycheckFrm", [&](ui::Form&) {
                    EXPECT_EQ(ui::textOf(reg.QPaycheckFrm->UseLine), "23");
                    host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
                    reg.QPaycheckFrm->AutoBtnClick();
                    return ui::mrOk;
                });
    EXPECT_EQ(records(), (std::vector<Row>{
                             {1001, "*", "01/05/2024", "Ace", "10.00", "99", "000"},
                             {0, "*", "01/06/2024", "Bay", "15.00", "99", "000"},  // money in: still paid out
                             {0, "*", "03/01/2024", "Bar", "300.00", "00", "000"},
                             {0, "*", "03/02/2024", "Bank", "5.00", "99", "000"},
                             {501, "*", "03/15/2024", "Lee", "400.00", "23", "000"},
                             {502, "*", "03/16/2024", "IRS", "90.00", "23", "000"},
                             {0, "*", "03/17/2024", "IRS", "12.00", "23", "000"},
                         }));
}

// The last "&Skip This" tells each reader's own closing text: the deposits reader's has no full stop.
TEST_F(QuickWindows, EachQuickBooksReaderTellsItsOwnLastRecord) {
    struct Case {
        int type;
        const char* file;
        std::string bytes;
        const char* reader;
        const char* told;
    };
    const Case cases[] = {
        {0, "Checks.prn",
         crlf({kChecks, ",\"Check\",\"01/05/2024\",\"1001\",\"Ace\",\"\",\"Checking\",\"\",\"\",\"\",\"-10.00\",\"1\""}),
         "TQCheckFrm", "THAT WAS THE LAST RECORD.\n\r\rCLICK 'OK' TO CONTINUE."},
        {1, "Deposits.prn",
         crlf({"\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"", "\"Deposit\",\"03/01/2024\",\"Bar\",\"\",\"\",\"300.00\""}),
         "TQDepositFrm", "THAT WAS THE LAST RECORD\n\r\rCLICK 'OK' TO CONTINUE."},
        {2, "Paychecks.prn",
         crlf({"\"Type\",\"Date\",\"Num\",\"Name\",\"Account\",\"Amount\"", "\"Paycheck\",\"03/15/2024\",\"501\",\"Lee\",\"\",\"-400.00\""}),
         "TQPaycheckFrm", "THAT WAS THE LAST RECORD.\n\r\rCLICK 'OK' TO CONTINUE."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        importBooks(c.type, writeFile(c.file, c.bytes), c.reader, [&](ui::Form& f) {
            host.expectMessage("THAT WAS THE LAST RECORD");
            static_cast<finance::QuickReader&>(f).SkipBtnClick();
            return ui::mrOk;
        });
        EXPECT_EQ(host.messages().back().text, c.told);
    }
    EXPECT_EQ(records(), std::vector<Row>{});
}

// A QuickBooks reader's question shows that reader's names and keeps the answer under them.
TEST_F(QuickWindows, AQuickBooksQuestionKeepsTheAnswerUnderTheFilesName) {
    const std::string path = writeFile("Checks.prn", crlf({
        kChecks,
        ",\"Check\",\"01/05/2024\",\"1001\",\"Ace\",\"\",\"Checking\",\"\",\"\",\"\",\"-10.00\",\"1\"",
        ",\"Check\",\"01/06/2024\",\"1002\",\"Kim\",\"\",\"Checking\",\"\",\"\",\"Office - Hall\",\"-20.00\",\"1\"",
    }));
    importBooks(0, path, "TQCheckFrm", [&](ui::Form&) {
        finance::QuickReader& r = *reg.QCheckFrm;
        answer("k", "3", false, 1);
        r.SkipBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(reg.QuickOKFrm->Category), "Office");
        EXPECT_EQ(ui::textOf(reg.QuickOKFrm->SubAccount), "Hall");
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(records(), (std::vector<Row>{{1002, "*", "01/06/2024", "Kim", "20.00", " K", "003"}}));
    EXPECT_EQ(translation("Office"), " K");
    EXPECT_EQ(translation("Hall"), "003");
}

// The question's boxes worked as a person works them: the Use/Line and the site typed in capitals and
// checked as they are left; "&Save" with a box the check refuses tells why, puts the focus in that
// box and neither stores nor closes (the question left then with "E&xit" has stored nothing, so the
// same names are asked about again); accepted, both names are stored and the reader takes the boxes.
TEST_F(QuickWindows, TheQuestionChecksItsBoxesAndSavesOnlyWhatItAccepts) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "LGrants:Lodge", "^",
                                                            "D1/17'24", "T-30", "N9", "PC", "LGrants:Lodge", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        TQuickOKFrm& ok = *reg.QuickOKFrm;
        host.expectModal("TQuickOKFrm", [&](ui::Form& f) {
            EXPECT_EQ(QApplication::focusWidget(), ok.UseLine);  // the category is the one missing
            EXPECT_EQ(ui::textOf(ok.UseLine), "99");               // the reader's boxes
            EXPECT_EQ(ui::textOf(ok.Site), "000");
            EXPECT_EQ(ui::textOf(ok.Category), "Grants");
            EXPECT_EQ(ui::textOf(ok.SubAccount), "Lodge");
            for (QLineEdit* name : {ok.Category, ok.SubAccount}) {
                EXPECT_TRUE(name->isReadOnly());
                EXPECT_GE(name->width(), ui::editWidthFor(name, 32)) << "a name of 32 characters shows whole";
            }
            // Typed: capitals, two characters of Use/Line and three of site; more is refused, told. Each
            // box is as wide as its code, not a long empty box.
            for (const auto& [box, chars, typed, held, told] :
                 {std::tuple{ok.UseLine, 2, "k7x", "K7", "'USE/LINE' TAKES AT MOST 2 CHARACTERS."},
                  std::tuple{ok.Site, 3, "r015", "R01", "'SITE' TAKES AT MOST 3 CHARACTERS."}}) {
                SCOPED_TRACE(typed);
                EXPECT_EQ(box->width(), ui::editWidthFor(box, chars));
                box->clear();
                host.expectMessage(told);
                QTest::keyClicks(box, typed);
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(ui::textOf(box), held);
            }

            struct Case {
                QLineEdit* box;
                const char* typed;
                const char* told;  // "" when nothing is told
                const char* shown;
                bool held;  // the focus is put back in the box
            };
            const Case cases[] = {
                {ok.UseLine, "k", "", " K", false},
                {ok.UseLine, "o1", finance::kMsgLetterOh, "", true},
                {ok.Site, "3", "", "003", false},
                {ok.Site, "5", finance::kMsgSiteNotActive, "005", false},
                {ok.Site, "1o", finance::kMsgSiteLetterOh, "", true},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.typed);
                QLineEdit* other = c.box == ok.UseLine ? ok.Site : ok.UseLine;
                c.box->setFocus(Qt::TabFocusReason);
                ui::setTextOf(c.box, c.typed);
                if (*c.told) host.expectMessage(c.told);
                other->setFocus(Qt::TabFocusReason);  // the person moves on
                host.verifyAllConsumed();
                EXPECT_EQ(ui::textOf(c.box), c.shown);
                EXPECT_EQ(QApplication::focusWidget(), c.held ? c.box : other);
            }

            struct Refused {
                const char* useLine;
                const char* site;
                const char* told;
                QLineEdit* focus;
            };
            const Refused refused[] = {
                {"o1", "3", finance::kMsgLetterOh, ok.UseLine},
                {"k", "1o", finance::kMsgSiteLetterOh, ok.Site},
            };
            for (const Refused& c : refused) {
                SCOPED_TRACE(c.useLine + std::string(" / ") + c.site);
                ui::setTextOf(ok.UseLine, c.useLine);
                ui::setTextOf(ok.Site, c.site);
                ok.ExitBtn->setFocus();
                host.expectMessage(c.told);
                ok.SaveBtn->click();
                host.verifyAllConsumed();
                EXPECT_EQ(QApplication::focusWidget(), c.focus);
                EXPECT_EQ(f.modalResult(), ui::mrNone);
            }
            ok.ExitBtn->click();
            return ui::mrCancel;
        });
        r.SkipBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.UseLine), "99");  // left: the reader's own boxes
        EXPECT_EQ(ui::textOf(r.Site), "000");

        host.expectModal("TQuickOKFrm", [&](ui::Form& f) {
            ui::setTextOf(ok.UseLine, "k");
            ui::setTextOf(ok.Site, "3");
            ok.SaveBtn->click();
            EXPECT_EQ(ui::textOf(ok.UseLine), " K");
            EXPECT_EQ(ui::textOf(ok.Site), "003");
            EXPECT_EQ(f.modalResult(), ui::mrOk);
            return ui::mrOk;
        });
        r.SkipBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(r.UseLine), " K");
        EXPECT_EQ(ui::textOf(r.Site), "003");
        r.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(translation("Grants"), " K");
    EXPECT_EQ(translation("Lodge"), "003");
}

// Each QuickBooks reader's question shows that reader's boxes and names, and its "E&xit" ends that
// reader's automatic mode: what came before is recorded, the transaction asked about is shown, not
// recorded, and nothing is stored in the table.
TEST_F(QuickWindows, EachQuickBooksReaderIsAskedWithItsOwnBoxesAndLeftByExit) {
    struct Case {
        int type;
        const char* file;
        std::string bytes;
        const char* reader;
        finance::QuickReader* window;
        const char* code;  // the reader's Use/Line for the transaction asked about
        Row recorded;
    };
    const Case cases[] = {
        {0, "Checks.prn",
         crlf({kChecks, ",\"Check\",\"01/05/2024\",\"1001\",\"Ace\",\"\",\"Checking\",\"\",\"\",\"\",\"-10.00\",\"1\"",
               ",\"Check\",\"01/06/2024\",\"1002\",\"Bay\",\"\",\"Checking\",\"\",\"\",\"Grants - Lodge\",\"-20.00\",\"1\""}),
         "TQCheckFrm", reg.QCheckFrm, "99", {1001, "*", "01/05/2024", "Ace", "10.00", "99", "000"}},
        {1, "Deposits.prn",
         crlf({"\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"", "\"Deposit\",\"03/01/2024\",\"Bar\",\"\",\"\",\"300.00\"",
               "\"Deposit\",\"03/02/2024\",\"Bay\",\"\",\"Grants - Lodge\",\"40.00\""}),
         "TQDepositFrm", reg.QDepositFrm, "00", {0, "*", "03/01/2024", "Bar", "300.00", "00", "000"}},
        {2, "Paychecks.prn",
         crlf({"\"Type\",\"Date\",\"Num\",\"Name\",\"Account\",\"Amount\"", "\"Paycheck\",\"03/15/2024\",\"501\",\"Lee\",\"\",\"-400.00\"",
               "\"Paycheck\",\"03/16/2024\",\"502\",\"Bay\",\"Grants - Lodge\",\"-90.00\""}),
         "TQPaycheckFrm", reg.QPaycheckFrm, "23", {501, "*", "03/15/2024", "Lee", "400.00", "23", "000"}},
    };
    std::vector<Row> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        importBooks(c.type, writeFile(c.file, c.bytes), c.reader, [&](ui::Form&) {
            finance::QuickReader& r = *c.window;
            host.expectModal("TQuickOKFrm", [&](ui::Form& f) {
                TQuickOKFrm& ok = *reg.QuickOKFrm;
                EXPECT_EQ(ui::textOf(ok.UseLine), c.code);
                EXPECT_EQ(ui::textOf(ok.Site), "000");
                EXPECT_EQ(ui::textOf(ok.Category), "Grants");
                EXPECT_EQ(ui::textOf(ok.SubAccount), "Lodge");
                ok.ExitBtn->click();
                EXPECT_EQ(f.modalResult(), ui::mrCancel) << "closed";
                return ui::mrCancel;
            });
            r.AutoBtnClick();
            host.verifyAllConsumed();
            EXPECT_FALSE(r.automatic());
            EXPECT_EQ(ui::textOf(r.PayTo), "Bay");
            EXPECT_EQ(ui::textOf(r.UseLine), c.code);
            EXPECT_TRUE(r.RecordBtn->isEnabled());
            return ui::mrCancel;
        });
        expected.push_back(c.recorded);
        EXPECT_EQ(records(), expected);
    }
    EXPECT_EQ(translation("Grants"), "(none)");
    EXPECT_EQ(translation("Lodge"), "(none)");
}

TEST_F(QuickWindows, RefusedQuickBooksFilesWriteNothing) {
    const auto before = records();
    struct Case {
        int type;
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {0, "e.prn", "", "THE FILE IS EMPTY. TRY AGAIN?"},
        {1, "c.prn", crlf({kChecks, ",\"Check\",\"1/2/2024\",\"1\",\"A\",,,,,,\"-1\","}), "FILE-NAME AND FILE-TYPE DO NOT MATCH"},
        {0, "nd.prn", crlf({"\"Type\",\"Amount\"", "\"Check\",\"-1\""}), "line 1, Date: the first line names no column"},
        {2, "bad.prn",
         crlf({"\"Type\",\"Date\",\"Amount\"", "\"Paycheck\",\"1/2/2024\",\"-1\"", "\"Paycheck\",\"1/2/20x4\",\"-1\""}),
         "line 3, Date: \"1/2/20x4\""},
        // A good check before a row with an amount's thousands comma outside quotes: neither is recorded.
        {0, "comma.prn",
         crlf({"\"Type\",\"Date\",\"Num\",\"Amount\"", "\"Check\",\"1/2/2024\",\"101\",-5.00",
               "\"Check\",\"1/3/2024\",\"102\",-1,250.00"}),
         "line 3: the line has 5 fields where the first line names 4 columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        importBooks(c.type, writeFile(c.name, c.bytes), "", nullptr, c.message);
        EXPECT_EQ(records(), before);
    }
}

// Where the file dialog of either window starts: "C:\ Local Disk" at the drive root, "Another
// Location" in the folder kept in the settings (QUICK_DIR), which an accepted file replaces by its own
// folder; with no settings record "Another Location" starts at the drive root as well. The settings
// table is closed each time, as the other windows leave it.
TEST_F(QuickWindows, TheFileDialogStartsAtTheDriveRootOrInTheKeptFolder) {
    namespace fs = std::filesystem;
    test::TempDrive drive;
    auto startFolder = [&](bool quicken, int from) {
        dm->FlagNote.close();
        const char* window = quicken ? "TQuickQinFrm" : "TQuickinFrm";
        host.expectModal(window, [&](ui::Form&) {
            QGroupBox* group = quicken ? reg.QuickQinFrm->DriveGroup : reg.QuickinFrm->DriveGroup;
            group->findChildren<QAbstractButton*>()[from]->click();
            host.expectOpenFile(std::nullopt);
            if (quicken)
                reg.QuickQinFrm->GetFileBtnClick();
            else
                reg.QuickinFrm->GetFileBtnClick();
            return ui::mrCancel;
        });
        if (quicken)
            main->MenuReadQNClick();
        else
            main->MenuReadQBClick();
        host.verifyAllConsumed();
        return fs::path(host.fileDialogs().back().folder).lexically_normal();
    };
    const fs::path root = fs::path(paths::driveRoot()).lexically_normal();
    const fs::path kept = fs::path(data::folderFromSettings(data::readSettings(dm->FlagNote).QUICK_DIR, paths::driveRoot()));
    ASSERT_NE(kept, root);
    for (const bool quicken : {true, false}) {
        SCOPED_TRACE(quicken ? "Quicken" : "QuickBooks");
        EXPECT_EQ(startFolder(quicken, 0), root);
        EXPECT_EQ(startFolder(quicken, 1), kept.lexically_normal());
    }

    // A file accepted from a folder of the drive: its folder is kept, as the settings store a folder
    // of the drive, and "Another Location" starts there next time.
    const std::string path = drive.writeFile("Bank/Exports/Quicken.qif", kQif);
    dm->FlagNote.close();
    importQuicken(path, [](ui::Form&) { return ui::mrCancel; });
    dm->FlagNote.close();
    EXPECT_EQ(data::readSettings(dm->FlagNote).QUICK_DIR, "\\Bank\\Exports\\");
    const fs::path exports = (fs::path(drive.path()) / "Bank" / "Exports" / "").lexically_normal();
    EXPECT_EQ(startFolder(true, 1), exports);
    EXPECT_EQ(startFolder(false, 1), exports);
    EXPECT_EQ(startFolder(true, 0), root);

    dm->FlagNote.close();
    dm->FlagNote.emptyTable();
    EXPECT_EQ(startFolder(true, 1), root);
    EXPECT_EQ(startFolder(false, 1), root);

    // Without a settings record the file is read all the same, and no record is made for its folder:
    // only the start-up of an organization makes one.
    bool read = false;
    importQuicken(path, [&](ui::Form&) {
        read = true;
        return ui::mrCancel;
    });
    EXPECT_TRUE(read);
    dm->FlagNote.close();
    dm->FlagNote.open();
    EXPECT_TRUE(dm->FlagNote.isEmpty());
    dm->FlagNote.close();
    EXPECT_EQ(startFolder(true, 1), root);
}

// The Quicken import worked as a person does: each opening starts on "C:\ Local Disk", with the hints
// for the diskette and the focus on "&Get File", so that Space opens the file dialog at the drive root;
// "Another Location" clicked changes the hints and gives the focus back to "&Get File", and the dialog
// starts in the kept folder. The choice of one opening is not the next one's.
TEST_F(QuickWindows, EachQuickenImportStartsOnTheLocalDiskWithTheFocusOnGetFile) {
    namespace fs = std::filesystem;
    test::TempDrive drive;
    const fs::path root = fs::path(paths::driveRoot()).lexically_normal();
    const fs::path kept = fs::path(data::folderFromSettings(data::readSettings(dm->FlagNote).QUICK_DIR, paths::driveRoot()));
    ASSERT_NE(kept.lexically_normal(), root);
    const auto hints = [](const TQuickQinFrm& q) {
        return std::pair{q.GetFileBtn->toolTip().toStdString(), q.DriveGroup->toolTip().toStdString()};
    };
    const auto opening = [&](bool another) {
        SCOPED_TRACE(another ? "Another Location" : "C:\\ Local Disk");
        dm->FlagNote.close();
        host.expectModal("TQuickQinFrm", [&](ui::Form&) {
            TQuickQinFrm& q = *reg.QuickQinFrm;
            const auto items = q.DriveGroup->findChildren<QRadioButton*>();
            EXPECT_TRUE(items[0]->isChecked());
            EXPECT_EQ(hints(q), std::pair(std::string(" with the diskette ready ..."),
                                          std::string(" with the diskette ready ...")));
            EXPECT_TRUE(q.GetFileBtn->isVisible());
            EXPECT_EQ(q.focusWidget(), q.GetFileBtn);
            if (another) {
                clickOnItsCircle(items[1]);
                EXPECT_EQ(hints(q), std::pair(std::string(" from the location you pick ..."),
                                              std::string("  from the location you pick ...")));
                EXPECT_EQ(q.focusWidget(), q.GetFileBtn);
            }
            host.expectOpenFile(std::nullopt);
            QTest::keyClick(q.focusWidget(), Qt::Key_Space);
            host.verifyAllConsumed();
            return ui::mrCancel;
        });
        const std::size_t dialogs = host.fileDialogs().size();
        main->MenuReadQNClick();
        host.verifyAllConsumed();
        if (host.fileDialogs().size() == dialogs) return fs::path("(no file dialog)");
        return fs::path(host.fileDialogs().back().folder).lexically_normal();
    };
    EXPECT_EQ(opening(true), kept.lexically_normal());

    // A file taken: "&Get File" is gone while the reader runs, and the window closes by itself once
    // the reader is done; the next opening has the button again.
    const std::string path = drive.writeFile("Bank/Quicken.qif", kQif);
    dm->FlagNote.close();
    host.expectModal("TQuickQinFrm", [&](ui::Form&) {
        TQuickQinFrm& q = *reg.QuickQinFrm;
        host.expectOpenFile(path);
        host.expectModal("TQuickQrdFrm", [&](ui::Form&) {
            EXPECT_FALSE(q.GetFileBtn->isVisible());
            return ui::mrCancel;
        });
        QTest::keyClick(q.GetFileBtn, Qt::Key_Space);
        host.verifyAllConsumed();
        EXPECT_EQ(q.modalResult(), ui::mrOk);
        return ui::mrCancel;
    });
    main->MenuReadQNClick();
    host.verifyAllConsumed();
    EXPECT_EQ(opening(false), root);
}

// The QuickBooks window as a person opens it: "C:\ Local Disk" chosen afresh each time, the type kept
// from the last time (checks the first time), the focus on "Get File", also after a click on a type or
// a place; the file dialog offers the type's own file name in the place chosen.
TEST_F(QuickWindows, EachQuickBooksImportStartsOnTheLocalDiskWithTheTypeLastChosen) {
    namespace fs = std::filesystem;
    test::TempDrive drive;
    const fs::path root = fs::path(paths::driveRoot()).lexically_normal();
    const fs::path kept = fs::path(data::folderFromSettings(data::readSettings(dm->FlagNote).QUICK_DIR, paths::driveRoot()));
    ASSERT_NE(kept.lexically_normal(), root);
    struct Opening {
        int typeShown;  // the type checked as the window opens
        int typeChosen;
        bool another;   // "Another Location" clicked
        const char* fileName;
    };
    const Opening openings[] = {
        {0, 1, true, "Deposits.prn"},
        {1, 1, false, "Deposits.prn"},
        {1, 2, false, "Paychecks.prn"},
        {2, 0, true, "Checks.prn"},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.fileName + std::string(o.another ? " from another location" : ""));
        dm->FlagNote.close();
        host.expectModal("TQuickinFrm", [&](ui::Form&) {
            TQuickinFrm& q = *reg.QuickinFrm;
            const auto types = q.TypeGroup->findChildren<QRadioButton*>();
            const auto places = q.DriveGroup->findChildren<QRadioButton*>();
            EXPECT_TRUE(types[o.typeShown]->isChecked());
            EXPECT_TRUE(places[0]->isChecked());
            EXPECT_EQ(q.GetFileBtn->toolTip().toStdString(), " with the diskette ready ...");
            EXPECT_EQ(q.focusWidget(), q.GetFileBtn);
            clickOnItsCircle(types[o.typeChosen]);
            EXPECT_TRUE(types[o.typeChosen]->isChecked());
            EXPECT_EQ(q.focusWidget(), q.GetFileBtn);
            if (o.another) {
                clickOnItsCircle(places[1]);
                EXPECT_EQ(q.GetFileBtn->toolTip().toStdString(), " from the location you pick ...");
                EXPECT_EQ(q.focusWidget(), q.GetFileBtn);
            }
            host.expectOpenFile(std::nullopt);
            QTest::keyClick(q.focusWidget(), Qt::Key_Space);
            host.verifyAllConsumed();
            return ui::mrCancel;
        });
        const std::size_t dialogs = host.fileDialogs().size();
        main->MenuReadQBClick();
        host.verifyAllConsumed();
        ASSERT_EQ(host.fileDialogs().size(), dialogs + 1);
        EXPECT_EQ(host.fileDialogs().back().fileName, o.fileName);
        EXPECT_EQ(fs::path(host.fileDialogs().back().folder).lexically_normal(),
                  o.another ? kept.lexically_normal() : root);
    }
}

// A path from the dialog that gives no file to read is refused by name in either window, with nothing
// staged or recorded: a folder, a file gone since it was picked, a file larger than any bank export, a
// file the system will not open (even for the administrator: a write-only system setting) and one
// whose reading fails at its first byte (the process's own memory, at an address never mapped). The
// last two are Linux's files and are passed over elsewhere.
TEST_F(QuickWindows, AFileThatCannotBeReadWholeIsRefusedByName) {
    namespace fs = std::filesystem;
    const std::string tooLarge = writeFile("huge.qif", "");
    fs::resize_file(tooLarge, core::kLargestImportFile + 1);  // sparse: takes no room
    const auto before = records();
    struct Case {
        std::string path;
        const char* fault;
    };
    const Case cases[] = {
        {fs::path(folder).parent_path().string(), " IS NOT THERE."},
        {folder + "/../gone.qif", " IS NOT THERE."},
        {tooLarge, " IS TOO LARGE FOR A BANK EXPORT."},
        {"/proc/sys/vm/drop_caches", " CANNOT BE READ."},
        {"/proc/self/mem", " CANNOT BE READ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.path.starts_with("/proc/") && !fs::exists(c.path)) continue;
        const std::string told = "THE FILE " + c.path + c.fault;
        importQuicken(c.path, nullptr, told.c_str());
        importBooks(0, c.path, "", nullptr, told.c_str());
        EXPECT_EQ(host.messages().back().text, told);
        EXPECT_EQ(records(), before);
        EXPECT_TRUE(wayIn().empty());
    }

    // The largest file taken is read whole.
    fs::resize_file(tooLarge, core::kLargestImportFile);
    std::string error;
    const auto bytes = finance::readImportFile(tooLarge, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(bytes->size(), core::kLargestImportFile);
}

// A translation's deletion and the pack that takes it out of the file are one save: on a full disk at
// any of their changes the translation stays and the person is told so, and a stop of the program at
// any of them is undone at the next start.
TEST_F(QuickWindows, DeletingATranslationIsWholeOrNotAtAll) {
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    host.expectModal("TQuickTFrm", [&](ui::Form&) {
                                        TQuickTFrm& t = *reg.QuickTFrm;
                                        t.moveTo(0);
                                        const test::Saving saving;
                                        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
                                        t.DeleteBtnClick();
                                        return ui::mrCancel;
                                    });
                                    main->MenuQtableClick();
                                }),
                                [&] { dm->closeAll(); }, "THE DELETION OF THE RECORD WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "translation table deletion (delete and pack)");
    EXPECT_EQ(translation("Corner"), "(none)");
}

TEST_F(QuickWindows, TheTranslationTableIsKeptInItsGrid) {
    host.expectMessage("ALL 'USE/LINES' MUST BE TWO-CHARATERS");  // as it opens
    host.expectModal("TQuickTFrm", [&](ui::Form&) {
        TQuickTFrm& t = *reg.QuickTFrm;
        EXPECT_EQ(t.rows().size(), 2u);
        t.ExitBtn->setFocus();
        t.AddBtn->click();
        EXPECT_EQ(t.currentRow(), 0);  // the empty row sorts first
        EXPECT_EQ(t.Grid->currentIndex().column(), 0) << "ready for its name";
        EXPECT_EQ(t.focusWidget(), t.Grid) << "in the grid, to type the name";
        EXPECT_TRUE(t.setCell(0, 0, "  Youth Sports  "));
        EXPECT_TRUE(t.setCell(0, 1, "k"));
        host.expectMessage("THIS IS AN OLD FASHIONED 'Use/Line'");
        EXPECT_FALSE(t.setCell(0, 1, "41"));
        host.expectMessage("THIS SITE IS NOT ACTIVE");
        EXPECT_TRUE(t.setCell(0, 1, "002"));  // a site, kept with the warning
        t.SaveBtnClick();
        const auto rows = t.rows();
        EXPECT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows.back(), (std::pair<std::string, std::string>{"Youth Sports", "002"}));
        t.moveTo(0);  // Corner
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        t.DeleteBtnClick();
        EXPECT_EQ(t.rows().size(), 2u);
        t.ExitBtnClick();
        return ui::mrCancel;
    });
    main->MenuQtableClick();
    host.verifyAllConsumed();
    EXPECT_EQ(translation("youth sports"), "002");
    EXPECT_EQ(translation("Corner"), "(none)");
    EXPECT_FALSE(dm->QuickCat.active());
}

// The grid as a person works it: its heads and column widths, the navigator's four buttons, "&Edit"
// opening the current cell and "&Save" storing what is typed in it, and a deletion answered Cancel.
TEST_F(QuickWindows, TheTranslationGridIsWalkedAndTypedIntoFromItsButtons) {
    dm->QuickCat.open();
    finance::saveTranslation(dm->QuickCat, "Hall", "003", "12345");
    dm->QuickCat.close();
    host.expectMessage("ALL 'USE/LINES' MUST BE TWO-CHARATERS");
    host.expectModal("TQuickTFrm", [&](ui::Form& f) {
        TQuickTFrm& t = *reg.QuickTFrm;
        const QAbstractItemModel& m = *t.Grid->model();
        EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString().toStdString(), " Account  (Classes)");
        EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString().toStdString(), "Line(Site)");
        EXPECT_EQ(m.headerData(1, Qt::Vertical).toString().toStdString(), "2") << "the rows numbered";
        EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).isValid()) << "the heads centred";
        // The name takes half the grid's width, the code a quarter.
        const int half = t.Grid->columnWidth(0), quarter = t.Grid->columnWidth(1);
        EXPECT_GE(half, t.Grid->viewport()->width() / 2);
        EXPECT_NEAR(half, 2 * quarter, 1);
        EXPECT_LT(half + quarter, t.Grid->width());
        // Three rows in name order: Corner, Hall, Supplies.
        EXPECT_EQ(t.currentRow(), 0);
        EXPECT_EQ(t.rows().size(), 3u);
        if (t.rows().size() != 3u) return ui::mrCancel;
        EXPECT_EQ(t.rows()[1].first, "Hall");
        const struct {
            QPushButton* button;
            int row;
        } steps[] = {{t.NextBtn, 1}, {t.NextBtn, 2}, {t.NextBtn, 2}, {t.PriorBtn, 1}, {t.FirstBtn, 0},
                     {t.PriorBtn, 0}, {t.LastBtn, 2}, {t.FirstBtn, 0}};
        for (const auto& s : steps) {
            s.button->click();
            EXPECT_EQ(t.currentRow(), s.row) << s.button->text().toStdString();
        }
        // "&Edit" opens the current cell; "&Save" stores what is typed in it.
        t.NextBtn->click();
        t.EditBtn->click();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_NE(editor, nullptr) << "the cell is open for typing";
        if (!editor) return ui::mrCancel;
        EXPECT_EQ(editor->text().toStdString(), "Hall");
        editor->setText("Lodge");
        t.SaveBtn->click();
        EXPECT_EQ(t.rows()[1], (std::pair<std::string, std::string>{"Lodge", "003"}));
        // Cancel keeps the translation, and the grid goes back to its first row.
        t.LastBtn->click();
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Cancel);
        t.DeleteBtn->click();
        EXPECT_EQ(host.messages().back().title, " Please Confirm...");
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Confirmation);
        EXPECT_EQ(t.rows().size(), 3u);
        EXPECT_EQ(t.currentRow(), 0);
        t.ExitBtn->click();
        EXPECT_EQ(f.modalResult(), ui::mrCancel) << "closed";
        return ui::mrCancel;
    });
    main->MenuQtableClick();
    host.verifyAllConsumed();
    EXPECT_EQ(translation("Lodge"), "003");
    EXPECT_EQ(translation("Hall"), "(none)");
    EXPECT_EQ(translation("Supplies"), " K");
}

// A key pressed in a box, as the keyboard gives it.
void press(QWidget* box, int key, const char* text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(box, &event);
}

TEST_F(QuickWindows, TheQuickenDateIsTypedAndCheckedAsTheFilesDatesAre) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^",
                                                            "D1/16'24", "T-20", "N8", "PB", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        EXPECT_FALSE(r.TheDate->isReadOnly());
        struct Typed {
            const char* text;
            const char* shown;
            const char* message;  // "" for none
        };
        const Typed typed[] = {
            {"1/20/1924", "01/20/2024", ""},  // moved by a hundred years: the day stays
            {"13/45/24", "01/20/2024", "THE DATE ( 13/45/24 ) IS NOT A DAY OF THE CALENDAR.\n\rTHE DATE 01/20/2024 IS KEPT."},
            {"tomorrow", "01/20/2024", "THE DATE ( tomorrow ) IS NOT A DATE (MONTH/DAY/YEAR)."},
            {"6/1/1970", "01/20/2024", "THE DATE ( 6/1/1970 ) IS OUTSIDE THE YEARS 1990 TO 2050."},
            {" 2/1'24", "02/01/2024", ""},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            if (*t.message) host.expectMessage(t.message);
            ui::setTextOf(r.TheDate, t.text);
            r.TheDateExit();
            host.verifyAllConsumed();
            EXPECT_EQ(ui::textOf(r.TheDate), t.shown);
        }
        // Refused as the person tabs on: the date kept is back in its box, selected for the next try.
        r.TheDate->setFocus(Qt::TabFocusReason);
        ui::setTextOf(r.TheDate, "13/45/24");
        host.expectMessage("THE DATE ( 13/45/24 ) IS NOT A DAY OF THE CALENDAR.");
        r.PayTo->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(QApplication::focusWidget(), r.TheDate);
        EXPECT_EQ(r.TheDate->selectedText().toStdString(), "02/01/2024");
        r.RecordBtnClick();
        r.SkipBtnClick();
        EXPECT_EQ(ui::textOf(r.TheDate), "01/16/2024");  // the next transaction shows its own date
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();
        return ui::mrOk;
    });
    const auto rows = records();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].date, "02/01/2024");  // as the box was left
    EXPECT_EQ(rows[1].date, "01/16/2024");
}

TEST_F(QuickWindows, TheQuickBooksDateIsSteppedADayAtATime) {
    const std::string path = writeFile("Checks.prn", crlf({
        kChecks,
        ",\"Check\",\"12/31/2049\",\"1001\",\"Ace\",\"\",\"Checking\",\"\",\"X\",\"\",\"-10.00\",\"1\"",
        ",\"Check\",\"01/08/2024\",\"1002\",\"Kim\",\"\",\"Checking\",\"\",\"\",\"\",\"-20.00\",\"1\"",
    }));
    importBooks(0, path, "TQCheckFrm", [&](ui::Form&) {
        finance::QuickReader& r = *reg.QCheckFrm;
        EXPECT_TRUE(r.TheDate->isReadOnly());
        press(r.TheDate, Qt::Key_Plus, "+");
        EXPECT_EQ(ui::textOf(r.TheDate), "01/01/2050");
        press(r.TheDate, Qt::Key_Equal, "=");  // past the kept years: stays
        EXPECT_EQ(ui::textOf(r.TheDate), "01/01/2050");
        press(r.TheDate, Qt::Key_Minus, "-");
        press(r.TheDate, Qt::Key_Minus, "-");
        EXPECT_EQ(ui::textOf(r.TheDate), "12/30/2049");
        r.RecordBtnClick();
        r.SkipBtnClick();
        EXPECT_EQ(ui::textOf(r.TheDate), "01/08/2024");
        press(r.TheDate, Qt::Key_Equal, "=");
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();  // records the shown check with its stepped date
        return ui::mrOk;
    });
    const auto rows = records();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].date, "12/30/2049");
    EXPECT_EQ(rows[1].date, "01/09/2024");
}

// Stepped back from the first day of the kept years, the date stays where it is.
TEST_F(QuickWindows, TheQuickBooksDateIsNotSteppedBeforeTheKeptYears) {
    const std::string path = writeFile("Deposits.prn", crlf({
        "\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"",
        "\"Deposit\",\"01/01/1990\",\"Bar\",\"\",\"\",\"300.00\"",
    }));
    importBooks(1, path, "TQDepositFrm", [&](ui::Form&) {
        finance::QuickReader& r = *reg.QDepositFrm;
        EXPECT_EQ(ui::textOf(r.TheDate), "01/01/1990");
        press(r.TheDate, Qt::Key_Minus, "-");
        EXPECT_EQ(ui::textOf(r.TheDate), "01/01/1990");
        press(r.TheDate, Qt::Key_Plus, "+");
        press(r.TheDate, Qt::Key_Minus, "-");
        press(r.TheDate, Qt::Key_Minus, "-");
        EXPECT_EQ(ui::textOf(r.TheDate), "01/01/1990");
        host.expectMessage("LAST RECORD. RECORDING COMPLETE.");
        r.AutoBtnClick();
        return ui::mrOk;
    });
    const auto rows = records();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].date, "01/01/1990");
}

// What the person can type into the reader's boxes: a Use/Line of two characters and a site of three,
// both in capitals; a date as long as 01/15/2024; a payee and a memo as long as the record keeps them;
// an amount below a billion, of fourteen characters at most. More is refused with a message: a text
// keeps what fits, an amount is refused whole.
TEST_F(QuickWindows, TheReaderBoxesTakeWhatTheRecordKeeps) {
    const std::string path = writeFile("Quicken.qif", crlf({"!Type:Bank", "D1/15'24", "T-10", "N7", "PA", "^"}));
    importQuicken(path, [&](ui::Form&) {
        finance::QuickReader& r = *reg.QuickQrdFrm;
        const std::string longText = "abcdefghij1234567890abcdefghij12345";  // 35 characters
        struct Case {
            QLineEdit* box;
            std::string typed;
            std::string held;
            const char* told;  // the refusal, or "" for none
        };
        const Case cases[] = {
            {r.UseLine, "k7x", "K7", "TAKES AT MOST 2 CHARACTERS"},
            {r.Site, "r015", "R01", "TAKES AT MOST 3 CHARACTERS"},
            {r.TheDate, "01/15/20245", "01/15/2024", "TAKES AT MOST 10 CHARACTERS"},
            {r.PayTo, longText, longText.substr(0, 30), "TAKES AT MOST 30 CHARACTERS"},
            {r.Memo, longText, longText.substr(0, 30), "TAKES AT MOST 30 CHARACTERS"},
            {r.Amount, "123456789.345", "123456789.345", ""},
            {r.Amount, "123456789.12345", "", "TAKES AT MOST 14 CHARACTERS"},  // four decimals at most
            {r.Amount, "1234567890.34", "", "THE LARGEST AMOUNT IT TAKES IS 999999999.99."},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            c.box->setFocus(Qt::TabFocusReason);
            ui::setTextOf(c.box, "");
            if (*c.told) host.expectMessage(c.told);
            for (const char ch : c.typed) {
                const char text[2] = {ch, 0};
                press(c.box, QChar(ch).toUpper().unicode(), text);
            }
            QApplication::processEvents();
            EXPECT_EQ(ui::textOf(c.box), c.held);
            host.verifyAllConsumed();
        }
        r.CancelBtnClick();
        return ui::mrCancel;
    });
}

}  // namespace

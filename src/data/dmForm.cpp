#include "data/dmForm.h"

#include <exception>

#include "data/Records.h"
#include "data/Schemas.h"
#include "data/TableCheck.h"
#include "platform/dbf/Journal.h"
#include "platform/ui/Host.h"

namespace {

constexpr const char* kAlias = "TAVRINO";
constexpr const char* kFixedMessage = "Found Database Error, Fixed.  Please try again.";

// How the module configures one table object: file, active index, exclusive.
struct TableConfig {
    dbf::Table TdmForm::*table;
    const char* file;
    const char* index;  // "" none
    bool exclusive;
};

const TableConfig kTables[] = {
    {&TdmForm::FromTo, "FLAGNOTE", "", true},
    {&TdmForm::FlagNote, "FLAGNOTE.dbf", "", true},
    {&TdmForm::SiteInfo, "SITEINFO.dbf", "SITE", true},
    {&TdmForm::CheckInfo, "CHECKINF.dbf", "CHK_DATE", true},
    {&TdmForm::DealInfo, "DEALINFO.dbf", "SERIAL_NUM", true},
    {&TdmForm::DistInfo, "DISTINFO.dbf", "DIST_LIC", true},
    {&TdmForm::GameInfo, "GAMEINFO.dbf", "MANF_FORM", true},
    {&TdmForm::Inv_Info, "INV_INFO.dbf", "INV_DATE", true},
    {&TdmForm::Report_C, "REPORT_C.dbf", "CHK_DATE", true},
    {&TdmForm::Report_D, "REPORT_D.dbf", "CHK_DATE", true},
    {&TdmForm::FandWork, "FANDWORK.dbf", "MONTHEND", true},
    {&TdmForm::Prev_Pay, "PREV_PAY.dbf", "PAY_TO", true},
    {&TdmForm::QuickCat, "QUICKCAT.dbf", "ACCT_SUB", true},
    {&TdmForm::Way_In, "WAY_IN.dbf", "", true},
    {&TdmForm::WayOut, "WAYOUT.dbf", "WAYHERE", true},
    {&TdmForm::DiskPost, "DISKPOST.DBF", "", true},
    {&TdmForm::Spreader, "SPREADER", "MONTH", true},
    {&TdmForm::CheckReg, "CHECKREG.dbf", "DATE", false},
    {&TdmForm::UserID, "USERID.dbf", "UserID", true},
};

}  // namespace

TdmForm::TdmForm(ui::Host& host)
    : aliases(std::make_shared<dbf::Aliases>()), host_(host) {
    for (const TableConfig& c : kTables) {
        dbf::Table& t = this->*c.table;
        t.setAliases(aliases);
        t.setDatabaseName(kAlias);
        t.setTableName(c.file);
        t.setIndexName(c.index);
        t.setExclusive(c.exclusive);
    }
    SiteInfo.setOnFilterRecord([this](dbf::Table& t) { return SiteInfoFilterRecord(t); });
    DealInfo.setOnFilterRecord([this](dbf::Table& t) { return DealInfoFilterRecord(t); });
    CheckInfo.setOnFilterRecord([this](dbf::Table& t) { return CheckInfoFilterRecord(t); });
    Inv_Info.setOnFilterRecord([this](dbf::Table& t) { return Inv_InfoFilterRecord(t); });
    Report_C.setOnFilterRecord([this](dbf::Table& t) { return Report_CFilterRecord(t); });
    Report_D.setOnFilterRecord([this](dbf::Table& t) { return Report_DFilterRecord(t); });
    FandWork.setOnFilterRecord([this](dbf::Table& t) { return FandWorkFilterRecord(t); });
    DiskPost.setOnFilterRecord([this](dbf::Table& t) { return DiskPostFilterRecord(t); });
    dmFormCreate();
}

void TdmForm::dmFormCreate() {
    // The short date format of the program is fixed ("MM/dd/yyyy"), so the text always reads as
    // 1 January 2000.
    NullDate = core::Date::parse("01/01/2000").value_or(core::Date::nullDate());
}

void TdmForm::PackTable(dbf::Table& mTable) {
    try {
        mTable.pack();
    } catch (const dbf::Error&) {
        // Inside a save the pack is one of its changes: when it fails the save fails and is rolled back
        // whole, rather than kept with the deleted records still in the table.
        if (dbf::journal::open()) throw;
        mTable.regenerateIndexes();
    }
}

void TdmForm::SafeOpenTable(dbf::Table& mTable) {
    if (mTable.active()) return;
    // An index that is missing, damaged, out of step or of other tags is rebuilt (pack and index
    // rebuild, exclusively) and the table opened again; a header count that disagrees with the file is
    // corrected. Every other error passes to the caller.
    const dbf::RepairReport r = data::openChecked(mTable);
    if (r.count) ui::showMessage(host_, data::countCorrectedText(mTable.filePath(), *r.count, r.asideCopy));
    if (r.repaired()) ui::showMessage(host_, kFixedMessage);
}

bool TdmForm::SiteInfoFilterRecord(dbf::Table& DataSet) { return data::siteInfoAccepts(*this, DataSet); }
bool TdmForm::DealInfoFilterRecord(dbf::Table& DataSet) { return data::dealInfoAccepts(*this, DataSet); }
bool TdmForm::CheckInfoFilterRecord(dbf::Table& DataSet) { return data::checkInfoAccepts(*this, DataSet); }
bool TdmForm::Report_CFilterRecord(dbf::Table& DataSet) { return data::report_CAccepts(*this, DataSet); }
bool TdmForm::Report_DFilterRecord(dbf::Table& DataSet) { return data::report_DAccepts(*this, DataSet); }
bool TdmForm::FandWorkFilterRecord(dbf::Table& DataSet) { return data::fandWorkAccepts(*this, DataSet); }
bool TdmForm::DiskPostFilterRecord(dbf::Table& DataSet) { return data::diskPostAccepts(*this, DataSet); }

bool TdmForm::Inv_InfoFilterRecord(dbf::Table& DataSet) {
    // Invoices to archive (mode 5) are those no deal refers to: search every deal for each one, also
    // when DEALINFO is left filtered (a hidden deal still holds its invoice); a deal found becomes
    // DEALINFO's current record.
    return data::invInfoAccepts(*this, DataSet, [this](const std::string& invoice) {
        DealInfo.open();
        const bool filtered = DealInfo.filtered();
        if (filtered) DealInfo.setFiltered(false);
        const bool found = DealInfo.locate(data::DEALINFO::INVOICE.name, invoice);
        if (filtered) {
            // Switching the filter back on moves to its first record: come back to the deal found.
            const dbf::Table::Bookmark at = found ? DealInfo.bookmark() : 0;
            DealInfo.setFiltered(true);
            if (found) DealInfo.gotoBookmark(at);
        }
        return found;
    });
}

std::vector<dbf::Table*> TdmForm::allTables() {
    std::vector<dbf::Table*> tables;
    for (const TableConfig& c : kTables) tables.push_back(&(this->*c.table));
    return tables;
}

void TdmForm::closeAll() {
    std::exception_ptr first;
    for (dbf::Table* t : allTables()) {
        try {
            t->setFiltered(false);
            t->close();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void TdmForm::closeForGood() {
    std::exception_ptr first;
    try {
        closeAll();
    } catch (...) {
        first = std::current_exception();
    }
    try {
        dbf::journal::endSession();
    } catch (...) {
        if (!first) first = std::current_exception();
    }
    if (first) std::rethrow_exception(first);
}

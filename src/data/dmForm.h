#pragma once
// The data module: owns every table object of the program, the record filters with their parameter
// fields, the null date, and the two table operations used everywhere (PackTable, SafeOpenTable).
// It holds no widget or grid model, so the calculators that are handed it run without a screen; the
// grids' data sources over these tables live with the windows (TdmSources, data/dmSources.h).
//
// Created once, second at program start, and alive for the whole run. All tables start closed; their
// database name is the run-time alias "TAVRINO", which the start-up registers in `aliases` on the
// organization's data folder. Each window opens the tables it needs and closes them, with filtering
// off, when it closes. `FromTo` has no table of its own: the backup, restore, archive and
// distributor-file windows point it at a file of their choosing.
//
// Filters: a window sets mTestType and the parameters (inherited from data::FilterParams), sets the
// table's filter on, walks it and sets it off. One mode serves every table, so two tables filtered at
// once both follow the current mode.

#include <memory>
#include <string>
#include <vector>

#include "core/Date.h"
#include "data/Filters.h"
#include "data/MonthIndex.h"
#include "platform/dbf/Dbf.h"

namespace ui {
class Host;
}

class TdmForm : public data::FilterParams {
public:
    explicit TdmForm(ui::Host& host);
    TdmForm(const TdmForm&) = delete;
    TdmForm& operator=(const TdmForm&) = delete;

    // Run-time aliases shared by every table: "TAVRINO" = the organization's data folder (set at
    // start-up), and the aliases the file windows add for their folders.
    std::shared_ptr<dbf::Aliases> aliases;

    // The table objects, in the order of the module.
    dbf::Table FromTo, FlagNote, SiteInfo, CheckInfo, DealInfo, DistInfo, GameInfo, Inv_Info, Report_C,
        Report_D, FandWork, Prev_Pay, QuickCat, Way_In, WayOut, DiskPost, Spreader, CheckReg, UserID;

    // The null date 01/01/2000: no date (not opened, not closed, not deposited, not cleared).
    core::Date NullDate;

    // What the program keeps in memory beside DealInfo and Inv_Info to reach a month's deals and a
    // check's invoices without a walk (data/MonthIndex.h); kept in step with every change of them.
    data::MonthIndex monthIndex{DealInfo, Inv_Info};

    // Creation handler: sets the null date (run by the constructor).
    void dmFormCreate();

    // Removes the records marked deleted and rebuilds every index of the table (open, exclusive).
    // When the pack fails with an engine error, only the indexes are rebuilt; other errors pass on.
    // Inside a save (a unit of work, data::SaveUnit) every error passes on, and the save is rolled back.
    void PackTable(dbf::Table& mTable);

    // Opens the table (closed; an open one is left as it is) through the one repair path
    // (data::openChecked): an index that is missing, damaged, out of step or of other tags than the
    // table's declaration is rebuilt from the declared tags (pack and index rebuild in exclusive mode)
    // and the table opened again, and the user told "Found Database Error, Fixed.  Please try again.";
    // a header count that disagrees with the file is corrected and told first. Every other error
    // passes to the caller.
    void SafeOpenTable(dbf::Table& mTable);

    // The record filter handlers (called by the engine for each record it examines while filtered).
    bool SiteInfoFilterRecord(dbf::Table& DataSet);
    bool DealInfoFilterRecord(dbf::Table& DataSet);
    bool CheckInfoFilterRecord(dbf::Table& DataSet);
    bool Inv_InfoFilterRecord(dbf::Table& DataSet);
    bool Report_CFilterRecord(dbf::Table& DataSet);
    bool Report_DFilterRecord(dbf::Table& DataSet);
    bool FandWorkFilterRecord(dbf::Table& DataSet);
    bool DiskPostFilterRecord(dbf::Table& DataSet);

    // Every table object, FromTo first, in the order of the module (for the start-up and shut-down).
    std::vector<dbf::Table*> allTables();
    // Closes every table (filters off first).
    void closeAll();
    // The organization's tables closed for good (the program ends): every table closed, then what the
    // last save still waits for forced to the disk (dbf::journal::endSession), so that a crash after
    // the end cannot undo it. Both are done whatever fails; throws the first dbf::Error.
    void closeForGood();

private:
    ui::Host& host_;
};

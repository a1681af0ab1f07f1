/*
 * Builds the ready-made connections between the data module's tables and the window grids. For
 * each source the constructor looks up the table's schema, turns its column display into grid
 * columns and hands them over with the table itself, so titles, formats and widths come from the
 * schema.
 */
#include "data/dmSources.h"

#include "data/Schemas.h"
#include "data/dmForm.h"

namespace {

// The grid columns of a table, from its schema.
std::vector<ui::ColumnInfo> columnsOf(const char* tableName) {
    std::vector<ui::ColumnInfo> cols;
    for (const data::ColumnDisplay& c : data::schema(tableName).columns) {
        ui::ColumnInfo info;
        info.field = c.field;
        info.label = c.label;
        info.displayFormat = c.displayFormat;
        // The data and grid layers have separate alignment enums, so the value is translated here;
        // whatever is neither Right nor Center becomes Left.
        info.alignment = c.alignment == data::Align::Right    ? ui::Alignment::Right
                         : c.alignment == data::Align::Center ? ui::Alignment::Center
                                                              : ui::Alignment::Left;
        info.displayWidth = c.displayWidth;
        info.visible = c.visible;
        cols.push_back(std::move(info));
    }
    return cols;
}

}  // namespace

// Each table member is paired with its schema name by hand, and a mismatched string still
// compiles.
TdmSources::TdmSources(TdmForm& dm)
    : dsFlagNote(dm.FlagNote, columnsOf("FLAGNOTE")),
      dsSiteInfo(dm.SiteInfo, columnsOf("SITEINFO")),
      dsCheckInfo(dm.CheckInfo, columnsOf("CHECKINF")),
      dsDealInfo(dm.DealInfo, columnsOf("DEALINFO")),
      dsDistInfo(dm.DistInfo, columnsOf("DISTINFO")),
      dsGameInfo(dm.GameInfo, columnsOf("GAMEINFO")),
      dsInv_Info(dm.Inv_Info, columnsOf("INV_INFO")),
      dsReport_C(dm.Report_C, columnsOf("REPORT_C")),
      dsReport_D(dm.Report_D, columnsOf("REPORT_D")),
      dsFandWork(dm.FandWork, columnsOf("FANDWORK")),
      dsPrev_Pay(dm.Prev_Pay, columnsOf("PREV_PAY")),
      dsQuickCat(dm.QuickCat, columnsOf("QUICKCAT")),
      dsWay_In(dm.Way_In, columnsOf("WAY_IN")),
      dsWayOut(dm.WayOut, columnsOf("WAYOUT")),
      dsDiskPost(dm.DiskPost, columnsOf("DISKPOST")),
      dsSpreader(dm.Spreader, columnsOf("SPREADER")),
      dsCheckReg(dm.CheckReg, columnsOf("CHECKREG")),
      dsUSERID(dm.UserID, columnsOf("USERID")) {}

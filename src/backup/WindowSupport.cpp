#include "backup/WindowSupport.h"

#include <QApplication>
#include <QLabel>
#include <stdexcept>

#include "app/MainFrm.h"
#include "data/dmForm.h"

namespace backup {

LiveTables liveTablesOf(TdmForm& dm) {
    return [&dm](const std::string& name) -> dbf::Table& {
        if (name == "SITEINFO") return dm.SiteInfo;
        if (name == "DISTINFO") return dm.DistInfo;
        if (name == "INV_INFO") return dm.Inv_Info;
        if (name == "DEALINFO") return dm.DealInfo;
        if (name == "GAMEINFO") return dm.GameInfo;
        if (name == "CHECKINF") return dm.CheckInfo;
        if (name == "SPREADER") return dm.Spreader;
        if (name == "REPORT_C") return dm.Report_C;
        if (name == "USERID") return dm.UserID;
        if (name == "FANDWORK") return dm.FandWork;
        if (name == "PREV_PAY") return dm.Prev_Pay;
        if (name == "QUICKCAT") return dm.QuickCat;
        if (name == "FLAGNOTE") return dm.FlagNote;
        throw std::invalid_argument("no table " + name + " in the backup set");
    };
}

bool openSettings(TdmForm& dm) {
    dm.FlagNote.open();
    dm.FlagNote.first();
    return !dm.FlagNote.isEmpty();
}

void showNetShare(TMainFrm* main, const std::string& folder) {
    if (!main || !main->NetShareLab) return;
    main->NetShareLab->setVisible(folder.find("Dropbox") != std::string::npos);
}

void normalCursor() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace backup

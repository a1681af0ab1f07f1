#include "backup/WindowSupport.h"

#include "data/SettingsFolders.h"
#include "platform/shell/Paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "session/MainWindow.h"
#include "data/dmForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"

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

void showNetShare(session::MainWindow* main, const std::string& folder) {
    if (main) main->showNetShare(folder.find("Dropbox") != std::string::npos);
}

RunControls buildRunControls(ui::Form& form, const char* groupTitle, const char* stopText, int progressMax,
                             const char* startText, const char* startHint, const char* cancelText) {
    RunControls c{};
    auto* layout = new QVBoxLayout(&form);
    c.group = new QGroupBox(groupTitle, &form);
    auto* groupLayout = new QVBoxLayout(c.group);
    c.defaultFolder = new QRadioButton("C:\\Ziriviro", c.group);
    c.otherFolder = new QRadioButton("Another Location", c.group);
    groupLayout->addWidget(c.defaultFolder);
    groupLayout->addWidget(c.otherFolder);
    layout->addWidget(c.group);

    c.stopBetween = new QCheckBox(stopText, &form);
    layout->addWidget(c.stopBetween);

    c.progress = new QProgressBar(&form);
    c.progress->setRange(0, progressMax);
    c.progress->setTextVisible(false);
    c.progress->hide();
    layout->addWidget(c.progress);

    auto* buttons = new QHBoxLayout;
    c.start = new QPushButton(startText, &form);
    c.start->setToolTip(startHint);
    c.cancel = new QPushButton(cancelText, &form);
    buttons->addWidget(c.start);
    buttons->addWidget(c.cancel);
    layout->addLayout(buttons);
    return c;
}

std::optional<Attachment> attachChosen(LocationAlias& location, bool otherLocation, TdmForm& dm, session::MainWindow& main,
                                       ui::Host& host) {
    if (!otherLocation) return location.attachDefault(dm.FromTo, *dm.aliases, main.mBackPath);
    std::string initial = main.mBackPath;
    try {
        if (openSettings(dm) && !dm.FlagNote.field("OTHERDIR").asString().empty())
            initial = data::folderFromSettings(dm.FlagNote.field("OTHERDIR").asString(), paths::driveRoot());
    } catch (const std::exception&) {
        // Settings that cannot be read (the table missing or damaged, which a restore mends): the dialog
        // opens at the backup folder.
        dm.FlagNote.close();
    }
    std::optional<Attachment> attached =
        location.attachOther(host, dm.FromTo, *dm.aliases, initial, "B" + main.mOrgLic + "S");
    if (!attached) ui::normalCursor();
    return attached;
}

std::string backupRootShown(const std::string& backPath, const std::string& windowsText) {
#ifdef _WIN32
    (void)backPath;
    return windowsText;
#else
    std::string folder = backPath;
    while (folder.size() > 1 && folder.back() == paths::separator()) folder.pop_back();
    const std::size_t cut = folder.rfind(paths::separator());
    if (cut == std::string::npos) return windowsText;
    return cut == 0 ? folder.substr(0, 1) : folder.substr(0, cut);
#endif
}

std::string withoutClosingOk(std::string text) {
    for (const std::string tail : {"\n\r\rCLICK 'OK' TO CONTINUE.", "CLICK 'OK' TO CONTINUE."}) {
        if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
            text.erase(text.size() - tail.size());
            break;
        }
    }
    return text;
}

}  // namespace backup

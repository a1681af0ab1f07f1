/*
 * Archives the games that no deal uses. The write button gives the base class two callbacks: the
 * first opens games and deals and collects the unused games, the second is asked about a chosen
 * game before it is deleted and refuses one that a deal has taken up. Both move the progress bar,
 * with a step worked out separately for each pass.
 */
#include "backup/ArchGameFrm.h"
#include <algorithm>

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <set>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "ui_ArchGameFrm.h"

namespace {

// The game window's own spelling of the folder limit message.
const char* kLimit =
    "PLEAS EXIT THE PROGRAM ENTIRELY\n\rAND RE-ENTER TO USE A DIFFERENT FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

TArchGameFrm::TArchGameFrm(session::Registry& reg, QWidget* parent)
    : backup::ArchiveWindow(reg, parent, backup::kGameArchive,
                            {"ARCHGC", {"OTHERG", "OTHERG1", "OTHERG2", "OTHERG3"}, &session::MainWindow::mPassG,
                             &session::MainWindow::mOtherDriveG, kLimit}),
      form_(std::make_unique<Ui::ArchGameFrm>()) {
    form_->setupUi(this);
    // The null pointer stands where the other archive windows pass their date field; games are not
    // chosen by date.
    wireArchive(form_->DriveGroup, form_->DriveDefault, form_->DriveOther, form_->WriteBtn, form_->CancelBtn, nullptr,
                [this] { WriteBtnClick(); });
    ProgBar = form_->ProgBar;
    ui::keepPlace(ProgBar);
    ProgBar->hide();
}

TArchGameFrm::~TArchGameFrm() = default;

void TArchGameFrm::FormActivate() { activateArchive("C:\\ Ziriviro"); }

void TArchGameFrm::FormClose() {
    for (dbf::Table* t : {&dm().GameInfo, &dm().DealInfo}) {
        t->setFiltered(false);
        t->close();
    }
}

// Showing the bar also puts it at 1, the position stepBar counts up from.
void TArchGameFrm::progressShown(bool shown) {
    ProgBar->setValue(shown ? 1 : 0);
    ProgBar->setVisible(shown);
}

void TArchGameFrm::WriteBtnClick() {
    TdmForm& d = dm();
    backup::ArchiveTexts texts;
    texts.noRecords = "THERE ARE NO UNUSED GAME TYPES, ALL ARE IN USE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.remain = "ARCHIVED GAME INFORMATION IS STILL IN THE ACTIVE FILE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.complete = "ARCHIVING IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
    // The deals are looked at again just before the games are deleted.
    std::optional<std::set<std::string>> inUse;
    // The bar walks the games once while they are chosen and once while the chosen ones are deleted,
    // from position 1 by 50 div the number of records walked, plus 1.
    int step = 1;
    // QProgressBar ignores a value outside its range, so without the cap the bar could stop short
    // of its end.
    const auto stepBar = [&] { ProgBar->setValue(std::min(ProgBar->maximum(), ProgBar->value() + step)); };
    std::size_t chosenCount = 0;
    runArchive(
        d.GameInfo,
        [&] {
            for (dbf::Table* t : {&d.GameInfo, &d.DealInfo}) {
                t->setFiltered(false);
                t->open();
            }
            // With 20 games the step is 50 / 20 + 1 = 3, with 200 it is 1. The lower bound of 1
            // avoids a division by zero on an empty table.
            step = static_cast<int>(50 / std::max<std::int64_t>(1, d.GameInfo.recordCount())) + 1;
            backup::Selection unused = backup::unusedGames(d.GameInfo, d.DealInfo, stepBar);
            chosenCount = unused.size();
            return unused;
        },
        [&](dbf::Table& game) {
            // The empty optional marks the first game tested: the keys in use are read from the
            // deals once and kept for the games that follow. A set without keys still counts as
            // filled, so it is not read again.
            if (!inUse) {
                d.DealInfo.setFiltered(false);
                d.DealInfo.open();
                inUse = backup::gameKeysInUse(d.DealInfo);
                ProgBar->setValue(1);
                step = static_cast<int>(50 / std::max<std::size_t>(1, chosenCount)) + 1;
            }
            stepBar();
            // True means no deal uses the game and it may be deleted.
            return inUse->count(core::upperCase(data::GAMEINFO::MANF_FORM.get(game))) == 0;
        },
        texts, true);
}

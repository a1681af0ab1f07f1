#pragma once
// The game archive window: the manufacturers' games no deal uses, copied with their own kind into
// the game archive file and, on request, deleted (each tested again just before, so a game a deal
// has taken up meanwhile stays). No live game is changed unless it is deleted. Created by the archive
// menu window for one opening.

#include <memory>

#include "backup/ArchiveWindows.h"

class QProgressBar;

namespace Ui {
class ArchGameFrm;
}

class TArchGameFrm : public backup::ArchiveWindow {
    Q_OBJECT
public:
    explicit TArchGameFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TArchGameFrm() override;

    QProgressBar* ProgBar = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void WriteBtnClick();

protected:
    void progressShown(bool shown) override;

private:
    std::unique_ptr<Ui::ArchGameFrm> form_;
};

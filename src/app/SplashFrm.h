#pragma once
// The splash window shown while the program creates its windows: borderless, always on top, 336 by
// 140 pixels, centred on the desktop, a raised panel with the name line, a small picture, "Lawful
// Gambling" and "Records and Reports".

#include <QWidget>
#include <memory>

namespace Ui {
class SplashFrm;
}

class TSplashFrm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFrm(QWidget* parent = nullptr);
    ~TSplashFrm() override;
    // Shows it at once, painted before the caller goes on.
    void showNow();

private:
    std::unique_ptr<Ui::SplashFrm> form_;
};

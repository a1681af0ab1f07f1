#pragma once
// The splash window shown while the program creates its windows: borderless, always on top, 336 by
// 140 pixels, centred on the desktop, a raised panel with the name line, a small picture, "Lawful
// Gambling" and "Records and Reports".

#include <QWidget>

class TSplashFrm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFrm(QWidget* parent = nullptr);
    // Shows it at once, painted before the caller goes on.
    void showNow();
};

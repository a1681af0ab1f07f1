/*
 * Draws its small picture in code, so no image file is needed, and puts the splash window on
 * screen before the caller's long work begins.
 */
#include "app/SplashFrm.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "ui_SplashFrm.h"

namespace {

QPixmap smallPicture() {
    QPixmap pix(64, 64);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 90, 160));
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(QRectF(8, 4, 48, 56), 6, 6);
    p.setFont(QFont("Times New Roman", 22, QFont::Bold));
    p.drawText(pix.rect(), Qt::AlignCenter, "$");
    return pix;
}

}  // namespace

TSplashFrm::TSplashFrm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      form_(std::make_unique<Ui::SplashFrm>()) {
    form_->setupUi(this);
    form_->Picture->setPixmap(smallPicture());
}

TSplashFrm::~TSplashFrm() = default;

void TSplashFrm::showNow() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->availableGeometry();
        // Adding g.x() and g.y() matters when a taskbar shifts the usable area. On a 1920 wide
        // area, a 336 wide window lands 792 from its left edge.
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    show();
    // show() alone leaves painting to the event loop, which may not run for a while.
    repaint();
    QApplication::processEvents();
}

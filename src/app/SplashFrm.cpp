#include "app/SplashFrm.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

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

TSplashFrm::TSplashFrm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("SplashFrm");
    setFixedSize(336, 140);
    setToolTip("Hello and good luck....");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(5);
    outer->addWidget(panel);

    auto* row = new QHBoxLayout(panel);
    auto* picture = new QLabel(panel);
    picture->setPixmap(smallPicture());
    row->addWidget(picture);
    auto* texts = new QVBoxLayout;
    const QFont font("Times New Roman", 14, QFont::Bold);
    for (const char* line : {"Dudarore Vadadod", "Lawful Gambling", "Records and Reports"}) {
        auto* l = new QLabel(line, panel);
        l->setFont(font);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
}

void TSplashFrm::showNow() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    show();
    repaint();
    QApplication::processEvents();
}

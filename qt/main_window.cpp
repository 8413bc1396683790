/*
 * Creates the frameless main window at a fixed size converted from twips, centred on the primary
 * screen's available area, and paints its background as a vertical gradient from near-white at the
 * top to blue at the bottom.
 */
#include "qt/main_window.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "qt/twips.h"

namespace tramlix::qt {
namespace {

constexpr int kWidthTwips = 10530;
constexpr int kHeightTwips = 6405;

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("ZarUdovAduduzi");
    setWindowTitle(QString());
    // The size is converted once here, using this widget's screen metrics.
    setFixedSize(TwipsToPixels(kWidthTwips, this), TwipsToPixels(kHeightTwips, this));
    // With no primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(0xFC, 0xFC, 0xFE));
    gradient.setColorAt(1.0, QColor(0x81, 0xA9, 0xE2));
    painter.fillRect(rect(), gradient);
}

}  // namespace tramlix::qt

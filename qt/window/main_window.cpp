/*
 * Implements the frameless window built from a form. Its size is fixed at the form's twips in
 * pixels, and the main window is centred on the primary screen's available area. A close goes
 * through Unload, which may cancel it. A move goes to the platform before the pointer drag.
 * Painting fills the window with a vertical gradient of the form's two colours.
 */
#include "qt/window/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "qt/base/qstring_bytes.h"
#include "qt/base/twips.h"

namespace tramlix::qt {

QColor FormColor(std::uint32_t rgb) {
    // For example, 0x336699 gives red 0x33, green 0x66 and blue 0x99.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

MainWindow::MainWindow(const FormLayout& form, QWidget* parent)
    : QWidget(parent, (form.toolWindow ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint),
      gradientTop_(FormColor(form.gradientTop)),
      gradientBottom_(FormColor(form.gradientBottom)) {
    setObjectName(BytesToQString("ZarUdovAduduzi"));
    setWindowTitle(QString());
    setFixedSize(TwipsToPixels(form.width, this), TwipsToPixels(form.height, this));
    if (form.toolWindow) return;  // its Load handler places it
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::minimise() { showMinimized(); }

void MainWindow::startMove() {
    if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) return;
    drag_.start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    int Cancel = 0;
    // Unload sets Cancel nonzero to keep the window open; with no handler the close goes ahead.
    if (Unload) Unload(Cancel);
    if (Cancel != 0)
        event->ignore();
    else
        event->accept();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, gradientTop_);
    gradient.setColorAt(1.0, gradientBottom_);
    painter.fillRect(rect(), gradient);
}

}  // namespace tramlix::qt

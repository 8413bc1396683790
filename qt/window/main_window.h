#pragma once

#include <QColor>
#include <QWidget>

#include "platform/form_layout.h"

namespace tramlix::qt {

// The frame of a window built from a form: no title bar, fixed size, gradient
// background; the main window is centred, a tool window (not in the task bar)
// is placed by its own handler. Its controls are placed by the window builder.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const FormLayout& form, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor gradientTop_;
    QColor gradientBottom_;
};

// 0xRRGGBB as a colour.
QColor FormColor(std::uint32_t rgb);

}  // namespace tramlix::qt

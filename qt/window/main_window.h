#pragma once

#include <QColor>
#include <QWidget>

#include "platform/form.h"
#include "platform/form_layout.h"
#include "qt/window/pointer_drag.h"

namespace tramlix::qt {

// The frame of a window built from a form: no title bar, fixed size, gradient
// background; the main window is centred, a tool window (not in the task bar)
// is placed by its own handler. Its controls are placed by the window builder.
// A close from outside (window manager, session end) runs Unload.
class MainWindow : public QWidget, public Form {
    Q_OBJECT
public:
    explicit MainWindow(const FormLayout& form, QWidget* parent = nullptr);

    void minimise() override;
    // The platform's own move where it has one, otherwise the window follows
    // the pointer itself.
    void startMove() override;
    bool followingPointer() const { return drag_.active(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QColor gradientTop_;
    QColor gradientBottom_;
    PointerDrag drag_{*this};
};

// 0xRRGGBB as a colour.
QColor FormColor(std::uint32_t rgb);

}  // namespace tramlix::qt

#pragma once

#include <QWidget>

namespace tramlix::qt {

// The main window's frame: no title bar, fixed size, gradient background.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tramlix::qt

#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"

namespace tramlix::qt {

// A progress bar filled with one solid colour. A loader sets its value for
// every block it reads; what is drawn follows at the screen's pace.
class KitProgressBar final : public KitControl<QWidget, ProgressBar> {
public:
    explicit KitProgressBar(QWidget* parent = nullptr);

    void setMax(std::int32_t max) override;
    std::int32_t max() const override { return max_; }
    void setValue(std::int32_t value) override;
    std::int32_t value() const override { return value_; }

    void setBarColor(const QColor& color);
    QColor barColor() const { return bar_; }
    // The part of the bar drawn filled, in pixels of its inside.
    int filledWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();

    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
    QColor bar_{0x33, 0x5F, 0xA8};
    QTimer paceTimer_;
    bool pending_ = false;
};

}  // namespace tramlix::qt

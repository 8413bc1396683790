#pragma once

#include <QLabel>
#include <string>

#include "platform/controls.h"
#include "qt/kit_control.h"

namespace tramlix::qt {

// A transparent label. Sized to its text unless given a size of its own, in
// which case it wraps its text within that width. Mouse positions are in twips.
class KitLabel final : public KitControl<QLabel, Label> {
public:
    explicit KitLabel(QWidget* parent = nullptr);

    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;

    // A fixed size: no more sizing to the text; long text wraps.
    void setFixedPlace(const QRect& place);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::string caption_;
    bool autoSize_ = true;
};

}  // namespace tramlix::qt

#pragma once

#include <QWidget>
#include <string>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"
#include "qt/kit/kit_events.h"

namespace tramlix::qt {

// A panel with a caption header. Its height is kept in twips, exactly as the
// logic set it (the pixels follow). It can take the focus, and GotFocus runs
// when the focus enters it. The caption shows on one line and is kept whole,
// however long; only what fits the header is laid out.
class KitPanel final : public KitControl<QWidget, Panel> {
public:
    explicit KitPanel(QWidget* parent = nullptr);

    std::string caption() const override { return caption_; }
    void setCaption(std::string caption) override;
    // Twips, not QWidget's pixels.
    int height() const override { return heightTwips_; }
    void setHeight(int twips) override;

    // A plain panel draws nothing of its own: what lies beneath shows through.
    void setPlain(bool plain);
    // Off where a label over the header already shows the same text.
    void setCaptionShown(bool shown);
    bool captionShown() const { return captionShown_; }
    // The header strip, in the panel's pixels.
    QRect headerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::string caption_;
    int heightTwips_ = 0;
    bool plain_ = false;
    bool captionShown_ = true;
    FocusEntry focusEntry_;
};

// The simple frame around the display pane.
class KitFrame final : public QWidget {
public:
    explicit KitFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tramlix::qt

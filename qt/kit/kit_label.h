#pragma once

#include <QLabel>
#include <QTextLayout>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"

namespace tramlix::qt {

// A transparent label. Sized to its text unless given a size of its own, in
// which case it wraps its text within that width (a word wider than the label
// breaks anywhere) and CR LF, CR and LF each start a line. Mouse positions are
// in twips. The caption is kept whole, however long; only as much of it as the
// label can show is laid out, so a caption of many megabytes shows at once.
class KitLabel final : public KitControl<QLabel, Label> {
public:
    explicit KitLabel(QWidget* parent = nullptr);

    std::string caption() const override { return caption_; }
    void setCaption(std::string caption) override;

    // A fixed size: no more sizing to the text; long text wraps.
    void setFixedPlace(const QRect& place);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showCaption();
    // How many bytes of the caption can possibly show.
    std::size_t shownBytes() const;
    // A fixed label's rows, laid out once for each text, size and font: the
    // label lies over the display pane and is painted again with it.
    void layOutRows();

    std::string caption_;
    std::uint64_t changes_ = 0;  // of the caption, counted
    bool autoSize_ = true;
    std::vector<std::unique_ptr<QTextLayout>> rows_;
    bool rowsValid_ = false;
    // A counter label is rewritten by every receive event; laying the text out
    // again each time would cost a flood more than the data, so what is shown
    // follows the caption at most about 60 times a second.
    QTimer showTimer_;
};

}  // namespace tramlix::qt

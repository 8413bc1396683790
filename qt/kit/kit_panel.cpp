/*
 * Paints a panel as a rounded, bordered body with a shaded header strip and an optional one-line
 * caption, and paints a frame as a single-pixel rectangle. The setters store their value and
 * schedule a repaint. setHeight keeps the twips and resizes the widget to the matching pixels.
 * Focus changes repaint the panel so the caption colour follows the focus, and GotFocus runs only
 * when focusEntry_ counts the arrival as an entry.
 */
#include "qt/kit/kit_panel.h"

#include <QFocusEvent>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "qt/base/qstring_bytes.h"
#include "qt/base/twips.h"
#include "qt/kit/kit_events.h"
#include "qt/kit/kit_palette.h"

namespace tramlix::qt {
namespace {

// The header strip: a collapsed settings panel shows exactly this much.
constexpr int kHeaderTwips = 375;

// The header shades from top to bottom between these two colours, and the body below it is filled
// with kBody.
const QColor kHeaderTop(0xFF, 0xFF, 0xFF);
const QColor kHeaderBottom(0xC6, 0xD7, 0xF2);
const QColor kBody(0xF3, 0xF6, 0xFC);

}  // namespace

// StrongFocus lets both tab and click give the panel the focus, so focusInEvent can run GotFocus.
KitPanel::KitPanel(QWidget* parent) : KitControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void KitPanel::setCaption(std::string caption) {
    caption_ = std::move(caption);
    update();
}

void KitPanel::setHeight(int twips) {
    // height() returns this stored value rather than converting the pixels back, so the logic
    // reads exactly what it set.
    heightTwips_ = twips;
    resize(width(), TwipsToPixels(twips, this));
}

void KitPanel::setPlain(bool plain) {
    plain_ = plain;
    update();
}

void KitPanel::setCaptionShown(bool shown) {
    captionShown_ = shown;
    update();
}

QRect KitPanel::headerRect() const {
    // The strip is clipped to the panel's height, so a panel shorter than kHeaderTwips is all
    // header.
    return {0, 0, QWidget::width(), std::min(TwipsToPixels(kHeaderTwips, this), QWidget::height())};
}

void KitPanel::paintEvent(QPaintEvent*) {
    if (plain_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the antialiased border
    // stays sharp.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const int header = headerRect().height();

    painter.setPen(QPen(kit_palette::kBorder, 1.0));
    painter.setBrush(kBody);
    painter.drawRoundedRect(outline, 3, 3);

    QLinearGradient shade(0, 0, 0, header);
    shade.setColorAt(0.0, kHeaderTop);
    shade.setColorAt(1.0, kHeaderBottom);
    painter.setBrush(shade);
    // The header's outline is redrawn over the top of the body, ending a pixel short of its height
    // so the gradient stops just above the body.
    painter.drawRoundedRect(QRectF(outline.left(), outline.top(), outline.width(), header - 1.0), 3, 3);

    if (!captionShown_) return;
    painter.setPen(hasFocus() ? QColor(0x00, 0x30, 0xA0) : kit_palette::kInk);
    const QRect text = headerRect().adjusted(6, 0, -6, 0);
    // At least a pixel a character: more than this can't show on one line.
    const auto fits = static_cast<std::size_t>(std::max(text.width(), 0)) + 2;
    // substr clamps to a shorter caption. For a 200-pixel text rectangle, at most 202 bytes are
    // converted, however large the caption.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     BytesToQString(std::string_view(caption_).substr(0, fits)));
}

void KitPanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    if (focusEntry_.arrived(event->reason()) && GotFocus) GotFocus();
}

void KitPanel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The reason the focus left is recorded so that focusEntry_ can judge the next arrival.
    focusEntry_.left(event->reason());
    update();
}

KitFrame::KitFrame(QWidget* parent) : QWidget(parent) {}

void KitFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kit_palette::kBorder);
    // Shrinking by one keeps the right and bottom edges inside the widget, since a one-pixel pen
    // drawn around the full rect would fall outside them.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tramlix::qt

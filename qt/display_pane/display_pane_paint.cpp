// The display pane's drawing, hit testing and mouse: only the rows in view
// are ever measured or drawn.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "qt/base/twips.h"
#include "qt/base/key_codes.h"
#include "qt/display_pane/display_pane_widget.h"

namespace tramlix::qt {
namespace {

// Turns a 1/64-pixel offset into a pixel x past the left margin; for example, 640 sub-pixels give
// 2 + 10 = 12.
qreal ToPixels(std::uint64_t x) { return kTextMargin + static_cast<qreal>(x) / kSubPixels; }

}  // namespace

// Paints only the rows that meet the damaged rectangle. The first row is found by dividing the
// rectangle's top by the line height, and the loop stops past its bottom or at the last row.
// ensureRows runs before any row is looked up.
void DisplayPaneWidget::paintEvent(QPaintEvent* event) {
    ensureRows();
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font_);
    const int height = glyphs_.lineHeight;
    const std::size_t top = topRow();
    // For example, with a line height of 16 and a damage top of 40, drawing starts at row top + 2,
    // at y = 32.
    const int first = std::max(0, event->rect().top() / height);
    for (std::size_t row = top + static_cast<std::size_t>(first);
         row < model_.rows().rowCount() && static_cast<int>(row - top) * height <= event->rect().bottom();
         ++row)
        paintRow(painter, row, static_cast<int>(row - top) * height);
    paintCaret(painter);
}

// Draws one row as runs of bytes that share the same selection state, with one drawText call per
// run. A boxed byte is always a run of its own and is drawn as an outlined rectangle. x advances
// in sub-pixels by the measured advances, so the drawn widths match the layout's.
void DisplayPaneWidget::paintRow(QPainter& painter, std::size_t row, int y) const {
    const std::string_view text = model_.text();
    const std::size_t start = model_.rows().rowStart(row);
    const std::size_t end = model_.rowEnd(row);
    const std::size_t selFrom = selStart();
    const std::size_t selTo = selFrom + selLength();
    const QPalette& pal = palette();
    const int height = glyphs_.lineHeight;
    std::uint64_t x = 0;
    QString run;
    for (std::size_t i = start; i < end;) {
        const bool selected = i >= selFrom && i < selTo;
        // A run: bytes drawn alike, up to a box or an edge of the selection.
        std::uint64_t width = 0;
        std::size_t j = i;
        run.clear();
        while (j < end && (j >= selFrom && j < selTo) == selected) {
            const auto b = static_cast<unsigned char>(text[j]);
            // A box ends the run before it and then forms a one-byte run whose text stays empty.
            if (glyphs_.boxed[b] && j > i) break;
            width += glyphs_.advance[b];
            ++j;
            if (glyphs_.boxed[b]) break;
            run.append(glyphs_.glyph[b]);
        }
        const QRectF cell(ToPixels(x), y, static_cast<qreal>(width) / kSubPixels, height);
        if (selected) painter.fillRect(cell, pal.color(QPalette::Highlight));
        painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        if (run.isEmpty())  // a box for a byte that has no character
            painter.drawRect(cell.adjusted(1.5, height * 0.25, -1.5, -height * 0.25));
        else
            painter.drawText(QPointF(cell.left(), y + glyphs_.ascent), run);
        x += width;
        i = j;
    }
    // A selected line break shows as a little highlight after the row.
    if (end < model_.rows().rowLimit(row) && selFrom <= end && selTo > end)
        painter.fillRect(QRectF(ToPixels(std::min(x, model_.rowWidth())), y,
                                glyphs_.advance[' '] / qreal{kSubPixels}, height),
                         pal.color(QPalette::Highlight));
}

// Returns an empty rectangle when the caret is not laid out or lies outside the rows in view, and
// paintCaret then draws nothing. Row top + visibleRows is still accepted, so a partly visible last
// row shows its caret.
QRect DisplayPaneWidget::caretRect() const {
    const std::size_t caret = model_.caret();
    if (!model_.rows().laidOut(caret)) return {};  // below the rows laid out so far
    const std::size_t row = model_.rows().rowOf(caret);
    const std::size_t top = topRow();
    if (row < top || row > top + static_cast<std::size_t>(visibleRows())) return {};
    // After blanks hanging past the edge, the caret waits at the edge.
    const int x = static_cast<int>(ToPixels(std::min(model_.xOf(caret), model_.rowWidth())));
    return {x, static_cast<int>(row - top) * glyphs_.lineHeight, 1, glyphs_.lineHeight};
}

void DisplayPaneWidget::paintCaret(QPainter& painter) const {
    // Nothing is drawn without focus or during the off phase of the blink.
    if (!hasFocus() || !caretShown_) return;
    const QRect rect = caretRect();
    if (!rect.isNull()) painter.fillRect(rect, palette().color(QPalette::Text));
}

// Each tick of the blink timer toggles the phase and repaints only the caret's rectangle.
void DisplayPaneWidget::blink() {
    ensureRows();
    caretShown_ = !caretShown_;
    viewport()->update(caretRect());
}

void DisplayPaneWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    ensureRows();
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    // The timer ticks at half the flash time, so one full on-off cycle takes the whole flash time.
    // A flash time of 0 or less starts no timer, and the caret stays shown.
    if (flash > 0) blinkTimer_.start(flash / 2);
    viewport()->update(caretRect());
}

void DisplayPaneWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    ensureRows();
    // caretShown_ is left as it is, because paintCaret's focus check already hides the caret.
    blinkTimer_.stop();
    viewport()->update(caretRect());
}

std::size_t DisplayPaneWidget::positionAt(QPoint point, bool nearest) const {
    const std::size_t top = topRow();
    // A negative y counts as the top row, and a point below the text lands on the last row.
    const auto below = static_cast<std::size_t>(std::max(0, point.y()) / glyphs_.lineHeight);
    const std::size_t row = std::min(top + below, model_.rows().rowCount() - 1);
    // x is measured from the margin, and a point left of the margin counts as 0.
    const int x = std::max(0, point.x() - kTextMargin);
    return model_.positionAtX(row, std::uint64_t(x) * kSubPixels, nearest);
}

// ---- mouse: the handlers hear a press first; Click follows the release.

// Positions go to the handlers in twips, like every control's.
void DisplayPaneWidget::reportMouseDown(const QMouseEvent* event) {
    // For example, at 96 DPI an x of 48 pixels is reported as 720 twips.
    if (!events.MouseDown) return;
    const QPoint at = event->position().toPoint();
    events.MouseDown(MouseButtonCode(event->button()), ShiftState(event->modifiers()),
                     PixelsToTwips(at.x(), this), PixelsToTwips(at.y(), this));
}

void DisplayPaneWidget::mousePressEvent(QMouseEvent* event) {
    // It is reported before the button check, so the handlers hear right and middle presses too.
    reportMouseDown(event);
    const QPoint at = event->position().toPoint();
    // Only the left button moves the caret or starts a selection.
    if (event->button() != Qt::LeftButton) return;
    ensureRows();
    selecting_ = true;
    doubleClicked_ = false;
    // With Shift held, the selection extends from the old caret instead of collapsing.
    model_.moveCaret(positionAt(at, true), event->modifiers() & Qt::ShiftModifier);
    caretMoved();
}

void DisplayPaneWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    ensureRows();
    QPoint at = event->position().toPoint();
    // Dragging past an edge scrolls a row at a time.
    QScrollBar* bar = verticalScrollBar();
    // Each move event past an edge scrolls one row. At the bottom the point is pulled back inside,
    // so positionAt picks the last visible row.
    if (at.y() < 0) bar->setValue(bar->value() - 1);
    if (at.y() >= viewport()->height()) {
        bar->setValue(bar->value() + 1);
        at.setY(viewport()->height() - 1);
    }
    model_.moveCaret(positionAt(at, true), true);
    caretShown_ = true;
    viewport()->update();
}

void DisplayPaneWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release that does not end a selection this pane started is ignored.
    if (event->button() != Qt::LeftButton || !selecting_) return;
    selecting_ = false;
    // A rich text box raises Click for the first click of a double-click only.
    if (std::exchange(doubleClicked_, false)) return;
    if (events.Click) events.Click();
}

void DisplayPaneWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    reportMouseDown(event);
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton) return;
    ensureRows();
    selecting_ = true;
    // This marks the press as a double-click, so its release raises no Click.
    doubleClicked_ = true;
    model_.selectWordAt(positionAt(at, false));
    caretMoved();
}

}  // namespace tramlix::qt

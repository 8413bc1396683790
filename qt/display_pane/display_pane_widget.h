#pragma once

#include <QAbstractScrollArea>
#include <QTimer>
#include <string>

#include "pane_model/pane_model.h"
#include "pane_model/text_buffer.h"
#include "platform/display_pane.h"
#include "qt/display_pane/display_pane_font.h"

namespace tramlix::qt {

// The display pane on Qt: it draws its model (pane_model/), which holds the
// text, rows, caret and selection, and turns the user's keys and mouse into
// the model's moves and edits. Appending costs the new bytes and painting
// costs the visible rows, whatever the size of the text. Changes made by the
// program are shown at most about 60 times a second; what the user does is
// shown at once. A new text (or a new
// width or font) is laid out from the top a few milliseconds at a time between
// the event loop's turns: the top shows at once, the scroll range grows, and
// the caret or top wanted further down is brought into view when reached.
class DisplayPaneWidget : public QAbstractScrollArea, public DisplayPane {
    Q_OBJECT
public:
    explicit DisplayPaneWidget(QWidget* parent = nullptr);

    std::string_view text() const override { return model_.text(); }
    void setText(std::string text) override;
    void setText(TextBuffer text) override;
    void append(std::string_view bytes) override;
    std::size_t selStart() const override { return model_.selStart(); }
    void setSelStart(std::size_t position) override;
    void setSelLength(std::size_t length) override;
    std::size_t selLength() const override { return model_.selLength(); }
    std::string selText() const override { return model_.selText(); }
    void setSelFontSize(int points) override;
    void setFontName(std::string_view name) override;
    void setFitColumns(std::size_t columns) override;
    void setLocked(bool locked) override { model_.setLocked(locked); }
    bool locked() const override { return model_.locked(); }
    void setFocus() override;

    const QFont& paneFont() const { return font_; }
    // All the rows, laid out now if they are not yet.
    std::size_t rowCount() {
        finishLayout();
        return model_.rows().rowCount();
    }
    // Rows wait to be laid out.
    bool layingOut() const { return model_.rowsStale() || !model_.rows().complete(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Layout and view (display_pane_widget.cpp).
    void applyFont();
    int textWidth() const;  // pixels between the margins
    std::uint64_t wrapWidth() const;
    void textReplaced();
    void markRowsStale(std::size_t keepAtTop);
    void ensureRows();
    void layOutSlice();
    void layOutTo(std::size_t position, std::size_t rows);
    void finishLayout();
    void showLaidOut(std::size_t rowsBefore);
    void showPending();
    std::size_t keptTop() const;
    void scheduleRefresh();
    void refresh();
    void updateScrollRange();
    void ensureCaretVisible();
    int visibleRows() const;
    std::size_t topRow() const;
    // The caret has moved at the user's hand: shown, and brought into view.
    void caretMoved();

    // Keys (display_pane_keys.cpp).
    bool handleClipboardKey(QKeyEvent* event);
    bool handleMotionKey(QKeyEvent* event);
    bool handleEditKey(QKeyEvent* event);

    // Geometry and painting (display_pane_paint.cpp).
    void paintRow(QPainter& painter, std::size_t row, int y) const;
    void paintCaret(QPainter& painter) const;
    QRect caretRect() const;
    std::size_t positionAt(QPoint point, bool nearest) const;
    void reportMouseDown(const QMouseEvent* event);
    void blink();

    PaneModel model_;

    std::string fontName_ = "MS Sans Serif";
    qreal fontPoints_ = 8.25;
    std::size_t fitColumns_ = 0;
    int fittedFor_ = -1;  // the viewport width the font was fitted to
    QFont font_;
    PaneGlyphs glyphs_;
    bool topPending_ = false;    // the model's staleTop() waits for its row

    QTimer refreshTimer_;
    QTimer layoutTimer_;
    QTimer blinkTimer_;
    bool caretPending_ = false;  // bring the caret into view at the next refresh
    bool caretShown_ = true;
    bool selecting_ = false;     // the left button is down
    bool doubleClicked_ = false; // its release ends a double-click, which raises no Click
};

}  // namespace tramlix::qt

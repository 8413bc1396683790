#include "qt/display_pane/display_pane_widget.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "pane_model/text_buffer.h"

namespace tramlix::qt {
namespace {

constexpr int kRefreshMs = 16;  // about 60 repaints a second at most
// The layout goes on in the model's steps for this long at a time, then lets
// the event loop run.
constexpr qint64 kLayoutSliceMs = 8;

}  // namespace

DisplayPaneWidget::DisplayPaneWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    // A scroll bar that came and went with the text would change the width
    // and so rewrap everything.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });
    connect(&blinkTimer_, &QTimer::timeout, this, [this] { blink(); });
    layoutTimer_.setSingleShot(true);
    layoutTimer_.setInterval(0);
    connect(&layoutTimer_, &QTimer::timeout, this, [this] { layOutSlice(); });
    // Once the user scrolls, a top still waiting for its row gives way.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { topPending_ = false; });
    applyFont();
}

void DisplayPaneWidget::setText(std::string text) {
    model_.setText(std::move(text));
    textReplaced();
}

void DisplayPaneWidget::setText(TextBuffer text) {
    model_.setText(std::move(text));
    textReplaced();
}

void DisplayPaneWidget::textReplaced() {
    layoutTimer_.stop();
    caretPending_ = true;
    scheduleRefresh();
}

void DisplayPaneWidget::append(std::string_view bytes) {
    if (bytes.empty()) return;
    model_.append(bytes);
    scheduleRefresh();
}

void DisplayPaneWidget::setSelStart(std::size_t position) {
    model_.setSelStart(position);
    caretPending_ = true;
    scheduleRefresh();
}

void DisplayPaneWidget::setSelLength(std::size_t length) {
    model_.setSelLength(length);
    scheduleRefresh();
}

void DisplayPaneWidget::setSelFontSize(int points) {
    fontPoints_ = points;
    applyFont();
}

void DisplayPaneWidget::setFontName(std::string_view name) {
    fontName_ = name;
    applyFont();
}

void DisplayPaneWidget::setFitColumns(std::size_t columns) {
    fitColumns_ = columns;
    applyFont();
}

void DisplayPaneWidget::setFocus() { QWidget::setFocus(Qt::OtherFocusReason); }

// ---- layout and view

void DisplayPaneWidget::applyFont() {
    font_ = ResolvePaneFont(fontName_, fontPoints_);
    fittedFor_ = viewport()->width();
    if (fitColumns_ > 0) font_ = FitPaneFont(font_, fitColumns_, textWidth());
    glyphs_ = MeasurePaneGlyphs(font_);
    markRowsStale(keptTop());
    scheduleRefresh();
}

// The position to keep at the top through a new layout.
std::size_t DisplayPaneWidget::keptTop() const {
    return model_.rowsStale() || topPending_ ? model_.staleTop() : model_.rows().rowStart(topRow());
}

int DisplayPaneWidget::textWidth() const { return std::max(0, viewport()->width() - 2 * kTextMargin); }

std::uint64_t DisplayPaneWidget::wrapWidth() const {
    const int pixels = textWidth();
    // A pane squeezed to nothing would hold a row per byte.
    const std::uint64_t least = 8 * std::uint64_t{glyphs_.widest};
    return std::max<std::uint64_t>(least, std::uint64_t(std::max(0, pixels)) * kSubPixels);
}

// The rows are laid out anew when next needed, so that a font name, a size
// and a new text in a row cost one layout.
void DisplayPaneWidget::markRowsStale(std::size_t keepAtTop) {
    model_.markRowsStale(keepAtTop);
    layoutTimer_.stop();
}

void DisplayPaneWidget::ensureRows() {
    if (!model_.rowsStale()) return;
    model_.restartLayout(glyphs_.advance, wrapWidth());
    topPending_ = true;
    layOutSlice();
}

void DisplayPaneWidget::layOutSlice() {
    if (model_.rowsStale()) return;
    const std::size_t before = model_.rows().rowCount();
    QElapsedTimer clock;
    clock.start();
    while (!model_.layOutMore() && clock.elapsed() < kLayoutSliceMs) {
    }
    showLaidOut(before);
    if (!model_.rows().complete()) layoutTimer_.start();
}

// For what the user does at the caret: the rows up to `position` and at least
// `rows` rows, laid out now.
void DisplayPaneWidget::layOutTo(std::size_t position, std::size_t rows) {
    ensureRows();
    const std::size_t before = model_.rows().rowCount();
    model_.layOutTo(position, rows);
    if (model_.rows().rowCount() != before) showLaidOut(before);
}

void DisplayPaneWidget::finishLayout() {
    ensureRows();
    if (model_.rows().complete()) return;
    const std::size_t before = model_.rows().rowCount();
    model_.finishLayout();
    layoutTimer_.stop();
    showLaidOut(before);
}

// More rows are known: the scroll range grows, and what waited for them shows.
void DisplayPaneWidget::showLaidOut(std::size_t rowsBefore) {
    const bool frontierInView = topRow() + static_cast<std::size_t>(visibleRows()) >= rowsBefore;
    updateScrollRange();
    const bool moved = topPending_ || caretPending_;
    showPending();
    if (frontierInView || moved) viewport()->update();
}

// A top and a caret wanted in view wait for their rows; when both are there,
// the caret is brought into view from the top, and when the caret is there
// first, it has the last word.
void DisplayPaneWidget::showPending() {
    const LineIndex& rows = model_.rows();
    const bool caretReady = caretPending_ && rows.laidOut(model_.caret());
    const std::size_t top = std::min(model_.staleTop(), model_.text().size());
    if (topPending_ && (caretReady || rows.laidOut(top))) {
        topPending_ = false;
        if (rows.laidOut(top))
            verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(rows.rowOf(top), INT_MAX)));
    }
    if (caretReady) {
        caretPending_ = false;
        ensureCaretVisible();
    }
}

void DisplayPaneWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fitColumns_ > 0 && viewport()->width() != fittedFor_) applyFont();
    if (!model_.rowsStale() && wrapWidth() != model_.rowWidth()) markRowsStale(keptTop());
    refresh();
}

void DisplayPaneWidget::scheduleRefresh() {
    if (!refreshTimer_.isActive()) refreshTimer_.start();
}

void DisplayPaneWidget::refresh() {
    refreshTimer_.stop();
    ensureRows();
    updateScrollRange();
    showPending();
    viewport()->update();
}

void DisplayPaneWidget::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    const auto page = static_cast<std::size_t>(visibleRows());
    const std::size_t rows = model_.rows().rowCount();
    const std::size_t last = rows > page ? rows - page : 0;
    bar->setRange(0, static_cast<int>(std::min<std::size_t>(last, INT_MAX)));
    bar->setPageStep(static_cast<int>(page));
    bar->setSingleStep(1);
}

void DisplayPaneWidget::ensureCaretVisible() {
    const std::size_t row = model_.rows().rowOf(model_.caret());
    const std::size_t top = topRow();
    const auto page = static_cast<std::size_t>(visibleRows());
    QScrollBar* bar = verticalScrollBar();
    if (row < top) bar->setValue(static_cast<int>(std::min<std::size_t>(row, INT_MAX)));
    else if (row >= top + page)
        bar->setValue(static_cast<int>(std::min<std::size_t>(row - page + 1, INT_MAX)));
}

int DisplayPaneWidget::visibleRows() const {
    return std::max(1, viewport()->height() / glyphs_.lineHeight);
}

std::size_t DisplayPaneWidget::topRow() const {
    const auto value = static_cast<std::size_t>(std::max(0, verticalScrollBar()->value()));
    return std::min(value, model_.rows().rowCount() - 1);
}

void DisplayPaneWidget::caretMoved() {
    caretPending_ = true;
    caretShown_ = true;
    refresh();
}

}  // namespace tramlix::qt

#include "qt/display_pane/display_pane_widget.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <new>

#include "pane_model/text_buffer.h"
#include "qt/base/cp1252.h"

namespace tramlix::qt {
namespace {

constexpr int kRefreshMs = 16;  // about 60 repaints a second at most
// The layout goes on in steps of this many bytes (about a millisecond each)
// for this long at a time, then lets the event loop run.
constexpr std::size_t kLayoutStep = std::size_t{1} << 20;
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
    text_.assign(std::move(text));
    textReplaced();
}

void DisplayPaneWidget::setText(TextBuffer text) {
    text_ = std::move(text);
    textReplaced();
}

void DisplayPaneWidget::textReplaced() {
    markRowsStale(0);
    anchor_ = caret_ = 0;
    goalValid_ = false;
    caretPending_ = true;
    scheduleRefresh();
}

void DisplayPaneWidget::append(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::size_t at = text_.size();
    text_.append(bytes);
    rowsChanged(at, 0, bytes.size());
    scheduleRefresh();
}

std::size_t DisplayPaneWidget::selStart() const { return std::min(anchor_, caret_); }

std::size_t DisplayPaneWidget::selLength() const {
    return std::max(anchor_, caret_) - selStart();
}

std::string DisplayPaneWidget::selText() const { return text_.substr(selStart(), selLength()); }

void DisplayPaneWidget::setSelStart(std::size_t position) {
    anchor_ = caret_ = std::min(position, text_.size());
    goalValid_ = false;
    caretPending_ = true;
    scheduleRefresh();
}

void DisplayPaneWidget::setSelLength(std::size_t length) {
    anchor_ = selStart();
    caret_ = anchor_ + std::min(length, text_.size() - anchor_);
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
    return rowsStale_ || topPending_ ? staleTop_ : index_.rowStart(topRow());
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
    rowsStale_ = true;
    staleTop_ = keepAtTop;
    layoutTimer_.stop();
}

void DisplayPaneWidget::ensureRows() {
    if (!rowsStale_) return;
    rowsStale_ = false;
    laidOutWidth_ = wrapWidth();
    index_.setGeometry(glyphs_.advance, laidOutWidth_);
    index_.startLayout();
    topPending_ = true;
    layOutSlice();
}

void DisplayPaneWidget::layOutSlice() {
    if (rowsStale_) return;
    const std::size_t before = index_.rowCount();
    QElapsedTimer clock;
    clock.start();
    while (!index_.layOutMore(text_, kLayoutStep) && clock.elapsed() < kLayoutSliceMs) {
    }
    showLaidOut(before);
    if (!index_.complete()) layoutTimer_.start();
}

// For what the user does at the caret: the rows up to `position` and at least
// `rows` rows, laid out now.
void DisplayPaneWidget::layOutTo(std::size_t position, std::size_t rows) {
    ensureRows();
    const std::size_t before = index_.rowCount();
    while (!index_.complete() && (!index_.laidOut(position) || index_.rowCount() <= rows))
        index_.layOutMore(text_, kLayoutStep);
    if (index_.rowCount() != before) showLaidOut(before);
}

void DisplayPaneWidget::finishLayout() {
    ensureRows();
    if (index_.complete()) return;
    const std::size_t before = index_.rowCount();
    index_.layOutMore(text_, text_.size());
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
    const bool caretReady = caretPending_ && index_.laidOut(caret_);
    const std::size_t top = std::min(staleTop_, text_.size());
    if (topPending_ && (caretReady || index_.laidOut(top))) {
        topPending_ = false;
        if (index_.laidOut(top))
            verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(index_.rowOf(top), INT_MAX)));
    }
    if (caretReady) {
        caretPending_ = false;
        ensureCaretVisible();
    }
}

void DisplayPaneWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fitColumns_ > 0 && viewport()->width() != fittedFor_) applyFont();
    if (!rowsStale_ && wrapWidth() != laidOutWidth_) markRowsStale(keptTop());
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
    const std::size_t rows = index_.rowCount();
    const std::size_t last = rows > page ? rows - page : 0;
    bar->setRange(0, static_cast<int>(std::min<std::size_t>(last, INT_MAX)));
    bar->setPageStep(static_cast<int>(page));
    bar->setSingleStep(1);
}

void DisplayPaneWidget::ensureCaretVisible() {
    const std::size_t row = index_.rowOf(caret_);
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
    return std::min(value, index_.rowCount() - 1);
}

// ---- editing and caret

void DisplayPaneWidget::replaceSelection(std::string_view bytes) {
    const std::size_t at = selStart();
    const std::size_t removed = selLength();
    text_.replace(at, removed, bytes);
    rowsChanged(at, removed, bytes.size());
    moveCaret(at + bytes.size(), false);
}

// The text has changed; the rows follow. Should memory run short for them, they
// are laid out anew when next needed rather than left wrong.
void DisplayPaneWidget::rowsChanged(std::size_t at, std::size_t removed, std::size_t added) {
    if (rowsStale_) return;
    try {
        index_.replaced(text_, at, removed, added);
    } catch (const std::bad_alloc&) {
        markRowsStale(std::min(at, text_.size()));
    }
}

void DisplayPaneWidget::moveCaret(std::size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
    caretPending_ = true;
    caretShown_ = true;
    refresh();
}

void DisplayPaneWidget::selectWordAt(std::size_t position) {
    if (position >= text_.size()) return moveCaret(text_.size(), false);
    std::size_t start = position;
    std::size_t end = position + 1;
    if (isWordByte(position)) {
        while (start > 0 && isWordByte(start - 1)) --start;
        while (end < text_.size() && isWordByte(end)) ++end;
    }
    anchor_ = start;
    moveCaret(end, true);
}

std::size_t DisplayPaneWidget::previousChar(std::size_t position) const {
    if (position >= 2 && text_.startsWithAt(position - 2, "\r\n")) return position - 2;
    return position > 0 ? position - 1 : 0;
}

std::size_t DisplayPaneWidget::nextChar(std::size_t position) const {
    if (text_.startsWithAt(position, "\r\n")) return position + 2;
    return std::min(position + 1, text_.size());
}

bool DisplayPaneWidget::isWordByte(std::size_t position) const {
    const QChar c = ByteToQChar(text_[position]);
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

std::size_t DisplayPaneWidget::previousWord(std::size_t position) const {
    while (position > 0 && !isWordByte(position - 1)) --position;
    while (position > 0 && isWordByte(position - 1)) --position;
    return position;
}

std::size_t DisplayPaneWidget::nextWord(std::size_t position) const {
    while (position < text_.size() && isWordByte(position)) ++position;
    while (position < text_.size() && !isWordByte(position)) ++position;
    return position;
}

}  // namespace tramlix::qt

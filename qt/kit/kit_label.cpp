#include "qt/kit/kit_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <utility>
#include <algorithm>

#include "qt/base/twips.h"
#include "qt/base/qstring_bytes.h"
#include "qt/base/key_codes.h"

namespace tramlix::qt {

KitLabel::KitLabel(QWidget* parent) : KitControl(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setMouseTracking(true);
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(16);
    connect(&showTimer_, &QTimer::timeout, this, [this] { showCaption(); });
}

void KitLabel::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    const std::uint64_t change = ++changes_;
    if (Change) Change();
    if (changes_ != change) return;  // Change set another caption, already on its way
    // The first change shows at once; changes that follow it closely are gathered.
    if (showTimer_.isActive()) return;
    showCaption();
    showTimer_.start();
}

namespace {

// A label that sizes itself to its text shows a short one; more than this would
// be wider than any screen.
constexpr std::size_t kAutoSizeBytes = 4096;

// Each line of the text in turn, without its break.
template <typename Visit>
void ForEachLine(const QString& text, Visit&& visit) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        if (!visit(text.mid(start, i - start))) return;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    visit(text.mid(start));
}

}  // namespace

std::size_t KitLabel::shownBytes() const {
    if (autoSize_) return kAutoSizeBytes;
    // Every row ends at a line break or after at most one character per pixel.
    const int rows = contentsRect().height() / std::max(1, fontMetrics().lineSpacing()) + 2;
    const int perRow = contentsRect().width() + 2;
    return static_cast<std::size_t>(std::max(rows, 1)) * static_cast<std::size_t>(std::max(perRow, 2));
}

void KitLabel::showCaption() {
    const QString shown =
        BytesToQString(std::string_view(caption_).substr(0, shownBytes()));
    if (text() == shown) return;
    setText(shown);
    rowsValid_ = false;
    if (autoSize_) adjustSize();
}

void KitLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    rowsValid_ = false;
    if (!autoSize_) showCaption();  // more room may show more of the caption
}

void KitLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) rowsValid_ = false;
}

void KitLabel::layOutRows() {
    rows_.clear();
    rowsValid_ = true;
    const QRect area = contentsRect();
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    ForEachLine(text(), [&](const QString& line) {
        auto layout = std::make_unique<QTextLayout>(line, font());
        layout->setTextOption(wrap);
        layout->beginLayout();
        for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
            row.setLineWidth(area.width());
            row.setPosition(QPointF(0, y));
            y += row.height();
            if (y >= area.height()) break;
        }
        layout->endLayout();
        rows_.push_back(std::move(layout));
        return y < area.height();
    });
}

void KitLabel::paintEvent(QPaintEvent* event) {
    if (autoSize_) return QLabel::paintEvent(event);
    if (!rowsValid_) layOutRows();
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   foregroundRole()));
    for (const auto& layout : rows_) layout->draw(&painter, contentsRect().topLeft());
}

void KitLabel::setFixedPlace(const QRect& place) {
    autoSize_ = false;
    setWordWrap(true);
    setGeometry(place);
}

void KitLabel::mousePressEvent(QMouseEvent* event) {
    // Handlers may open a menu or start a window move; the press is theirs.
    event->accept();
    if (!MouseDown) return;
    const QPoint at = event->position().toPoint();
    MouseDown(MouseButtonCode(event->button()), ShiftState(event->modifiers()),
              PixelsToTwips(at.x(), this), PixelsToTwips(at.y(), this));
}

void KitLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Click)
        Click();
}

void KitLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (MouseMove) MouseMove();
}

}  // namespace tramlix::qt

// The display pane's keyboard: the handlers hear every key first, then the
// pane moves the caret, copies, or (when unlocked) edits.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <new>

#include "qt/base/cp1252.h"
#include "qt/base/key_codes.h"
#include "qt/display_pane/display_pane_widget.h"

namespace tramlix::qt {
namespace {

enum class Motion { PrevChar, NextChar, PrevWord, NextWord, PrevRow, NextRow, PrevPage,
                    NextPage, RowStart, RowEnd, TextStart, TextEnd };

struct MotionKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    Motion motion;
};

constexpr MotionKey kMotionKeys[] = {
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Motion::PrevChar},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Motion::NextChar},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Motion::PrevWord},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Motion::NextWord},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Motion::PrevRow},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Motion::NextRow},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Motion::PrevPage},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Motion::NextPage},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Motion::RowStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Motion::RowEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Motion::TextStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Motion::TextEnd},
};

bool IsTypedText(const QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty()) return false;
    // Ctrl alone makes a shortcut; Ctrl with Alt is AltGr on Windows.
    const auto mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false;
    for (QChar c : typed)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

}  // namespace

void DisplayPaneWidget::keyPressEvent(QKeyEvent* event) {
    const int code = VirtualKeyCode(event->key(), event->modifiers());
    if (code != 0 && events.KeyDown) {
        int keyCode = code;
        events.KeyDown(keyCode, ShiftState(event->modifiers()));
        if (keyCode == 0) {  // the handler kept the key from the pane
            event->accept();
            return;
        }
    }
    try {
        ensureRows();  // the handler may have written the text
        if (handleClipboardKey(event) || handleMotionKey(event) || handleEditKey(event)) {
            event->accept();
            return;
        }
    } catch (const std::bad_alloc&) {
        QApplication::beep();  // no memory for that edit: the text stays as it was
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool DisplayPaneWidget::handleClipboardKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (selLength() > 0) QGuiApplication::clipboard()->setText(BytesToQString(selText()));
        return true;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        anchor_ = 0;
        moveCaret(text_.size(), true);
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!locked_) replaceSelection(QStringToBytes(QGuiApplication::clipboard()->text()));
        return true;
    }
    return false;
}

std::size_t DisplayPaneWidget::rowMotion(std::ptrdiff_t rows) const {
    const auto row = static_cast<std::ptrdiff_t>(index_.rowOf(caret_));
    const auto last = static_cast<std::ptrdiff_t>(index_.rowCount()) - 1;
    const auto target = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(row + rows, 0, last));
    return positionAtX(target, goalX_, true);
}

bool DisplayPaneWidget::handleMotionKey(QKeyEvent* event) {
    for (const MotionKey& key : kMotionKeys) {
        const bool extend = event->matches(key.select);
        if (!extend && !event->matches(key.move)) continue;
        const bool vertical = key.motion == Motion::PrevRow || key.motion == Motion::NextRow ||
                              key.motion == Motion::PrevPage || key.motion == Motion::NextPage;
        const auto page = static_cast<std::ptrdiff_t>(visibleRows());
        std::size_t row = 0;
        if (vertical || key.motion == Motion::RowStart || key.motion == Motion::RowEnd) {
            // The caret's row and a page or two beyond it (or the view) are
            // laid out for these, however far the layout has come.
            layOutTo(caret_, 0);
            row = index_.rowOf(caret_);
            layOutTo(caret_, std::max(row, topRow()) + 2 * static_cast<std::size_t>(page));
            if (vertical && !goalValid_) goalX_ = xOf(caret_);
        }
        std::size_t to = caret_;
        switch (key.motion) {
            case Motion::PrevChar: to = previousChar(caret_); break;
            case Motion::NextChar: to = nextChar(caret_); break;
            case Motion::PrevWord: to = previousWord(caret_); break;
            case Motion::NextWord: to = nextWord(caret_); break;
            case Motion::PrevRow: to = rowMotion(-1); break;
            case Motion::NextRow: to = rowMotion(1); break;
            case Motion::PrevPage: to = rowMotion(-page); break;
            case Motion::NextPage: to = rowMotion(page); break;
            case Motion::RowStart: to = index_.rowStart(row); break;
            case Motion::RowEnd: to = index_.rowCaretEnd(text_, row); break;
            case Motion::TextStart: to = 0; break;
            case Motion::TextEnd: to = text_.size(); break;
        }
        if (key.motion == Motion::PrevPage || key.motion == Motion::NextPage) {
            // The view moves with the caret by a page.
            QScrollBar* bar = verticalScrollBar();
            const int step = key.motion == Motion::NextPage ? bar->pageStep() : -bar->pageStep();
            bar->setValue(bar->value() + step);
        }
        moveCaret(to, extend);
        goalValid_ = vertical;
        return true;
    }
    return false;
}

bool DisplayPaneWidget::handleEditKey(QKeyEvent* event) {
    if (locked_) return false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        replaceSelection("\r\n");
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (selLength() == 0) {
            anchor_ = key == Qt::Key_Backspace ? previousChar(caret_) : nextChar(caret_);
        }
        replaceSelection({});
    } else if (IsTypedText(event)) {
        replaceSelection(QStringToBytes(event->text()));
    } else {
        return false;
    }
    goalValid_ = false;
    return true;
}

}  // namespace tramlix::qt

// The display pane's keyboard: the handlers hear every key first, then the
// pane moves the caret, copies, or (when unlocked) edits.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <new>

#include "qt/base/qstring_bytes.h"
#include "qt/base/key_codes.h"
#include "qt/display_pane/display_pane_widget.h"

namespace tramlix::qt {
namespace {

// Pairs a move shortcut with its Shift-extended select shortcut and the model motion that both
// perform.
struct MotionKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    PaneMotion motion;
};

// Order matters only when one key event matches more than one entry, because handleMotionKey acts
// on the first match.
constexpr MotionKey kMotionKeys[] = {
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, PaneMotion::PrevChar},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, PaneMotion::NextChar},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, PaneMotion::PrevWord},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, PaneMotion::NextWord},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, PaneMotion::PrevRow},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, PaneMotion::NextRow},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PaneMotion::PrevPage},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, PaneMotion::NextPage},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, PaneMotion::RowStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, PaneMotion::RowEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, PaneMotion::TextStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, PaneMotion::TextEnd},
};

// Decides whether a key press inserts its text. Empty text, Ctrl shortcuts and any control
// character (below 0x20, or DEL) are refused, so Tab and the like are not typed into the text.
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

// KeyDown handlers see the virtual-key code first and can set it to 0 to swallow the key.
// Otherwise the pane tries clipboard keys, then motion keys, then edits, and whatever is left goes
// to the base class.
void DisplayPaneWidget::keyPressEvent(QKeyEvent* event) {
    const int code = VirtualKeyCode(event->key(), event->modifiers());
    if (code != 0 && events.KeyDown) {
        // The handler receives a copy and can change it. Only a change to 0 has an effect: any
        // other new code is ignored, and the pane still acts on the original event.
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

// Copy copies only a non-empty selection, but it consumes the key either way. Paste is consumed
// even when the pane is locked, so Ctrl+V never passes on. Pasted text goes through
// QStringToBytes, so a character without a Windows-1252 byte arrives as '?'.
bool DisplayPaneWidget::handleClipboardKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (selLength() > 0) QGuiApplication::clipboard()->setText(BytesToQString(selText()));
        return true;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        model_.selectAll();
        caretMoved();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!model_.locked()) {
            model_.paste(QStringToBytes(QGuiApplication::clipboard()->text()));
            caretMoved();
        }
        return true;
    }
    return false;
}

bool DisplayPaneWidget::handleMotionKey(QKeyEvent* event) {
    for (const MotionKey& key : kMotionKeys) {
        // Shift with a movement key matches the select sequence, which sets extend; a plain
        // movement key matches only the move sequence.
        const bool extend = event->matches(key.select);
        if (!extend && !event->matches(key.move)) continue;
        const bool paging = key.motion == PaneMotion::PrevPage || key.motion == PaneMotion::NextPage;
        const bool byRow = paging || key.motion == PaneMotion::PrevRow ||
                           key.motion == PaneMotion::NextRow || key.motion == PaneMotion::RowStart ||
                           key.motion == PaneMotion::RowEnd;
        // A page is the number of visible rows, used both for page motions and to size the layout
        // below.
        const auto page = static_cast<std::size_t>(visibleRows());
        if (byRow) {
            // The caret's row and a page or two beyond it (or the view) are
            // laid out for these, however far the layout has come.
            layOutTo(model_.caret(), 0);
            // The first call lays out up to the caret itself, so rowOf can find the caret's row.
            const std::size_t row = model_.rows().rowOf(model_.caret());
            // Lays out two pages past the further of the caret row and the top row. For example,
            // caret row 10, top row 40 and 30 visible rows lay out up to row 40 + 60 = 100.
            layOutTo(model_.caret(), std::max(row, topRow()) + 2 * page);
        }
        model_.move(key.motion, extend, page);
        if (paging) {
            // The view moves with the caret by a page.
            QScrollBar* bar = verticalScrollBar();
            // The view scrolls by the scroll bar's own page step, separately from the caret's move
            // by `page` rows, and setValue clamps at the ends of the bar.
            const int step = key.motion == PaneMotion::NextPage ? bar->pageStep() : -bar->pageStep();
            bar->setValue(bar->value() + step);
        }
        caretMoved();
        return true;
    }
    return false;
}

// Enter, Backspace and Delete are tested by key alone, so they act whatever the modifiers are.
// Each model call reports whether it edited, and only an edit moves the caret and consumes the
// key; an unedited key falls through to the base class.
bool DisplayPaneWidget::handleEditKey(QKeyEvent* event) {
    const int key = event->key();
    bool edited = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) edited = model_.enter();
    else if (key == Qt::Key_Backspace) edited = model_.backspace();
    else if (key == Qt::Key_Delete) edited = model_.deleteForward();
    else if (IsTypedText(event)) edited = model_.type(QStringToBytes(event->text()));
    if (edited) caretMoved();
    return edited;
}

}  // namespace tramlix::qt

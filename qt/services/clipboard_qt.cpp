/*
 * Reads and writes the system clipboard's text, converting between the program's bytes and QString
 * each way; a missing clipboard throws a Missing PlatformError.
 */
#include "qt/services/clipboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/errors.h"
#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {
namespace {

QClipboard& SystemClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw PlatformError(ErrorKind::Missing, "The system has no clipboard");
    return *clipboard;
}

}  // namespace

std::string ClipboardQt::GetText() {
    const QMimeData* data = SystemClipboard().mimeData();
    // No clipboard data, or data without text, reads as an empty text rather than failing.
    if (!data || !data->hasText()) return {};
    return QStringToBytes(data->text());
}

void ClipboardQt::SetText(std::string_view text) { SystemClipboard().setText(BytesToQString(text)); }

}  // namespace tramlix::qt

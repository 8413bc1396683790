// The real clipboard, offscreen: every byte survives the trip, and what is not
// text reads as nothing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string>

#include "qt/services/clipboard_qt.h"

namespace tramlix::qt {
namespace {

// Every byte value from 0 to 255 once, NUL included, in ascending order.
std::string AllBytes() {
    std::string bytes(256, '\0');
    for (int b = 0; b < 256; ++b) bytes[static_cast<std::size_t>(b)] = static_cast<char>(b);
    return bytes;
}

TEST(ClipboardQt, EveryByteGoesAndComesBack) {
    ClipboardQt clipboard;
    clipboard.SetText(AllBytes());
    // Compared with == inside EXPECT_TRUE so a failure does not print 256 raw bytes.
    EXPECT_TRUE(clipboard.GetText() == AllBytes());
    // Byte 0x80 must reach the system clipboard as U+20AC, not as the code point with the same
    // number.
    EXPECT_EQ(QGuiApplication::clipboard()->text().mid(0x80, 1), QString(QChar(0x20AC)))
        << "other programs see the characters the bytes stand for";
}

TEST(ClipboardQt, TextOfOtherProgramsAsBytes) {
    ClipboardQt clipboard;
    QGuiApplication::clipboard()->setText(QString::fromUtf8("caf\u00e9 \u20ac \u2192"));
    // Each character becomes one byte: é goes to 0xE9, € to 0x80, and the arrow, which has no
    // byte, to '?'.
    EXPECT_EQ(clipboard.GetText(), "caf\xE9 \x80 ?") << "a character without a byte reads as '?'";
}

TEST(ClipboardQt, NoTextReadsAsEmpty) {
    ClipboardQt clipboard;
    // Binary data only, with no text format; the clipboard takes ownership of the QMimeData.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("bytes"));
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(clipboard.GetText(), "");
    // An emptied clipboard reads as empty too.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(clipboard.GetText(), "");
}

}  // namespace
}  // namespace tramlix::qt

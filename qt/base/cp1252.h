#pragma once

#include <QChar>
#include <QString>
#include <string>
#include <string_view>

// The one place where the program's byte strings (Windows-1252) meet Qt's text.
namespace tramlix::qt {

// The character a byte stands for. The five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) map to the control characters of the same
// code, as Windows maps them, so every byte survives the trip to QString and back.
QChar ByteToQChar(char byte);

QString BytesToQString(std::string_view bytes);

// Typed or pasted text to bytes; a character that has no byte becomes '?'.
std::string QStringToBytes(const QString& text);

}  // namespace tramlix::qt

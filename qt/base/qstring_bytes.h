#pragma once

#include <QChar>
#include <QString>
#include <string>
#include <string_view>

// Where the program's byte strings (Windows-1252) meet Qt's text.
namespace tramlix::qt {

// The character a byte stands for (platform/cp1252.h has the table): every
// byte survives the trip to QString and back.
QChar ByteToQChar(char byte);

QString BytesToQString(std::string_view bytes);

// Typed or pasted text to bytes; a character that has no byte becomes '?'.
std::string QStringToBytes(const QString& text);

}  // namespace tramlix::qt

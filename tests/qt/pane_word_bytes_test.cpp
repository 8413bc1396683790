// The pane's word bytes are Qt's letters and numbers, and "_", among the
// Windows-1252 characters.
#include <gtest/gtest.h>

#include <QChar>

#include "pane_model/word_bytes.h"
#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {
namespace {

TEST(PaneWordBytes, AreQtsLettersAndNumbersAndUnderscore) {
    for (int b = 0; b < 256; ++b) {
        const QChar c = ByteToQChar(static_cast<char>(b));
        EXPECT_EQ(IsPaneWordByte(static_cast<char>(b)), c.isLetterOrNumber() || c == QLatin1Char('_'))
            << "byte " << b;
    }
}

}  // namespace
}  // namespace tramlix::qt

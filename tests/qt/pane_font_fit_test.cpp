#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <string>

#include "qt/display_pane/display_pane_font.h"
#include "qt/display_pane/display_pane_widget.h"

namespace tramlix::qt {
namespace {

constexpr std::size_t kColumns = 69;

// Two lines of `kColumns` characters without a blank.
std::string TwoFullLines() {
    const std::string line(kColumns, 'f');
    return line + "\r\n" + line;
}

// The pane's width at which `columns` characters of the font just fit, plus `spare` pixels.
int PaneWidthFor(DisplayPaneWidget& pane, const QFont& font, std::size_t columns, int spare) {
    const double row = static_cast<double>(columns) * QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    return static_cast<int>(row) + spare + 2 * kTextMargin + (pane.width() - pane.viewport()->width());
}

TEST(PaneFontFit, AFixedPitchFontShrinksOnlyAsFarAsAFullRowNeeds) {
    DisplayPaneWidget pane;
    pane.show();  // its viewport follows its size
    pane.setFontName("Courier New");
    pane.setSelFontSize(12);
    const QFont asked = pane.paneFont();
    ASSERT_TRUE(QFontInfo(asked).fixedPitch());
    pane.setText(TwoFullLines());

    struct Case {
        int spare;          // pixels beyond what 69 characters of the asked size need
        bool keepsItsSize;
    } cases[] = {{20, true}, {-30, false}};
    for (const Case& c : cases) {
        pane.resize(PaneWidthFor(pane, asked, kColumns, c.spare), 200);
        pane.setFitColumns(kColumns);
        EXPECT_EQ(pane.rowCount(), 2u) << "spare " << c.spare << ": each line on one row";
        EXPECT_EQ(QFontInfo(pane.paneFont()).pixelSize() == QFontInfo(asked).pixelSize(), c.keepsItsSize)
            << "spare " << c.spare;
        // One pixel larger would not have fitted.
        if (!c.keepsItsSize) {
            QFont larger = pane.paneFont();
            larger.setPixelSize(QFontInfo(larger).pixelSize() + 1);
            EXPECT_GT(PaneWidthFor(pane, larger, kColumns, 0), pane.width());
        }
    }

    pane.setFitColumns(0);  // the size as set, whatever the rows
    EXPECT_EQ(QFontInfo(pane.paneFont()).pixelSize(), QFontInfo(asked).pixelSize());
    EXPECT_GT(pane.rowCount(), 2u);
}

TEST(PaneFontFit, AProportionalFontKeepsItsSize) {
    DisplayPaneWidget pane;
    pane.show();
    pane.setFontName("MS Sans Serif");
    pane.setSelFontSize(12);
    const int asked = QFontInfo(pane.paneFont()).pixelSize();
    pane.resize(120, 200);
    pane.setFitColumns(kColumns);
    EXPECT_EQ(QFontInfo(pane.paneFont()).pixelSize(), asked);
}

}  // namespace
}  // namespace tramlix::qt

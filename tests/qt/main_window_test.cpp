/*
 * Checks that the main window shows frameless, fixed in size at the form's twip size converted at
 * the screen's logical DPI, and centred on the primary screen, and that twips convert at that DPI.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "workspace/main_form.h"
#include "qt/base/twips.h"
#include "qt/window/main_window.h"

namespace tramlix::qt {
namespace {

TEST(MainWindowFrame, IsFramelessFixedSizeAndCentred) {
    MainWindow window(MainForm());
    window.show();
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    const double dpi = window.screen()->logicalDotsPerInchY();
    // At 96 DPI, 10530 * 96 / 1440 = 702 pixels; one pixel of slack allows for rounding.
    EXPECT_NEAR(window.width(), 10530 * dpi / 1440.0, 1.0);
    // At 96 DPI, 6405 * 96 / 1440 = 427 pixels.
    EXPECT_NEAR(window.height(), 6405 * dpi / 1440.0, 1.0);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST(Twips, ConvertAtTheLogicalDpi) {
    MainWindow window(MainForm());
    const double dpi = window.screen()->logicalDotsPerInchY();
    // 1440 twips are one inch, so they give the DPI in pixels, rounded.
    EXPECT_EQ(TwipsToPixels(1440, &window), qRound(dpi));
    EXPECT_EQ(TwipsToPixels(0, &window), 0);
}

}  // namespace
}  // namespace tramlix::qt

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Widgets need an application; the offscreen platform needs no display.
int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/qt/qt_environment.h"

// Widgets need an application; the offscreen platform needs no display, and
// a display that happens to be there is not used.
int main(int argc, char* argv[]) {
    tramlix::test::UseQtDefaults("offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Creates the QApplication before the program, whose run result becomes the exit code.
 */
#include <QApplication>

#include "qt/window/application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tramlix::qt::Application program(tramlix::qt::ProgramFolder());
    return program.run();
}

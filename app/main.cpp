#include <QApplication>

#include "qt/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tramlix::qt::MainWindow window;
    window.show();
    return app.exec();
}

/*
 * Sets ended before asking Qt's event loops to exit with code 0.
 */
#include "qt/services/program_qt.h"

#include <QCoreApplication>

namespace tramlix::qt {

void ProgramQt::End() {
    ended_ = true;
    QCoreApplication::exit(0);
}

}  // namespace tramlix::qt

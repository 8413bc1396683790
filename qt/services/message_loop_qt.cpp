/*
 * Lets pending Qt events run, but no more than once per kSlice.
 */
#include "qt/services/message_loop_qt.h"

#include <QCoreApplication>

namespace tramlix::qt {

void MessageLoopQt::DoEvents() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kSlice) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Read after processing, so the next slice starts when the events end.
    last_ = std::chrono::steady_clock::now();
}

}  // namespace tramlix::qt

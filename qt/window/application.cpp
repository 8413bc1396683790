/*
 * Puts the program together and runs it. The constructor relies on the members being built in
 * their declared order: the window comes before the control sets read from it, and every service
 * and the progress window come before the logic that takes them. run installs the logic's handlers
 * and runs its start-up, then enters Qt's event loop.
 */
#include "qt/window/application.h"

#include <QApplication>
#include <QByteArray>
#include <string>
#include <utility>

#include "workspace/main_form.h"

namespace tramlix::qt {

std::filesystem::path ProgramFolder() {
    const QByteArray utf8 = QCoreApplication::applicationDirPath().toUtf8();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                               static_cast<std::size_t>(utf8.size())));
}

Application::Application(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)),
      serialFactory_(programFolder_),
      window_(MainForm()),
      portLinkControls_(PortLinkControlsOf(window_)),
      workspaceControls_(WorkspaceControlsOf(window_)),
      services_{serialFactory_, dialogs_, programFolder_, clipboard_, messageLoop_, printer_, program_},
      logic_(portLinkControls_, workspaceControls_, services_, progress_.controls(), mGlobals_) {
    QCoreApplication::setApplicationName(QStringLiteral("Tramlix"));
    dialogs_.setParent(&window_.window());
}

void Application::start() {
    logic_.InstallHandlers();
    logic_.Form_Load();
}

int Application::run() {
    start();
    // Start-up may already have ended the program; then the window never shows and the loop is not
    // entered.
    if (program_.ended()) return 0;
    window_.window().show();
    return QApplication::exec();
}

}  // namespace tramlix::qt

#pragma once

#include <filesystem>

#include "port_link/services.h"
#include "workspace/m_globals.h"
#include "workspace/zar_udov_aduduzi.h"
#include "qt/serial/serial_factory_qt.h"
#include "qt/services/clipboard_qt.h"
#include "qt/services/dialogs_qt.h"
#include "qt/services/message_loop_qt.h"
#include "qt/services/printer_qt.h"
#include "qt/window/progress_window_qt.h"
#include "qt/services/program_qt.h"
#include "qt/window/termination_signals.h"
#include "qt/window/window_builder.h"
#include "qt/window/window_controls.h"

namespace tramlix::qt {

// The program put together: services, the main window and its logic. Members are
// destroyed in reverse order, so the logic (and the serial objects it holds) goes
// before the widgets it refers to. A QApplication must exist first.
class Application {
public:
    explicit Application(std::filesystem::path programFolder);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up: the handlers in place, then the logic's own start-up (which may
    // show modal messages before the window does).
    void start();
    // Start-up, then the window shows; returns when the program ends. A close
    // from outside during start-up ends it before the window shows.
    int run();

    BuiltWindow& window() { return window_; }
    ZarUdovAduduzi& logic() { return logic_; }
    ProgressWindowQt& progressWindow() { return progress_; }
    MGlobals& mGlobals() { return mGlobals_; }

private:
    std::filesystem::path programFolder_;
    SerialFactoryQt serialFactory_;
    DialogsQt dialogs_;
    ClipboardQt clipboard_;
    MessageLoopQt messageLoop_;
    PrinterQt printer_;
    ProgramQt program_;
    BuiltWindow window_;
    ProgressWindowQt progress_;
    PortLinkControls portLinkControls_;
    WorkspaceControls workspaceControls_;
    Services services_;
    MGlobals mGlobals_;
    ZarUdovAduduzi logic_;
    // A termination signal closes the window as the window manager would.
    TerminationSignals signals_{[this] { window_.window().close(); }};
};

// The folder of the executable: where the settings file and the receive log live.
std::filesystem::path ProgramFolder();

}  // namespace tramlix::qt

#pragma once

#include <filesystem>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_loop.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/serial_object.h"

namespace tramlix {

// What the window's logic asks of its platform besides the controls.
struct Services {
    SerialFactory& serialFactory;
    Dialogs& dialogs;
    std::filesystem::path programFolder;
    Clipboard& clipboard;
    MessageLoop& messageLoop;
    Printer& printer;
    Program& program;
};

}  // namespace tramlix

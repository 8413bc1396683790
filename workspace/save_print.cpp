#include "workspace/save_print.h"

#include <cerrno>
#include <fstream>

#include "platform/error_text.h"
#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/version.h"
#include "port_link/try_step.h"

namespace tramlix {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw PlatformError("Could not save to \"" + PathText(file) + "\": " +
                        ErrorText(error) + ".");
}

}  // namespace

std::string PrintTitle() {
    return "Tramlix    v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           "." + std::to_string(kVersionRevision);
}

void WriteToTextFile(const std::filesystem::path& FileName, std::string_view Data) {
    errno = 0;
    std::ofstream file(FileName, std::ios::out | std::ios::binary | std::ios::app);
    if (!file.is_open()) Fail(FileName, errno ? errno : EACCES);
    // A large text goes straight to the system, without passing the stream's buffer.
    file.write(Data.data(), static_cast<std::streamsize>(Data.size()));
    file.write("\r\n", 2);
    file.close();
    if (!file) Fail(FileName, errno ? errno : EIO);
}

void mnuSave_Click(ZarUdovAduduzi& w, Workspace& ws) {
    CommonDialog& dlgLoad = ws.dlgLoad;
    dlgLoad.DefaultExt = ".txt";
    dlgLoad.Filter = "Plain Text Files (*.txt)|*.txt|";
    dlgLoad.ShowSave(w.services.dialogs);
    if (dlgLoad.FileName.empty()) return;
    try {
        WriteToTextFile(dlgLoad.FileName, w.c.TxtDisp2.text());
    } catch (const PlatformError& error) {
        w.services.dialogs.MsgBox(error.what(), "Save As File", MsgBoxIcon::Critical);
    }
}

void mnuPrint_Click(ZarUdovAduduzi& w) {
    Printer& printer = w.services.printer;
    // The title stands at column 4: three blanks before it.
    TryStep([&] { printer.PrintLine("   " + PrintTitle()); });
    TryStep([&] { printer.PrintLine(""); });
    TryStep([&] { printer.PrintLine(w.c.TxtDisp2.text()); });
    TryStep([&] { printer.EndDoc(); });
}

void InstallSavePrintHandlers(ZarUdovAduduzi& w, Workspace& ws) {
    w.c.mnuSave.Click = [&w, &ws] { mnuSave_Click(w, ws); };
    w.c.mnuPrint.Click = [&w] { mnuPrint_Click(w); };
}

}  // namespace tramlix

#include "workspace/save_print.h"

#include <exception>

#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/user_file.h"
#include "platform/version.h"

namespace tramlix {

std::string PrintTitle() {
    return "Tramlix    v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           "." + std::to_string(kVersionRevision);
}

void WriteToTextFile(const std::filesystem::path& FileName, std::string_view Data) {
    try {
        UserFile file = UserFile::OpenToAppend(FileName);
        try {
            // A large text goes straight to the system, without a buffer between.
            file.Write(Data);
            file.Write("\r\n");
            file.Close();
        } catch (...) {
            file.Undo();  // no half of a save stays behind
            throw;
        }
    } catch (const PlatformError& error) {
        throw PlatformError("Could not save to \"" + PathText(FileName) + "\": " + error.what() + ".");
    }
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

// Each step that fails is skipped and the next one runs; the first failure's
// reason is then shown, once.
void mnuPrint_Click(ZarUdovAduduzi& w) {
    Printer& printer = w.services.printer;
    std::string reason;
    auto step = [&reason](auto&& print) {
        try {
            print();
        } catch (const std::exception& error) {
            if (reason.empty()) reason = error.what();
        }
    };
    // The title stands at column 4: three blanks before it.
    step([&] { printer.PrintLine("   " + PrintTitle()); });
    step([&] { printer.PrintLine(""); });
    step([&] { printer.PrintLine(w.c.TxtDisp2.text()); });
    step([&] { printer.EndDoc(); });
    if (!reason.empty())
        w.services.dialogs.MsgBox("Could not print: " + reason + ".", "Print", MsgBoxIcon::Critical);
}

void InstallSavePrintHandlers(ZarUdovAduduzi& w, Workspace& ws) {
    w.c.mnuSave.Click = [&w, &ws] { mnuSave_Click(w, ws); };
    w.c.mnuPrint.Click = [&w] { mnuPrint_Click(w); };
}

}  // namespace tramlix

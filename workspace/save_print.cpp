#include "workspace/save_print.h"

#include <exception>

#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/user_file.h"
#include "platform/version.h"
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix {

std::string PrintTitle() { return VersionText("    "); }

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
        throw PlatformError(error.kind(),
                            "Could not save to \"" + PathText(FileName) + "\": " + error.what() + ".");
    }
}

void ZarUdovAduduzi::mnuSave_Click() {
    dlgLoad.DefaultExt = ".txt";
    dlgLoad.Filter = "Plain Text Files (*.txt)|*.txt|";
    dlgLoad.ShowSave(services.dialogs);
    if (dlgLoad.FileName.empty()) return;
    try {
        WriteToTextFile(dlgLoad.FileName, c.TxtDisp2.text());
    } catch (const PlatformError& error) {
        services.dialogs.MsgBox(error.what(), "Save As File", MsgBoxIcon::Critical);
    }
}

// Each step that fails is skipped and the next one runs; the first failure's
// reason is then shown, once.
void ZarUdovAduduzi::mnuPrint_Click() {
    Printer& printer = services.printer;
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
    step([&] { printer.PrintLine(c.TxtDisp2.text()); });
    step([&] { printer.EndDoc(); });
    if (!reason.empty())
        services.dialogs.MsgBox("Could not print: " + reason + ".", "Print", MsgBoxIcon::Critical);
}

void ZarUdovAduduzi::InstallSavePrintHandlers() {
    wc.mnuSave.Click = [this] { mnuSave_Click(); };
    wc.mnuPrint.Click = [this] { mnuPrint_Click(); };
}

}  // namespace tramlix

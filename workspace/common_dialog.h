#pragma once

#include <filesystem>
#include <string>

#include "platform/dialogs.h"

namespace tramlix {

// The main window's one common dialog, dlgLoad, shared by the hex view and
// "Save As File". It keeps its settings and the chosen name from one use to the
// next; after it was shown, an empty FileName means nothing was chosen.
class CommonDialog {
public:
    std::string DefaultExt;
    std::string Filter;
    int Flags = 0;
    std::filesystem::path FileName;

    void ShowOpen(Dialogs& dialogs) { FileName = dialogs.OpenFile(Options()); }
    void ShowSave(Dialogs& dialogs) { FileName = dialogs.SaveFile(Options()); }

private:
    FileDialogOptions Options() const { return {FileName, DefaultExt, Filter, Flags}; }
};

}  // namespace tramlix

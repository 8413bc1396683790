#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tramlix {

enum class MsgBoxIcon { None, Critical, Exclamation, Information };

// File dialog flags, as the common dialog numbers them.
inline constexpr int kHideReadOnly = 4;     // no read-only check box
inline constexpr int kPathMustExist = 2048; // the folder of a typed path must exist

// What a file dialog is shown with.
struct FileDialogOptions {
    std::filesystem::path fileName;  // the name it starts with
    std::string defaultExt;          // ".txt": added to a name typed without one; ".*" adds none
    std::string filter;              // "Text (*.txt)|*.txt|": description and patterns in pairs
    int flags = 0;
};

// Modal dialogs and the beep. While a modal dialog is up the message loop runs,
// so the receive handlers go on.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void MsgBox(std::string_view text, std::string_view title, MsgBoxIcon icon) = 0;
    // The answer, or nothing when the user cancelled.
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) = 0;
    // A file-open dialog; the chosen name, empty when nothing was chosen. A name
    // that does not exist is accepted. File names are the system's own paths,
    // not byte strings: a name in any script must open.
    virtual std::filesystem::path OpenFile(const FileDialogOptions& options) = 0;
    // A file-save dialog, likewise; it asks nothing about an existing file.
    virtual std::filesystem::path SaveFile(const FileDialogOptions& options) = 0;
    virtual void Beep() = 0;
};

}  // namespace tramlix

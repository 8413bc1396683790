#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tramlix {

enum class MsgBoxIcon { None, Critical, Exclamation, Information };

// Modal dialogs and the beep. While a modal dialog is up the message loop runs,
// so the receive handlers go on.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void MsgBox(std::string_view text, std::string_view title, MsgBoxIcon icon) = 0;
    // The answer, or nothing when the user cancelled.
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) = 0;
    // A file-open dialog starting at `fileName`; empty when nothing was chosen.
    // File names are the system's own paths, not byte strings: a name in any
    // script must open.
    virtual std::filesystem::path OpenFile(const std::filesystem::path& fileName,
                                           std::string_view filter) = 0;
    virtual void Beep() = 0;
};

}  // namespace tramlix

/*
 * Records every dialog the logic shows and answers it from fields a test sets beforehand. Message
 * and input boxes are added to their lists before whileShown runs, so a hook sees the box it runs
 * under as the last entry and can act as if the user did something while it is up. Both file
 * dialogs share one list, told apart by kind, and both answer chosenFile. Beep only counts.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tramlix::test {

struct ShownFileDialog {
    std::string kind;  // "open" or "save"
    FileDialogOptions options;
};

struct ShownInput {
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool operator==(const ShownInput&) const = default;
};

struct ShownMessage {
    std::string text;
    std::string title;
    MsgBoxIcon icon;
    bool operator==(const ShownMessage&) const = default;
};

class FakeDialogs : public Dialogs {
public:
    void MsgBox(std::string_view text, std::string_view title, MsgBoxIcon icon) override {
        messages.push_back({std::string(text), std::string(title), icon});
        if (whileShown) whileShown();
    }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override {
        inputs.push_back({std::string(prompt), std::string(title), std::string(defaultText)});
        if (whileShown) whileShown();
        // The answer is read after whileShown has run, so the hook can still change what the box
        // returns.
        return inputAnswer;
    }
    std::filesystem::path OpenFile(const FileDialogOptions& options) override {
        fileDialogs.push_back({"open", options});
        return chosenFile;
    }
    std::filesystem::path SaveFile(const FileDialogOptions& options) override {
        fileDialogs.push_back({"save", options});
        return chosenFile;
    }
    void Beep() override { ++beeps; }

    std::vector<ShownMessage> messages;
    std::function<void()> whileShown;  // runs while a message box or an input box is up
    std::vector<ShownInput> inputs;
    std::optional<std::string> inputAnswer;  // what the user leaves in the box; nothing: cancelled
    std::filesystem::path chosenFile;  // what every file dialog answers
    std::vector<ShownFileDialog> fileDialogs;
    int beeps = 0;
};

}  // namespace tramlix::test

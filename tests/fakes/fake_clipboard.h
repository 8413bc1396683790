#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/errors.h"

namespace tramlix::test {

// The clipboard as a text that may be missing; `held` stands for another
// program holding the clipboard open, when every use fails.
class FakeClipboard : public Clipboard {
public:
    std::string GetText() override {
        if (held) throw PlatformError(ErrorKind::Busy, "the clipboard is held by another program");
        return text.value_or("");
    }
    void SetText(std::string_view bytes) override {
        if (held) throw PlatformError(ErrorKind::Busy, "the clipboard is held by another program");
        text = std::string(bytes);
    }

    std::optional<std::string> text;  // nothing: the clipboard holds no text
    bool held = false;
};

}  // namespace tramlix::test

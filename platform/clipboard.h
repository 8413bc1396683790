#pragma once

#include <string>
#include <string_view>

// The system clipboard's text. Texts are byte strings (Windows-1252); the
// platform converts. Either call throws PlatformError when the clipboard can't
// be used: Busy while another program holds it open, Missing when the system
// has none.
namespace tramlix {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // What the clipboard holds as text; empty when it holds no text.
    virtual std::string GetText() = 0;
    // Puts the text on the clipboard in place of whatever it held.
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace tramlix

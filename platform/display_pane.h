#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tramlix {

// What the handlers run on when the user acts on the pane.
struct DisplayPaneEvents {
    std::function<void()> Click;                          // caret already moved
    std::function<void(int keyCode, int shift)> KeyDown;  // codes of platform/keys.h
    std::function<void(int button, int shift, int x, int y)> MouseDown;
};

// The display pane TxtDisp2: a byte string (Windows-1252) with a caret and a
// selection. Positions are byte offsets into the text; a CR LF counts as two.
class DisplayPane {
public:
    virtual ~DisplayPane() = default;

    // A view of the whole text, typing included; valid until the next change.
    virtual std::string_view text() const = 0;
    // Replaces all of it, also while locked.
    virtual void setText(std::string text) = 0;
    // Adds at the end; costs only the new bytes.
    virtual void append(std::string_view bytes) = 0;

    // Start of the selection (the caret where nothing is selected).
    virtual std::size_t selStart() const = 0;
    // Moves the caret there (clamped to the text), empties the selection and
    // brings the caret into view; the text's length shows the end.
    virtual void setSelStart(std::size_t position) = 0;
    // Selects that many bytes from the caret (clamped to the text).
    virtual void setSelLength(std::size_t length) = 0;
    virtual std::size_t selLength() const = 0;
    // What is selected; empty when nothing is.
    virtual std::string selText() const = 0;

    virtual void setSelFontSize(int points) = 0;
    virtual void setFontName(std::string_view name) = 0;
    // Locked: the user can select and copy but not type. The pane starts locked.
    virtual void setLocked(bool locked) = 0;
    virtual bool locked() const = 0;
    virtual void setFocus() = 0;

    DisplayPaneEvents events;
};

}  // namespace tramlix

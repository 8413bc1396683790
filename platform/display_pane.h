#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "pane_model/text_buffer.h"

namespace tramlix {

// What the handlers run on when the user acts on the pane. KeyDown and
// MouseDown are heard before the pane's own handling of the key or press.
struct DisplayPaneEvents {
    // The left button came up; the caret already stands where the user clicked.
    std::function<void()> Click;
    // Every key press that has a code (platform/keys.h); shift: keys.h masks.
    // A handler that sets keyCode to 0 keeps the key from the pane: the pane
    // then does nothing with it (unlocked, Enter puts no line break).
    std::function<void(int& keyCode, int shift)> KeyDown;
    // A button went down: mouse_button code, shift mask, twips from the top left.
    std::function<void(int button, int shift, int x, int y)> MouseDown;
};

// The display pane TxtDisp2: a byte string (Windows-1252) with a caret and a
// selection. Positions are byte offsets into the text; a CR LF counts as two.
class DisplayPane {
public:
    virtual ~DisplayPane() = default;

    // A view of the whole text, typing included; valid until the next change.
    virtual std::string_view text() const = 0;
    // Replaces all of it, also while locked; the caret goes to 0, nothing selected.
    virtual void setText(std::string text) = 0;
    // The same with a text built in growable memory: taken as it is, so that
    // what is added after it costs only the new bytes, however big it is.
    virtual void setText(TextBuffer text) = 0;
    // Adds at the end; costs only the new bytes. Caret and selection stay.
    virtual void append(std::string_view bytes) = 0;

    // Start of the selection (the caret where nothing is selected).
    virtual std::size_t selStart() const = 0;
    // Moves the caret there (clamped to the text), empties the selection and
    // brings the caret into view; the text's length shows the end.
    virtual void setSelStart(std::size_t position) = 0;
    // Selects that many bytes from selStart() (clamped to the text).
    virtual void setSelLength(std::size_t length) = 0;
    virtual std::size_t selLength() const = 0;
    // What is selected; empty when nothing is.
    virtual std::string selText() const = 0;

    // The whole pane shows in one font, of this size in points.
    virtual void setSelFontSize(int points) = 0;
    // "Courier New" is fixed-pitch; a substitute is, too.
    virtual void setFontName(std::string_view name) = 0;
    // A fixed-pitch font shows smaller than its size, as little as needed, where
    // a row would otherwise hold fewer than `columns` characters; 0 (the start)
    // always shows the size set. Proportional fonts always show their size.
    virtual void setFitColumns(std::size_t columns) = 0;
    // Locked: the user can select, scroll and copy but not type or paste.
    // Unlocked, the pane's own Enter puts CR LF in place of the selection.
    // The pane starts locked.
    virtual void setLocked(bool locked) = 0;
    virtual bool locked() const = 0;
    virtual void setFocus() = 0;

    DisplayPaneEvents events;
};

}  // namespace tramlix

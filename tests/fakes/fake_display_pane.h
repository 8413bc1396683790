#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pane_model/pane_model.h"
#include "platform/display_pane.h"

namespace tramlix::test {

// The display pane's model without its drawing: text, caret, selection, lock
// and the pane's own Enter are the real pane's. The caret stays put when text
// is appended and goes to 0 when text is written.
class FakeDisplayPane : public DisplayPane {
public:
    std::string_view text() const override { return model_.text(); }
    void setText(std::string text) override;
    void setText(TextBuffer text) override;
    void append(std::string_view bytes) override { model_.append(bytes); }

    std::size_t selStart() const override { return model_.selStart(); }
    void setSelStart(std::size_t position) override { model_.setSelStart(position); }
    void setSelLength(std::size_t length) override { model_.setSelLength(length); }
    std::size_t selLength() const override { return model_.selLength(); }
    std::string selText() const override { return model_.selText(); }

    void setSelFontSize(int points) override { fontSize = points; }
    void setFontName(std::string_view name) override { fontName = name; }
    void setFitColumns(std::size_t columns) override { fitColumns = columns; }
    void setLocked(bool locked) override { model_.setLocked(locked); }
    bool locked() const override { return model_.locked(); }
    void setFocus() override { focused = true; }

    // What the user does: each fires the event as the real pane does.
    void click(std::size_t caret);  // moves the caret, then Click
    // KeyDown, then the pane's own Enter: unlocked, CR LF in place of the
    // selection, unless the handler kept the key.
    void keyDown(int keyCode, int shift = 0);
    void mouseDown(int button, int shift = 0, int x = 0, int y = 0);

    // What the logic set, for the tests to read; empty and 0 until set.
    std::string fontName;
    int fontSize = 0;
    std::size_t fitColumns = 0;
    bool focused = false;
    // The capacity of the text when it came as a TextBuffer; empty when it
    // came as a string.
    std::optional<std::size_t> bufferCapacity;

private:
    PaneModel model_;
};

}  // namespace tramlix::test

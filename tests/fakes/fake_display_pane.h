#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display_pane.h"

namespace tramlix::test {

// The display pane as a plain string with a caret and a selection. The
// caret stays put when text is appended and goes to 0 when text is written.
class FakeDisplayPane : public DisplayPane {
public:
    std::string_view text() const override { return text_; }
    void setText(std::string text) override;
    void setText(TextBuffer text) override;
    void append(std::string_view bytes) override { text_.append(bytes); }

    std::size_t selStart() const override { return start_; }
    void setSelStart(std::size_t position) override;
    void setSelLength(std::size_t length) override;
    std::size_t selLength() const override { return length_; }
    std::string selText() const override { return text_.substr(start_, length_); }

    void setSelFontSize(int points) override { fontSize = points; }
    void setFontName(std::string_view name) override { fontName = name; }
    void setFitColumns(std::size_t columns) override { fitColumns = columns; }
    void setLocked(bool locked) override { locked_ = locked; }
    bool locked() const override { return locked_; }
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
    std::string text_;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
    bool locked_ = true;
};

}  // namespace tramlix::test

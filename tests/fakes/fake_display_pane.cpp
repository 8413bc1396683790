#include "tests/fakes/fake_display_pane.h"

#include <algorithm>

#include "platform/keys.h"

namespace tramlix::test {

void FakeDisplayPane::setText(std::string text) {
    text_ = std::move(text);
    start_ = 0;
    length_ = 0;
    bufferCapacity.reset();
}

void FakeDisplayPane::setText(TextBuffer text) {
    setText(std::string(text.view()));
    bufferCapacity = text.capacity();
}

void FakeDisplayPane::setSelStart(std::size_t position) {
    start_ = std::min(position, text_.size());
    length_ = 0;
}

void FakeDisplayPane::setSelLength(std::size_t length) {
    length_ = std::min(length, text_.size() - start_);
}

void FakeDisplayPane::click(std::size_t caret) {
    setSelStart(caret);
    if (events.Click) events.Click();
}

void FakeDisplayPane::keyDown(int keyCode, int shift) {
    if (events.KeyDown) events.KeyDown(keyCode, shift);
    // The pane's own handling of the key, as far as the logic relies on it.
    if (keyCode == key::Enter && !locked_) {
        text_.replace(start_, length_, "\r\n");
        start_ += 2;
        length_ = 0;
    }
}

void FakeDisplayPane::mouseDown(int button, int shift, int x, int y) {
    if (events.MouseDown) events.MouseDown(button, shift, x, y);
}

}  // namespace tramlix::test

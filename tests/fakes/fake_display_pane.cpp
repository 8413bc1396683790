#include "tests/fakes/fake_display_pane.h"

#include <utility>

#include "platform/keys.h"

namespace tramlix::test {

void FakeDisplayPane::setText(std::string text) {
    model_.setText(std::move(text));
    bufferCapacity.reset();
}

void FakeDisplayPane::setText(TextBuffer text) {
    bufferCapacity = text.capacity();
    model_.setText(std::move(text));
}

void FakeDisplayPane::click(std::size_t caret) {
    model_.setSelStart(caret);
    if (events.Click) events.Click();
}

void FakeDisplayPane::keyDown(int keyCode, int shift) {
    if (events.KeyDown) events.KeyDown(keyCode, shift);
    // The pane's own handling of the key, as far as the logic relies on it.
    if (keyCode == key::Enter) model_.enter();
}

void FakeDisplayPane::mouseDown(int button, int shift, int x, int y) {
    if (events.MouseDown) events.MouseDown(button, shift, x, y);
}

}  // namespace tramlix::test

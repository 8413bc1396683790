#pragma once

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/controls.h"

// Fakes of the window's controls: plain state, no behaviour beyond the contract.
namespace tramlix::test {

template <typename Base>
class FakeControl : public Base {
public:
    void setEnabled(bool enabled) override {
        enabled_ = enabled;
        if (onEnabled) onEnabled(enabled);
    }
    bool enabled() const override { return enabled_; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }
    void setFocus() override { ++focusCount; }

    int focusCount = 0;
    std::function<void(bool)> onEnabled;  // lets a test see the order of changes

private:
    bool enabled_ = true;
    bool visible_ = true;
};

class FakeButton : public FakeControl<Button> {};

class FakeComboBox : public FakeControl<ComboBox> {
public:
    void clear() override { items.clear(); }
    void addItem(std::string_view item) override { items.emplace_back(item); }
    std::string list(int index) const override {
        return index >= 1 && index <= listCount() ? items[static_cast<std::size_t>(index - 1)] : "";
    }
    int listCount() const override { return static_cast<int>(items.size()); }
    std::string text() const override { return text_; }
    void setText(std::string_view text) override { text_ = text; }

    std::vector<std::string> items;

private:
    std::string text_;
};

class FakeTextBox : public FakeControl<TextBox> {
public:
    std::string text() const override { return text_; }
    // A new text drops the selection.
    void setText(std::string_view text) override {
        text_ = text;
        selected.clear();
    }
    std::string selText() const override { return selected; }
    // The user marks `length` bytes of the text from `start`.
    void select(std::size_t start, std::size_t length) {
        selected = start < text_.size() ? text_.substr(start, length) : "";
    }

    std::string selected;  // what the user marked

private:
    std::string text_;
};

class FakeCheckButton : public FakeControl<CheckButton> {
public:
    int value() const override { return value_; }
    void setValue(int value) override { value_ = value; }
    // A click as the user makes it: the value changes, then Click runs; nothing
    // while disabled.
    void click() {
        if (!enabled()) return;
        value_ = value_ == 0 ? 1 : 0;
        if (Click) Click();
    }

private:
    int value_ = 2;  // greyed, as the form stores it
};

class FakeLabel : public FakeControl<Label> {
public:
    std::string caption() const override { return caption_; }
    void setCaption(std::string caption) override {
        if (caption_ == caption) return;
        caption_ = std::move(caption);
        captions.push_back(caption_);
        if (Change) Change();
    }

    std::vector<std::string> captions;  // every caption it took, in order

private:
    std::string caption_;
};

class FakePanel : public FakeControl<Panel> {
public:
    std::string caption() const override { return caption_; }
    void setCaption(std::string caption) override { caption_ = std::move(caption); }
    int height() const override { return height_; }
    void setHeight(int twips) override { height_ = twips; }

private:
    std::string caption_;
    int height_ = 375;
};

class FakeProgressBar : public FakeControl<ProgressBar> {
public:
    void setMax(std::int32_t max) override { max_ = max; }
    std::int32_t max() const override { return max_; }
    void setValue(std::int32_t value) override { value_ = value; }
    std::int32_t value() const override { return value_; }

private:
    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
};

class FakeMenuItem : public MenuItem {
public:
    void setChecked(bool checked) override { checked_ = checked; }
    bool checked() const override { return checked_; }
    void setEnabled(bool enabled) override {
        enabled_ = enabled;
        if (onEnabled) onEnabled(enabled);
    }
    bool enabled() const override { return enabled_; }
    // The user chooses the item: Click runs and the mark stays as it was;
    // nothing while disabled.
    void choose() {
        if (enabled_ && Click) Click();
    }

    std::function<void(bool)> onEnabled;  // lets a test see the order of changes

private:
    bool checked_ = false;
    bool enabled_ = true;
};

class FakeMenu : public Menu {
public:
    void popup() override { ++popups; }
    int popups = 0;
};

}  // namespace tramlix::test

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The main window's controls as the logic sees them. Texts are byte strings
// (Windows-1252); the Qt layer converts at the edge.
namespace tramlix {

class Control {
public:
    virtual ~Control() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void setFocus() = 0;
};

// A push button that shows a picture.
class Button : public Control {
public:
    std::function<void()> Click;
};

// An editable combo box. List items are numbered from 1; list(0) and any other
// number out of range answer an empty text.
class ComboBox : public Control {
public:
    virtual void clear() = 0;
    virtual void addItem(std::string_view item) = 0;
    virtual std::string list(int index) const = 0;
    virtual int listCount() const = 0;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

// A one-line text box.
class TextBox : public Control {
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual std::string selText() const = 0;

    std::function<void()> GotFocus;
    std::function<void(int keyCode, int shift)> KeyDown;  // codes of platform/keys.h
};

// A tri-state check button: 0 unchecked, 1 checked, 2 greyed. A click turns 0
// into 1 and anything else into 0 before Click runs.
class CheckButton : public Control {
public:
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;

    std::function<void()> Click;
};

class Label : public Control {
public:
    virtual std::string caption() const = 0;
    // Keeps the text it is given, moved in: a result can be many megabytes.
    virtual void setCaption(std::string caption) = 0;

    std::function<void()> Click;
    // The caption has just changed.
    std::function<void()> Change;
    std::function<void()> MouseMove;
    // mouse_button code, shift mask, twips from the label's top left.
    std::function<void(int button, int shift, int x, int y)> MouseDown;
};

// A panel with a caption header; its height is in twips.
class Panel : public Control {
public:
    virtual std::string caption() const = 0;
    // Keeps the text it is given, moved in, as a Label does.
    virtual void setCaption(std::string caption) = 0;
    virtual int height() const = 0;
    virtual void setHeight(int twips) = 0;

    std::function<void()> GotFocus;
};

// A progress bar: Value of Max is full.
class ProgressBar : public Control {
public:
    virtual void setMax(std::int32_t max) = 0;
    virtual std::int32_t max() const = 0;
    virtual void setValue(std::int32_t value) = 0;
    virtual std::int32_t value() const = 0;
};

class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual void setChecked(bool checked) = 0;
    virtual bool checked() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;

    std::function<void()> Click;
};

// A hidden top-level menu, opened only as a popup at the pointer.
class Menu {
public:
    virtual ~Menu() = default;
    virtual void popup() = 0;
};

}  // namespace tramlix

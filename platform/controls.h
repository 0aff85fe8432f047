#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Control;

enum class ControlKind { Form, Panel, Label, Picture, FlatButton, Edit, HotkeyField, CheckBox };

enum class Property { Caption, Visible, Enabled, Checked, Hint, Hotkey };

// A backend that mirrors the controls into real windows listens to every change.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void changed(Control& control, Property property) = 0;
    // Asks the window system for the keyboard focus; false if it cannot be given.
    virtual bool focus(Control& control) = 0;
};

// What Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type: an edit box takes them as select all,
// copy, paste, cut and undo, and inserts nothing.
enum class EditShortcut : char32_t {
    SelectAll = 0x01,
    Copy = 0x03,
    Paste = 0x16,
    Cut = 0x18,
    Undo = 0x1A,
};
bool isEditShortcut(char32_t key);

// How a control looks: figures at 96 DPI, in the parent's client coordinates.
struct Appearance {
    Rect bounds;
    Colour background = 0x4C4C4C;
    Colour textColour = 0xFEFEFE;
    Colour borderColour = 0x000000;
    int fontHeight = 11;  // pixels
    int bevelWidth = 0;
    bool handCursor = false;
    bool wordWrap = false;
    bool centreVertically = false;
    bool stretch = false;
    // Tab and Shift+Tab reach the control, among its siblings by tab order.
    bool tabStop = false;
    int tabOrder = -1;
    // The picture shown, by the name of the program's bitmap resource; empty for none.
    std::string picture;
};

// The state of one control of the main window. The state lives here, so the program and the
// tests read it back on every backend; events from the user arrive through the user* calls.
class Control {
public:
    Control(std::string name, ControlKind kind, Control* parent);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }

    Appearance appearance;
    // A label: the sibling it names. Screen readers read the label as that control's name.
    Control* labelFor = nullptr;

    // The window text: a caption, or the text of an edit box.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    const std::string& text() const { return caption_; }
    void setText(const std::string& text) { setCaption(text); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Visible itself and every parent visible.
    bool showing() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool checked() const { return checked_; }
    void setChecked(bool checked);

    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint);

    // Gives this control the keyboard focus; false if it cannot take it now.
    bool setFocus();

    void attach(ControlObserver* observer);

    std::function<void()> onClick;
    std::function<void()> onChange;
    // A character typed into an edit box, as a Unicode code point; set it to 0 to discard it.
    std::function<void(char32_t& key)> onKeyPress;

    // What the user does. A disabled or hidden control ignores clicks.
    void userClick();
    // Typing one character at the end of an edit box's text; backspace (8) removes the last one
    // and an edit shortcut changes no text here (the model keeps no selection or clipboard).
    void userType(char32_t key);
    // The backend's edit box changed its own text (typing, paste).
    void userSetText(const std::string& text);

protected:
    void notify(Property property);
    ControlObserver* observer() const;

private:
    std::string name_;
    ControlKind kind_;
    Control* parent_;
    std::vector<Control*> children_;
    std::string caption_;
    std::string hint_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    ControlObserver* observer_ = nullptr;
};

}  // namespace platform

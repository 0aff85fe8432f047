#include "platform/controls.h"

#include <initializer_list>

#include "platform/utf8.h"

namespace platform {

bool isEditShortcut(char32_t key) {
    for (EditShortcut shortcut : {EditShortcut::SelectAll,
                                  EditShortcut::Copy,
                                  EditShortcut::Paste,
                                  EditShortcut::Cut,
                                  EditShortcut::Undo})
        if (key == static_cast<char32_t>(shortcut)) return true;
    return false;
}

Control::Control(std::string name, ControlKind kind, Control* parent)
    : name_(std::move(name)), kind_(kind), parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

void Control::setCaption(const std::string& text) {
    // An unchanged caption is not repainted; an edit box still reports the assignment.
    if (caption_ == text && kind_ != ControlKind::Edit) return;
    caption_ = text;
    notify(Property::Caption);
    // An edit box reports every change of its text, typed or set by the program.
    if (kind_ == ControlKind::Edit && onChange) onChange();
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    notify(Property::Visible);
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify(Property::Enabled);
}

void Control::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    notify(Property::Checked);
}

void Control::setHint(const std::string& hint) {
    hint_ = hint;
    notify(Property::Hint);
}

ControlObserver* Control::observer() const {
    const Control* root = this;
    while (root->parent_) root = root->parent_;
    return root->observer_;
}

void Control::attach(ControlObserver* observer) { observer_ = observer; }

void Control::notify(Property property) {
    if (ControlObserver* o = observer()) o->changed(*this, property);
}

bool Control::setFocus() {
    if (!showing() || !enabled_) return false;
    ControlObserver* o = observer();
    return o ? o->focus(*this) : true;
}

void Control::userClick() {
    if (!showing() || !enabled_) return;
    if (onClick) onClick();
}

void Control::userType(char32_t key) {
    if (!showing() || !enabled_) return;
    if (onKeyPress) onKeyPress(key);
    if (key == 0 || isEditShortcut(key)) return;
    std::string text = caption_;
    if (key == 8) {
        // Remove the last character with its UTF-8 continuation bytes.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty()) text.pop_back();
    } else {
        text += utf8(key);
    }
    setCaption(text);
}

void Control::userSetText(const std::string& text) {
    caption_ = text;
    if (onChange) onChange();
}

}  // namespace platform

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard_layout.h"

namespace sim {

// Two keyboard layouts to switch between, each a table of what its keys type, as the system's
// translation of a key gives it: United States, where Ctrl+Alt types nothing, and Polish
// (programmer's), where Ctrl+Alt is AltGr and types the Polish letters (Ctrl+Alt+N "ń").
class SimKeyboardLayout final : public platform::KeyboardLayout {
public:
    enum class Layout { UnitedStates, PolishProgrammers };

    std::string typedText(platform::RegistrationModifiers modifiers, std::uint16_t key) override;

    // The user switches the layout of the program that has the keyboard. When that is this
    // program, its thread hears of it (onLayoutChange).
    void switchTo(Layout layout, bool inThisProgram);
    Layout layout() const { return layout_; }

    // "<modifiers> <key>" for every question asked, in its order.
    const std::vector<std::string>& asked() const { return asked_; }
    void clearAsked() { asked_.clear(); }

private:
    Layout layout_ = Layout::UnitedStates;
    std::vector<std::string> asked_;
};

}  // namespace sim

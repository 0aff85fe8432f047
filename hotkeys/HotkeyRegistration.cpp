// The two system-wide hotkeys: registration, the on/off toggle and the hotkey message.
#include "app/ExceptionReport.h"
#include "app/Unit1.h"
#include "hotkeys/HotkeyNames.h"
#include "settings/HotkeyCodes.h"

namespace {

const char* const AllActive = "Hotkeys are active";
const char* const OneActive = "One hotkey is active";
const char* const NoneActive = "Hotkeys not active";

// A press handled later than this after it was made (the thread waited for an answer from
// PowerPoint meanwhile) is dropped: the presenter has moved on, and a slide that moves seconds
// later would surprise everyone.
constexpr std::uint64_t LatePressMs = 1000;

}  // namespace

void TForm1::Button4Click() {
    goaway();
    if (controlpptx.checked()) {
        platform_.hotkeys.unregisterHotkey(1);
        platform_.hotkeys.unregisterHotkey(2);
        Button4.setCaption(NoneActive);
        controlpptx.setChecked(false);
        spy.setVisible(false);
    } else {
        bool first = false, second = false;
        const std::string refused = registerHotkeys(first, second);
        showHotkeysActive(first, second);
        reportRefusal(refused);
    }
}

// Save registers both again from the fields and marks them active. The toggle keeps its
// caption and picture, unless it shows them on: then it shows what the system took.
void TForm1::reregisterHotkeys() {
    platform_.hotkeys.unregisterHotkey(1);
    platform_.hotkeys.unregisterHotkey(2);
    bool first = false, second = false;
    const std::string refused = registerHotkeys(first, second);
    if (Button4.caption() != NoneActive)
        showHotkeysActive(first, second);
    else
        controlpptx.setChecked(true);
    reportRefusal(refused);
}

// What the toggle shows once it switched them on, or after Save while it shows them on: only
// what the system took. With none taken the toggle is off, so that a click tries again.
void TForm1::showHotkeysActive(bool first, bool second) {
    Button4.setCaption(first && second ? AllActive : first || second ? OneActive : NoneActive);
    controlpptx.setChecked(first || second);
    spy.setVisible(first || second);
}

// Registers hotkey 1 and 2 from the two fields. The toggle and Save go on as they would either
// way; what the system refused is returned for the report, so the user knows which key will not
// arrive. Empty when both were registered.
std::string TForm1::registerHotkeys(bool& first, bool& second) {
    ShortCutToHotKey(HotKey1.value(), Key1, Modifiers1);
    first = platform_.hotkeys.registerHotkey(1, Modifiers1, Key1);
    ShortCutToHotKey(HotKey2.value(), Key2, Modifiers2);
    second = platform_.hotkeys.registerHotkey(2, Modifiers2, Key2);
    if (first && second) return {};
    if (!first && !second)
        return "Unable to register the hotkeys " + hotkeyName(Key1, Modifiers1) + " and " +
               hotkeyName(Key2, Modifiers2) + "; another program may be using them";
    return "Unable to register the hotkey " +
           (first ? hotkeyName(Key2, Modifiers2) : hotkeyName(Key1, Modifiers1)) +
           "; another program may be using it";
}

void TForm1::reportRefusal(const std::string& refused) {
    if (!refused.empty()) report_.show(refused);
}

void TForm1::hotkeyMessage(int id, std::uint64_t ageMs) {
    if (ageMs <= LatePressMs) WMHotKey(id);
}

void TForm1::WMHotKey(int id) {
    if (id == 1 && controlpptx.checked()) NextSlide();
    if (id == 2 && controlpptx.checked()) PreviousSlide();
}

void TForm1::HotKey1Change() { Image1.setVisible(true); }

void TForm1::HotKey2Change() { Image1.setVisible(true); }

// The two system-wide hotkeys: registration, the on/off toggle and the hotkey message.
#include "app/ExceptionReport.h"
#include "app/Unit1.h"
#include "hotkeys/HotkeyNames.h"
#include "settings/HotkeyCodes.h"

void TForm1::Button4Click() {
    goaway();
    if (controlpptx.checked()) {
        platform_.hotkeys.unregisterHotkey(1);
        platform_.hotkeys.unregisterHotkey(2);
        Button4.setCaption("Hotkeys not active");
        controlpptx.setChecked(false);
        spy.setVisible(false);
    } else {
        const std::string refused = registerHotkeys();
        Button4.setCaption("Hotkeys are active");
        controlpptx.setChecked(true);
        spy.setVisible(true);
        reportRefusal(refused);
    }
}

// Registers hotkey 1 and 2 from the two fields. The toggle and Save go on as they would either
// way; what the system refused is returned for the report, so the user knows which key will not
// arrive. Empty when both were registered.
std::string TForm1::registerHotkeys() {
    ShortCutToHotKey(HotKey1.value(), Key1, Modifiers1);
    const bool first = platform_.hotkeys.registerHotkey(1, Modifiers1, Key1);
    ShortCutToHotKey(HotKey2.value(), Key2, Modifiers2);
    const bool second = platform_.hotkeys.registerHotkey(2, Modifiers2, Key2);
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

void TForm1::WMHotKey(int id) {
    if (id == 1 && controlpptx.checked()) NextSlide();
    if (id == 2 && controlpptx.checked()) PreviousSlide();
}

void TForm1::HotKey1Change() { Image1.setVisible(true); }

void TForm1::HotKey2Change() { Image1.setVisible(true); }

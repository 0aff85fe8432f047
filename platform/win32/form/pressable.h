#pragma once
#include "platform/controls.h"

namespace win32 {

// A flat button, or a picture that Tab reaches: shown as a button window, pressed with the
// mouse, Space or Enter, and drawn in button colours.
inline bool isPressable(const platform::Control& control) {
    return control.kind() == platform::ControlKind::FlatButton ||
           (control.kind() == platform::ControlKind::Picture && control.appearance.tabStop);
}

}  // namespace win32

#include "platform/sim/sim_form_host.h"

namespace sim {

void SimFormHost::createWindow(platform::Control& form) {
    form_ = &form;
    form.attach(this);
}

bool SimFormHost::focus(platform::Control& control) {
    if (!shown_ || !tray_.mainWindowVisible()) return false;
    focused_ = &control;
    return true;
}

}  // namespace sim

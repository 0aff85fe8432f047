#pragma once
#include "platform/controls.h"
#include "platform/form_host.h"
#include "platform/sim/sim_tray.h"

namespace sim {

// The main window without a screen: tracks which control has the keyboard focus.
class SimFormHost : public platform::FormHost, private platform::ControlObserver {
public:
    explicit SimFormHost(const SimTray& tray) : tray_(tray) {}

    void createWindow(platform::Control& form) override;
    void showWindow() override { shown_ = true; }
    // Nothing to wait for: the test drives every event.
    void runMessageLoop() override {}

    platform::Control* form() const { return form_; }
    bool shown() const { return shown_; }
    // The control that took the focus last; null before any did.
    platform::Control* focused() const { return focused_; }

private:
    void changed(platform::Control&, platform::Property) override {}
    // A window that is not on the screen (not shown yet, or in the tray) cannot take the focus.
    bool focus(platform::Control& control) override;

    const SimTray& tray_;
    platform::Control* form_ = nullptr;
    platform::Control* focused_ = nullptr;
    bool shown_ = false;
};

}  // namespace sim

#pragma once
#include <string>
#include <vector>

#include "platform/tray.h"

namespace sim {

// The notification area and the main window's visibility, with the icon's mouse events.
class SimTray : public platform::Tray {
public:
    struct ShownMenu {
        std::vector<std::string> names;
        std::vector<std::string> captions;  // as they read when the menu opened
        platform::Point at;
    };

    // A second add while the icon shows is refused, as the shell refuses a duplicate icon.
    bool addIcon(const std::string& tip) override;
    void removeIcon() override { iconShown_ = false; }
    bool iconShown() const override { return iconShown_; }
    void hideMainWindow() override;
    void showMainWindow() override { mainWindowVisible_ = true; }
    void bringToForeground() override { foreground_ = true; }
    // Records the menu; it stays open until chooseMenuItem() or the next menu.
    void showMenu(const std::vector<platform::MenuItem*>& items, platform::Point at) override;

    // The shell turns the next icon away, as when no notification area is there.
    void refuseNextIcon() { refuseNext_ = true; }
    // Explorer starts again: the icon that showed is added again, and the program is told.
    void restartShell();

    int addIconCalls() const { return addIconCalls_; }
    const std::string& tip() const { return tip_; }
    bool mainWindowVisible() const { return mainWindowVisible_; }
    bool foreground() const { return foreground_; }
    const std::vector<ShownMenu>& menus() const { return menus_; }

    // The user's actions on the icon; false when there is no icon (or no such open menu item).
    bool doubleClick();
    bool rightClick(platform::Point at);
    bool chooseMenuItem(const std::string& name);

private:
    bool iconShown_ = false;
    bool refuseNext_ = false;
    int addIconCalls_ = 0;
    std::string tip_;
    bool mainWindowVisible_ = true;
    bool foreground_ = false;
    std::vector<ShownMenu> menus_;
    std::vector<platform::MenuItem*> openMenu_;
};

}  // namespace sim

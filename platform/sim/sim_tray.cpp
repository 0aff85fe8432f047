#include "platform/sim/sim_tray.h"

namespace sim {

bool SimTray::addIcon(const std::string& tip) {
    ++addIconCalls_;
    if (refuseNext_) {
        refuseNext_ = false;
        return false;
    }
    if (iconShown_) return false;
    iconShown_ = true;
    tip_ = tip;
    return true;
}

void SimTray::restartShell() {
    if (iconShown_) ++addIconCalls_;
    if (onShellBack) onShellBack();
}

void SimTray::hideMainWindow() {
    mainWindowVisible_ = false;
    foreground_ = false;
}

void SimTray::showMenu(const std::vector<platform::MenuItem*>& items, platform::Point at) {
    ShownMenu menu;
    menu.at = at;
    for (const platform::MenuItem* item : items) {
        menu.names.push_back(item->name);
        menu.captions.push_back(item->caption);
    }
    menus_.push_back(menu);
    openMenu_ = items;
}

bool SimTray::doubleClick() {
    if (!iconShown_) return false;
    if (onDoubleClick) onDoubleClick();
    return true;
}

bool SimTray::rightClick(platform::Point at) {
    if (!iconShown_) return false;
    if (onMenuRequest) onMenuRequest(at);
    return true;
}

bool SimTray::chooseMenuItem(const std::string& name) {
    const std::vector<platform::MenuItem*> items = std::move(openMenu_);
    openMenu_.clear();  // choosing closes the menu
    for (platform::MenuItem* item : items) {
        if (item->name != name || item->caption == "-") continue;
        if (item->onClick) item->onClick();
        return true;
    }
    return false;
}

}  // namespace sim

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct MenuItem {
    std::string name;
    std::string caption;  // "-" is a separator
    std::function<void()> onClick;
};

// The notification-area icon and the main window's trips off and onto the screen.
class Tray {
public:
    virtual ~Tray() = default;
    // Adds the application's icon with its tooltip; false if the shell refused it (there may be
    // no notification area, as while Explorer is not running).
    virtual bool addIcon(const std::string& tip) = 0;
    virtual void removeIcon() = 0;
    virtual bool iconShown() const = 0;
    // Hides the main window from the screen and the task bar, and brings it back.
    virtual void hideMainWindow() = 0;
    virtual void showMainWindow() = 0;
    virtual void bringToForeground() = 0;
    // Shows the menu at the point and runs the chosen item's onClick.
    virtual void showMenu(const std::vector<MenuItem*>& items, Point at) = 0;

    // Set by the program: the icon's events. The menu is asked for at the cursor by a right
    // click, at the icon from the keyboard; it is asked for from a message of its own, never
    // from inside the shell's call.
    std::function<void()> onDoubleClick;
    std::function<void(Point)> onMenuRequest;
    // The shell's notification area is back (Explorer started again): an icon that showed has
    // been added again, or iconShown() says it could not be.
    std::function<void()> onShellBack;
};

}  // namespace platform

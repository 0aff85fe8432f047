// Sending the window to the notification area and bringing it back.
#include "app/Unit1.h"

// The icon goes first: without one there would be no way back, so when the shell refuses it the
// window stays on screen, and the icon is tried again once the shell is back.
void TForm1::SRColorButton2Click() {
    if (inTray_) return;
    inTray_ = platform_.tray.addIcon(platform_.application.title());
    trayRefused_ = !inTray_;
    if (inTray_) platform_.tray.hideMainWindow();
}

// Explorer started again. The tray added its icon again; if it could not, the window comes back
// rather than stay hidden with no way to it.
void TForm1::shellBack() {
    if (inTray_ && !platform_.tray.iconShown()) {
        platform_.tray.showMainWindow();
        inTray_ = false;
        trayRefused_ = true;
    } else if (trayRefused_) {
        SRColorButton2Click();
    }
}

void TForm1::restore() {
    if (!inTray_) return;
    platform_.tray.showMainWindow();
    platform_.tray.bringToForeground();
    platform_.tray.removeIcon();
    inTray_ = false;
}

void TForm1::Restore1Click() { restore(); }

void TForm1::Rightsizenow1Click() {
    Button1Click();
    restore();
}

void TForm1::showPopupMenu(platform::Point at) { platform_.tray.showMenu(PopupMenu1, at); }

void TForm1::showAgain() {
    if (inTray_) {
        restore();
        return;
    }
    platform_.tray.showMainWindow();
    platform_.tray.bringToForeground();
}

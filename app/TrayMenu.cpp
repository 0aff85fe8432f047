// Sending the window to the notification area and bringing it back.
#include "app/Unit1.h"

void TForm1::SRColorButton2Click() {
    if (inTray_) return;
    platform_.tray.hideMainWindow();
    inTray_ = platform_.tray.addIcon(platform_.application.title());
    // Without an icon there would be no way back.
    if (!inTray_) platform_.tray.showMainWindow();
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

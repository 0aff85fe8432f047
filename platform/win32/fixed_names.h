#pragma once
#include <windows.h>

// The names and numbers that the system, other programs and later starts of this one know it
// by. None of them is shown, so none is for translation, and each must stay as it is.
namespace win32::names {

// Window classes. Another start finds the running copy by the main window's class and its mark,
// a window property only this program sets: other programs have windows of class "TForm1" too
// (the first form of any Delphi program).
constexpr const wchar_t* mainWindowClass = L"TForm1";
constexpr const wchar_t* mainWindowMark = L"Vantrel.MainWindow";
constexpr const wchar_t* panelClass = L"VantrelPanel";
constexpr const wchar_t* pictureClass = L"VantrelPicture";

// One running copy per session: the mutex it holds, and the message a later start posts to it.
constexpr const wchar_t* instanceMutex = L"Local\\Vantrel.SingleInstance";
constexpr const wchar_t* showInstanceMessage = L"Vantrel.ShowInstance";

// The shell broadcasts this when Explorer (re)starts: icons must be added again.
constexpr const wchar_t* taskbarCreatedMessage = L"TaskbarCreated";
// The notification icon: its id on the main window and the message its events come in.
constexpr UINT trayIconId = 1;
constexpr UINT trayCallbackMessage = WM_APP + 1;
// Posted by the tray to the main window to open the icon's menu outside the shell's call.
constexpr UINT trayMenuMessage = WM_APP + 2;
// The popup menu's items are numbered from this one, in their order.
constexpr UINT firstMenuItemId = 1;

}  // namespace win32::names

#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/window_system.h"

// Looking at and driving another program's windows, as a user or UI automation would.
namespace probe {

using Window = platform::WindowHandle;

std::vector<Window> childWindows(Window parent);  // every descendant
Window findChildByText(Window parent, const std::string& text);
Window findChildByClassAndText(Window parent, const std::string& className,
                               const std::string& text);
Window findChildByClass(Window parent, const std::string& className);  // any descendant
// The deepest visible child under a point of the window's client area; 0 if none.
Window childAt(Window window, platform::Point clientPoint);
std::string windowText(Window window);
std::string className(Window window);
bool isVisible(Window window);
bool isEnabled(Window window);
platform::Rect windowRect(Window window);
platform::Point clientSize(Window window);
// The window's rectangle in its parent's client coordinates.
platform::Rect rectInParent(Window window);
Window parentOf(Window window);
// The sibling just before it in the z order (the order of Tab and of screen readers); 0 if none.
Window previousSibling(Window window);
// The window that has the keyboard focus in the thread of this window; 0 if none.
Window focusedWindow(Window anyWindowOfTheThread);
unsigned long styleOf(Window window);

// A click as the user makes it on that window, in its centre.
void click(Window window);
void setText(Window window, const std::string& text);
// The selected characters of an edit box: first and one past the last.
std::pair<int, int> editSelection(Window window);
void selectInEdit(Window window, int first, int pastLast);
// What a hotkey-entry control holds: the key code, and its modifier set in the high byte.
unsigned short hotkeyOf(Window window);
void postClose(Window window);
// Types one character into the window as the keyboard would (posted WM_CHAR, so a modal box
// that the character opens does not block the caller).
void typeCharacter(Window window, char32_t character);
void moveWindow(Window window, platform::Rect rect);
// The text of a message box that a process shows now; empty if it shows none.
std::string messageBoxText(unsigned long processId);
// Presses OK on the message box that a process shows now; false if it shows none.
bool dismissMessageBox(unsigned long processId);
// Whether the window's thread answers WM_GETTEXT within the time (false for a hung or gone window).
bool answers(Window window, std::chrono::milliseconds timeout);
// Makes the window's top-level window the foreground one, where the keyboard's input goes, and
// says whether it became so within about a second: Windows may refuse it to a program in the
// background (as on a CI runner's desktop).
[[nodiscard]] bool bringToForeground(Window window);
// Restores another program's minimised window as its task-bar button would.
void restore(Window window);
bool isMinimised(Window window);

// This thread reads and gives window rectangles in physical pixels, whatever another
// program's DPI awareness; does nothing where the system has no per-monitor awareness.
void usePhysicalPixels();

// Presses and releases a combination through the system's input (modifiers: Alt 1, Ctrl 2,
// Shift 4).
void pressKeys(int modifiers, unsigned short virtualKey);
// Holds a combination as a user does: the modifiers go down, the key goes down `downs` times
// `gap` apart (the keyboard's repeat sends key-downs without a key-up), then all are released.
void holdKeys(int modifiers, unsigned short virtualKey, int downs, std::chrono::milliseconds gap);

// A system-wide hotkey that this thread holds while the object lives, as another program would
// (modifiers as for pressKeys). held() says whether the system gave it.
class HeldHotkey {
public:
    HeldHotkey(int modifiers, unsigned short virtualKey);
    ~HeldHotkey();
    HeldHotkey(const HeldHotkey&) = delete;
    HeldHotkey& operator=(const HeldHotkey&) = delete;
    bool held() const { return held_; }

private:
    bool held_;
};

// The shell's notification area, as another program reaches it: whether it holds the icon of
// that window and id (it takes a change only of an icon it has), the icon taken away as a shell
// that starts again has lost it, and the message such a shell broadcasts.
bool notificationIconShown(Window window, unsigned id);
bool removeNotificationIcon(Window window, unsigned id);
void broadcastTaskbarCreated();

// The clipboard's text; empty when it holds none, or when another program has it open.
std::string clipboardText();
void setClipboardText(const std::string& text);
// How often the clipboard has changed (GetClipboardSequenceNumber); asking leaves it closed. A
// copy fails while another program has the clipboard open, so a test that waits for one looks at
// the clipboard only once this has changed.
unsigned long clipboardChanges();

// The screen pixel's colour as 0xRRGGBB.
platform::Colour screenPixel(int x, int y);
platform::Point clientToScreen(Window window, platform::Point point);

}  // namespace probe

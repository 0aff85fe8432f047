// Bringing PowerPoint's frame window to the target size: on demand, on the timer, by nudges,
// plus capture and the 500 by 500 test.
#include "app/Unit1.h"
#include "platform/utf8.h"
#include "settings/IntegerText.h"

namespace {

const char* const FrameClass = "pptFrameClass";
const char* const AutoResizeOff = "Auto resize is OFF";
const char* const AutoResizeOn = "Auto resize is ON";

// PowerPoint's frame window, unless there is none, it is minimised or it does not answer: a
// minimised frame reports its icon's rectangle far off the screen, which is neither a size to
// copy nor one to change, and a frame whose thread the system reports as hung is left alone
// until it answers again.
platform::WindowHandle usableFrame(platform::WindowSystem& windows) {
    const platform::WindowHandle frame = windows.findTopLevelWindow(FrameClass);
    return frame && !windows.isMinimised(frame) && !windows.isHung(frame) ? frame : 0;
}

// Sizes the frame with its top-left where it is. A maximised frame is restored first, at its
// restored top-left: sizing it in place would leave it flagged maximised at another size, and
// the system would put it back at every restore.
void sizeFrame(platform::WindowSystem& windows, platform::WindowHandle frame,
               const platform::Rect& now, int width, int height) {
    if (windows.isMaximised(frame))
        windows.restore(frame, width, height);
    else
        windows.moveWindow(frame, now.left, now.top, width, height, true);
}

}  // namespace

void TForm1::Button1Click() {
    const platform::WindowHandle MyHandle = usableFrame(platform_.windows);
    if (!MyHandle) return;
    const platform::Rect WinRect = platform_.windows.windowRect(MyHandle);
    if (StrToInt(Edit1.text()) == WinRect.width() && StrToInt(Edit2.text()) == WinRect.height())
        return;
    sizeFrame(platform_.windows, MyHandle, WinRect, StrToInt(Edit1.text()), StrToInt(Edit2.text()));
}

void TForm1::Timer1Timer() { Button1Click(); }

void TForm1::Button3Click() {
    if (Button3.caption() != AutoResizeOff) {
        Timer1.setInterval(0);
        Button3.setCaption(AutoResizeOff);
        Button6.setEnabled(true);
        resimage.setVisible(false);
    } else {
        Timer1.setInterval(2000);
        Button3.setCaption(AutoResizeOn);
        Button6.setEnabled(false);
        resimage.setVisible(true);
    }
    N1.caption = "&" + Button3.caption();
}

void TForm1::N1Click() { Button3Click(); }

void TForm1::Button6Click() {
    const platform::WindowHandle MyHandle = usableFrame(platform_.windows);
    if (!MyHandle) return;
    const platform::Rect WinRect = platform_.windows.windowRect(MyHandle);
    Edit1.setText(std::to_string(WinRect.width()));
    Edit2.setText(std::to_string(WinRect.height()));
}

void TForm1::SRColorButton1Click() {
    const platform::WindowHandle MyHandle = usableFrame(platform_.windows);
    if (!MyHandle) return;
    const platform::Rect WinRect = platform_.windows.windowRect(MyHandle);
    sizeFrame(platform_.windows, MyHandle, WinRect, 500, 500);
}

// One step up or down; below 0 the field stays at "0". The sum is taken in 64 bits, so a step
// past the 32-bit range leaves a text that the resize reports instead of wrapping around.
void TForm1::nudge(platform::Control& field, int delta) {
    field.setText(std::to_string(static_cast<std::int64_t>(StrToInt(field.text())) + delta));
    if (delta < 0 && StrToInt(field.text()) < 0) field.setText("0");
    Button1Click();
}

void TForm1::Button7Click() { nudge(Edit1, +1); }
void TForm1::Button8Click() { nudge(Edit1, -1); }
void TForm1::Button10Click() { nudge(Edit2, +1); }
void TForm1::Button9Click() { nudge(Edit2, -1); }

// Digits and backspace are typed; the edit shortcuts (Ctrl+A, C, V, X, Z) are commands to the
// box, so a pasted text is checked where the size is used, as a typed one is.
void TForm1::keyFilter(char32_t& key) {
    if (key == 8 || (key >= '0' && key <= '9') || platform::isEditShortcut(key)) return;
    platform_.application.showMessage("key: " + platform::utf8(key) + " is not numeric");
    key = 0;
}

void TForm1::Edit1KeyPress(char32_t& Key) { keyFilter(Key); }
void TForm1::Edit2KeyPress(char32_t& Key) { keyFilter(Key); }

void TForm1::Edit1Change() {
    Button5.setEnabled(true);
    Image2.setVisible(true);
}

void TForm1::Edit2Change() { Edit1Change(); }

#include "sizing/FrameSizer.h"

#include <cstdint>

#include "platform/controls.h"
#include "platform/integer_text.h"
#include "platform/utf8.h"
#include "powerpoint/PowerPointFrame.h"

void FrameSizer::rightsize(const std::string& width, const std::string& height) {
    const platform::WindowHandle MyHandle = usableFrame();
    if (!MyHandle) return;
    const platform::Rect WinRect = windows_.windowRect(MyHandle);
    if (platform::StrToInt(width) == WinRect.width() &&
        platform::StrToInt(height) == WinRect.height())
        return;
    sizeFrame(MyHandle, WinRect, platform::StrToInt(width), platform::StrToInt(height));
}

void FrameSizer::resize(int width, int height) {
    const platform::WindowHandle MyHandle = usableFrame();
    if (!MyHandle) return;
    sizeFrame(MyHandle, windows_.windowRect(MyHandle), width, height);
}

bool FrameSizer::capture(std::string& width, std::string& height) {
    const platform::WindowHandle MyHandle = usableFrame();
    if (!MyHandle) return false;
    const platform::Rect WinRect = windows_.windowRect(MyHandle);
    width = std::to_string(WinRect.width());
    height = std::to_string(WinRect.height());
    return true;
}

std::string FrameSizer::nudged(const std::string& text, int step) {
    const std::string next =
        std::to_string(static_cast<std::int64_t>(platform::StrToInt(text)) + step);
    return step < 0 && platform::StrToInt(next) < 0 ? "0" : next;
}

bool FrameSizer::typable(char32_t key) {
    return key == 8 || (key >= '0' && key <= '9') || platform::isEditShortcut(key);
}

std::string FrameSizer::notNumeric(char32_t key) {
    return "key: " + platform::utf8(key) + " is not numeric";
}

// A minimised frame reports its icon's rectangle far off the screen, which is neither a size to
// copy nor one to change, and a frame whose thread the system reports as hung is left alone until
// it answers again.
platform::WindowHandle FrameSizer::usableFrame() {
    const platform::WindowHandle frame = findPowerPointFrame(windows_);
    return frame && !windows_.isMinimised(frame) && !windows_.isHung(frame) ? frame : 0;
}

// A maximised frame is restored first, at its restored top-left: sizing it in place would leave
// it flagged maximised at another size, and the system would put it back at every restore.
void FrameSizer::sizeFrame(platform::WindowHandle frame, const platform::Rect& now, int width,
                           int height) {
    if (windows_.isMaximised(frame))
        windows_.restore(frame, width, height);
    else
        windows_.moveWindow(frame, now.left, now.top, width, height, true);
}

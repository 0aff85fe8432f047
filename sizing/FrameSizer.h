#pragma once
#include <string>

#include "platform/window_system.h"

// PowerPoint's frame window brought to a target size with its top-left where it is. The target
// comes as the size fields hold it, decimal texts, converted where they are used: a text that is
// no number raises platform::ConvertError then, and only then (no frame, nothing to convert).
class FrameSizer {
public:
    explicit FrameSizer(platform::WindowSystem& windows) : windows_(windows) {}

    // Sizes the frame to the target when its size differs; the width is compared first, and
    // the height only when the width matches.
    void rightsize(const std::string& width, const std::string& height);
    // Sizes the frame to this size whatever its size is now.
    void resize(int width, int height);
    // The frame's size as decimal texts; false when there is no usable frame.
    bool capture(std::string& width, std::string& height);

    // The field's text one step up or down. Below 0 it stays at "0"; the sum is taken in 64
    // bits, so a step past the 32-bit range gives a text that the next conversion reports
    // instead of one that wrapped around.
    static std::string nudged(const std::string& text, int step);
    // Whether a size field takes the typed key: digits and backspace, and the edit shortcuts
    // (Ctrl+A, C, V, X, Z), which are commands to the box, so that a pasted text is checked
    // where the size is used, as a typed one is.
    static bool typable(char32_t key);
    // What the box says of a key the field does not take.
    static std::string notNumeric(char32_t key);

private:
    // PowerPoint's frame, unless there is none, it is minimised or it does not answer; 0 then.
    platform::WindowHandle usableFrame();
    void sizeFrame(platform::WindowHandle frame, const platform::Rect& now, int width, int height);

    platform::WindowSystem& windows_;
};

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

private:
    // PowerPoint's frame, unless there is none, it is minimised or it does not answer; 0 then.
    platform::WindowHandle usableFrame();
    void sizeFrame(platform::WindowHandle frame, const platform::Rect& now, int width, int height);

    platform::WindowSystem& windows_;
};

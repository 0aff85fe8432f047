#include "powerpoint/PowerPointFrame.h"

platform::WindowHandle findPowerPointFrame(platform::WindowSystem& windows) {
    return windows.findTopLevelWindow(PowerPointFrameClass);
}

bool frameAnswers(platform::WindowSystem& windows, platform::WindowHandle frame) {
    return frame && !windows.isHung(frame) && windows.answers(frame, FrameAnswerWaitMs);
}

#include "platform/powerpoint_frame.h"

namespace platform {

WindowHandle findPowerPointFrame(WindowSystem& windows) {
    return windows.findTopLevelWindow(PowerPointFrameClass);
}

bool frameAnswers(WindowSystem& windows, WindowHandle frame) {
    return frame && !windows.isHung(frame) && windows.answers(frame, FrameAnswerWaitMs);
}

}  // namespace platform

#pragma once
#include "platform/window_system.h"

// PowerPoint's frame window, as both the sizing and the link to PowerPoint find and probe it.
constexpr const char* PowerPointFrameClass = "pptFrameClass";
// The longest the probe of a frame waits for its answer.
constexpr unsigned FrameAnswerWaitMs = 100;

// The first top-level window of PowerPoint's frame class; 0 if none.
platform::WindowHandle findPowerPointFrame(platform::WindowSystem& windows);

// Whether the window's thread takes messages: the system does not report it hung, and it
// answers within FrameAnswerWaitMs, the longest this waits. A frame that has just stopped is
// not reported hung for a few seconds, so the report alone does not tell. False for no window.
bool frameAnswers(platform::WindowSystem& windows, platform::WindowHandle frame);

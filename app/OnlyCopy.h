#pragma once
#include <functional>
#include <string>

#include "platform/instance_lock.h"
#include "platform/trace.h"

// A start of the program: runs it when this is the first copy of the session and returns its
// exit code; otherwise asks the copy that runs to come back and returns 0 without making a
// window. A start run as administrator beside a copy that is not tells its user first, through
// tellUser, which shows the text and returns once the user has read it.
int runAsOnlyCopy(platform::InstanceLock& lock, platform::Trace& trace,
                  const std::function<void(const std::string& text)>& tellUser,
                  const std::function<int()>& program);

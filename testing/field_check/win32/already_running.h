#pragma once
#include <string>

namespace fieldcheck {

// Why the check must not start now, or empty: a PowerPoint already runs (a "pptFrameClass"
// window, shown or not, or PowerPoint.Application in the running-object table). That one may
// hold its user's work, so the check never touches it: it asks the table only whether an entry
// is there and makes no call to it. Needs the calling thread's COM apartment.
std::string whyPowerPointIsTaken();

}  // namespace fieldcheck

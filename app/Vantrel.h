#pragma once
#include "platform/platform.h"

// The program entry: creates the main window on the given platform and runs until Exit.
// Returns the process exit code.
int Vantrel(platform::Platform& platform);

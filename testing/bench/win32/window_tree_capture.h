#pragma once
#include <windows.h>

#include "testing/bench/report/window_tree.h"

namespace bench {

// The tree of another program's main window as it stands: the window, the tooltip windows it
// owns with their tools, and all its child windows. Raises for what the yardstick could not
// build again: a tool on a rectangle rather than on a window, or one outside the tree.
WindowTree captureWindowTree(HWND mainWindow);

}  // namespace bench

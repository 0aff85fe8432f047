#pragma once
#include <windows.h>

namespace standin {

// Posted by the launcher to the stand-in's frame window: the server ends at once, whoever still
// holds its objects (they fail from then on), as a test is done with it.
constexpr UINT standInQuitMessage = WM_APP + 0x51;

}  // namespace standin

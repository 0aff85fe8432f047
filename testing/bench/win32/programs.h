#pragma once
#include <string>
#include <vector>

#include "testing/bench/win32/round.h"

namespace bench {

// The programs of the benchmark, as built beside it.
Client vantrel();
Client bareClient();
Client minimalWindow();
// The minimal program with the common controls started, and nothing else.
Client minimalWithCommonControls();
// The minimal program with the libraries Vantrel starts, and that many plain child windows.
Client minimalWithLibraries(int childWindows);
std::string standInExe();
// A running slide show of a long deck, its frame already at Vantrel's default target size.
std::vector<std::string> standInArgs();

}  // namespace bench

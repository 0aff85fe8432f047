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
// The minimal program with the libraries Vantrel starts.
Client minimalWithLibraries();
// That program with the window tree of the file (bench::serialise) in place of its one window.
Client minimalWithWindowTree(const std::string& treeFile);
std::string standInExe();
std::string busyLoopExe();
// A running slide show of a long deck, its frame already at Vantrel's default target size.
std::vector<std::string> standInArgs();

}  // namespace bench

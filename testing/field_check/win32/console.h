#pragma once
#include <string>

namespace fieldcheck {

// Prints UTF-8 text to the standard output: to the console as its own characters, or as UTF-8
// bytes where the output goes to a file or a pipe.
void print(const std::string& text);

// Started from the desktop, the check has a console window of its own, which closes with it:
// then it asks for Enter first, so that its last words can be read. Nothing otherwise.
void holdOwnWindowOpen();

}  // namespace fieldcheck

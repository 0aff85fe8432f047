#pragma once
#include <string>

namespace platform {

// Where the program says what it swallowed on purpose: a step that found no show, a tick that
// failed, a call given up or turned away, a refused move of the frame. One line each, naming
// the call and the error; nothing is shown to the user or written to disk.
class Trace {
public:
    virtual ~Trace() = default;
    virtual void write(const std::string& line) = 0;
};

}  // namespace platform

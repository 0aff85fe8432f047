#pragma once
#include <deque>
#include <string>

#include "platform/trace.h"

namespace sim {

// The lines the program traced, for the tests to read: the latest ones, as a viewer of the
// debug output keeps them, so that a long run holds no more and no less.
class SimTrace final : public platform::Trace {
public:
    static constexpr std::size_t kept = 256;

    void write(const std::string& line) override {
        lines_.push_back(line);
        if (lines_.size() > kept) lines_.pop_front();
    }
    const std::deque<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::deque<std::string> lines_;
};

}  // namespace sim

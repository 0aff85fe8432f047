#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// When each logged call reached the model, in performance-counter ticks, so that a test in
// another process can time calls against its own clock.
class CallStamps {
public:
    void stamp(const std::string& entry);
    void clear() { stamps_.clear(); }
    // One "entry ticks" line per call, joined with "\n".
    std::string text() const;
    static std::int64_t frequency();

private:
    std::vector<std::pair<std::string, std::int64_t>> stamps_;
};

}  // namespace standin

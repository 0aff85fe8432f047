#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// One call as the stand-in server stamped it: the log entry and the performance counter.
struct Stamp {
    std::string entry;
    std::int64_t ticks = 0;
};

// Parses the server's "entry ticks" lines; an entry may hold spaces ("put Visible").
std::vector<Stamp> parseStamps(const std::string& text);

// Runs of calls with no pause longer than maxGap ticks between them: one run per tick or command.
std::vector<std::vector<Stamp>> splitIntoBursts(const std::vector<Stamp>& stamps,
                                                std::int64_t maxGap);

// For each press time (ascending), the ticks from it to the stamp of that entry it caused.
// When every press has its stamp, the k-th stamp after the first press answers the k-th press,
// even one that came after the next press (a command held up by a status tick). Otherwise each
// press gets the first such stamp before the next press, and -1 where none came.
std::vector<std::int64_t> delaysToEntry(const std::vector<std::int64_t>& presses,
                                        const std::vector<Stamp>& stamps, const std::string& entry);

}  // namespace bench

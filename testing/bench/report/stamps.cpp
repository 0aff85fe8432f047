#include "testing/bench/report/stamps.h"

#include <cstdlib>
#include <limits>

namespace bench {

std::vector<Stamp> parseStamps(const std::string& text) {
    std::vector<Stamp> stamps;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos)
            stamps.push_back(
                {line.substr(0, space), std::strtoll(line.c_str() + space + 1, nullptr, 10)});
        start = end + 1;
    }
    return stamps;
}

std::vector<std::vector<Stamp>> splitIntoBursts(const std::vector<Stamp>& stamps,
                                                std::int64_t maxGap) {
    std::vector<std::vector<Stamp>> bursts;
    for (const Stamp& stamp : stamps) {
        if (bursts.empty() || stamp.ticks - bursts.back().back().ticks > maxGap)
            bursts.emplace_back();
        bursts.back().push_back(stamp);
    }
    return bursts;
}

std::vector<std::int64_t> delaysToEntry(const std::vector<std::int64_t>& presses,
                                        const std::vector<Stamp>& stamps,
                                        const std::string& entry) {
    std::vector<std::int64_t> answers;
    for (const Stamp& stamp : stamps)
        if (stamp.entry == entry && !presses.empty() && stamp.ticks > presses.front())
            answers.push_back(stamp.ticks);
    std::vector<std::int64_t> delays;
    bool inOrder = answers.size() == presses.size();
    for (std::size_t i = 0; inOrder && i < presses.size(); ++i) inOrder = answers[i] > presses[i];
    if (inOrder) {
        for (std::size_t i = 0; i < presses.size(); ++i) delays.push_back(answers[i] - presses[i]);
        return delays;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const std::int64_t until =
            i + 1 < presses.size() ? presses[i + 1] : std::numeric_limits<std::int64_t>::max();
        while (next < answers.size() && answers[next] <= presses[i]) ++next;
        delays.push_back(next < answers.size() && answers[next] < until ? answers[next] - presses[i]
                                                                        : -1);
    }
    return delays;
}

}  // namespace bench

#pragma once
#include <string>
#include <vector>

#include "testing/bench/report/summary.h"

namespace bench {

// One figure of Vantrel beside its goal. Most goals are a ratio to the same figure of a yardstick
// measured in the same run; some are a limit of their own. The spread is the quartiles for
// samples (presses, ticks), the range for rounds.
struct Row {
    enum class Spread { Quartiles, Range };
    enum class Goal { RatioToYardstick, AtMost };
    std::string figure;
    std::string unit;
    Summary vantrel;
    Summary yardstick{};  // none for a goal of its own
    Spread spread = Spread::Quartiles;
    double goal = 1.10;  // the largest ratio of the medians that meets it, or the largest median
    Goal kind = Goal::RatioToYardstick;
    // The step the figure is counted in, in its unit (0: finer than any figure). A ratio of two
    // medians that are both below it says nothing about either program and gets no verdict.
    double resolution = 0;
    Summary information{};  // shown in the information column, against no goal
};

// A fixed-width text table: figure, Vantrel, yardstick, ratio of the medians, goal and verdict,
// and an information column when it has a heading.
std::string formatTable(const std::string& yardstickHeading, const std::vector<Row>& rows,
                        const std::string& informationHeading = "");

}  // namespace bench

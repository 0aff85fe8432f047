#pragma once
#include <string>
#include <vector>

#include "testing/bench/report/summary.h"

namespace bench {

// One figure of Vantrel beside its limit, the same figure of the reference program measured in
// the same run. The spread is the quartiles for samples (presses, ticks), the range for rounds.
struct Row {
    enum class Spread { Quartiles, Range };
    std::string figure;
    std::string unit;
    Summary vantrel;
    Summary limit;
    Spread spread = Spread::Quartiles;
    double goal = 1.10;  // the largest ratio that meets the goal
};

// A fixed-width text table: figure, Vantrel, limit, ratio of the medians, goal and verdict.
std::string formatTable(const std::string& limitHeading, const std::vector<Row>& rows);

}  // namespace bench

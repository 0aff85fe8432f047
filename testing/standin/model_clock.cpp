#include "testing/standin/model_clock.h"

#include <thread>

namespace standin {
namespace {

class SteadyClock final : public ModelClock {
public:
    Milliseconds now() override {
        return std::chrono::duration_cast<Milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    void wait(Milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

ModelClock& steadyModelClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace standin

#include "platform/sim/sim_platform.h"

namespace sim {

SimPlatform::SimPlatform()
    : platform_{
          application_, windows_, shell_, profile_, automation_, hotkeys_, clock_, tray_, host_} {}

}  // namespace sim

#include "platform/sim/sim_shell.h"

namespace sim {

bool SimShell::createDirectories(const std::string& path) {
    if (files_.folderExists(path)) return true;
    const std::string parent = SimFileSystem::parentOf(path);
    if (!parent.empty() && parent != path && !createDirectories(parent)) return false;
    return files_.createFolder(path);
}

}  // namespace sim

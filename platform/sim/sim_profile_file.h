#pragma once
#include "platform/profile_file.h"
#include "platform/sim/sim_file_system.h"

namespace sim {

// The profile functions over the in-memory files, in the format of ini_format.h.
class SimProfileFile : public platform::ProfileFile {
public:
    explicit SimProfileFile(SimFileSystem& files) : files_(files) {}

    std::string readString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    // False for a read-only file, or a folder that is missing or read-only.
    bool writeString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;

private:
    SimFileSystem& files_;
};

}  // namespace sim

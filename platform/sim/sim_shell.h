#pragma once
#include <string>

#include "platform/shell.h"
#include "platform/sim/sim_file_system.h"

namespace sim {

class SimShell : public platform::Shell {
public:
    explicit SimShell(SimFileSystem& files) : files_(files) {}

    std::string documentsFolder() override { return documents_; }
    // Empty: the Documents folder cannot be determined.
    void setDocumentsFolder(const std::string& path) { documents_ = path; }
    bool createDirectories(const std::string& path) override;

private:
    SimFileSystem& files_;
    std::string documents_ = R"(C:\Users\Presenter\Documents)";
};

}  // namespace sim

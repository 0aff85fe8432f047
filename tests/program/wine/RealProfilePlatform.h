#pragma once
#include <filesystem>
#include <string>

#include "platform/sim/sim_platform.h"
#include "platform/win32/services/win32_profile_file.h"
#include "platform/win32/services/win32_shell.h"
#include "testing/probe/scratch.h"

// The program on the simulated platform, except that settings files are real files in a scratch
// Documents folder, read and written by the system's profile functions.
class RealProfilePlatform {
public:
    explicit RealProfilePlatform(std::filesystem::path documents)
        : documents_(std::move(documents)), shell_(documents_.u8string()) {
        probe::removeInsideScratch(documents_);
    }
    ~RealProfilePlatform() {
        try {
            probe::removeInsideScratch(documents_);
        } catch (const std::exception&) {
            // What the test could not remove stays in the scratch folder.
        }
    }
    RealProfilePlatform(const RealProfilePlatform&) = delete;
    RealProfilePlatform& operator=(const RealProfilePlatform&) = delete;

    platform::Platform& platform() { return platform_; }
    sim::SimPlatform& sim() { return sim_; }
    std::filesystem::path settingsFile() const { return documents_ / "Vantrel" / "Vantrel.ini"; }

private:
    // Documents is the scratch folder; folders are made by the shell.
    class ScratchShell : public platform::Shell {
    public:
        explicit ScratchShell(std::string documents) : documents_(std::move(documents)) {}
        std::string documentsFolder() override { return documents_; }
        bool createDirectories(const std::string& path) override {
            return real_.createDirectories(path);
        }

    private:
        std::string documents_;
        win32::Win32Shell real_;
    };

    std::filesystem::path documents_;
    sim::SimPlatform sim_;
    ScratchShell shell_;
    win32::Win32ProfileFile profile_;
    platform::Platform platform_{sim_.application(),
                                 sim_.windows(),
                                 shell_,
                                 profile_,
                                 sim_.automation(),
                                 sim_.windowAutomation(),
                                 sim_.hotkeys(),
                                 sim_.clock(),
                                 sim_.tray(),
                                 sim_.host(),
                                 sim_.trace(),
                                 sim_.messageFilter(),
                                 sim_.keyboard()};
};

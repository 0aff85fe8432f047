#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/win32/services/win32_shell.h"
#include "testing/probe/documents_folder.h"
#include "testing/probe/message_pump.h"
#include "testing/probe/program_process.h"
#include "testing/probe/scratch.h"
#include "testing/probe/skip_reasons.h"
#include "testing/probe/throwaway_machine.h"
#include "testing/probe/ui_probe.h"
#include "testing/probe/vantrel_exe.h"

using namespace std::chrono_literals;

// The limit of a wait for the program to handle what a test did (a key, a click) or for a status
// tick to show what PowerPoint now is. Its thread takes input only between the calls of a tick,
// each a round trip to another process: a tick that takes 15 ms on an idle machine took 0.15 to
// 0.95 s under Wine with the two cores of the test busy building, a key pressed meanwhile
// waited as long, and the first tick, a second after the start, showed "Found" up to 2.2 s
// after the window appeared. Only a program that stopped answering, or that never sees
// PowerPoint, takes this long; how soon it answers is for tools/bench to measure (the press,
// the tick, the start), not for a test to bound.
constexpr auto ProgramLimit = 20s;

// The real Vantrel.exe, started for one test and found by its window. It reads and writes the
// settings in the Documents folder, so it starts only while that is the run's own: a test that
// did not make sure of it fails here, before the program touches the user's folder.
class VantrelApp {
public:
    VantrelApp() : VantrelApp([](probe::ProgramProcess&) {}) {}
    // Start-up may show a message box before the window appears: `beforeWindow` runs once the
    // process has started, before the window is looked for.
    explicit VantrelApp(const std::function<void(probe::ProgramProcess&)>& beforeWindow)
        : process_(startable()) {
        beforeWindow(process_);
        window_ = process_.waitForWindow("TForm1", 20s);
        if (!window_) throw std::runtime_error("Vantrel's window did not appear");
    }

    probe::Window window() const { return window_; }
    probe::ProgramProcess& process() { return process_; }

    // The child window that shows this text; fails the test if there is none.
    probe::Window control(const std::string& text) const {
        const probe::Window found = probe::findChildByText(window_, text);
        EXPECT_NE(found, 0u) << "no control reads \"" << text << "\"";
        return found;
    }
    probe::Window controlOfClass(const std::string& className, const std::string& text) const {
        return probe::findChildByClassAndText(window_, className, text);
    }

    bool waitForText(const std::string& text,
                     std::chrono::milliseconds timeout = ProgramLimit) const {
        return probe::waitUntil([&] { return probe::findChildByText(window_, text) != 0; },
                                timeout);
    }

    void exit() {
        probe::postClose(window_);
        EXPECT_TRUE(process_.waitForExit(10s));
    }

private:
    static std::string startable() {
        if (!probe::DocumentsFolderOverride::active())
            throw std::runtime_error(
                "Vantrel is started only while the Documents folder is the "
                "run's own: " +
                probe::notThrowawayReason());
        return probe::vantrelExe();
    }

    probe::ProgramProcess process_;
    probe::Window window_ = 0;
};

namespace paths {

inline std::filesystem::path documents() {
    return std::filesystem::u8path(win32::Win32Shell().documentsFolder());
}
inline std::filesystem::path settingsFolder() { return documents() / "Vantrel"; }
inline std::filesystem::path settingsFile() { return settingsFolder() / "Vantrel.ini"; }

inline std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Only inside the run's scratch folder: anywhere else it raises and writes nothing.
inline void write(const std::filesystem::path& file, const std::string& bytes) {
    probe::requireInsideScratch(file);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The settings folder goes, as on a first start; only where it is the run's own.
inline void clearSettingsFolder() { probe::removeInsideScratch(settingsFolder()); }

}  // namespace paths

// A test of the real program: it runs only while the user's Documents folder is the run's own
// (the test main points it into the scratch folder on a throwaway machine; elsewhere the test
// skips, saying why), and starts without a settings folder. A fixture of its own calls this
// SetUp first and returns when it skipped.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!probe::DocumentsFolderOverride::active()) GTEST_SKIP() << probe::notThrowawayReason();
        paths::clearSettingsFolder();
    }
};

#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "testing/win32/message_pump.h"
#include "testing/win32/program_process.h"
#include "testing/win32/skip_reasons.h"
#include "testing/win32/ui_probe.h"
#include "platform/win32/shell.h"

using namespace std::chrono_literals;

// The real Vantrel.exe, started for one test and found by its window.
class VantrelApp {
public:
    VantrelApp() : VantrelApp([](probe::ProgramProcess&) {}) {}
    // Start-up may show a message box before the window appears: `beforeWindow` runs once the
    // process has started, before the window is looked for.
    explicit VantrelApp(const std::function<void(probe::ProgramProcess&)>& beforeWindow)
        : process_(VT_VANTREL_EXE) {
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

    bool waitForText(const std::string& text, std::chrono::milliseconds timeout = 5s) const {
        return probe::waitUntil([&] { return probe::findChildByText(window_, text) != 0; },
                                timeout);
    }

    void exit() {
        probe::postClose(window_);
        EXPECT_TRUE(process_.waitForExit(10s));
    }

private:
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

inline void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace paths

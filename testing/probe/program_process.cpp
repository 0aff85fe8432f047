#include "testing/probe/program_process.h"

#include <windows.h>

#include <thread>

#include "platform/win32/text.h"

namespace probe {

ProgramProcess::ProgramProcess(const std::string& exePath, const std::vector<std::string>& args)
    : ChildProcess(exePath, args) {}

platform::WindowHandle ProgramProcess::waitForWindow(const std::string& className,
                                                     Milliseconds timeout) const {
    const std::wstring wanted = win32::widen(className);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        for (HWND w = FindWindowW(wanted.c_str(), nullptr); w;
             w = FindWindowExW(nullptr, w, wanted.c_str(), nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == processId() && IsWindowVisible(w))
                return reinterpret_cast<platform::WindowHandle>(w);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline && running());
    return 0;
}

}  // namespace probe

#include "testing/field_check/win32/powerpoint_process.h"

#include "platform/errors.h"
#include "platform/win32/text.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/probe/message_pump.h"

namespace fieldcheck {

PowerPointProcess::PowerPointProcess(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    started_ = std::chrono::steady_clock::now();
    if (!CreateProcessW(program.c_str(),
                        commandLine.data(),
                        nullptr,
                        nullptr,
                        FALSE,
                        // Not on the check's console, as a program started from the desktop:
                        // Ctrl+C in it reaches the check alone.
                        DETACHED_PROCESS,
                        nullptr,
                        nullptr,
                        &startup,
                        &info))
        throw platform::Error("CreateProcess of " + win32::narrow(program) + " failed (error " +
                              std::to_string(GetLastError()) + ")");
    const win32::KernelHandle thread(info.hThread);
    process_.reset(info.hProcess);
    id_ = info.dwProcessId;
}

double PowerPointProcess::msSinceStart() const { return probe::msSince(started_); }

bool PowerPointProcess::running() const {
    return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool PowerPointProcess::waitForExit(std::chrono::milliseconds timeout) const {
    // The thread's messages go on meanwhile: it is a COM apartment, and has windows.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    HANDLE process = process_.get();
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const DWORD wait = left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
        const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, wait, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) return true;
        if (woken != WAIT_OBJECT_0 + 1) return false;
        probe::pumpWaiting();
    }
}

HWND PowerPointProcess::frame() const { return topLevelWindowOf(id_, L"pptFrameClass"); }

}  // namespace fieldcheck

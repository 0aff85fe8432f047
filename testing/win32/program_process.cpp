#include "testing/win32/program_process.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

#include "platform/errors.h"
#include "platform/win32/text.h"

namespace probe {

struct ProgramProcess::Handles {
    HANDLE job = nullptr;
    PROCESS_INFORMATION process{};
    ~Handles() {
        if (process.hProcess) CloseHandle(process.hProcess);
        if (process.hThread) CloseHandle(process.hThread);
        if (job) CloseHandle(job);  // kills whatever is left in the job
    }
};

namespace {

std::wstring quoted(const std::wstring& arg) {
    std::wstring out = L"\"";
    for (wchar_t c : arg) {
        if (c == L'"') out += L'\\';
        out += c;
    }
    return out + L"\"";
}

}  // namespace

ProgramProcess::ProgramProcess(const std::string& exePath, const std::vector<std::string>& args)
    : handles_(std::make_unique<Handles>()) {
    handles_->job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(
        handles_->job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    std::wstring commandLine = quoted(win32::widen(exePath));
    for (const std::string& arg : args) commandLine += L" " + quoted(win32::widen(arg));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr,
                        commandLine.data(),
                        nullptr,
                        nullptr,
                        FALSE,
                        CREATE_SUSPENDED,
                        nullptr,
                        nullptr,
                        &startup,
                        &handles_->process))
        throw platform::Error("cannot start " + exePath);
    AssignProcessToJobObject(handles_->job, handles_->process.hProcess);
    ResumeThread(handles_->process.hThread);
}

ProgramProcess::~ProgramProcess() { kill(); }

unsigned long ProgramProcess::processId() const { return handles_->process.dwProcessId; }

bool ProgramProcess::running() const {
    return WaitForSingleObject(handles_->process.hProcess, 0) == WAIT_TIMEOUT;
}

bool ProgramProcess::waitForExit(Milliseconds timeout) {
    return WaitForSingleObject(handles_->process.hProcess, static_cast<DWORD>(timeout.count())) ==
           WAIT_OBJECT_0;
}

unsigned long ProgramProcess::exitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(handles_->process.hProcess, &code);
    return code;
}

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

void ProgramProcess::kill() {
    if (running()) {
        TerminateProcess(handles_->process.hProcess, 1);
        WaitForSingleObject(handles_->process.hProcess, 5000);
    }
}

}  // namespace probe

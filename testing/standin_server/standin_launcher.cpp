#include "testing/standin_server/standin_launcher.h"

#include <thread>

#include <windows.h>

#include "platform/errors.h"
#include "platform/win32/com/win32_automation.h"
#include "platform/win32/text.h"

namespace win32 {
namespace {

class UniqueHandle {
public:
    explicit UniqueHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~UniqueHandle() { reset(nullptr); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle) {
        if (handle_) CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// Quoted so that CommandLineToArgvW gives back exactly this argument.
std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

// A Unix path from a cross build names the same file on Wine's Z: drive.
std::wstring windowsPath(const std::string& path) {
    std::wstring out = widen(path);
    if (!out.empty() && out[0] == L'/') {
        for (wchar_t& c : out)
            if (c == L'/') c = L'\\';
        out = L"Z:" + out;
    }
    return out;
}

HANDLE killOnCloseJob() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job) throw platform::Error("CreateJobObject failed");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

struct FrameSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK matchFrame(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<FrameSearch*>(search);
    wchar_t name[32];
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != s->processId || !GetClassNameW(window, name, 32) ||
        std::wstring(name) != L"pptFrameClass")
        return TRUE;
    s->found = window;
    return FALSE;
}

}  // namespace

struct StandInLauncher::Process {
    UniqueHandle job{killOnCloseJob()};
    UniqueHandle process;
    DWORD id = 0;

    Process(const std::string& exePath, const std::vector<std::string>& args) {
        const std::wstring exe = windowsPath(exePath);
        std::wstring commandLine = quoted(exe);
        for (const std::string& arg : args) commandLine += L" " + quoted(widen(arg));
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info = {};
        if (!CreateProcessW(exe.c_str(),
                            &commandLine[0],
                            nullptr,
                            nullptr,
                            FALSE,
                            CREATE_SUSPENDED,
                            nullptr,
                            nullptr,
                            &startup,
                            &info))
            throw platform::Error("Cannot start " + exePath + " (error " +
                                  std::to_string(GetLastError()) + ")");
        UniqueHandle thread(info.hThread);
        process.reset(info.hProcess);
        id = info.dwProcessId;
        AssignProcessToJobObject(job.get(), info.hProcess);
        ResumeThread(info.hThread);
    }

    bool ended(DWORD waitMs = 0) const {
        return WaitForSingleObject(process.get(), waitMs) == WAIT_OBJECT_0;
    }
    DWORD exitCode() const {
        DWORD code = 0;
        GetExitCodeProcess(process.get(), &code);
        return code;
    }
};

StandInLauncher::StandInLauncher(const std::string& exePath, const std::vector<std::string>& args,
                                 Milliseconds startTimeout)
    : process_(std::make_unique<Process>(exePath, args)) {
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    Win32Automation automation;
    std::string lastFailure = "no attempt";
    while (std::chrono::steady_clock::now() < deadline) {
        if (process_->ended())
            throw platform::Error("The stand-in ended at start with code " +
                                  std::to_string(process_->exitCode()));
        try {
            platform::AutomationRef application =
                automation.findActiveObject("PowerPoint.Application");
            // Another server may still be in the table: only this process's object will do.
            if (!application) {
                lastFailure = "not in the running-object table";
            } else if (application->getObject("StandIn")->get("ProcessId").toInt64() ==
                       process_->id) {
                application_ = std::move(application);
                return;
            } else {
                lastFailure = "another server is registered";
            }
        } catch (const platform::AutomationError& failure) {
            lastFailure = failure.what();
        }
        std::this_thread::sleep_for(Milliseconds(50));
    }
    kill();
    throw platform::Error("The stand-in did not become the active PowerPoint in time: " +
                          lastFailure);
}

StandInLauncher::~StandInLauncher() {
    application_.reset();
    if (!running()) return;
    try {
        close(Milliseconds(5000));
    } catch (const platform::Error&) {
        // close() has killed it already.
    }
}

unsigned long StandInLauncher::processId() const { return process_->id; }

platform::WindowHandle StandInLauncher::frame() const {
    FrameSearch search = {process_->id, nullptr};
    EnumWindows(&matchFrame, reinterpret_cast<LPARAM>(&search));
    return reinterpret_cast<platform::WindowHandle>(search.found);
}

platform::Rect StandInLauncher::frameRect() const {
    RECT r = {};
    if (HWND window = reinterpret_cast<HWND>(frame())) GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

bool StandInLauncher::running() const { return !process_->ended(); }

void StandInLauncher::close(Milliseconds timeout) {
    if (HWND window = reinterpret_cast<HWND>(frame())) PostMessageW(window, WM_CLOSE, 0, 0);
    if (process_->ended(static_cast<DWORD>(timeout.count()))) return;
    kill();
    throw platform::Error("The stand-in did not end after WM_CLOSE");
}

void StandInLauncher::kill() {
    TerminateProcess(process_->process.get(), 1);
    process_->ended(5000);
}

}  // namespace win32

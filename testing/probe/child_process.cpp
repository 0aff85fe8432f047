#include "testing/probe/child_process.h"

#include <windows.h>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/probe/host.h"

namespace probe {

std::wstring quotedArgument(const std::wstring& argument) {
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
    // The closing quote follows whatever backslashes the argument ends with.
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

namespace {

win32::KernelHandle killOnCloseJob() {
    win32::KernelHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) throw platform::Error("CreateJobObject failed");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

}  // namespace

struct ChildProcess::Handles {
    win32::KernelHandle job = killOnCloseJob();  // closed last: kills whatever is left in it
    win32::KernelHandle process;
    DWORD id = 0;
};

ChildProcess::ChildProcess(const std::string& exePath, const std::vector<std::string>& args,
                           const ConsoleStart& console)
    : handles_(std::make_unique<Handles>()) {
    std::wstring commandLine = quotedArgument(win32::widen(exePath));
    for (const std::string& arg : args) commandLine += L" " + quotedArgument(win32::widen(arg));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    win32::KernelHandle output;
    if (!console.outputFile.empty()) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        output = win32::ownFile(CreateFileW(win32::widen(console.outputFile).c_str(),
                                            GENERIC_WRITE,
                                            FILE_SHARE_READ,
                                            &inheritable,
                                            CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL,
                                            nullptr));
        if (!output) throw platform::Error("Cannot write " + console.outputFile);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = startup.hStdError = output.get();
    }
    PROCESS_INFORMATION info{};
    // Suspended until it is in the job, so that nothing it starts can escape the job.
    if (!CreateProcessW(nullptr,
                        commandLine.data(),
                        nullptr,
                        nullptr,
                        output ? TRUE : FALSE,
                        CREATE_SUSPENDED | (console.ownConsole ? CREATE_NEW_CONSOLE : 0),
                        nullptr,
                        nullptr,
                        &startup,
                        &info))
        throw platform::Error("Cannot start " + exePath + " (error " +
                              std::to_string(GetLastError()) + ")");
    const win32::KernelHandle thread(info.hThread);
    handles_->process.reset(info.hProcess);
    handles_->id = info.dwProcessId;
    AssignProcessToJobObject(handles_->job.get(), info.hProcess);
    ResumeThread(info.hThread);
}

ChildProcess::~ChildProcess() { kill(); }

unsigned long ChildProcess::processId() const { return handles_->id; }

bool ChildProcess::running() const {
    return WaitForSingleObject(handles_->process.get(), 0) == WAIT_TIMEOUT;
}

bool ChildProcess::waitForExit(Milliseconds timeout) const {
    return WaitForSingleObject(handles_->process.get(), static_cast<DWORD>(timeout.count())) ==
           WAIT_OBJECT_0;
}

unsigned long ChildProcess::exitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(handles_->process.get(), &code);
    return code;
}

bool ChildProcess::pressCtrlC() const {
    // The event goes to every process of a console, and only from one attached to it.
    FreeConsole();
    if (!AttachConsole(handles_->id)) return false;
    SetConsoleCtrlHandler(nullptr, TRUE);
    const bool sent = GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != FALSE;
    FreeConsole();
    SetConsoleCtrlHandler(nullptr, FALSE);
    return sent;
}

std::optional<Milliseconds> ChildProcess::closeConsole() const {
    // The limit Windows documents for a console's close (SetConsoleCtrlHandler).
    constexpr DWORD systemLimitMs = 5000;
    const auto start = std::chrono::steady_clock::now();
    const auto sinceStart = [&] {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
    };
    HANDLE const process = handles_->process.get();
    if (!testsupport::underWine()) {
        // The window belongs to the console, which only a process attached to it can name.
        FreeConsole();
        HWND console = AttachConsole(handles_->id) ? GetConsoleWindow() : nullptr;
        FreeConsole();
        if (!console || !PostMessageW(console, WM_CLOSE, 0, 0)) return std::nullopt;
        if (WaitForSingleObject(process, systemLimitMs + 1000) != WAIT_OBJECT_0)
            return std::nullopt;
        return sinceStart();
    }
    const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine")));
    if (!routine) return std::nullopt;
    const win32::KernelHandle thread(
        CreateRemoteThread(process,
                           nullptr,
                           0,
                           routine,
                           reinterpret_cast<void*>(static_cast<DWORD_PTR>(CTRL_CLOSE_EVENT)),
                           0,
                           nullptr));
    if (!thread) return std::nullopt;
    const bool returned = WaitForSingleObject(thread.get(), systemLimitMs) == WAIT_OBJECT_0;
    const Milliseconds took = sinceStart();
    TerminateProcess(process, static_cast<UINT>(STATUS_CONTROL_C_EXIT));
    WaitForSingleObject(process, systemLimitMs);
    return returned ? std::optional<Milliseconds>(took) : std::nullopt;
}

void ChildProcess::kill() {
    if (!running()) return;
    TerminateProcess(handles_->process.get(), 1);
    WaitForSingleObject(handles_->process.get(), 5000);
}

}  // namespace probe

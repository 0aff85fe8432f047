#include "testing/standin_server/standin_launcher.h"

#include <algorithm>
#include <optional>
#include <thread>

#include <windows.h>

#include "platform/errors.h"
#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/services/com/win32_window_automation.h"
#include "testing/standin_server/registration.h"
#include "testing/standin/document_windows.h"
#include "testing/standin_server/server_messages.h"
#include "testing/probe/ui_probe.h"

namespace standin {
namespace {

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

// A stand-in that enters the running-object table late is reached as Vantrel reaches such a
// PowerPoint: through the object model one of its document windows hands out, the pane first.
// What fails of one leaves it to the next; the last failure is raised when none gives it.
platform::AutomationRef throughDocumentWindow(platform::WindowHandle frame) {
    if (!frame) return nullptr;
    std::optional<platform::AutomationError> failure;
    for (const char* className : {PaneWindowClass, DocumentWindowClass}) {
        const platform::WindowHandle document = probe::findChildByClass(frame, className);
        if (!document) continue;
        try {
            const platform::AutomationRef window =
                win32::com::Win32WindowAutomation().nativeObjectModel(document, 1000);
            if (window) return window->getObject("Application");
        } catch (const platform::AutomationError& error) {
            failure = error;
        }
    }
    if (failure) throw *failure;
    return nullptr;
}

}  // namespace

StandInLauncher::StandInLauncher(const std::string& exePath, const std::vector<std::string>& args,
                                 Milliseconds startTimeout)
    : process_(exePath, args) {
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    const bool lateTableEntry =
        std::find(args.begin(), args.end(), "--late-table-entry") != args.end();
    win32::com::Win32Automation automation;
    std::string lastFailure = "no attempt";
    while (std::chrono::steady_clock::now() < deadline) {
        if (!process_.running()) {
            if (process_.exitCode() == refusedRegistrationExitCode)
                throw platform::Error(
                    "The stand-in would not start: another program is registered as "
                    "PowerPoint.Application");
            throw platform::Error("The stand-in ended at start with code " +
                                  std::to_string(process_.exitCode()));
        }
        try {
            platform::AutomationRef application =
                lateTableEntry ? throughDocumentWindow(frame())
                               : automation.findActiveObject("PowerPoint.Application");
            // Another server may still be in the table: only this process's object will do.
            platform::AutomationRef control =
                application ? application->getObject("StandIn") : nullptr;
            if (!control) {
                lastFailure = lateTableEntry ? "its document window handed out nothing"
                                             : "not in the running-object table";
            } else if (control->get("ProcessId").toInt64() == process_.processId()) {
                application_ = std::move(application);
                control_ = std::move(control);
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

StandInLauncher::RegistrationCleanup::~RegistrationCleanup() {
    unregisterStandIn(powerPointProgId);
}

// Under Wine a client killed with the stand-in's application in hand keeps holding it (a closed
// stand-in still ran 15 s later), so the end does not wait for clients to let go.
StandInLauncher::~StandInLauncher() {
    application_.reset();
    control_.reset();
    if (!running()) return;
    try {
        quit();
    } catch (const platform::Error&) {
        // quit() has killed it already.
    }
}

unsigned long StandInLauncher::processId() const { return process_.processId(); }

platform::WindowHandle StandInLauncher::frame() const {
    FrameSearch search = {process_.processId(), nullptr};
    EnumWindows(&matchFrame, reinterpret_cast<LPARAM>(&search));
    return reinterpret_cast<platform::WindowHandle>(search.found);
}

platform::Rect StandInLauncher::frameRect() const {
    RECT r = {};
    if (HWND window = reinterpret_cast<HWND>(frame())) GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

bool StandInLauncher::frameMaximised() const {
    HWND window = reinterpret_cast<HWND>(frame());
    return window && IsZoomed(window);
}

bool StandInLauncher::frameHung() const {
    HWND window = reinterpret_cast<HWND>(frame());
    return window && IsHungAppWindow(window);
}

bool StandInLauncher::running() const { return process_.running(); }

void StandInLauncher::closeByUser() {
    application_.reset();
    if (HWND window = reinterpret_cast<HWND>(frame())) PostMessageW(window, WM_CLOSE, 0, 0);
}

bool StandInLauncher::close(Milliseconds timeout) {
    closeByUser();
    if (process_.waitForExit(timeout)) return true;
    quit();
    return false;
}

void StandInLauncher::quit(Milliseconds timeout) {
    if (HWND window = reinterpret_cast<HWND>(frame()))
        PostMessageW(window, standInQuitMessage, 0, 0);
    if (process_.waitForExit(timeout)) return;
    kill();
    throw platform::Error("The stand-in did not end when asked to quit");
}

void StandInLauncher::kill() { process_.kill(); }

}  // namespace standin

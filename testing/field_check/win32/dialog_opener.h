#pragma once
#include <atomic>
#include <thread>

#include <windows.h>
#include <oaidl.h>

#include "testing/field_check/win32/late_call.h"

namespace fieldcheck {

// Application.FileDialog(msoFileDialogOpen).Show, made on a thread of its own with a COM
// apartment of its own, as another program would open a dialog in PowerPoint: the call waits
// there until the dialog is closed, so that the check's own thread can ask PowerPoint meanwhile.
// That apartment gives the call up after a minute, so the thread always ends.
class DialogOpener {
public:
    static constexpr unsigned long ShowTimeoutMs = 60000;

    // Hands the application to the thread (marshalled into its apartment) and starts it.
    explicit DialogOpener(IDispatch* application);
    // Waits for the thread: at most the call's timeout.
    ~DialogOpener();
    DialogOpener(const DialogOpener&) = delete;
    DialogOpener& operator=(const DialogOpener&) = delete;

    bool done() const { return done_; }
    // Once done: what FileDialog(1) and its Show gave (Show's value: -1 action button, 0
    // Cancel). Show is not made when FileDialog failed.
    const CallOutcome& fileDialog() const { return fileDialog_; }
    const CallOutcome& show() const { return show_; }

private:
    void run(IStream* application);

    CallOutcome fileDialog_;
    CallOutcome show_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// msoFileDialogOpen.
constexpr int FileDialogOpen = 1;

}  // namespace fieldcheck

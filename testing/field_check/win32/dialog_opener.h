#pragma once
#include <atomic>
#include <memory>
#include <thread>

#include <windows.h>
#include <oaidl.h>

#include "testing/field_check/win32/late_call.h"

namespace fieldcheck {

// Application.FileDialog(msoFileDialogOpen).Show, made on a thread of its own with a COM
// apartment of its own, as another program would open a dialog in PowerPoint: the call waits
// there until the dialog is closed, so that the check's own thread can ask PowerPoint meanwhile.
// That apartment gives the call up after a minute.
class DialogOpener {
public:
    static constexpr unsigned long ShowTimeoutMs = 60000;

    // Hands the application to the thread (marshalled into its apartment) and starts it.
    explicit DialogOpener(IDispatch* application);
    // Waits for the thread a little longer than the call's timeout (while the console closes, as
    // long as the clean-up may wait), delivering this thread's messages; a call still not given
    // up by then (Wine waits for the server even so) is left to the thread, which ends with the
    // process.
    ~DialogOpener();
    DialogOpener(const DialogOpener&) = delete;
    DialogOpener& operator=(const DialogOpener&) = delete;

    bool done() const { return state_->done; }
    // Once done: what FileDialog(1) and its Show gave (Show's value: -1 action button, 0
    // Cancel). Show is not made when FileDialog failed.
    const CallOutcome& fileDialog() const { return state_->fileDialog; }
    const CallOutcome& show() const { return state_->show; }

private:
    // Shared with the thread, which may outlive this object.
    struct State {
        CallOutcome fileDialog;
        CallOutcome show;
        std::atomic<bool> done{false};
    };
    static void run(const std::shared_ptr<State>& state, IStream* application);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};

// msoFileDialogOpen.
constexpr int FileDialogOpen = 1;

}  // namespace fieldcheck

#include "testing/field_check/win32/dialog_opener.h"

#include <chrono>

#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/services/com/com_apartment.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/probe/message_pump.h"

namespace fieldcheck {

DialogOpener::DialogOpener(IDispatch* application) {
    IStream* stream = nullptr;
    const HRESULT hr = CoMarshalInterThreadInterfaceInStream(IID_IDispatch, application, &stream);
    if (FAILED(hr)) {
        state_->fileDialog.hr = hr;
        state_->done = true;
        return;
    }
    thread_ = std::thread([state = state_, stream] { run(state, stream); });
}

DialogOpener::~DialogOpener() {
    if (!thread_.joinable()) return;
    const auto done = [this] { return state_->done.load(); };
    if (probe::waitUntil(done, cleanupWait(std::chrono::milliseconds(ShowTimeoutMs + 5000))))
        thread_.join();
    else
        thread_.detach();
}

void DialogOpener::run(const std::shared_ptr<State>& state, IStream* stream) {
    try {
        const win32::com::ComApartment apartment(ShowTimeoutMs);
        Microsoft::WRL::ComPtr<IDispatch> application;
        state->fileDialog.hr = CoGetInterfaceAndReleaseStream(
            stream, IID_IDispatch, reinterpret_cast<void**>(application.GetAddressOf()));
        if (SUCCEEDED(state->fileDialog.hr)) {
            CallOutcome dialog = lateCall(application.Get(),
                                          "FileDialog",
                                          CallKind::Get,
                                          {platform::Variant::integer(FileDialogOpen)});
            if (dialog.ok())
                state->show =
                    lateCall(dispatchOf(dialog.value.asObject()), "Show", CallKind::Method);
            // The dialog's object is this apartment's: it goes before the apartment does.
            dialog.value = {};
            state->fileDialog = dialog;
        }
    } catch (const platform::Error& failure) {
        state->show.hr = E_FAIL;
        state->show.description = failure.what();
    }
    state->done = true;
}

}  // namespace fieldcheck

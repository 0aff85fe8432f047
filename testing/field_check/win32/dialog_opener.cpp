#include "testing/field_check/win32/dialog_opener.h"

#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/com/com_apartment.h"

namespace fieldcheck {

DialogOpener::DialogOpener(IDispatch* application) {
    IStream* stream = nullptr;
    const HRESULT hr = CoMarshalInterThreadInterfaceInStream(IID_IDispatch, application, &stream);
    if (FAILED(hr)) {
        fileDialog_.hr = hr;
        done_ = true;
        return;
    }
    thread_ = std::thread([this, stream] { run(stream); });
}

DialogOpener::~DialogOpener() {
    if (thread_.joinable()) thread_.join();
}

void DialogOpener::run(IStream* stream) {
    try {
        const win32::com::ComApartment apartment(ShowTimeoutMs);
        Microsoft::WRL::ComPtr<IDispatch> application;
        fileDialog_.hr = CoGetInterfaceAndReleaseStream(
            stream, IID_IDispatch, reinterpret_cast<void**>(application.GetAddressOf()));
        if (SUCCEEDED(fileDialog_.hr)) {
            fileDialog_ = lateCall(application.Get(),
                                   "FileDialog",
                                   CallKind::Get,
                                   {platform::Variant::integer(FileDialogOpen)});
            if (fileDialog_.ok()) {
                show_ =
                    lateCall(dispatchOf(fileDialog_.value.asObject()), "Show", CallKind::Method);
                // The dialog's object is this apartment's: it goes before the apartment does.
                fileDialog_.value = {};
            }
        }
    } catch (const platform::Error& failure) {
        show_.hr = E_FAIL;
        show_.description = failure.what();
    }
    done_ = true;
}

}  // namespace fieldcheck

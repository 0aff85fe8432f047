#include "platform/win32/services/win32_window_message_filter.h"

#include "platform/errors.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/services/win32_instance_lock.h"
#include "platform/win32/system_error.h"

namespace win32 {
namespace {

UINT messageNumber(platform::OutsideMessage message) {
    switch (message) {
        case platform::OutsideMessage::TaskbarCreated:
            return RegisterWindowMessageW(names::taskbarCreatedMessage);
        case platform::OutsideMessage::ShowInstance: return showInstanceMessage();
        case platform::OutsideMessage::TrayCallback: return names::trayCallbackMessage;
    }
    return 0;
}

}  // namespace

void Win32WindowMessageFilter::allowFromLowerIntegrity(platform::OutsideMessage message) {
    HWND window = mainWindow_.handle();
    if (!window) throw platform::Error("ChangeWindowMessageFilterEx: there is no main window yet");
    const UINT number = messageNumber(message);
    if (number == 0) throw platform::Error(lastErrorText("RegisterWindowMessageW"));
    if (!ChangeWindowMessageFilterEx(window, number, MSGFLT_ALLOW, nullptr))
        throw platform::Error(lastErrorText("ChangeWindowMessageFilterEx"));
}

}  // namespace win32

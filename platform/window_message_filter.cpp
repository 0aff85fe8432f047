#include "platform/window_message_filter.h"

#include "platform/errors.h"

namespace platform {

const char* describe(OutsideMessage message) {
    switch (message) {
        case OutsideMessage::TaskbarCreated: return "Explorer's restart (TaskbarCreated)";
        case OutsideMessage::ShowInstance: return "a later start's request to come back";
        case OutsideMessage::TrayCallback: return "the notification icon's events";
    }
    return "a message";
}

void allowOutsideMessages(WindowMessageFilter& filter, Trace& trace) {
    for (const OutsideMessage message : {OutsideMessage::TaskbarCreated,
                                         OutsideMessage::ShowInstance,
                                         OutsideMessage::TrayCallback}) {
        try {
            filter.allowFromLowerIntegrity(message);
        } catch (const Error& refused) {
            trace.write(
                std::string("Programs of lower integrity cannot reach the main window with ") +
                describe(message) + ": " + refused.what());
        }
    }
}

}  // namespace platform

#include "app/ExceptionReport.h"

#include "platform/scope_exit.h"

std::string exceptionReportText(const std::string& message) {
    // UTF-8 continuation bytes are above the full stop too, as any non-ASCII character is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void ExceptionReport::show(const std::string& message) {
    const std::string text = exceptionReportText(message);
    if (!open_.insert(text).second) return;
    const platform::ScopeExit closed([&] { open_.erase(text); });
    application_.showError(text);
}

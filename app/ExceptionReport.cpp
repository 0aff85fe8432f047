#include "app/ExceptionReport.h"

std::string exceptionReportText(const std::string& message) {
    // UTF-8 continuation bytes are above the full stop too, as any non-ASCII character is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void reportException(platform::Application& application, const std::exception& error) {
    application.showError(exceptionReportText(error.what()));
}

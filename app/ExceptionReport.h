#pragma once
#include <exception>
#include <set>
#include <string>

#include "platform/application.h"

// The text of the default exception report: a full stop is appended when the message's last
// character comes after the full stop in the character table.
std::string exceptionReportText(const std::string& message);

// The default report of an error that left an event handler; the program goes on. The box is
// modal, and its own message loop keeps running timers, so the same error can be raised again
// while its box is open: a report whose text is already showing is not opened a second time.
class ExceptionReport {
public:
    explicit ExceptionReport(platform::Application& application) : application_(application) {}

    void show(const std::exception& error) { show(std::string(error.what())); }
    void show(const std::string& message);

private:
    platform::Application& application_;
    std::set<std::string> open_;
};

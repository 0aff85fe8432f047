#pragma once
#include <exception>
#include <string>

#include "platform/application.h"

// The text of the default exception report: a full stop is appended when the message's last
// character comes after the full stop in the character table.
std::string exceptionReportText(const std::string& message);

// Shows the report of an exception that left an event handler; the program goes on.
void reportException(platform::Application& application, const std::exception& error);

#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Every failure the program reports or swallows is one of these; the message is UTF-8.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a decimal integer.
class ConvertError : public Error {
public:
    using Error::Error;
};

// The settings file refused a write.
class IniFileError : public Error {
public:
    using Error::Error;
};

// Any failed late-bound call, attach or conversion of an automation value.
class AutomationError : public Error {
public:
    // Busy: the other program turned the call away (a modal dialog was open) or did not answer
    // in time and the call was given up. It may answer again a little later.
    enum class Cause { Failed, Busy };
    explicit AutomationError(const std::string& message, Cause cause = Cause::Failed)
        : Error(message), cause_(cause) {}
    bool busy() const { return cause_ == Cause::Busy; }

private:
    Cause cause_;
};

}  // namespace platform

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
    // The other program may answer a little later when it was busy: it turned the call away at
    // once (a modal dialog was open, or the call could not be made now), or it did not answer
    // in time and the call was given up.
    enum class Cause { Failed, TurnedAway, TimedOut };
    explicit AutomationError(const std::string& message, Cause cause = Cause::Failed)
        : Error(message), cause_(cause) {}
    bool busy() const { return cause_ != Cause::Failed; }
    bool timedOut() const { return cause_ == Cause::TimedOut; }

private:
    Cause cause_;
};

}  // namespace platform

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
    using Error::Error;
};

}  // namespace platform

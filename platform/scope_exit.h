#pragma once
#include <utility>

namespace platform {

// Runs a function when the scope ends, however it ends: for clean-ups that have no owner of
// their own.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : function_(std::move(function)) {}
    ~ScopeExit() { function_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function function_;
};

}  // namespace platform

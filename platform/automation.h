#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/variant.h"

namespace platform {

// One automation object reached by name; every failure raises AutomationError.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    // A method-or-property get without arguments.
    virtual Variant get(const std::string& name) = 0;
    virtual void put(const std::string& name, const Variant& value) = 0;
    virtual Variant call(const std::string& name, const std::vector<Variant>& args = {}) = 0;
    // A get whose answer is an object; raises as asObject() does when it is not one.
    AutomationRef getObject(const std::string& name) { return get(name).asObject(); }
};

// How long a call to another program waits for its answer before it is given up: a program
// that does not answer must not freeze the caller for longer.
constexpr unsigned long CallTimeoutMs = 5000;

class Automation {
public:
    virtual ~Automation() = default;
    // Program identifier to class identifier, then the active object of that class from the
    // running-object table. Polled, so a program that is not installed or not running is the
    // usual answer rather than a failure: null then. Any other failure raises.
    virtual AutomationRef findActiveObject(const std::string& progId) = 0;
};

}  // namespace platform

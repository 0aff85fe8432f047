#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class AutomationObject;
using AutomationRef = std::shared_ptr<AutomationObject>;

// A late-bound automation value. Conversions follow the automation rules:
// a failed conversion raises AutomationError.
class Variant {
public:
    enum class Type { Empty, Boolean, Integer, Double, Text, Object };

    Variant() = default;
    static Variant boolean(bool value);
    static Variant integer(std::int64_t value);
    static Variant real(double value);
    static Variant text(std::string utf8);
    static Variant object(AutomationRef value);

    Type type() const;
    bool isEmpty() const { return type() == Type::Empty; }

    // Exact accessors: raise unless the value holds that type.
    bool asBoolean() const;
    std::int64_t asInteger() const;
    double asDouble() const;
    const std::string& asText() const;
    const AutomationRef& asObject() const;

    // Converting accessors, as VariantChangeType does it.
    std::int64_t toInt64() const;
    std::string toText() const;

    friend bool operator==(const Variant& a, const Variant& b);

private:
    using Value =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, AutomationRef>;
    explicit Variant(Value v) : value_(std::move(v)) {}
    Value value_;
};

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

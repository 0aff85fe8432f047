#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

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

}  // namespace platform

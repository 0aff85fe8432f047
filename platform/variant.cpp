#include "platform/variant.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/errors.h"

namespace platform {
namespace {

const char* typeName(Variant::Type t) {
    switch (t) {
        case Variant::Type::Empty: return "Empty";
        case Variant::Type::Boolean: return "Boolean";
        case Variant::Type::Integer: return "Int64";
        case Variant::Type::Double: return "Double";
        case Variant::Type::Text: return "String";
        case Variant::Type::Object: return "Dispatch";
    }
    return "Unknown";
}

[[noreturn]] void cannotConvert(Variant::Type from, const char* to) {
    throw AutomationError(std::string("Could not convert variant of type (") + typeName(from) +
                          ") into type (" + to + ")");
}

// Decimal text with optional blanks around it and an optional sign, as the automation
// conversion from text to a number accepts it.
bool parseInt64(const std::string& text, std::int64_t& out) {
    std::size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
    if (i == n) return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    if (i == n) return false;
    std::uint64_t value = 0;
    const std::uint64_t limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        const auto digit = static_cast<unsigned>(text[i] - '0');
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    out = negative ? static_cast<std::int64_t>(0 - value) : static_cast<std::int64_t>(value);
    return true;
}

// Round half to even, as the automation conversion from floating point to integer does.
std::int64_t roundToInt64(double d) {
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        cannotConvert(Variant::Type::Double, "Int64");
    return static_cast<std::int64_t>(std::nearbyint(d));
}

}  // namespace

Variant Variant::boolean(bool value) { return Variant(Value(value)); }
Variant Variant::integer(std::int64_t value) { return Variant(Value(value)); }
Variant Variant::real(double value) { return Variant(Value(value)); }
Variant Variant::text(std::string utf8) { return Variant(Value(std::move(utf8))); }
Variant Variant::object(AutomationRef value) { return Variant(Value(std::move(value))); }

Variant::Type Variant::type() const { return static_cast<Type>(value_.index()); }

bool Variant::asBoolean() const {
    if (auto* v = std::get_if<bool>(&value_)) return *v;
    cannotConvert(type(), "Boolean");
}

std::int64_t Variant::asInteger() const {
    if (auto* v = std::get_if<std::int64_t>(&value_)) return *v;
    cannotConvert(type(), "Int64");
}

double Variant::asDouble() const {
    if (auto* v = std::get_if<double>(&value_)) return *v;
    cannotConvert(type(), "Double");
}

const std::string& Variant::asText() const {
    if (auto* v = std::get_if<std::string>(&value_)) return *v;
    cannotConvert(type(), "String");
}

const AutomationRef& Variant::asObject() const {
    if (auto* v = std::get_if<AutomationRef>(&value_); v && *v) return *v;
    cannotConvert(type(), "Dispatch");
}

std::int64_t Variant::toInt64() const {
    switch (type()) {
        case Type::Empty: return 0;
        case Type::Boolean: return asBoolean() ? -1 : 0;
        case Type::Integer: return asInteger();
        case Type::Double: return roundToInt64(asDouble());
        case Type::Text: {
            std::int64_t out = 0;
            if (parseInt64(asText(), out)) return out;
            break;
        }
        case Type::Object: break;
    }
    cannotConvert(type(), "Int64");
}

std::string Variant::toText() const {
    switch (type()) {
        case Type::Empty: return {};
        case Type::Boolean: return asBoolean() ? "True" : "False";
        case Type::Integer: return std::to_string(asInteger());
        case Type::Double: {
            // Fifteen significant digits, shortest form, as VariantChangeType writes a double. A
            // stream would link the C++ library's locales into the exe, more than doubling it.
            char buffer[32];
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): see above
            std::snprintf(buffer, sizeof buffer, "%.15g", asDouble());
            return buffer;
        }
        case Type::Text: return asText();
        case Type::Object: break;
    }
    cannotConvert(type(), "String");
}

bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

}  // namespace platform

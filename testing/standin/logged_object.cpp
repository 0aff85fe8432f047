#include "testing/standin/logged_object.h"

#include "platform/ascii_case.h"

namespace standin {
namespace {

// What a wrong-type fault hands out where text or a number is expected: an object that
// knows no names.
class StrayObject : public LoggedObject {
public:
    using LoggedObject::LoggedObject;

protected:
    platform::Variant invoke(const std::string&, const std::string& name,
                             const std::vector<platform::Variant>&) override {
        throw StandInError(Fault::UnknownName, name);
    }
};

}  // namespace

platform::Variant LoggedObject::get(const std::string& name) { return call(name, {}); }

platform::Variant LoggedObject::call(const std::string& name,
                                     const std::vector<platform::Variant>& args) {
    const bool wrongType = state_->enter(name, name, collection_);
    platform::Variant result = invoke(platform::lowerAscii(name), name, args);
    return wrongType ? wrongTypeFor(result) : result;
}

void LoggedObject::put(const std::string& name, const platform::Variant& value) {
    if (state_->enter(name, "put " + name, collection_))
        throw StandInError(Fault::WrongType, name, "injected fault");
    assign(platform::lowerAscii(name), name, value);
}

void LoggedObject::assign(const std::string&, const std::string& name, const platform::Variant&) {
    throw StandInError(Fault::UnknownName, name);
}

platform::Variant LoggedObject::wrongTypeFor(const platform::Variant& result) {
    if (result.type() == platform::Variant::Type::Object)
        return platform::Variant::text("not an object");
    return platform::Variant::object(std::make_shared<StrayObject>(state_));
}

}  // namespace standin

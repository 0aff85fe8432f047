#include "testing/standin_server/server_objects.h"

#include <memory>
#include <utility>

#include <windows.h>

#include "platform/ascii_case.h"
#include "testing/standin/control_names.h"

namespace win32 {
namespace {

using platform::Variant;

class ServerControl final : public platform::AutomationObject {
public:
    ServerControl(platform::AutomationRef control, CallStamps& stamps)
        : control_(std::move(control)), stamps_(stamps) {}

    Variant get(const std::string& name) override { return call(name, {}); }
    void put(const std::string& name, const Variant& value) override { control_->put(name, value); }

    Variant call(const std::string& name, const std::vector<Variant>& args) override {
        if (platform::equalsIgnoringCase(name, "CallStamps")) return Variant::text(stamps_.text());
        if (platform::equalsIgnoringCase(name, "Frequency"))
            return Variant::integer(CallStamps::frequency());
        if (platform::equalsIgnoringCase(name, "ProcessId"))
            return Variant::integer(GetCurrentProcessId());
        if (platform::equalsIgnoringCase(name, standin::control::ClearLog)) stamps_.clear();
        return control_->call(name, args);
    }

private:
    platform::AutomationRef control_;
    CallStamps& stamps_;
};

class ServerApplication final : public platform::AutomationObject {
public:
    ServerApplication(platform::AutomationRef application, CallStamps& stamps)
        : application_(std::move(application)), stamps_(stamps) {}

    Variant get(const std::string& name) override {
        return wrapControl(name, application_->get(name));
    }
    void put(const std::string& name, const Variant& value) override {
        application_->put(name, value);
    }
    Variant call(const std::string& name, const std::vector<Variant>& args) override {
        return wrapControl(name, application_->call(name, args));
    }

private:
    Variant wrapControl(const std::string& name, Variant result) {
        if (!platform::equalsIgnoringCase(name, standin::control::Get)) return result;
        return Variant::object(std::make_shared<ServerControl>(result.asObject(), stamps_));
    }

    platform::AutomationRef application_;
    CallStamps& stamps_;
};

}  // namespace

platform::AutomationRef makeServerApplication(platform::AutomationRef modelApplication,
                                              CallStamps& stamps) {
    return std::make_shared<ServerApplication>(std::move(modelApplication), stamps);
}

}  // namespace win32

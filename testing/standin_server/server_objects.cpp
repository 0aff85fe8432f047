#include "testing/standin_server/server_objects.h"

#include <memory>
#include <utility>

#include <windows.h>

#include "platform/ascii_case.h"
#include "platform/errors.h"
#include "testing/standin/control_names.h"

namespace standin {
namespace {

using platform::Variant;

bool is(const std::string& name, const char* member) {
    return platform::equalsIgnoringCase(name, member);
}

std::chrono::milliseconds duration(const std::string& name, const std::vector<Variant>& args) {
    const std::int64_t count = args.empty() ? -1 : args[0].toInt64();
    if (count < 0) throw platform::AutomationError("'" + name + "' needs a duration of 0 or more");
    return std::chrono::milliseconds(count);
}

class ServerControl final : public platform::AutomationObject {
public:
    ServerControl(platform::AutomationRef control, CallStamps& stamps, ServerCommands& commands)
        : control_(std::move(control)), stamps_(stamps), commands_(commands) {}

    Variant get(const std::string& name) override { return call(name, {}); }
    void put(const std::string& name, const Variant& value) override { control_->put(name, value); }

    Variant call(const std::string& name, const std::vector<Variant>& args) override {
        if (is(name, "CallStamps")) return Variant::text(stamps_.text());
        if (is(name, "Frequency")) return Variant::integer(CallStamps::frequency());
        if (is(name, "ProcessId")) return Variant::integer(GetCurrentProcessId());
        if (is(name, standin::control::ClearLog)) stamps_.clear();
        if (is(name, standin::control::CloseByUser))
            commands_.closeByUser();
        else if (is(name, "HangFrame"))
            commands_.hangFrame(duration(name, args));
        else if (is(name, "HangLookup"))
            commands_.hangLookup(duration(name, args));
        else if (is(name, "MaximiseFrame"))
            commands_.maximiseFrame();
        else if (is(name, "RestoreFrame"))
            commands_.restoreFrame();
        else
            return control_->call(name, args);
        return {};
    }

private:
    platform::AutomationRef control_;
    CallStamps& stamps_;
    ServerCommands& commands_;
};

class ServerApplication final : public platform::AutomationObject {
public:
    ServerApplication(platform::AutomationRef application, CallStamps& stamps,
                      ServerCommands& commands)
        : application_(std::move(application)), stamps_(stamps), commands_(commands) {}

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
        if (!is(name, standin::control::Get)) return result;
        return Variant::object(
            std::make_shared<ServerControl>(result.asObject(), stamps_, commands_));
    }

    platform::AutomationRef application_;
    CallStamps& stamps_;
    ServerCommands& commands_;
};

class ServerDocumentWindow final : public platform::AutomationObject {
public:
    ServerDocumentWindow(platform::AutomationRef window, platform::AutomationRef application)
        : window_(std::move(window)), application_(std::move(application)) {}

    Variant get(const std::string& name) override { return call(name, {}); }
    void put(const std::string& name, const Variant& value) override { window_->put(name, value); }
    Variant call(const std::string& name, const std::vector<Variant>& args) override {
        Variant result = window_->call(name, args);
        return is(name, "Application") ? Variant::object(application_) : result;
    }

private:
    platform::AutomationRef window_;
    platform::AutomationRef application_;
};

}  // namespace

platform::AutomationRef makeServerDocumentWindow(platform::AutomationRef modelWindow,
                                                 platform::AutomationRef application) {
    return std::make_shared<ServerDocumentWindow>(std::move(modelWindow), std::move(application));
}

platform::AutomationRef makeServerApplication(platform::AutomationRef modelApplication,
                                              CallStamps& stamps, ServerCommands& commands) {
    return std::make_shared<ServerApplication>(std::move(modelApplication), stamps, commands);
}

bool isControlObject(const platform::AutomationObject& object) {
    return dynamic_cast<const ServerControl*>(&object) != nullptr;
}

}  // namespace standin

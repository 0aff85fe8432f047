#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin/powerpoint_model.h"

namespace standin {

// The state behind the model and every object it hands out.
struct ModelState {
    platform::Variant name = platform::Variant::text("Microsoft PowerPoint");
    platform::Variant version = platform::Variant::text("16.0");
    platform::Variant build = platform::Variant::integer(16130);
    bool visible = false;
    std::vector<std::shared_ptr<Presentation>> presentations;
    std::weak_ptr<Presentation> active;
    std::vector<std::string> log;
    std::function<void(const std::string&)> onCall;
    struct Armed {
        Fault fault;
        bool always;
    };
    std::map<std::string, Armed> faults;  // by lower-case name
    bool gone = false;
    std::size_t liveObjects = 0;  // objects of the model that someone still holds

    // Raises ServerGone, naming the member called, once the process has ended.
    void requireAlive(const std::string& member) const;
    // Logs the call to the member and applies an armed fault: raises, or returns true for
    // WrongType.
    bool enter(const std::string& member, const std::string& entry);
    std::shared_ptr<Presentation> activeOrNull() const { return active.lock(); }
    Presentation& openPresentation(const std::string& name, int slideCount);
    void closeAll();
};

// The objects of the automation model, created on demand over the shared state.
platform::AutomationRef makeApplicationObject(std::shared_ptr<ModelState> state);
platform::AutomationRef makeControlObject(std::shared_ptr<ModelState> state);

}  // namespace standin

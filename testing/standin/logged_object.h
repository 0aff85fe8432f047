#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin/model_state.h"

namespace standin {

// An object of the model: every call is logged and may meet an armed fault before it is
// dispatched by its lower-case member name. Get and call are one kind, as with IDispatch's
// method-or-property-get.
class LoggedObject : public platform::AutomationObject {
public:
    // `collection` names the object for a fault armed on one collection's member alone
    // ("Presentations" for "Presentations.Count").
    explicit LoggedObject(std::shared_ptr<ModelState> state, std::string collection = {})
        : state_(std::move(state)), collection_(std::move(collection)) {
        ++state_->liveObjects;
    }
    ~LoggedObject() override { --state_->liveObjects; }
    LoggedObject(const LoggedObject&) = delete;
    LoggedObject& operator=(const LoggedObject&) = delete;

    platform::Variant get(const std::string& name) override;
    void put(const std::string& name, const platform::Variant& value) override;
    platform::Variant call(const std::string& name,
                           const std::vector<platform::Variant>& args = {}) override;

protected:
    virtual platform::Variant invoke(const std::string& member, const std::string& name,
                                     const std::vector<platform::Variant>& args) = 0;
    virtual void assign(const std::string& member, const std::string& name,
                        const platform::Variant& value);

    ModelState& state() { return *state_; }
    const std::shared_ptr<ModelState>& shared() const { return state_; }

private:
    platform::Variant wrongTypeFor(const platform::Variant& result);
    std::shared_ptr<ModelState> state_;
    std::string collection_;
};

}  // namespace standin

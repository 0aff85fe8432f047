// The control object: drives the model through automation alone, for tests in another process.
#include "platform/ascii_case.h"
#include "testing/standin/control_names.h"
#include "testing/standin/model_state.h"

namespace standin {
namespace {

using platform::Variant;

class ControlObject : public platform::AutomationObject {
public:
    explicit ControlObject(std::shared_ptr<ModelState> state) : state_(std::move(state)) {}

    Variant get(const std::string& name) override { return call(name, {}); }

    Variant call(const std::string& name, const std::vector<Variant>& args) override {
        state_->requireAlive(name);
        ModelState& s = *state_;
        if (is(name, control::CallLog)) return Variant::text(joinedLog());
        if (is(name, control::ClearLog)) {
            s.log.clear();
            return {};
        }
        if (is(name, control::Name)) return s.name;
        if (is(name, control::Version)) return s.version;
        if (is(name, control::Build)) return s.build;
        if (is(name, control::Visible)) return Variant::boolean(s.visible);
        if (is(name, control::OpenPresentation)) {
            s.openPresentation(argument(name, args, 0).toText(),
                               static_cast<int>(argument(name, args, 1).toInt64()));
            return {};
        }
        if (is(name, control::CloseAll)) {
            s.closeAll();
            return {};
        }
        if (is(name, control::SlideShowRunning))
            return Variant::boolean(active(name).slideShowRunning);
        if (is(name, control::CurrentSlide)) return Variant::integer(active(name).currentSlide);
        if (is(name, control::SlideCount)) return Variant::integer(active(name).slideCount);
        if (is(name, control::Fail)) {
            const auto fault = parseFault(argument(name, args, 1).toText());
            if (!fault) throw StandInError(Fault::Refused, name, "unknown fault kind");
            const bool always = args.size() > 2 && args[2].toInt64() != 0;
            s.faults[platform::lowerAscii(argument(name, args, 0).toText())] =
                ModelState::Armed{*fault, always};
            return {};
        }
        if (is(name, control::ClearFaults)) {
            s.faults.clear();
            return {};
        }
        if (is(name, control::Hang)) {
            s.hang(milliseconds(name, args));
            return {};
        }
        if (is(name, control::Busy)) {
            s.beBusy(milliseconds(name, args));
            return {};
        }
        if (is(name, control::CloseByUser)) {
            s.closeByUser();
            return {};
        }
        throw StandInError(Fault::UnknownName, name);
    }

    void put(const std::string& name, const Variant& value) override {
        state_->requireAlive(name);
        ModelState& s = *state_;
        if (is(name, control::Name)) {
            s.name = value;
        } else if (is(name, control::Version)) {
            s.version = value;
        } else if (is(name, control::Build)) {
            s.build = value;
        } else if (is(name, control::SlideShowRunning)) {
            Presentation& p = active(name);
            const bool running = value.toInt64() != 0;
            if (running && !p.slideShowRunning) s.startShow(p);
            if (!running) ModelState::endShow(p);
        } else if (is(name, control::SlideCount)) {
            active(name).slideCount = static_cast<int>(value.toInt64());
        } else {
            throw StandInError(Fault::UnknownName, name);
        }
    }

private:
    static bool is(const std::string& name, const char* member) {
        return platform::equalsIgnoringCase(name, member);
    }

    static const Variant& argument(const std::string& name, const std::vector<Variant>& args,
                                   std::size_t index) {
        if (index >= args.size()) throw StandInError(Fault::Refused, name, "missing argument");
        return args[index];
    }

    static ModelClock::Milliseconds milliseconds(const std::string& name,
                                                 const std::vector<Variant>& args) {
        const std::int64_t count = argument(name, args, 0).toInt64();
        if (count < 0) throw StandInError(Fault::Refused, name, "a duration cannot be negative");
        return ModelClock::Milliseconds(count);
    }

    Presentation& active(const std::string& name) {
        auto p = state_->activeOrNull();
        if (!p) throw StandInError(Fault::Refused, name, "no presentation is open");
        return *p;
    }

    std::string joinedLog() const {
        std::string text;
        for (std::size_t i = 0; i < state_->log.size(); ++i) {
            if (i > 0) text += '\n';
            text += state_->log[i];
        }
        return text;
    }

    std::shared_ptr<ModelState> state_;
};

}  // namespace

platform::AutomationRef makeControlObject(std::shared_ptr<ModelState> state) {
    return std::make_shared<ControlObject>(std::move(state));
}

}  // namespace standin

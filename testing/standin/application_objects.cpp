// PowerPoint's application object and what it holds beside the presentations' own objects: the
// collections of presentations and of slide show windows, the file dialog, and the document
// window that hands out the application.
#include <algorithm>

#include "platform/ascii_case.h"
#include "testing/standin/control_names.h"
#include "testing/standin/presentation_part.h"

namespace standin {
namespace {

using platform::Variant;
using Args = std::vector<Variant>;

class PresentationsObject : public LoggedObject {
public:
    explicit PresentationsObject(std::shared_ptr<ModelState> state)
        : LoggedObject(std::move(state), "Presentations") {}

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "count")
            return Variant::integer(static_cast<std::int64_t>(state().presentations.size()));
        if (member == "add") {
            // A new, empty presentation, named as PowerPoint names one, and the active one.
            state().openPresentation("Presentation" + std::to_string(++state().untitled), 0);
            return Variant::object(makePresentationObject(shared(), state().activeOrNull()));
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

class SlideShowWindowsObject : public LoggedObject {
public:
    using LoggedObject::LoggedObject;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "count") {
            const auto& all = state().presentations;
            return Variant::integer(std::count_if(
                all.begin(), all.end(), [](const auto& p) { return p->slideShowRunning; }));
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

// Office's FileDialog of one type (msoFileDialogOpen, SaveAs, FilePicker, FolderPicker).
class FileDialogObject : public LoggedObject {
public:
    using LoggedObject::LoggedObject;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        // Show returns -1 for the action button, 0 for Cancel.
        if (member == "show") return Variant::integer(state().showModalDialog(name) ? -1 : 0);
        throw StandInError(Fault::UnknownName, name);
    }
};

class ApplicationObject : public LoggedObject {
public:
    using LoggedObject::LoggedObject;

    // The control object is not part of PowerPoint: reaching it is never logged.
    Variant call(const std::string& name, const Args& args) override {
        if (!platform::equalsIgnoringCase(name, control::Get))
            return LoggedObject::call(name, args);
        state().requireAlive(name);
        return Variant::object(makeControlObject(shared()));
    }

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args& args) override {
        if (member == "version") return state().version;
        if (member == "name") return state().name;
        if (member == "build") return state().build;
        if (member == "visible") return Variant::boolean(state().visible);
        if (member == "activepresentation") {
            auto active = state().activeOrNull();
            if (!active) throw StandInError(Fault::Refused, name, "no presentation is open");
            return Variant::object(makePresentationObject(shared(), active));
        }
        if (member == "presentations")
            return Variant::object(std::make_shared<PresentationsObject>(shared()));
        if (member == "slideshowwindows")
            return Variant::object(std::make_shared<SlideShowWindowsObject>(shared()));
        if (member == "filedialog") {
            const std::int64_t type = argument(name, args, 0).toInt64();
            if (type < 1 || type > 4)
                throw StandInError(Fault::Refused, name, "no file dialog of that type");
            return Variant::object(std::make_shared<FileDialogObject>(shared()));
        }
        if (member == "quit") {
            state().quit();
            return {};
        }
        throw StandInError(Fault::UnknownName, name);
    }

    void assign(const std::string& member, const std::string& name, const Variant& value) override {
        if (member != "visible") LoggedObject::assign(member, name, value);
        state().visible =
            value.type() == Variant::Type::Boolean ? value.asBoolean() : value.toInt64() != 0;
    }
};

// What PowerPoint's document window hands out (OBJID_NATIVEOM): a DocumentWindow, whose
// Application is the application object; or, from a window whose answer fails, one whose
// Application is refused.
class DocumentWindowObject : public LoggedObject {
public:
    DocumentWindowObject(std::shared_ptr<ModelState> state, bool givesApplication)
        : LoggedObject(std::move(state)), givesApplication_(givesApplication) {}

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member != "application") throw StandInError(Fault::UnknownName, name);
        if (!givesApplication_)
            throw StandInError(Fault::Refused, name, "this window's DocumentWindow has none");
        return Variant::object(std::make_shared<ApplicationObject>(shared()));
    }

private:
    const bool givesApplication_;
};

}  // namespace

platform::AutomationRef makeApplicationObject(std::shared_ptr<ModelState> state) {
    return std::make_shared<ApplicationObject>(std::move(state));
}

platform::AutomationRef makeDocumentWindowObject(std::shared_ptr<ModelState> state,
                                                 bool givesApplication) {
    return std::make_shared<DocumentWindowObject>(std::move(state), givesApplication);
}

}  // namespace standin

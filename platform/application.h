#pragma once
#include <functional>
#include <string>

namespace platform {

// The application object: title, message boxes, termination.
class Application {
public:
    virtual ~Application() = default;
    virtual void setTitle(const std::string& title) = 0;
    virtual std::string title() const = 0;
    // Modal box: no icon, one OK button, the title as caption, centred on the screen.
    virtual void showMessage(const std::string& text) = 0;
    // Modal box with the error icon and the title as caption: the default exception report.
    virtual void showError(const std::string& text) = 0;
    // Ends the message loop once the current handler returns.
    virtual void terminate() = 0;
    virtual bool terminated() const = 0;

    // Set by the program: another start of it asked this one to come back to the screen.
    std::function<void()> onShowRequest;
};

}  // namespace platform

#pragma once
#include <string>

#include "platform/application.h"
#include "platform/win32/main_window.h"

namespace win32 {

// Title, message boxes owned by the main window, and the end of the message loop.
class Win32Application final : public platform::Application {
public:
    explicit Win32Application(const MainWindow& mainWindow) : mainWindow_(mainWindow) {}

    void setTitle(const std::string& title) override { title_ = title; }
    std::string title() const override { return title_; }
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void terminate() override;
    bool terminated() const override { return terminated_; }

private:
    void messageBox(const std::string& text, unsigned int icon);
    const MainWindow& mainWindow_;
    std::string title_;
    bool terminated_ = false;
};

}  // namespace win32

#pragma once
#include <string>

#include "platform/application.h"
#include "platform/win32/main_window.h"

namespace win32 {

// Title, message boxes owned by the main window, the end of the message loop, and the
// requests of later starts of the program to come back to the screen.
class Win32Application final : public platform::Application, public MessageHandler {
public:
    explicit Win32Application(MainWindow& mainWindow);

    void setTitle(const std::string& title) override { title_ = title; }
    std::string title() const override { return title_; }
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void terminate() override;
    bool terminated() const override { return terminated_; }

    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void messageBox(const std::string& text, unsigned int icon);
    const MainWindow& mainWindow_;
    const UINT showRequest_;
    std::string title_;
    bool terminated_ = false;
};

}  // namespace win32

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

namespace sim {

// The application object: records every message box instead of showing it.
class SimApplication : public platform::Application {
public:
    struct Box {
        enum class Kind { Message, Error };
        Kind kind;
        std::string caption;  // the title when the box was shown
        std::string text;
    };

    void setTitle(const std::string& title) override { title_ = title; }
    std::string title() const override { return title_; }
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void terminate() override { terminated_ = true; }
    bool terminated() const override { return terminated_; }

    const std::vector<Box>& boxes() const { return boxes_; }
    void clearBoxes() { boxes_.clear(); }
    // Runs while a box is open, as the box's own message loop would (e.g. advance the clock).
    std::function<void(const Box&)> whileBoxOpen;

private:
    void show(Box::Kind kind, const std::string& text);
    std::string title_;
    std::vector<Box> boxes_;
    bool terminated_ = false;
};

}  // namespace sim

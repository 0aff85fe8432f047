#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "app/Vantrel.h"
#include "testing/standin/sim_world.h"

// How often the line is among the traced ones.
inline std::size_t countOf(const std::deque<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The whole program on the simulated platform: started as the entry starts it.
class VantrelTest : public ::testing::Test {
protected:
    static constexpr const char* Documents = R"(C:\Users\Presenter\Documents)";
    static constexpr const char* SettingsPath =
        R"(C:\Users\Presenter\Documents\Vantrel\Vantrel.ini)";

    standin::SimWorld sim;
    std::unique_ptr<TForm1> form;

    void start() { form = createMainWindow(sim.platform()); }

    void writeSettings(const std::string& content) {
        sim.files().putFolder(std::string(Documents) + "\\Vantrel");
        sim.files().putFile(SettingsPath, content);
    }
    std::string settings() { return sim.files().readFile(SettingsPath).value_or("<none>"); }

    platform::Rect frame() { return sim.windows().rectOf(sim.powerPointWindow()); }

    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : sim.application().boxes()) texts.push_back(box.text);
        return texts;
    }

    // A model that the status monitor finds: one presentation, no show running.
    standin::PowerPointModel& startPowerPoint(platform::Rect rect = {100, 80, 1380, 880}) {
        standin::PowerPointModel& model = sim.startPowerPoint(rect);
        model.openPresentation("Keynote.pptx", 12);
        return model;
    }
};

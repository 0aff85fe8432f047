// The program beside a PowerPoint that keeps changing, with hotkeys pressed all along: its
// GDI, USER and kernel handle counts must stay flat. VT_SOAK_SECONDS sets the length (60 by
// default; tools/soak runs ten minutes).
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "testing/probe/process_resources.h"
#include "tests/program/wine/PowerPointBeside.h"

namespace {

std::chrono::seconds soakLength() {
    const char* text = std::getenv("VT_SOAK_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

struct Sample {
    std::chrono::seconds at;
    probe::ResourceCounts counts;
};

std::ostream& operator<<(std::ostream& os, const Sample& s) {
    return os << s.at.count() << "s: GDI " << s.counts.gdiObjects << ", USER "
              << s.counts.userObjects << ", handles " << s.counts.kernelHandles;
}

// The largest value of one count over a stretch of samples.
template <class Count>
unsigned long peak(const std::vector<Sample>& samples, std::size_t from, std::size_t to,
                   Count count) {
    unsigned long most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, count(samples[i]));
    return most;
}

// One change of PowerPoint's state or one key press, in turn.
void changePowerPoint(const testsupport::StandInProcess& ppt, int step) {
    const platform::AutomationRef control = ppt.control();
    switch (step % 6) {
        case 0:
            control->call("OpenPresentation",
                          {platform::Variant::text("Deck " + std::to_string(step) + ".pptx"),
                           platform::Variant::integer(1 + step % 40)});
            break;
        case 1: control->put("SlideCount", platform::Variant::integer(2 + step % 50)); break;
        case 2: control->put("SlideShowRunning", platform::Variant::boolean(true)); break;
        case 3: probe::pressKeys(CtrlAlt, 'N'); break;
        case 4: probe::pressKeys(CtrlAlt, 'P'); break;
        case 5:
            if (step % 30 == 5)
                control->call("CloseAll");
            else
                control->put("SlideShowRunning", platform::Variant::boolean(false));
            break;
    }
}

using Soak = ProgramTest;

TEST_F(Soak, HandleCountsStayFlatWhilePowerPointChanges) {
    const std::chrono::seconds length = soakLength();
    testsupport::StandInProcess ppt(standInArgs());
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(FoundLine));

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                start);
    };
    std::vector<Sample> samples;
    auto nextSample = start + 5s;  // the first seconds fill caches: not a leak
    for (int step = 0; elapsed() < length; ++step) {
        changePowerPoint(ppt, step);
        probe::waitUntil([] { return false; }, 150ms);
        if (std::chrono::steady_clock::now() < nextSample) continue;
        nextSample += std::chrono::milliseconds(length) / 20;
        ASSERT_TRUE(app.process().running());
        ASSERT_TRUE(probe::answers(app.window(), 2s));
        ASSERT_EQ(probe::messageBoxText(app.process().processId()), "");
        samples.push_back({elapsed(), probe::resourceCounts(app.process().processId())});
    }
    for (const Sample& s : samples) std::cout << "  " << s << "\n";
    ASSERT_GE(samples.size(), 9u);

    // The peak of the last third may pass the peak of the first third by a little noise only.
    const std::size_t third = samples.size() / 3;
    const auto flat = [&](const char* what, unsigned long noise, auto count) {
        const unsigned long early = peak(samples, 0, third, count);
        const unsigned long late = peak(samples, samples.size() - third, samples.size(), count);
        EXPECT_LE(late, early + noise) << what << " grew from " << early << " to " << late;
    };
    flat("GDI objects", 8, [](const Sample& s) { return s.counts.gdiObjects; });
    flat("USER objects", 8, [](const Sample& s) { return s.counts.userObjects; });
    flat("kernel handles", 16, [](const Sample& s) { return s.counts.kernelHandles; });
    app.exit();
}

}  // namespace

// Every automation call of the status tick and of the slide commands failing in turn, in every
// way the stand-in fails, and odd values that PowerPoint may hand back.
#include "tests/program/sim/VantrelFixture.h"

#include <functional>
#include <optional>

#include "tests/case_names.h"
#include "tests/powerpoint_calls.h"

namespace {

using platform::Variant;
using standin::Fault;

const char* const NotFound = "Please start PowerPoint!";
const char* const FoundLine =
    "Found Microsoft PowerPoint - (Version 16.0, build 16130, Office 2016, 2019, 365)";

// A tick whose presentation line changed: the fourteen calls, then the five that compose it anew.
const std::vector<std::string> TickCalls = powerpoint_calls::tickWithNewLine();

// NextSlide with a show running.
const std::vector<std::string> SlideCalls = powerpoint_calls::slideStep("next");

const std::pair<Fault, const char*> FaultKinds[] = {{Fault::Refused, "Refused"},
                                                    {Fault::CallRejected, "CallRejected"},
                                                    {Fault::ServerGone, "ServerGone"},
                                                    {Fault::WrongType, "WrongType"}};

struct CallFault {
    std::string name;
    std::size_t call;  // index into the sequence
    Fault fault;
};

void PrintTo(const CallFault& c, std::ostream* os) { *os << c.name; }

std::vector<CallFault> everyCallFault(const std::vector<std::string>& calls) {
    std::vector<CallFault> cases;
    for (std::size_t i = 0; i < calls.size(); ++i)
        for (const auto& [fault, kind] : FaultKinds) {
            std::string member =
                calls[i].rfind("put ", 0) == 0 ? "put_" + calls[i].substr(4) : calls[i];
            cases.push_back({"call" + std::to_string(i) + "_" + member + "_" + kind, i, fault});
        }
    return cases;
}

// Makes the n-th logged call from now fail with the fault, and no other.
void failCall(standin::PowerPointModel& model, std::size_t n, Fault fault) {
    model.onCall = [&model, n, fault, seen = std::size_t{0}](const std::string& entry) mutable {
        if (seen++ == n) model.fail(entry.rfind("put ", 0) == 0 ? entry.substr(4) : entry, fault);
    };
}

class TickDisplay : public VantrelTest {
protected:
    void expectReset() {
        EXPECT_EQ(form->Label1.caption(), NotFound);
        EXPECT_EQ(form->Label7.caption(), "");
        EXPECT_EQ(OldPPTname, "");
        EXPECT_FALSE(form->Panel1.visible());
        EXPECT_FALSE(form->pptimage.visible());
    }
    // PowerPoint runs but turned the call away: what was shown stays, saying it is busy.
    void expectBusy(const std::string& presentationLine) {
        EXPECT_EQ(form->Label1.caption(), std::string(FoundLine) + " - PowerPoint is busy");
        EXPECT_EQ(form->Label7.caption(), presentationLine);
        EXPECT_EQ(OldPPTname, presentationLine);
        EXPECT_TRUE(form->Panel1.visible());
        EXPECT_TRUE(form->pptimage.visible());
    }
    void expectFound(const std::string& presentationLine) {
        EXPECT_EQ(form->Label1.caption(), FoundLine);
        EXPECT_EQ(form->Label7.caption(), presentationLine);
        EXPECT_TRUE(form->Panel1.visible());
        EXPECT_TRUE(form->pptimage.visible());
    }
};

class TickFaults : public TickDisplay, public ::testing::WithParamInterface<CallFault> {};

TEST_P(TickFaults, ResetTheDisplayOrSayBusyUntilTheNextTick) {
    const CallFault& c = GetParam();
    standin::PowerPointModel& model = startPowerPoint();
    start();
    sim.clock().advance(1000);
    expectFound("Keynote.pptx (12 slides)");

    model.presentation(0).slideCount = 13;  // the faulted tick composes the line anew
    model.clearLog();
    failCall(model, c.call, c.fault);
    sim.clock().advance(1000);
    const bool busy = c.fault == Fault::CallRejected;
    if (busy)
        expectBusy("Keynote.pptx (12 slides)");
    else
        expectReset();
    // The tick stopped at the failed call.
    const std::vector<std::string> upToTheFault(
        TickCalls.begin(), TickCalls.begin() + static_cast<std::ptrdiff_t>(c.call) + 1);
    EXPECT_EQ(model.callLog(), upToTheFault);
    EXPECT_NE(PowerPointApp, nullptr);

    model.onCall = nullptr;
    if (busy) {
        // Turned away: the next tick leaves PowerPoint alone.
        model.clearLog();
        sim.clock().advance(1000);
        EXPECT_TRUE(model.callLog().empty());
        expectBusy("Keynote.pptx (12 slides)");
    }
    sim.clock().advance(1000);
    expectFound("Keynote.pptx (13 slides)");
    EXPECT_TRUE(sim.application().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryCall, TickFaults, ::testing::ValuesIn(everyCallFault(TickCalls)),
                         caseName);

struct AttachFault {
    const char* name;
    std::function<void(standin::SimWorld&)> fail;
    std::function<void(standin::SimWorld&)> recover;
};

using AttachFaults = TickDisplay;

TEST_F(AttachFaults, AnAttachThatFindsNoPowerPointResetsTheDisplayAndLetsGo) {
    const AttachFault cases[] = {
        {"not running",
         [](standin::SimWorld& s) { s.stopPowerPoint(); },
         [](standin::SimWorld& s) { s.startPowerPoint().openPresentation("Keynote.pptx", 13); }},
        // Nor does its window offer it: its frame is hidden.
        {"not installed",
         [](standin::SimWorld& s) {
             s.automation().uninstall(standin::SimWorld::powerPointProgId);
             s.windows().setVisible(s.powerPointWindow(), false);
         },
         [](standin::SimWorld& s) {
             s.automation().registerActive(standin::SimWorld::powerPointProgId,
                                           s.powerPoint()->application());
             s.windows().setVisible(s.powerPointWindow(), true);
             s.powerPoint()->presentation(0).slideCount = 13;
         }},
    };
    startPowerPoint();
    start();
    for (const AttachFault& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clock().advance(1000);
        expectFound("Keynote.pptx (12 slides)");
        c.fail(sim);
        sim.clock().advance(1000);
        expectReset();
        EXPECT_EQ(PowerPointApp, nullptr);
        c.recover(sim);
        sim.clock().advance(1000);
        expectFound("Keynote.pptx (13 slides)");
        sim.powerPoint()->presentation(0).slideCount = 12;
    }
    EXPECT_TRUE(sim.application().boxes().empty());
}

class SlideCommandFaults : public VantrelTest, public ::testing::WithParamInterface<CallFault> {};

TEST_P(SlideCommandFaults, StaySilentAndGoOnAsFarAsTheRulesSay) {
    const CallFault& c = GetParam();
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 5;
    start();
    sim.clock().advance(1000);
    const std::string status = form->Label1.caption(), line = form->Label7.caption();
    model.setVisible(false);

    model.clearLog();
    failCall(model, c.call, c.fault);
    ASSERT_TRUE(sim.hotkeys().press(
        platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt, 'N'));
    model.onCall = nullptr;

    // A wrong type only matters where the value is used: the results of next and Run are not.
    const std::string& member = SlideCalls[c.call];
    const bool raised = !(c.fault == Fault::WrongType && (member == "next" || member == "Run"));
    std::vector<std::string> expected = SlideCalls;
    if (raised) {
        expected.assign(SlideCalls.begin(),
                        SlideCalls.begin() + static_cast<std::ptrdiff_t>(c.call) + 1);
        // A failure in the step itself still lets PowerPoint come up with the show, unless
        // PowerPoint turned the step away: then the rest would be turned away too.
        if (c.call < 4 && c.fault != Fault::CallRejected)
            expected.insert(expected.end(), SlideCalls.begin() + 4, SlideCalls.end());
    }
    EXPECT_EQ(model.callLog(), expected);
    EXPECT_EQ(model.presentation(0).currentSlide, raised && c.call < 4 ? 5 : 6);
    EXPECT_EQ(model.visible(),
              !(raised && (c.call == 4 || (c.call < 4 && c.fault == Fault::CallRejected))));
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_EQ(form->Label1.caption(), status);
    EXPECT_EQ(form->Label7.caption(), line);
}

INSTANTIATE_TEST_SUITE_P(EveryCall, SlideCommandFaults,
                         ::testing::ValuesIn(everyCallFault(SlideCalls)), caseName);

struct OddValue {
    const char* name;
    std::function<void(standin::PowerPointModel&)> arrange;
    std::optional<std::string> status;  // nothing: the tick resets the display
    std::string presentationLine;
};

void PrintTo(const OddValue& c, std::ostream* os) { *os << c.name; }

const std::string LongName(100000, 'N');
const std::string Release = ", Office 2016, 2019, 365)";

std::string found(const std::string& name, const std::string& version, const std::string& build,
                  const std::string& release) {
    return "Found " + name + " - (Version " + version + ", build " + build + release;
}

std::vector<OddValue> oddValues() {
    const auto name = [](const Variant& v) {
        return [v](standin::PowerPointModel& m) { m.setName(v); };
    };
    const auto version = [](const Variant& v) {
        return [v](standin::PowerPointModel& m) { m.setVersion(v); };
    };
    const auto build = [](const Variant& v) {
        return [v](standin::PowerPointModel& m) { m.setBuild(v); };
    };
    const auto presentation = [](const std::string& n) {
        return [n](standin::PowerPointModel& m) { m.presentation(0).name = n; };
    };
    const std::string keynote = "Keynote.pptx (12 slides)";
    const std::string pp = "Microsoft PowerPoint";
    return {
        {"long_application_name",
         name(Variant::text(LongName)),
         found(LongName, "16.0", "16130", Release),
         keynote},
        {"long_presentation_name",
         presentation(LongName),
         found(pp, "16.0", "16130", Release),
         LongName + " (12 slides)"},
        {"non_ascii_names",
         [](standin::PowerPointModel& m) {
             m.setName(
                 Variant::text("PowerPoint \xE2\x80\x94 J\xC3\xBCrgen \xE6\x97\xA5\xE6\x9C\xAC"));
             m.presentation(0).name =
                 "\xF0\x9F\x98\x80 \xC3\x9C"
                 "bersicht.pptx";
         },
         found("PowerPoint \xE2\x80\x94 J\xC3\xBCrgen \xE6\x97\xA5\xE6\x9C\xAC",
               "16.0",
               "16130",
               Release),
         "\xF0\x9F\x98\x80 \xC3\x9C"
         "bersicht.pptx (12 slides)"},
        {"ampersands",
         [](standin::PowerPointModel& m) {
             m.setName(Variant::text("P&P"));
             m.presentation(0).name = "Q&A && more.pptx";
         },
         found("P&P", "16.0", "16130", Release),
         "Q&A && more.pptx (12 slides)"},
        {"empty_names",
         [](standin::PowerPointModel& m) {
             m.setName(Variant::text(""));
             m.presentation(0).name = "";
         },
         found("", "16.0", "16130", Release),
         " (12 slides)"},
        {"name_as_integer",
         name(Variant::integer(42)),
         found("42", "16.0", "16130", Release),
         keynote},
        {"build_as_text_with_blanks",
         build(Variant::text(" 17328 ")),
         found(pp, "16.0", "17328", Release),
         keynote},
        {"build_as_negative_text",
         build(Variant::text("-1")),
         found(pp, "16.0", "-1", Release),
         keynote},
        {"build_as_text_past_64_bits",
         build(Variant::text("99999999999999999999")),
         std::nullopt,
         ""},
        {"build_as_text_with_a_suffix", build(Variant::text("17328abc")), std::nullopt, ""},
        {"build_as_double_rounds_half_to_even",
         build(Variant::real(17328.5)),
         found(pp, "16.0", "17328", Release),
         keynote},
        {"build_as_double_rounds_up",
         build(Variant::real(17329.5)),
         found(pp, "16.0", "17330", Release),
         keynote},
        {"build_as_double_past_64_bits", build(Variant::real(1e300)), std::nullopt, ""},
        {"build_empty", build(Variant()), found(pp, "16.0", "0", Release), keynote},
        {"version_as_integer",
         version(Variant::integer(16)),
         found(pp, "16", "16130", ", )"),
         keynote},
        {"version_as_double",
         version(Variant::real(16.0)),
         found(pp, "16", "16130", ", )"),
         keynote},
        {"version_empty", version(Variant()), found(pp, "", "16130", ", )"), keynote},
        {"version_with_a_blank",
         version(Variant::text("16.0 ")),
         found(pp, "16.0 ", "16130", ", )"),
         keynote},
    };
}

class OddValues : public VantrelTest, public ::testing::WithParamInterface<OddValue> {};

TEST_P(OddValues, AreShownExactlyOrResetTheDisplay) {
    const OddValue& c = GetParam();
    standin::PowerPointModel& model = startPowerPoint();
    c.arrange(model);
    start();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(), c.status.value_or(NotFound));
    EXPECT_EQ(form->Label7.caption(), c.presentationLine);
    EXPECT_EQ(OldPPTname, c.presentationLine);
    EXPECT_EQ(form->Panel1.visible(), c.status.has_value());
    EXPECT_TRUE(sim.application().boxes().empty());

    // The slide commands get through with the same values.
    model.clearLog();
    form->NextSlide();
    EXPECT_TRUE(model.presentation(0).slideShowRunning);
}

INSTANTIATE_TEST_SUITE_P(Values, OddValues, ::testing::ValuesIn(oddValues()), caseName);

}  // namespace

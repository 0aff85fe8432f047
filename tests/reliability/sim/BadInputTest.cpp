// What the user can type or paste into the size fields: anything but digits, backspace and the
// edit shortcuts is refused by name, and a size that is no 32-bit integer is reported, never
// used.
#include "tests/program/sim/VantrelFixture.h"

#include <functional>

namespace {

using BadTyping = VantrelTest;

TEST_F(BadTyping, EveryCharacterButDigitsBackspaceAndEditShortcutsIsRefusedByName) {
    std::vector<std::pair<char32_t, std::string>> refused;
    for (char32_t c = 1; c <= 127; ++c)
        if (c != 8 && (c < '0' || c > '9') && !platform::isEditShortcut(c))
            refused.emplace_back(c, std::string(1, static_cast<char>(c)));
    refused.insert(refused.end(),
                   {{U'\u00FC', "\xC3\xBC"},
                    {U'\u20AC', "\xE2\x82\xAC"},
                    {U'\u0661', "\xD9\xA1"},      // ARABIC-INDIC DIGIT ONE
                    {U'\uFF11', "\xEF\xBC\x91"},  // FULLWIDTH DIGIT ONE
                    {U'\U0001F600', "\xF0\x9F\x98\x80"}});
    start();
    for (platform::Control* field : {&form->Edit1, &form->Edit2}) {
        const std::string text = field->text();
        for (const auto& [key, shown] : refused) {
            sim.application().clearBoxes();
            field->userType(key);
            ASSERT_EQ(boxTexts(), std::vector<std::string>{"key: " + shown + " is not numeric"})
                << field->name() << " code " << static_cast<unsigned>(key);
            EXPECT_EQ(sim.application().boxes()[0].kind, sim::SimApplication::Box::Kind::Message);
            EXPECT_EQ(field->text(), text) << static_cast<unsigned>(key);
        }
    }
    EXPECT_FALSE(form->Image2.visible());

    // Digits and backspace pass without a word, and so do Ctrl+A, C, V, X and Z, which the edit
    // box carries out instead of typing them.
    sim.application().clearBoxes();
    for (char32_t c = '0'; c <= '9'; ++c) form->Edit1.userType(c);
    form->Edit1.userType(8);
    for (char32_t c : {U'\x01', U'\x03', U'\x16', U'\x18', U'\x1A'}) form->Edit1.userType(c);
    EXPECT_EQ(form->Edit1.text(), "1188012345678");
    EXPECT_TRUE(sim.application().boxes().empty());
}

struct SizeUse {
    const char* name;
    std::function<void(TForm1&, standin::SimWorld&, bool width)> use;
};

TEST_F(BadTyping, SizesThatAreNoIntegerAreReportedAndNeverMoveTheWindow) {
    const char* const texts[] = {
        "", "2147483648", "-2147483649", "4294967296", "99999999999999999999", "+", "-", "1e3"};
    const SizeUse uses[] = {
        {"Rightsize now!", [](TForm1& f, standin::SimWorld&, bool) { f.Button1.userClick(); }},
        {"+1",
         [](TForm1& f, standin::SimWorld&, bool width) {
             (width ? f.Button7 : f.Button10).userClick();
         }},
        {"-1",
         [](TForm1& f, standin::SimWorld&, bool width) {
             (width ? f.Button8 : f.Button9).userClick();
         }},
        {"timer", [](TForm1&, standin::SimWorld& s, bool) { s.clock().advance(2000); }},
        {"tray menu", [](TForm1& f, standin::SimWorld&, bool) { f.Rightsizenow1.onClick(); }},
        {"save", [](TForm1& f, standin::SimWorld&, bool) { f.Image2.userClick(); }},
    };
    startPowerPoint({100, 80, 600, 580});
    start();
    sim.windows().setRect(sim.powerPointWindow(), {100, 80, 600, 580});
    const int moves = sim.windows().moveCount();
    for (const bool width : {true, false}) {
        platform::Control& field = width ? form->Edit1 : form->Edit2;
        for (const char* text : texts) {
            field.userSetText(text);
            for (const SizeUse& use : uses) {
                sim.application().clearBoxes();
                use.use(*form, sim, width);
                EXPECT_EQ(boxTexts(),
                          std::vector<std::string>{"'" + std::string(text) +
                                                   "' is not a valid integer value."})
                    << field.name() << " '" << text << "' " << use.name;
                EXPECT_EQ(field.text(), text) << use.name;
            }
        }
        field.userSetText(width ? "1188" : "720");
    }
    EXPECT_EQ(sim.windows().moveCount(), moves);
    EXPECT_EQ(frame(), (platform::Rect{100, 80, 600, 580}));
}

}  // namespace

// The console's reading of a typed line: the word at the line's start after a slash, local words first, the
// parameters split at blanks and commas, and the typed readers that give 0 for anything that does not fit.
#include "client/devtools/console/NCheatCommander.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using NCheat::NCheatCommander;
using NCheatCommand = NCheatCommander::NCheatCommand;

// transformation() joins the word and its parameters with commas, the form in which the expected
// results are written.
TEST(CheatCommanderTest, ALineBecomesAWordWithItsParametersOnlyFromItsStart) {
    struct Case {
        const char* line;
        std::optional<std::string> transformation;  // none: the line is ordinary chat
    };
    // The word is matched as a prefix and what follows becomes a parameter, with or without a
    // blank: "/godmode" gives "god" and "mode", and "/gspeed2" gives "gspeed" and "2". Matching
    // respects case, so "/resetMail" is a command and "/resetmail" is chat. A second slash word is
    // a plain parameter of the first.
    const Case cases[] = {
        {"/setgold 5000", "setgold,5000"},
        {"/setgold   5000    ", "setgold,5000"},
        {"/godmode", "god,mode"},
        {"/gspeed2", "gspeed,2"},
        {"/setgold100", "setgold,100"},
        {"/gostageclear 3 2", "gostageclear,3,2"},
        {"/additem 100,5", "additem,100,5"},
        {"/resetMail 1", "resetMail,1"},
        {"/?", "?"},
        {"/god /setgold 5", "god,/setgold,5"},
        // Only the line's start counts: text in front of a slash is ordinary chat.
        {"hello /god now", std::nullopt},
        {" /god", std::nullopt},
        {"setgold 5000", std::nullopt},
        {"/Setgold 5", std::nullopt},
        {"/resetmail 1", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<NCheatCommand> command = NCheatCommander::TransformationCommand(c.line);
        // Stops the case on a mismatch, because the comparison below dereferences both optionals.
        ASSERT_EQ(command.has_value(), c.transformation.has_value());
        if (command) {
            EXPECT_EQ(command->transformation(), *c.transformation);
        }
    }
}

// The constructor takes the comma form, not a typed line. Handler names are built from the word,
// except that "?" becomes "list", as it could not be part of a function name.
TEST(CheatCommanderTest, TheWordListsAndHandlerNames) {
    EXPECT_EQ(NCheatCommander::CheatCommand_Local().size(), 6u);
    EXPECT_EQ(NCheatCommander::CheatCommand_Net().size(), 43u);
    const NCheatCommand list("?");
    EXPECT_EQ(list.eval(), "command_list");
    EXPECT_EQ(list.eval_toggle(), "toggle_list");
    EXPECT_FALSE(list.IsNetCheat());
    const NCheatCommand speed("gspeed,2");
    EXPECT_EQ(speed.eval(), "command_gspeed");
    EXPECT_EQ(speed.eval_toggle(), "toggle_gspeed");
    EXPECT_FALSE(speed.IsNetCheat());
    EXPECT_TRUE(NCheatCommand("setgold,1").IsNetCheat());

    const NCheatCommand bare("resetmap");
    EXPECT_EQ(bare.param_count(), 0u);
    EXPECT_EQ(bare.transformation(), "resetmap");
    EXPECT_EQ(bare.GetParam(0), "");
    // Dropping empty pieces shifts the positions: in "warp,,1," the "1" becomes parameter 0.
    EXPECT_EQ(NCheatCommand("warp,,1,").param, (std::vector<std::string>{"1"})) << "empty pieces are dropped";
    EXPECT_FALSE(NCheatCommand::Parse("").has_value());
    EXPECT_EQ(NCheatCommand::Parse("setgold,-800")->ParamToInt32(0), -800);
}

// A reader accepts a text only if the whole of it is a number that its type can hold. Since 0 also
// stands for a refusal, a caller cannot tell a typed "0" from a bad value by the result alone.
TEST(CheatCommanderTest, TypedReadersGiveZeroForWhatDoesNotFitTheirType) {
    struct Case {
        const char* text;
        std::int16_t i16;
        std::uint16_t u16;
        std::int32_t i32;
        std::uint32_t u32;
        std::int64_t i64;
        std::uint64_t u64;
        float single;
    };
    // Values out of range are neither wrapped nor clamped: "70000" is 0 as a 16-bit number, not
    // 4464, and "-1" is 0 in the unsigned types. "1.5" counts only for the float reader, "12abc"
    // is refused despite its digits, and "inf" and "nan" are refused although common float parsers
    // accept them.
    const Case cases[] = {
        {"5000", 5000, 5000, 5000, 5000, 5000, 5000, 5000.0f},
        {"-1", -1, 0, -1, 0, -1, 0, -1.0f},
        {"+7", 7, 7, 7, 7, 7, 7, 7.0f},
        {"70000", 0, 0, 70000, 70000, 70000, 70000, 70000.0f},
        {"-32768", -32768, 0, -32768, 0, -32768, 0, -32768.0f},
        {"4294967295", 0, 0, 0, 4294967295u, 4294967295ll, 4294967295ull, 4294967295.0f},
        {"-5000000000", 0, 0, 0, 0, -5000000000ll, 0, -5000000000.0f},
        {"18446744073709551615", 0, 0, 0, 0, 0, 18446744073709551615ull, 18446744073709551615.0f},
        {"1.5", 0, 0, 0, 0, 0, 0, 1.5f},
        {"12abc", 0, 0, 0, 0, 0, 0, 0.0f},
        {"abc", 0, 0, 0, 0, 0, 0, 0.0f},
        {"--1", 0, 0, 0, 0, 0, 0, 0.0f},
        {"-", 0, 0, 0, 0, 0, 0, 0.0f},
        {"inf", 0, 0, 0, 0, 0, 0, 0.0f},
        {"-infinity", 0, 0, 0, 0, 0, 0, 0.0f},
        {"nan", 0, 0, 0, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NCheatCommand command("x");
        // Fills parameter 0 alone, so index 1 below is a missing one.
        command.SetParam(c.text);
        EXPECT_EQ(command.ParamToInt16(0), c.i16);
        EXPECT_EQ(command.ParamToUInt16(0), c.u16);
        EXPECT_EQ(command.ParamToInt32(0), c.i32);
        EXPECT_EQ(command.ParamToUInt32(0), c.u32);
        EXPECT_EQ(command.ParamToInt64(0), c.i64);
        EXPECT_EQ(command.ParamToUInt64(0), c.u64);
        EXPECT_FLOAT_EQ(command.ParamToSingle(0), c.single);
        EXPECT_EQ(command.ParamToInt32(1), 0) << "a missing parameter";
    }
}

}  // namespace

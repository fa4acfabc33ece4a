#include "engine/core/Log.h"
#include "engine/testing/Testing.h"

#include <gtest/gtest.h>

namespace {

// A line that carries a peer's words (a chat server's refusal, a close reason) reaches the console and every
// listener with its terminal control quoted; our own line breaks stay.
TEST(LogTest, PeersControlBytesAreQuotedLineBreaksStay) {
    eng::testing::LogCapture logs;
    eng::Log::Warning("refused: {}", std::string("\x1B[31mgo away\x07\0", 14));
    eng::Log::Info("first\nsecond");
    ASSERT_EQ(logs.Lines().size(), 2u);
    EXPECT_EQ(logs.Lines()[0].text, "refused: \\x1b[31mgo away\\x07\\x00");
    EXPECT_EQ(logs.Lines()[1].text, "first\nsecond");
}

}  // namespace

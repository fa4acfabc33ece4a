// The account line of a played run and what it names when the client's and the server's differ.
#include "testing/gameserver/AccountSummary.h"

#include <gtest/gtest.h>

namespace {

using testing_gameserver::AccountSummary;

// Pins the one-line text of a summary and the text of its differences, where each differing figure
// is written as the client's value against the server's, in the order of the full line.
TEST(AccountSummaryTest, TheLineNamesEveryFigureAndADifferenceNamesOnlyThoseThatDiffer) {
    const AccountSummary server{2, 61'814, 370, 170, 7, 29};
    EXPECT_EQ(server.Text(), "level 2, gold 61814, rubies 370, crystals 170, heroes 7, stars 29");
    struct Case {
        AccountSummary client;
        const char* differences;
    } cases[] = {
        {{2, 61'814, 370, 170, 7, 29}, ""},
        {{2, 61'800, 370, 170, 7, 29}, "gold 61800 against 61814"},
        {{3, 61'814, 370, 165, 7, 28}, "level 3 against 2, crystals 165 against 170, stars 28 against 29"},
        {{2, 61'814, 371, 170, 6, 29}, "rubies 371 against 370, heroes 6 against 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.client.Differences(server), c.differences);
        // Ties equality to the text: two summaries are equal exactly when no difference is named.
        EXPECT_EQ(c.client == server, std::string(c.differences).empty());
    }
}

}  // namespace

// The name a walk that chooses its own tries next: a few counted names, then the account's own number, so
// that many clients at once each find theirs in a few tries (counting alone, the hundredth tried a hundred).
#include "testing/player/LoginWalk.h"

#include <gtest/gtest.h>

namespace {

using testing_player::LoginWalk;

TEST(LoginWalkTest, AFreeNameCountsAFewThenTakesTheAccountsNumber) {
    struct Case {
        const char* base;
        int tries;
        const char* userNo;
        const char* name;
    } cases[] = {
        {"Nova", 0, "1093", "Nova"},
        {"Nova", 1, "1093", "Nova2"},
        {"Nova", 3, "1093", "Nova4"},
        {"Nova", 4, "1093", "Nova1093"},
        {"Nova", 6, "1093", "Nova10932"},
        {"Nova", 4, "", "Nova5"},
        {"ABCDEFGHIJKLMN", 4, "1093", "ABCDEFGHIJ1093"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoginWalk::FreeName(c.base, c.tries, c.userNo), c.name) << c.base << " " << c.tries;
    }
}

}  // namespace

/*
 * Registers handlers in eng::Hooks lists and counts or records what Run calls. A list calls its
 * handlers in the order they were added, and HookList::ClearAll reaches lists of different
 * argument types at once.
 */
#include "engine/core/Hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HooksTest, HandlersRunInTheOrderTheyWereAddedWithTheArguments) {
    eng::Hooks<int, const std::string&> hooks;
    std::vector<std::string> heard;
    hooks.Add([&](int n, const std::string& text) { heard.push_back("a" + std::to_string(n) + text); });
    // An empty handler is accepted and leaves no trace in the run: the handlers on both sides of
    // it still follow each other.
    hooks.Add(nullptr);
    hooks.Add([&](int n, const std::string& text) { heard.push_back("b" + std::to_string(n) + text); });
    hooks.Run(7, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(HooksTest, AHandlerAddedDuringARunWaitsForTheNextRun) {
    eng::Hooks<> hooks;
    int late = 0;
    // Each run adds one more inner handler. The second run calls the one from the first run while
    // adding another that waits in turn, so late is 1 and not 2.
    hooks.Add([&] { hooks.Add([&] { ++late; }); });
    hooks.Run();
    EXPECT_EQ(late, 0);
    hooks.Run();
    EXPECT_EQ(late, 1);
}

TEST(HooksTest, ClearAllEmptiesEveryListSoARegistrationNeverRunsTwice) {
    eng::Hooks<> first;
    eng::Hooks<int> second;
    int runs = 0;
    for (int registration = 0; registration < 2; ++registration) {
        // Clearing before registering makes the second round replace the first. Without it both
        // lists would hold two handlers and runs would reach 4.
        eng::HookList::ClearAll();
        first.Add([&] { ++runs; });
        second.Add([&](int) { ++runs; });
    }
    first.Run();
    second.Run(1);
    EXPECT_EQ(runs, 2);
    // ClearAll came before the last Add, so the list still holds that one handler.
    EXPECT_FALSE(first.Empty());
}

}  // namespace

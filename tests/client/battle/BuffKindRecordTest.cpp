// The record of the buff kinds begun in battles: opt-in, a battle's only, each kind once in the kinds' order.
#include "client/battle/NBuffKindRecord.h"
#include "client/battle/NGameManager.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, TheBuffKindRecordKeepsABattlesKindsOnceInOrderAndOnlyWhenAsked) {
    const auto noteAll = [] {
        for (const NBuffType kind : {NBuffType::Stun, NBuffType::None, NBuffType::AD, NBuffType::Stun,
                                     NBuffType::Max, NBuffType::KnockBack}) {
            NBuffKindRecord::Note(kind);
        }
    };
    // Off, as every run that does not ask: nothing is kept, in a battle or out of one.
    NBuffKindRecord::SetOn(false);
    noteAll();
    EXPECT_TRUE(NBuffKindRecord::Take().empty());
    // On, outside a battle (a hero screen's units): nothing either.
    NBuffKindRecord::SetOn(true);
    noteAll();
    EXPECT_TRUE(NBuffKindRecord::Take().empty());

    MakeBattle(NGameMode::Adventure);
    noteAll();
    EXPECT_EQ(NBuffKindRecord::Take(),
              (std::set<NBuffType>{NBuffType::AD, NBuffType::Stun, NBuffType::KnockBack}));
    // Taken: the next battle's kinds start from none; turned off, what was noted goes.
    EXPECT_TRUE(NBuffKindRecord::Take().empty());
    NBuffKindRecord::Note(NBuffType::Armor);
    NBuffKindRecord::SetOn(false);
    NBuffKindRecord::SetOn(true);
    EXPECT_TRUE(NBuffKindRecord::Take().empty());
    NBuffKindRecord::SetOn(false);
}

}  // namespace

/*
 * Walks a player through login frame by frame until the first hero's worn items have arrived, then
 * builds a unit for that hero and checks which buffs come from its equipment and of what kind they
 * are.
 */
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/data/NBuffData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

namespace {

// The stand-in's sample heroes wear items: the first hero of the base troop (5001) wears sword 5001 and
// armour 5002, two pieces of set 5501, and its costume.
class LoggedInHeroEquipmentTest : public testsupport::LocalRunTest {
protected:
    static constexpr std::uint64_t kHeroSeq = 5001;
};

TEST_F(LoggedInHeroEquipmentTest, ALoggedInHerosUnitGetsTheBuffsOfWhatItWears) {
    testing_player::LoginWalk walk("Nova", [](const std::string&) {});
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    // The lobby asks for the base troop's details: the worn items come with them.
    const auto worn = [] {
        // The hero is looked up anew on each call, and a null result counts as not worn yet.
        const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(kHeroSeq);
        return hero && hero->EquipList().size() == 2;
    };
    // Both conditions must hold, since the walk can end before the items arrive. The frame limit
    // ends a stuck login, and the assertion after the loop then names the step.
    for (int frame = 0; frame < 9000 && !(walk.Done() && worn()); ++frame) {
        eng::testing::RunFrames(1);
        if (!walk.Done()) {
            walk.OnFrame();
        }
        // The pause gives work outside the frame loop real time to finish; 9000 frames sleep for
        // at least 4.5 seconds in all.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_TRUE(worn()) << "stuck at " << walk.StuckAt();
    const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(kHeroSeq);
    EXPECT_EQ(hero->CoustumeIndex(), 1u);

    eng::SceneObject* object = eng::SceneObject::Create("Hero");
    NPlayer* unit = object->AddComponent<NPlayer>();
    NAbilityBase* ability = object->AddComponent<NAbilityBase>();
    // Unit and ability are joined in both directions before the hero is set and the build runs.
    unit->m_Ability = ability;
    ability->m_Player = unit;
    unit->SetCardInst(hero);
    ability->BuildAbility(hero.get());
    std::map<int, NItemBuffType> fromItems;
    for (const std::shared_ptr<NBuffInstance>& buff : ability->BuffInstList()) {
        // Buffs without an item are left out, so other sources cannot upset the comparison. The
        // map is keyed by row, so two buffs of one row would show as one entry.
        if (buff->ByItemInst()) {
            fromItems[buff->BuffData()->m_BuffIndex] = buff->m_ItemBuffType;
        }
    }
    const std::map<int, NItemBuffType> expected{{3001, NItemBuffType::Item_Normal},
                                                {3002, NItemBuffType::Item_Normal},
                                                {3007, NItemBuffType::Item_Normal},
                                                {3004, NItemBuffType::Item_Set}};
    EXPECT_EQ(fromItems, expected);
}

}  // namespace

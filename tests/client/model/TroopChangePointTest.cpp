#include "client/base/NConfigManager.h"
#include "client/battle/NBattleContent.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A logged-in player of the stand-in whose base troop 1 holds hero 1 in slot 1; hero 2 stands in no troop.
// Both are of the unit tests' hero row, built on the battle's unit template.
class TroopChangePointTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // The collection is static and outlives a test, so it is emptied before the login and
        // again in TearDown.
        NCardTroopInven::Clear();
        NConfigManager::SetLastDeck(1);
        NDataManager* data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        testsupport::SetUnitRows(*data);
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The templates have to be registered before Find can look up the player prefab by its
        // path.
        NBattleContent::Register();
        auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        constants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        m_Session->StartTask(m_Session->Process_UserLogin("points"));
        ASSERT_TRUE(RunQueue());
        // Drops whatever the login put into the collection, so the ratings rest on the two heroes
        // below alone.
        NCardTroopInven::Clear();
        NetCardInfo placed(1001u);
        placed.card_seq = 1;
        placed.card_troop_info =
            std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}};
        NetCardInfo spare(1001u);
        spare.card_seq = 2;
        NCardTroopInven::TroopDic().PlacementCard({placed, spare});
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        StandInServerTest::TearDown();
    }
    NSession* m_Session = nullptr;
};

// The troop change tells the server the best base troop's power with the hero placed, as the client rates it.
TEST_F(TroopChangePointTest, TroopChangeSendsTheBestTroopPowerWithTheHeroPlaced) {
    auto hero = NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{2});
    ASSERT_NE(hero, nullptr);
    // Rated before the change is sent, while hero 2 is still outside the troop, with slot 2 as the
    // slot it would take.
    const std::uint32_t expected =
        NCardTroopInven::TroopDic().GetBsetBattlePoint(hero, TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2);
    const std::uint32_t alone = NCardTroopInven::TroopDic().GetBsetBattlePoint(TroopType::Troop_Base);
    // A rating of 0 would mean that the placed hero was not rated at all, and the comparison below
    // would then prove little.
    ASSERT_GT(alone, 0u);
    EXPECT_GT(expected, alone) << "a second hero adds to the troop";

    m_Session->StartTask(
        m_Session->Process_TroopsCardChange(hero, TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2, false));
    RunQueue();
    const std::string posted = LastPosted("TroopsCardChange");
    EXPECT_NE(posted.find("\"battle_point\":" + std::to_string(expected)), std::string::npos) << posted;
}

}  // namespace

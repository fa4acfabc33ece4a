// The result panel poses the player's representative hero: the lobby model standing after a win, the battle
// model stunned and turned aside after a loss, and nobody in the modes whose panels show no hero.
#include "client/battle/screen/results/NVictoryOrDefeatDirectGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/UnitRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The two paths differ only by "_l" before the extension. Only the battle path goes into the
// string table, so a panel that shows the lobby model has worked out that path from the battle
// one.
constexpr const char* kBattleModel = "Resources/Test/VictoryHero.prefab";
constexpr const char* kLobbyModel = "Resources/Test/VictoryHero_l.prefab";
constexpr const char* kPanel = "Resources/Test/VictoryPanel";
constexpr int kSocialIntro = 7;
// Red and alpha are both non-zero, so the fix-up test can see red go to 0 while alpha stays at
// 0.5.
const eng::Color kModelRim{1.0f, 0.0f, 0.0f, 0.5f};

// A model whose one renderer names the template it came from.
void RegisterModel(const char* path) {
    NObjectTemplate::Register(path, "", [path](eng::SceneObject& model) {
        auto material = std::make_shared<eng::Material>(path, "InGame_HighRimSpec");
        material->SetColor("_RimColor", kModelRim);
        eng::SceneObject::Create("Skin", &model)->AddComponent<eng::Renderer>()->SetSharedMaterial(material);
    });
}

class VictoryOrDefeatTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        RegisterModel(kBattleModel);
        RegisterModel(kLobbyModel);
        NObjectTemplate::Register(kPanel, "UI",
                                  [](eng::SceneObject& root) { NVictoryOrDefeatDirectGui::AddTo(root); });
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        testsupport::SetUnitRows(*m_Data);
        m_Data->m_StringDataMap.Insert(9, std::make_shared<std::string>(kBattleModel));
        m_Data->m_StringDataLoad = true;
        // Both cards are copies of row 1001 pointing at string 9, so they share one model. Tests
        // tell the heroes apart by card index, since the model name only distinguishes lobby from
        // battle.
        NCardData row = *m_Data->FindCardData(1001);
        row.m_ModelPath = 9;
        NCardData second = row;
        second.m_CardIndex = 1002;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row, second},
                                  &NCardData::m_CardIndex);
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>()->Social_Intro = kSocialIntro;
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->MasterCardInst = std::make_shared<NCardInstance>(1001);
    }
    // The troop dictionary is reached through a static call and outlives the fixture; a card left
    // in it would be offered as a hero to the next test.
    void TearDown() override {
        NCardTroopInven::TroopDic().Clear();
        BattleTest::TearDown();
    }
    // The panel of a finished battle of the mode; the figure is built within its first frames.
    NVictoryOrDefeatDirectGui* Show(NGameMode mode, bool success) {
        // The outcome is stored before the panel is created, since the panel chooses model and
        // pose from it while its first frames run.
        MakeBattle(mode);
        NStageInstance::sm_Instance->ResultGameData().SetSuccess(success);
        m_Object = NObjectTemplate::Find(kPanel)->Instantiate();
        eng::testing::RunFrames(5);
        return m_Object->GetComponentInChildren<NVictoryOrDefeatDirectGui>();
    }
    // Returns an empty string when the unit has no renderer, which is how the cases express that
    // no hero is shown. The name is cut at the first space, so template paths used here must not
    // contain one; a name without a space is returned whole.
    static std::string ModelOf(const NPlayer& unit) {
        if (unit.RendererList().empty() || !unit.RendererList()[0]) {
            return {};
        }
        // The renderer's own copy carries the template's material name first.
        const std::string name = unit.RendererList()[0]->SharedMaterial()->Name();
        return name.substr(0, name.find(' '));
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    eng::SceneObject* m_Object = nullptr;
};

TEST_F(VictoryOrDefeatTest, EachModeAndOutcomePosesItsHeroOrNone) {
    struct Case {
        NGameMode mode;
        bool success;
        const char* model;  // empty: no hero shown
        bool winningPose;
    };
    // CrystalDungeon appears with both outcomes, so the outcome alone switches its hero from the
    // lobby model to the battle model. The two Raid and DeathTemple rows are losses that still
    // expect the winning pose.
    const Case cases[] = {
        {NGameMode::Adventure, true, "", false},
        {NGameMode::Story, false, "", false},
        {NGameMode::CrystalDungeon, true, kLobbyModel, true},
        {NGameMode::CrystalDungeon, false, kBattleModel, false},
        {NGameMode::Challenge, false, kBattleModel, false},
        // Raid and the death temple always show the winner, with the lobby model.
        {NGameMode::Raid, false, kLobbyModel, true},
        {NGameMode::DeathTemple, false, kLobbyModel, true},
    };
    for (const Case& c : cases) {
        // The trace packs both inputs into one number: the last digit is the outcome, the digits
        // before it the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + (c.success ? 1 : 0));
        NVictoryOrDefeatDirectGui* direct = Show(c.mode, c.success);
        ASSERT_NE(direct, nullptr);
        NPlayer* unit = direct->m_GuiPlayer.Get();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(ModelOf(*unit), c.model);
        if (*c.model) {
            ASSERT_NE(unit->m_Ai.Get(), nullptr);
            const NAiBase& ai = *unit->m_Ai;
            // The panel must pose a record of its own. The pointer differs from the user's master
            // card while the card index is the same.
            EXPECT_NE(unit->CardInst(), m_User->MasterCardInst.get()) << "a fresh record of the hero";
            EXPECT_EQ(unit->CardInst()->CardIndex(), 1001u);
            EXPECT_EQ(ai.AniStand(), c.winningPose ? 1 : 0);
            EXPECT_EQ(ai.AniSocial(), c.winningPose ? kSocialIntro : 0);
            EXPECT_EQ(ai.AniStun(), !c.winningPose);
            EXPECT_NEAR(unit->Owner().LocalEulerAngles().y, c.winningPose ? 0.0f : 90.0f, 0.01f);
            EXPECT_EQ(unit->ModelObjList().front()->LocalScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));
        }
        // The panel and the battle's manager are both removed at once, because the next case
        // builds a new battle through Show.
        eng::World::DestroyImmediate(m_Object);
        eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());
    }
}

TEST_F(VictoryOrDefeatTest, WithoutAMasterHeroTheFirstHeroOfTheInvasionDeckStands) {
    m_User->MasterCardInst.reset();
    NetCardInfo placed(1002u);
    // A non-zero sequence number marks the player's own record; the displayed hero reports 0, so
    // it was made from the card index and is not this card.
    placed.card_seq = 55;
    placed.card_troop_info =
        std::vector<NetCardTroopInfo>{{TroopType::Troop_Invade, NTroopsNo::TroopsNo_1, 1}};
    NCardTroopInven::TroopDic().PlacementCard(placed);
    NVictoryOrDefeatDirectGui* direct = Show(NGameMode::Challenge, true);
    NPlayer* unit = direct->m_GuiPlayer.Get();
    ASSERT_NE(unit->CardInst(), nullptr);
    EXPECT_EQ(unit->CardInst()->CardIndex(), 1002u);
    EXPECT_EQ(unit->CardInst()->CardSeq(), 0u) << "the display hero is not the player's record";
    EXPECT_EQ(ModelOf(*unit), kLobbyModel);
}

TEST_F(VictoryOrDefeatTest, WithoutAnyHeroNothingIsBuilt) {
    m_User->MasterCardInst.reset();
    // A won Challenge would normally call for a hero, so the empty panel comes from there being
    // neither a master card nor a deck. The unit component itself still exists and simply has no
    // card.
    NVictoryOrDefeatDirectGui* direct = Show(NGameMode::Challenge, true);
    EXPECT_EQ(direct->m_GuiPlayer->CardInst(), nullptr);
    EXPECT_FALSE(direct->m_MyModelRenderer);
}

TEST_F(VictoryOrDefeatTest, ASecondActivationRebuildsTheHeroWithoutTheRenderFixUp) {
    NVictoryOrDefeatDirectGui* direct = Show(NGameMode::CrystalDungeon, true);
    NPlayer* unit = direct->m_GuiPlayer.Get();
    ASSERT_TRUE(direct->m_MyModelRenderer);
    const eng::Color fixed = unit->RendererList()[0]->GetMaterial()->GetColor("_RimColor");
    EXPECT_EQ(fixed.r, 0.0f) << "the fix-up turns the rim black";
    EXPECT_EQ(fixed.a, kModelRim.a) << "its alpha stays";

    direct->Owner().SetActive(false);
    // The outcome changes while the panel is inactive, so the new model can only come from the
    // activation that follows. The unit pointer taken earlier is used again afterwards: the hero
    // is rebuilt on the same unit.
    NStageInstance::sm_Instance->ResultGameData().SetSuccess(false);
    direct->Owner().SetActive(true);
    eng::testing::RunFrames(5);
    EXPECT_EQ(ModelOf(*unit), kBattleModel) << "rebuilt for the new outcome";
    EXPECT_TRUE(direct->m_MyModelRenderer) << "the fix-up happens once in the component's life";
    EXPECT_TRUE(unit->m_Ai->AniStun());
}

}  // namespace

// The debug sync scene: the screen's animation table and step buttons on the two units, the distance and
// time-scale sliders, the model list's search, and the manager's hand-over once the tables are loaded (for a
// developer account only).
#ifdef NCLIENT_DEVELOPER_TOOLS

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/devtools/debug/NSceneDebugSyncGui.h"
#include "client/devtools/debug/NSyncManager.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SyncSceneTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->m_UserType = UserTypeCode::QA;
        NSceneDebugSyncGui::RegisterScene();
        m_SpawnUser = eng::SceneObject::Create("SpawnUser");
        m_SpawnEnemy = eng::SceneObject::Create("SpawnEnemy");
        m_SpawnEnemy->SetPosition({1.0f, 2.0f, 3.0f});
        m_Unit[0] = Unit("objUser");
        m_Unit[1] = Unit("objEnemy");
        eng::SceneObject* root = eng::SceneObject::Create("Screen");
        m_Screen = root->AddComponent<NSceneDebugSyncGui>();
        m_Screen->objUser = eng::Ref<NPlayer>(m_Unit[0]);
        m_Screen->objEnemy = eng::Ref<NPlayer>(m_Unit[1]);
        m_Screen->spawnList = {eng::Ref<eng::SceneObject>(m_SpawnUser),
                               eng::Ref<eng::SceneObject>(m_SpawnEnemy)};
        for (int i = 0; i < 2; ++i) {
            m_Screen->btnCheckToggle.emplace_back(Button(root, /*withToggle=*/true));
        }
        for (int i = 0; i < 17; ++i) {
            m_Screen->aniBtnList.emplace_back(Button(root, false));
        }
        for (int i = 0; i < 5; ++i) {
            m_Screen->skillCheck.emplace_back(Button(root, true));
            m_Screen->skillGrid.emplace_back(eng::SceneObject::Create("Grid", root));
            m_Screen->btnSkill_01.emplace_back(Button(root, false));
            m_Screen->btnSkill_02.emplace_back(Button(root, false));
            m_Screen->btnSkill_03.emplace_back(Button(root, false));
        }
        m_Screen->uiDistSlider =
            eng::Ref<eng::GuiSlider>(eng::SceneObject::Create("D", root)->AddComponent<eng::GuiSlider>());
        m_Screen->uiTimeScaleSlider =
            eng::Ref<eng::GuiSlider>(eng::SceneObject::Create("T", root)->AddComponent<eng::GuiSlider>());
        m_Screen->uiDistanceLabel =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("DL", root)->AddComponent<eng::GuiLabel>());
        m_Screen->uiTimeScaleLabel =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TL", root)->AddComponent<eng::GuiLabel>());
        eng::SceneObject* view = eng::SceneObject::Create("View", root);
        m_Screen->scrollview = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        m_Screen->gridCharacter =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>());
        m_Screen->btnCharacter = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Template", root));
        m_Screen->m_uiSearchInput =
            eng::Ref<eng::GuiInput>(eng::SceneObject::Create("Search", root)->AddComponent<eng::GuiInput>());
    }
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        TableFixture::TearDown();
    }

    NPlayer* Unit(const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        auto* unit = object->AddComponent<NPlayer>();
        unit->m_Ai = eng::Ref<NAiBase>(object->AddComponent<NAiBase>());
        unit->m_Ability = eng::Ref<NAbilityBase>(object->AddComponent<NAbilityBase>());
        return unit;
    }
    static eng::GuiButton* Button(eng::SceneObject* parent, bool withToggle) {
        eng::SceneObject* object = eng::SceneObject::Create("Button", parent);
        auto* button = object->AddComponent<eng::GuiButton>();
        if (withToggle) {
            eng::SceneObject::Create("Check", object)->AddComponent<eng::GuiToggle>();
        }
        return button;
    }
    static void Click(const eng::Ref<eng::GuiButton>& button) {
        eng::GuiCallback::ExecuteAll(button->onClick);
    }
    void Check(bool user, bool enemy) {
        m_Screen->uiCheckToggle[0]->Set(user);
        m_Screen->uiCheckToggle[1]->Set(enemy);
    }
    // Stand, damage, skill and social of a unit's animator.
    static std::array<int, 4> Animator(const NPlayer* unit) {
        const NAiBase& ai = *unit->m_Ai;
        return {ai.AniStand(), ai.AniDamage(), ai.AniSkill(), ai.AniSocial()};
    }

    NUserInstance* m_User = nullptr;
    eng::SceneObject* m_SpawnUser = nullptr;
    eng::SceneObject* m_SpawnEnemy = nullptr;
    NPlayer* m_Unit[2] = {};
    NSceneDebugSyncGui* m_Screen = nullptr;
};

// Each animation button plays its table entry through the name's operation on every checked unit, the user's
// first; the skill entries play through the attack operation with their own numbers, and "Death" drops its
// index.
TEST_F(SyncSceneTest, AnAnimationButtonPlaysItsEntryOnTheCheckedUnits) {
    m_Screen->InitScene();
    struct Case {
        int entry;
        std::array<int, 4> animator;  // stand, damage, skill, social
    };
    const Case cases[] = {{0, {0, 0, 0, 0}},  {2, {0, 0, 1, 0}},  {5, {0, 0, 4, 0}}, {6, {0, 0, 5, 0}},
                          {7, {0, 0, 6, 0}},  {8, {0, 0, 8, 0}},  {9, {0, 0, 9, 0}}, {10, {0, 0, 7, 0}},
                          {12, {0, 2, 0, 0}}, {13, {0, 0, 0, 0}}, {15, {1, 0, 0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Check(true, true);
        m_Unit[0]->m_Ai->AniState_Skill(77);
        m_Unit[1]->m_Ai->AniState_Skill(77);
        Click(m_Screen->aniBtnList[c.entry]);
        EXPECT_EQ(Animator(m_Unit[0]), c.animator);
        EXPECT_EQ(Animator(m_Unit[1]), c.animator);
    }
    // Only the enemy checked: the user keeps its state; neither checked: nothing plays.
    Check(false, true);
    Click(m_Screen->aniBtnList[4]);
    EXPECT_EQ(m_Unit[0]->m_Ai->AniSkill(), 0);
    EXPECT_EQ(m_Unit[1]->m_Ai->AniSkill(), 3);
    Check(false, false);
    Click(m_Screen->aniBtnList[6]);
    EXPECT_EQ(m_Unit[1]->m_Ai->AniSkill(), 3);
    // The check buttons flip their own toggles.
    Click(m_Screen->btnCheckToggle[0]);
    EXPECT_TRUE(m_Screen->uiCheckToggle[0]->Value());
}

// A unit laid down (Disable) is made playable again before an animation, but a step button plays on it as it
// stands.
TEST_F(SyncSceneTest, ADisabledUnitIsResetBeforeAnAnimationButNotBeforeASkillStep) {
    m_Screen->InitScene();
    Check(true, false);
    m_Screen->PlayerMecanim.Skill01 = {31, 32, 33};
    m_Unit[0]->SetPlayerState(NPlayer::NPlayerState::Disable);
    Click(m_Screen->btnSkill_01[0]);
    EXPECT_EQ(m_Unit[0]->m_Ai->AniSkill(), 31);
    EXPECT_EQ(m_Unit[0]->m_PlayerState, NPlayer::NPlayerState::Disable);
    Click(m_Screen->aniBtnList[1]);
    EXPECT_EQ(m_Unit[0]->m_PlayerState, NPlayer::NPlayerState::Enable);
}

// A step button plays the animation number of its step of the first or second active skill; other skills and
// steps past a skill's list play nothing.
TEST_F(SyncSceneTest, AStepButtonPlaysItsSkillStepAndNothingPastTheLists) {
    NSceneDebugSyncGui::SkillMecanim lists;
    lists.Skill01 = {11, 12, 13};
    lists.Skill02 = {21};
    struct Case {
        int idx, num, number;
    };
    const Case cases[] = {{0, 0, 11}, {0, 2, 13}, {1, 0, 21}, {1, 1, -1},
                          {2, 0, -1}, {0, 3, -1}, {-1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(NSceneDebugSyncGui::GetMacanimNumber(&lists, c.idx, c.num), c.number)
            << c.idx << "," << c.num;
    }
    EXPECT_EQ(NSceneDebugSyncGui::GetMacanimNumber(nullptr, 0, 0), -1);

    m_Screen->InitScene();
    Check(true, true);
    m_Screen->PlayerMecanim = lists;
    m_Screen->EnemyMecanim.Skill01 = {41, 42};
    Click(m_Screen->btnSkill_02[0]);  // step 1 of the first skill
    EXPECT_EQ(m_Unit[0]->m_Ai->AniSkill(), 12);
    EXPECT_EQ(m_Unit[1]->m_Ai->AniSkill(), 42);
    Click(m_Screen->btnSkill_03[1]);  // step 2 of the second skill: the user has one step, the enemy none
    EXPECT_EQ(m_Unit[0]->m_Ai->AniSkill(), 12);
    EXPECT_EQ(m_Unit[1]->m_Ai->AniSkill(), 42);
    Click(m_Screen->btnSkill_01[2]);  // a third skill's button
    EXPECT_EQ(m_Unit[0]->m_Ai->AniSkill(), 12);
}

// Opening a skill row swaps its animation button for its step grid, and closing swaps them back.
TEST_F(SyncSceneTest, ASkillOpenButtonSwapsItsAnimationButtonForItsSteps) {
    m_Screen->InitScene();
    EXPECT_FALSE(m_Screen->skillGrid[2]->ActiveSelf());
    Click(m_Screen->skillCheck[2]);
    EXPECT_TRUE(m_Screen->skillGrid[2]->ActiveSelf());
    EXPECT_FALSE(m_Screen->aniBtnList[8]->Owner().ActiveSelf());
    EXPECT_TRUE(m_Screen->aniBtnList[7]->Owner().ActiveSelf());
    m_Screen->OnClick_SkillOpen(2);
    EXPECT_FALSE(m_Screen->skillGrid[2]->ActiveSelf());
    EXPECT_TRUE(m_Screen->aniBtnList[8]->Owner().ActiveSelf());
    m_Screen->OnClick_SkillOpen(9);  // past the buttons: nothing
}

// The distance slider spans 1 to 6 while the reset's caption uses the smaller maximum and leaves the factor;
// the enemy's depth takes only the whole part of the factor.
TEST_F(SyncSceneTest, TheDistanceMovesTheEnemyByItsWholePart) {
    m_Screen->InitScene();
    m_Screen->uiDistSlider->SetValue(0.5f);
    m_Screen->OnChange_Distance();
    EXPECT_FLOAT_EQ(m_Screen->fDistance, 3.5f);
    EXPECT_EQ(m_Screen->uiDistanceLabel->Text(), "3.5");
    m_Screen->OnClick_Reset();
    EXPECT_EQ(m_Screen->uiDistanceLabel->Text(), "3");
    EXPECT_FLOAT_EQ(m_Screen->fDistance, 3.5f);
    const eng::Vector3 at = m_Unit[1]->Owner().Position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 9.0f);
    // Fewer than two spawn points: nobody moves.
    m_Screen->spawnList.pop_back();
    m_Unit[1]->Owner().SetPosition({5.0f, 5.0f, 5.0f});
    m_Screen->ResetPostion(m_Unit[1], NTeamFlag::Enemy);
    EXPECT_FLOAT_EQ(m_Unit[1]->Owner().Position().z, 5.0f);
}

// The reset leaves the remembered scale at the slider's own value, so the next change at that slider sets the
// game speed; the speed buttons move the slider without setting it.
TEST_F(SyncSceneTest, TheTimeScaleSliderSetsTheGameSpeedAndTheSpeedButtonsOnlyTheSlider) {
    m_Screen->InitScene();
    EXPECT_FLOAT_EQ(m_Screen->fTimeScale, 0.5f);
    EXPECT_FLOAT_EQ(m_Screen->uiTimeScaleSlider->Value(), 0.5f);
    NSession::SetTimeScale(0.3f);
    m_Screen->OnChange_TimeScale();
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.0f);
    EXPECT_EQ(m_Screen->uiTimeScaleLabel->Text(), "1");
    struct Case {
        int param;
        float slider;
    };
    const Case cases[] = {{0, 0.25f}, {2, 0.65f}, {4, 1.0f}, {7, 1.0f}};
    for (const Case& c : cases) {
        m_Screen->OnChange_Speed(c.param);
        EXPECT_FLOAT_EQ(m_Screen->uiTimeScaleSlider->Value(), c.slider) << c.param;
        EXPECT_FLOAT_EQ(m_Screen->fTimeScale, c.slider * 2.0f) << c.param;
    }
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.0f);
}

// The model list holds a button per hero key; a search is trimmed and written back, matches by substring,
// and an empty search shows every button again.
TEST_F(SyncSceneTest, TheModelSearchIsTrimmedAndAnEmptySearchShowsEveryModel) {
    m_Screen->m_TestCardList = {{"KnightLv3", "m/knight"}, {"MageLv3", "m/mage"}, {"KnightLv5", "m/knight5"}};
    m_Screen->SetModelSort();
    ASSERT_EQ(m_Screen->btnCharacterList.size(), 3u);
    EXPECT_EQ(m_Screen->btnNameList[1], "MageLv3");
    EXPECT_EQ(m_Screen->btnCharacterList[1]->Owner().GetComponentInChildren<eng::GuiLabel>(true)->Text(),
              "MageLv3");
    EXPECT_EQ(m_Screen->btnCharacterList[0]->Owner().Parent(), &m_Screen->gridCharacter->Owner());
    EXPECT_FALSE(m_Screen->btnCharacter->ActiveSelf());
    m_Screen->m_uiSearchInput->SetValue("  Knight ");
    m_Screen->OnClick_Search();
    EXPECT_EQ(m_Screen->m_uiSearchInput->Value(), "Knight");
    EXPECT_TRUE(m_Screen->btnCharacterList[0]->Owner().ActiveSelf());
    EXPECT_FALSE(m_Screen->btnCharacterList[1]->Owner().ActiveSelf());
    EXPECT_TRUE(m_Screen->btnCharacterList[2]->Owner().ActiveSelf());
    m_Screen->m_uiSearchInput->SetValue("knight");  // case-sensitive
    m_Screen->OnClick_Search();
    EXPECT_FALSE(m_Screen->btnCharacterList[0]->Owner().ActiveSelf());
    m_Screen->m_uiSearchInput->SetValue("");
    m_Screen->OnClick_Search();
    for (const auto& button : m_Screen->btnCharacterList) {
        EXPECT_TRUE(button->Owner().ActiveSelf());
    }
}

// A model change with neither unit selected changes nothing; an unknown model path leaves a selected unit
// without a model.
TEST_F(SyncSceneTest, AModelChangeAppliesOnlyToTheSelectedUnits) {
    eng::SceneObject* shown = eng::SceneObject::Create("Shown", &m_Unit[0]->Owner());
    m_Screen->InitScene();
    ASSERT_EQ(m_Screen->select_User.obj.Get(), shown);
    auto* select = eng::SceneObject::Create("SelectUser")->AddComponent<eng::GuiToggle>();
    m_Screen->uiUserSeletToggle = eng::Ref<eng::GuiToggle>(select);
    m_Screen->m_TestCardList = {{"KnightLv3", "bundle/model/none"}};
    m_Screen->OnClick_CharacterChange("KnightLv3");
    EXPECT_EQ(m_Screen->select_User.obj.Get(), shown);
    select->Set(true);
    m_Screen->OnClick_CharacterChange("KnightLv3");
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Screen->select_User.obj.Get(), nullptr);
    EXPECT_EQ(m_Unit[0]->Owner().ChildCount(), 0);
}

// The manager hands over to the screen once the tables are loaded: the screen's set-up runs (its units reset
// and placed), for a developer account only.
TEST_F(SyncSceneTest, TheManagerHandsOverToTheScreenForADeveloperOnly) {
    struct Case {
        UserTypeCode type;
        bool setUp;
    };
    for (const Case& c : {Case{UserTypeCode::QA, true}, Case{UserTypeCode::Normal, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        m_User->m_UserType = c.type;
        m_Screen->uiCheckToggle.clear();
        NDataManager::sm_LoadedComplete = false;
        m_Unit[1]->Owner().SetPosition({0.0f, 0.0f, 0.0f});
        WriteList("");
        eng::SceneObject* scene = eng::SceneObject::Create("SyncScene");
        auto* manager = scene->AddComponent<NSyncManager>();
        manager->m_PlayerList = {eng::Ref<NPlayer>(m_Unit[0]), eng::Ref<NPlayer>(m_Unit[1])};
        ASSERT_TRUE(eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 120));
        eng::testing::RunFrames(3);
        EXPECT_EQ(m_Unit[1]->TeamFlag(), NTeamFlag::Enemy);
        EXPECT_EQ(m_Unit[1]->Owner().Position().z == 3.0f, c.setUp);
        EXPECT_EQ(m_Screen->uiCheckToggle.size() == 2u, c.setUp);
        eng::World::DestroyImmediate(scene);
    }
}

}  // namespace

#endif

#ifdef NCLIENT_DEVELOPER_TOOLS

#include "engine/core/SceneManager.h"
#include "tests/support/ClientTest.h"

namespace {

using SyncSceneLoadTest = testsupport::ClientTest;

// The sample scene holds the two units under a sync manager and the screen with every control the screen
// reads; for a player's account it builds nothing.
TEST_F(SyncSceneLoadTest, TheSampleSceneBuildsTheToolForADeveloperOnly) {
    eng::SceneObject* holder = eng::SceneObject::Create("User");
    holder->DontDestroyOnLoad();
    auto* user = holder->AddComponent<NUserInstance>();
    for (const UserTypeCode type : {UserTypeCode::Normal, UserTypeCode::QA}) {
        SCOPED_TRACE(static_cast<int>(type));
        user->m_UserType = type;
        ASSERT_TRUE(eng::SceneManager::LoadScene(NSceneDebugSyncGui::kScenePath));
        eng::testing::RunFrames(2);
        NSceneDebugSyncGui* screen = NSceneDebugSyncGui::sm_Instance.Get();
        if (type != UserTypeCode::QA) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->aniBtnList.size(), 17u);
        EXPECT_EQ(screen->skillCheck.size(), 5u);
        EXPECT_EQ(screen->btnSkill_03.size(), 5u);
        EXPECT_TRUE(screen->objUser && screen->objEnemy && screen->uiUserSeletToggle &&
                    screen->uiEnemySelectToggle);
        EXPECT_TRUE(screen->objOption->ActiveSelf());
        EXPECT_FALSE(screen->btnOpenOption->ActiveSelf());
    }
}

}  // namespace

#endif

#ifdef NCLIENT_DEVELOPER_TOOLS

namespace {

// With hero row 1 in the tables every present unit gets its ability built and an empty entry (a unit removed
// from the scene), here the enemy's slot, is passed over: no ability, no team, no crash.
TEST_F(SyncSceneTest, AnEmptyUnitEntryIsPassedOverWhenTheHeroIsBuilt) {
    WriteList("");
    WriteTable("xml/Card.xml", "<CardData><id>1</id><cardGroup>1</cardGroup></CardData>");
    m_Data->m_CardDataPaths = {"bundle/xml/Card.xml"};
    eng::SceneObject* scene = eng::SceneObject::Create("SyncScene");
    auto* manager = scene->AddComponent<NSyncManager>();
    manager->m_PlayerList = {eng::Ref<NPlayer>(m_Unit[0]), eng::Ref<NPlayer>(m_Unit[1])};
    eng::World::DestroyImmediate(&m_Unit[1]->Owner());
    ASSERT_TRUE(eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 120));
    eng::testing::RunFrames(3);
    ASSERT_TRUE(m_Data->FindCardData(1));
    EXPECT_EQ(m_Unit[0]->TeamFlag(), NTeamFlag::User);
    EXPECT_TRUE(m_Unit[0]->m_Ability->BuiltCard() != nullptr);
    // The screen was handed over with the enemy gone.
    EXPECT_EQ(m_Screen->uiCheckToggle.size(), 2u);
}

}  // namespace

#endif

#include "client/app/NCameraDragGui.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NTempleInven.h"
#include "client/modes/adventure/NAdvWorldMap.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NAdventureSlotSelectGui.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStageSlot.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/net/packets/adventure/WebPacketAdventureCrystalInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/effects/LightningBolt.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kSlots = 10;  // nine stage slots and the crystal slot

// Two chapters of world 1 with ten Easy stages each (chapter c, slot s is stage (c - 1) x 10 + s) and a
// locked world 2 whose chapter 3 has one stage; chapter 1's Easy star rewards need 0, 6, 9, 12 and 15 stars.
class WorldMapTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NStageData> stages;
        for (int chapter = 1; chapter <= 2; ++chapter) {
            for (int slot = 1; slot <= kSlots; ++slot) {
                stages.push_back(Stage((chapter - 1) * kSlots + slot, NAdvStageDepth::World1, chapter, slot));
            }
        }
        stages.push_back(Stage(21, NAdvStageDepth::World2, 3, 1));
        NWorldData first;
        first.m_WorldIndex = 1;
        first.m_WorldName = "World_Name_0001";
        NWorldData second;
        second.m_WorldIndex = 2;
        second.m_LockWorkd = true;
        testsupport::SetCampaignRows(
            *m_Data, std::move(stages),
            {{1, NAdvStageDepth::World1}, {2, NAdvStageDepth::World1}, {3, NAdvStageDepth::World2}},
            {first, second});
        auto& chapter = const_cast<NChapterData&>(*m_Data->FindChapterData(1));
        for (int need : {0, 6, 9, 12, 15}) {
            chapter.m_StarReward01.push_back({need, 0});
        }
        m_Data->BuildStageInfo();
        testing_gameserver::ChapterRule rule;
        for (std::uint32_t stage = 1; stage <= kSlots; ++stage) {
            rule.stages[0].push_back(stage);
        }
        rule.starNeeds[0] = {0, 6, 9, 12, 15};
        SetServerChapter(1, rule);
        m_User->m_UserType = static_cast<UserTypeCode>(3);
        m_User->SetLastAdvWorld(1);
        m_User->SetLastChapter(1);
        m_User->SetLastLevelOfDifficulty(NLevelOfDifficulty::Easy);
    }
    static NStageData Stage(int index, NAdvStageDepth world, int chapter, int slot) {
        NStageData row;
        row.m_StageIndex = index;
        row.m_World = world;
        row.m_Chapter = chapter;
        row.m_Slot = slot;
        row.m_GameMode = NGameMode::Adventure;
        return row;
    }
    // The map scene, run until its first chapter is built and uncovered.
    NSceneAdventureRootGui* OpenMap() {
        eng::SceneManager::LoadScene(std::string(NAdventureManager::kScenePath));
        EXPECT_TRUE(
            eng::testing::RunUntil([] { return NSceneAdventureRootGui::sm_Instance.Get() != nullptr; }));
        EXPECT_TRUE(Settled());
        return NSceneAdventureRootGui::sm_Instance.Get();
    }
    // Every answer in, the chapter built and the cover gone; paced, since answers take real time.
    static bool Settled() {
        const bool settled = RunPaced(
            [] {
                NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
                NWorldChapterChangePresentGui* cover =
                    map ? map->m_WorldChapterChangePresentGu.Get() : nullptr;
                return !NSession::IsWait2S() && cover && !cover->Covering() && !cover->Owner().ActiveSelf() &&
                       map->AdvWorldMap();
            },
            3000);
        return settled && RunQueue();
    }
    // The chapter of the map shown; 0 without one, so that a map never built fails its test, not the run.
    static int MapChapter(const NSceneAdventureRootGui& map) {
        return map.AdvWorldMap() ? map.AdvWorldMap()->m_Chapter : 0;
    }
    static std::string Message() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? std::string(NOkMessageBox::sm_ContentText->Text())
                   : std::string();
    }
    static int ShownIcon(const std::vector<eng::Ref<eng::SceneObject>>& icons) {
        for (std::size_t k = 0; k < icons.size(); ++k) {
            if (icons[k] && icons[k]->ActiveSelf()) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }
};

TEST_F(WorldMapTest, TheLightningRunsToTheNextStageOnItsChapterThroughEveryEarlierMapAndNotBeyond) {
    struct Case {
        int progress;
        int mapChapter;
        int points;
        NStageSlotState third, fourth, fifth;
    };
    using S = NStageSlotState;
    const Case cases[] = {
        {3, 1, 4, S::Clear, S::Try, S::Close},
        {12, 1, 9, S::Open, S::Open, S::Open},
        {3, 2, 0, S::Close, S::Close, S::Close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress * 10 + c.mapChapter);
        m_User->SetStageDepth(NStageDepth::Adventure, c.progress, false);
        eng::SceneObject* object =
            NObjectTemplate::Find(NSceneAdventureRootGui::SampleChapterPath(c.mapChapter))->Instantiate();
        auto* map = object->GetComponent<NAdvWorldMap>();
        map->UpdateAdvWorldMap(NAdvStageDepth::World1, NLevelOfDifficulty::Easy);
        EXPECT_EQ(map->m_ThunderLine->PathPoints().size(), 0u);
        eng::testing::RunFrames(200);
        EXPECT_EQ(static_cast<int>(map->m_ThunderLine->PathPoints().size()), c.points);
        EXPECT_EQ(map->m_StageSlotList[2]->m_StageSlotState, c.third);
        EXPECT_EQ(map->m_StageSlotList[3]->m_StageSlotState, c.fourth);
        EXPECT_EQ(map->m_StageSlotList[4]->m_StageSlotState, c.fifth);
        EXPECT_EQ(map->FindStageSlot(c.mapChapter, 4), map->m_StageSlotList[3].Get());
        EXPECT_EQ(map->FindStageSlot(c.mapChapter + 1, 4), nullptr);
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(WorldMapTest, SelectorsColourTheirLabelByDifficultyAndShowStarsOnlyWhenCleared) {
    m_User->SetStageClearStar(2, 2);
    struct Case {
        NLevelOfDifficulty difficulty;
        int progress;
        std::string label;
        bool starsShown;
    };
    const Case cases[] = {
        {NLevelOfDifficulty::Easy, 1, "[FFFFFF]1 - 2", false},
        {NLevelOfDifficulty::Easy, 2, "[FFFFFF]1 - 2", true},
        {NLevelOfDifficulty::Normal, 2, "[FFFF00]1 - 2", false},
        {NLevelOfDifficulty::Epic, 2, "[FF7F00]1 - 2", false},
        {NLevelOfDifficulty::Hell, 2, "unchanged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_User->SetLastLevelOfDifficulty(c.difficulty);
        m_User->SetStageDepth(NStageDepth::Adventure, c.progress, false);
        eng::SceneObject* object =
            NObjectTemplate::Find(NSceneAdventureRootGui::kSlotSelectPath)->Instantiate();
        auto* selector = object->GetComponent<NAdventureSlotSelectGui>();
        selector->m_SlotName->SetText("unchanged");
        selector->SetSlotName(1, 2, 0);
        EXPECT_EQ(selector->m_SlotName->Text(), c.label);
        ASSERT_EQ(selector->m_ClearStars.size(), 3u);
        for (std::size_t j = 0; j < 3; ++j) {
            eng::GuiSprite* star = selector->m_ClearStars[j].Get();
            EXPECT_EQ(star->Owner().ActiveSelf(), c.starsShown) << j;
            if (c.starsShown) {
                // Two of the three stars earned: white, white, black.
                EXPECT_EQ(star->GetColor().r, j < 2 ? 1.0f : 0.0f) << j;
            }
        }
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(WorldMapTest, StarTotalsAreHeldToTheSelectorsMaximumAndTheFocusToTheDragBounds) {
    struct Total {
        int sum, selectors;
        bool epic;
        int shown, max;
    };
    for (const Total& c : {Total{25, 10, true, 25, 27}, Total{31, 10, false, 30, 30},
                           Total{29, 10, true, 27, 27}, Total{0, 0, true, 0, 0}}) {
        const auto total = NSceneAdventureRootGui::ClearStarTotal(c.sum, c.selectors, c.epic);
        EXPECT_EQ(total.shown, c.shown) << c.sum;
        EXPECT_EQ(total.max, c.max) << c.sum;
    }
    struct Focus {
        float x, min, max, expected;
    };
    for (const Focus& c :
         {Focus{-12.0f, -8.0f, 8.0f, -8.0f}, Focus{12.0f, -8.0f, 8.0f, 8.0f}, Focus{3.0f, -8.0f, 8.0f, 3.0f},
          Focus{-12.0f, 0.0f, 8.0f, -12.0f}, Focus{12.0f, -8.0f, 0.0f, 12.0f}}) {
        EXPECT_EQ(NSceneAdventureRootGui::ClampFocusX(c.x, c.min, c.max), c.expected) << c.x;
    }
}

// Every selector hears every drag; only the one the drag began over hands it to the camera, so the map pans
// as far with all ten selectors listening as with that one alone.
TEST_F(WorldMapTest, ADragBegunOverASelectorPansTheMapAsFarWhateverTheOtherSelectors) {
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get();
    NMainCamera* camera = NUtil::GetMainCameraSystem();
    ASSERT_TRUE(drag && camera);
    ASSERT_EQ(map->m_SlotSelectGuiList.size(), static_cast<std::size_t>(kSlots));
    // The map pans sideways without bounds; the selectors and the map's drag control come as the scene
    // builds them.
    drag->m_DragMoveMin = drag->m_DragMoveMax = eng::Vector3{0.0f};
    eng::SceneObject& dragged = *map->m_SlotSelectGuiList[4];
    const auto* widget = dragged.GetComponent<eng::GuiWidget>();
    ASSERT_NE(widget, nullptr);
    // Where the camera stands, or is headed while it moves: what a drag moves on from.
    const auto headed = [camera] {
        return camera->CameraState() == NCameraState::CameraState_Move ? camera->CamMoveDestPos().x
                                                                       : camera->CamPos().x;
    };
    // How far a finger dragged sideways from the selector's centre sends the camera.
    const auto travel = [&] {
        eng::testing::RunFrames(120);
        eng::Vector2 point{0.0f};
        EXPECT_TRUE(eng::GuiCamera::ScreenPointOf(*widget, point));
        const float before = headed();
        eng::Input::TouchBegan(0, point);
        eng::testing::RunFrames(1);
        for (int k = 1; k <= 6; ++k) {
            eng::Input::TouchMoved(0, {point.x + 12.0f * static_cast<float>(k), point.y});
            eng::testing::RunFrames(1);
        }
        eng::Input::TouchEnded(0, {point.x + 72.0f, point.y});
        eng::testing::RunFrames(1);
        return headed() - before;
    };
    const float amongTen = travel();
    for (const eng::Ref<eng::SceneObject>& selector : map->m_SlotSelectGuiList) {
        if (selector.Get() != &dragged) {
            selector->GetComponent<NAdventureSlotSelectGui>()->SetEnabled(false);
        }
    }
    const float alone = travel();
    EXPECT_LT(alone, 0.0f);
    // Alike up to the camera's easing between the two drags; the nine others' forwards would send it further.
    EXPECT_NEAR(amongTen, alone, std::abs(alone) * 0.1f);
}

TEST_F(WorldMapTest, TheMapOpensAtTheSavedPositionAndALockedWorldFallsBackForPlayersOnly) {
    m_User->SetLastChapter(2);
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(MapChapter(*map), 2);
    EXPECT_EQ(map->m_txChapterNo->Text(), "2.");
    EXPECT_EQ(map->m_SlotSelectGuiList.size(), static_cast<std::size_t>(kSlots));
    // The first chapter of the world shows the way back only, the last the way on only.
    EXPECT_TRUE(map->m_ScrollObjLeft->ActiveSelf());
    EXPECT_FALSE(map->m_ScrollObjRight->ActiveSelf());
    struct Case {
        int userType;
        int world, chapter;
    };
    // A player asking for the locked world is sent to its start; a GM enters it.
    for (const Case& c : {Case{3, 1, 1}, Case{6, 2, 3}}) {
        SCOPED_TRACE(c.userType);
        m_User->m_UserType = static_cast<UserTypeCode>(c.userType);
        map->ChangeWorldChapter(NLevelOfDifficulty::Easy, NAdvStageDepth::World2, 3, 21, true);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(m_User->LastAdvWorld(), c.world);
        EXPECT_EQ(m_User->LastChapter(), c.chapter);
        EXPECT_EQ(eng::Settings::Main().GetInt("AdvLastPlayWorld"), c.world);
        EXPECT_EQ(eng::Settings::Main().GetInt("AdvLastPlayChapter"), c.chapter);
    }
    // World and chapter 0 stand for the first.
    map->ChangeWorldChapter(NLevelOfDifficulty::Easy, NAdvStageDepth::None, 0, 0, true);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(m_User->LastAdvWorld(), 1);
    EXPECT_EQ(m_User->LastChapter(), 1);
    EXPECT_EQ(MapChapter(*map), 1);
}

TEST_F(WorldMapTest, MovesAreRefusedUntilTheWorldOrDifficultyBeforeIsClearedAndIgnoredDuringTheCover) {
    m_User->SetStageDepth(NStageDepth::Adventure, 20, false);  // world 1 cleared at Easy only
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    struct Case {
        const char* what;
        void (*act)(NSceneAdventureRootGui&);
        const char* message;
    };
    const Case cases[] = {
        {"world 2", [](NSceneAdventureRootGui& m) { m.OnClick_World(2); }, "Coming soon."},
        {"epic", [](NSceneAdventureRootGui& m) { m.UpdateLevelOfDifficulty(NLevelOfDifficulty::Epic); },
         "Clear the chapter at Normal first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        c.act(*map);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(m_User->LastLevelOfDifficulty(), NLevelOfDifficulty::Easy);
    }
    // An open world 2 still waits for world 1 cleared at Epic.
    const_cast<NWorldData&>(*m_Data->FindWorldDataMap(2)).m_LockWorkd = false;
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);
    map->OnClick_World(2);
    EXPECT_EQ(Message(), "This stage is not open yet.");
    // The second arrow tap comes while the first change still covers the map.
    map->OnClick_MoveChapter(1);
    map->OnClick_MoveChapter(1);
    EXPECT_EQ(m_User->LastChapter(), 2);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MapChapter(*map), 2);
}

TEST_F(WorldMapTest, EachChapterIsAskedOnceAndARefusedOneUncoversAndIsAskedAgain) {
    m_Server->SetReply("AdventureCrystalInfo", R"({"ret_code":301506})");
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    m_Server->ClearReply("AdventureCrystalInfo");
    EXPECT_EQ(m_Server->PostCount("AdventureCrystalInfo"), 1u);
    EXPECT_TRUE(m_User->IsChapterInfoDirty(1, NLevelOfDifficulty::Easy));
    struct Case {
        int chapter;
        std::size_t posts;
    };
    // Chapter 2 is new, chapter 1 was refused and is asked again; both are held after that.
    for (const Case& c : {Case{2, 2}, Case{1, 3}, Case{2, 3}, Case{1, 3}}) {
        SCOPED_TRACE(c.chapter);
        map->OnClick_WorldChapter(c.chapter);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(MapChapter(*map), c.chapter);
        EXPECT_EQ(m_Server->PostCount("AdventureCrystalInfo"), c.posts);
    }
    // The temple's chapter answer rebuilds the map's selectors too.
    auto* temples = eng::SceneObject::Create("Temples")->AddComponent<NTempleInven>();
    map->ClearSlotSelectGuiList();
    WebPacket::AdventureCrystalInfoRecords::Response reply;
    temples->AddAdventureOccupationInfo(1, &reply);
    EXPECT_EQ(map->m_SlotSelectGuiList.size(), static_cast<std::size_t>(kSlots));
}

TEST_F(WorldMapTest, AChapterRequestThatNeverAnswersUncoversTheMapAfterTheWait) {
    m_Server->SetFault("AdventureCrystalInfo", testing_gameserver::Fault::NoAnswer);
    eng::SceneManager::LoadScene(std::string(NAdventureManager::kScenePath));
    ASSERT_TRUE(eng::testing::RunUntil([] { return NSceneAdventureRootGui::sm_Instance.Get() != nullptr; }));
    NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    eng::testing::RunFrames(120);
    EXPECT_TRUE(map->m_WorldChapterChangePresentGu->Covering());
    EXPECT_EQ(map->AdvWorldMap(), nullptr);
    // The wait ends the cover with what the client holds.
    const float wait = NWorldChapterChangePresentGui::kChapterInfoWaitSeconds;
    eng::testing::RunFrames(static_cast<std::int64_t>(wait * 60.0f) + 60);
    EXPECT_FALSE(map->m_WorldChapterChangePresentGu->Covering());
    ASSERT_NE(map->AdvWorldMap(), nullptr);
    EXPECT_EQ(map->m_SlotSelectGuiList.size(), static_cast<std::size_t>(kSlots));
}

TEST_F(WorldMapTest, AStarRewardIsClaimedThroughTheServersAnswerAndItsRefusalsChangeNothing) {
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The client counts six stars on the chapter; the stand-in's account has none.
    m_User->SetStageClearStar(1, 3);
    m_User->SetStageClearStar(2, 3);
    map->UpdateClearStar();
    EXPECT_EQ(map->m_TotalClearStar->Text(), "x 6/30");
    EXPECT_EQ(map->m_NeedStarCounts[1]->Text(), "6");
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    struct Case {
        int reward;
        bool resetFirst;
        std::size_t posts;
        bool taken;
        int icon;
    };
    const Case cases[] = {
        {1, false, 1, true, 2},   // need 0: granted, taken once the answer is in
        {2, false, 2, false, 1},  // need 6: the server counts no stars and refuses
        {1, true, 3, false, 1},   // believed open again: the server says it is taken
        {3, false, 3, false, 0},  // need 9: refused here, nothing sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        if (c.resetFirst) {
            adventure->SetStarRewardState(1, NLevelOfDifficulty::Easy, c.reward, false);
            map->UpdateClearStar();
        }
        const std::vector<eng::Ref<eng::SceneObject>>* icons[] = {
            &map->m_RewardStateIcon01, &map->m_RewardStateIcon02, &map->m_RewardStateIcon03};
        const int before = ShownIcon(*icons[c.reward - 1]);
        map->OnClick_TakeClearStarReward(c.reward);
        // Nothing changes before the answer.
        EXPECT_EQ(ShownIcon(*icons[c.reward - 1]), before);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("AdventureStarReward"), c.posts);
        EXPECT_EQ(adventure->IsAlreadyStarReward(1, NLevelOfDifficulty::Easy, c.reward), c.taken);
        EXPECT_EQ(ShownIcon(*icons[c.reward - 1]), c.icon);
    }
}

// The player takes a reward by touching its place on the map, as each place is its reward's button.
TEST_F(WorldMapTest, ATouchOnARewardsPlaceTakesThatReward) {
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(ShownIcon(map->m_RewardStateIcon01), 1);  // need 0: takeable
    ASSERT_TRUE(eng::testing::TapWidget("NSceneAdventureRootGui/Reward1"));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("AdventureStarReward"), 1u);
    EXPECT_TRUE(NAdventureInven::sm_Instance->IsAlreadyStarReward(1, NLevelOfDifficulty::Easy, 1));
    EXPECT_EQ(ShownIcon(map->m_RewardStateIcon01), 2);
}

TEST_F(WorldMapTest, ABattlesNextStageChoiceReopensTheMapAtThatStage) {
    m_User->SetStageDepth(NStageDepth::Adventure, 12, false);
    TryStage(13);
    m_Session->SetSessionAction(NSessionAction::SessionAction_NextAdventure);
    NSceneAdventureRootGui* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(m_User->LastChapter(), 2);
    EXPECT_EQ(MapChapter(*map), 2);
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_None);
    EXPECT_EQ(m_Stage->TryGameData().TryStageData()->m_StageIndex, 13);
}

}  // namespace

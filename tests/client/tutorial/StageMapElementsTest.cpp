// The stage map and stage start tutorial elements over a step of four elements of one class: what each
// element index hides, points at, selects and hands off with the maps present (stand-ins answering through
// the links) and absent (the content's own links with no map, lobby or battle), and the fixed stage that two
// of them start when the tutorial finishes.
#include "client/base/NConfigManager.h"
#include "client/base/NSceneStage.h"
#include "client/content/NContentHooks.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTutoData.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryInfomationDlg.h"
#include "client/modes/story/NStorySlotSelectGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEle_StageMap.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "client/tutorial/elements/NTutoStageMapLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/testing/Testing.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace stage_map_elements {

constexpr const char* kStepPath = "Resources/Test/TutoStepStageMapElements";
constexpr int kElements = 4;
constexpr int kTutorial = 50;
constexpr int kStage = 902;

using MakeElement = std::function<NTutoElementGui*(eng::SceneObject&)>;

// Makes each element of the next step screen; set by each test before the play.
MakeElement g_MakeElement;

// A component standing for the story map's slot widget.
class FakeSlot : public eng::Component {
    ENG_CLASS(FakeSlot, eng::Component)
};
ENG_OPERATIONS(FakeSlot)

class StageMapElementsTest : public testsupport::StandInServerTest, protected testsupport::ElementPlay {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_TacticNotify>(); };
        NObjectTemplate::Register(kStepPath, "UI", [](eng::SceneObject& root) {
            auto* step = root.AddComponent<NTutoStepGui>();
            for (int i = 0; i < kElements; ++i) {
                eng::SceneObject* object = eng::SceneObject::Create("Element" + std::to_string(i), &root);
                NTutoElementGui* element = g_MakeElement(*object);
                element->m_BtnNextObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pointer", object));
                step->m_TutoElementList.emplace_back(element);
            }
        });
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_TRUE(m_Session);
        eng::SceneObject* user = eng::SceneObject::Create("User");
        user->DontDestroyOnLoad();
        m_User = user->AddComponent<NUserInstance>();
        NTutoData row;
        row.m_TutoIndex = kTutorial;
        row.m_TutoStepList = {{kStepPath}};
        testsupport::SetTableRows(m_Data->m_TutoDataLoad, m_Data->m_TutoDataMap, {row}, &NTutoData::m_TutoIndex);
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "mapper", {}, NetUserInfo{}));
        m_StageInst = NStageInstance::sm_Instance.Get();
        if (!m_StageInst) {
            m_StageInst = eng::SceneObject::Create("StageInstance")->AddComponent<NStageInstance>();
        }
        m_Screen = eng::SceneObject::Create("Screen");
        m_Screen->SetPosition({3.0f, 4.0f, 0.0f});
    }
    // The links answer as maps, lobby and battle that are present and record what is asked of them.
    void FakeScreens() {
        NTutoStageMapLinks::Clear();
        NTutoStageMapLinks::sm_HideStoryDifficulty = [this] { return Record("hide difficulty"); };
        NTutoStageMapLinks::sm_StorySlot = [this](int slot) -> eng::Component* {
            m_AskedSlot = slot;
            return m_Slot;
        };
        NTutoStageMapLinks::sm_SelectStorySlot = [this](eng::Component* slot) {
            return Record(slot == m_Slot ? "select slot" : "select another");
        };
        NTutoStageMapLinks::sm_HideStoryInfo = [this] { return Record("hide info"); };
        NTutoStageMapLinks::sm_StoryToPreStage = [this] { return Record("story back"); };
        NTutoStageMapLinks::sm_ClearStarGauge = [this] { return m_Screen; };
        NTutoStageMapLinks::sm_BattleToModeMap = [this] { return Record("to mode map"); };
        NTutoLobbyLinks::Clear();
        NTutoLobbyLinks::sm_Find = [this](NTutoLobbyLinks::Target target, int) {
            return target == NTutoLobbyLinks::Target::Lobby ? m_Screen : nullptr;
        };
    }
    bool Record(const std::string& what) {
        m_Calls.push_back(what);
        return true;
    }
    void Play() {
        NTutorialManagerGui::PlayTutorial(kTutorial, 1);
        ASSERT_TRUE(RunQueue());
        ASSERT_TRUE(Step());
    }
    // The overlay's end, as a clear's answer or a skip makes it: the last element hears of it.
    static void Finish() {
        if (NTutorialManagerGui* overlay = Overlay()) {
            overlay->FinishTutorial(true);
        }
        eng::testing::RunFrames(1);
    }
    void SetStage(NGameMode mode, int waveCutScene) {
        NStageData stage;
        stage.m_StageIndex = kStage;
        stage.m_GameMode = mode;
        NSpawnTroopData wave;
        wave.m_WaveCutSceneDataId = waveCutScene;
        stage.m_SpawnWaveTroop0 = wave;
        stage.m_SpawnWaveTroop1 = NSpawnTroopData{};
        testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {stage},
                                  &NStageData::m_StageIndex);
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NStageInstance* m_StageInst = nullptr;
    eng::SceneObject* m_Screen = nullptr;
    eng::Component* m_Slot = nullptr;
    int m_AskedSlot = -1;
    std::vector<std::string> m_Calls;
};

TEST_F(StageMapElementsTest, TheStoryElementHidesTheChoicePointsAtItsSlotSelectsItAndLeavesTheStory) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_Story>();
        element->m_StageSlot = 4;
        return element;
    };
    Play();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"hide difficulty"}));
    m_Calls.clear();
    Tap();
    ASSERT_EQ(Index(), 1);
    // The chapter's map has not made the slot's widget yet: the tap is refused.
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_AskedSlot, 4);
    Tap();
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(m_Calls.empty());
    eng::SceneObject* slotObject = eng::SceneObject::Create("Slot4");
    slotObject->SetPosition({7.0f, 2.0f, 0.0f});
    m_Slot = slotObject->AddComponent<FakeSlot>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(Pointer(1)->Position().x, 7.0f);
    EXPECT_EQ(Pointer(1)->Position().y, 2.0f);
    Tap();
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"select slot"}));
    m_Calls.clear();
    const std::size_t clears = m_Server->PostCount("TutorialClear");
    Tap();
    EXPECT_TRUE(m_Calls.empty());
    // The last element's tap closes the dialog, asks for the clear and ends the tutorial, which leaves the story.
    Tap();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"hide info", "story back"}));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears + 1);
}

TEST_F(StageMapElementsTest, TacticNotifyClosesTheStoryInformationAndHandsOffAtItsThirdElementOnly) {
    FakeScreens();
    Play();
    const std::size_t clears = m_Server->PostCount("TutorialClear");
    Tap();
    Tap();
    EXPECT_TRUE(m_Calls.empty());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears);
    Tap();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"hide info"}));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears + 1);
    ASSERT_TRUE(RunQueue());
    m_Calls.clear();
    Finish();
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(StageMapElementsTest, StarRewardPointsAtTheClearStarGaugeOnceAndHandsOffAtItsThirdElement) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_StarReward>(); };
    Play();
    EXPECT_EQ(Pointer(0)->Position().x, 0.0f);
    Tap();
    ASSERT_EQ(Index(), 1);
    EXPECT_EQ(Pointer(1)->Position().x, 3.0f);
    // Once, at the begin: a gauge that moves later does not drag the pointer along.
    m_Screen->SetPosition({9.0f, 4.0f, 0.0f});
    eng::testing::RunFrames(2);
    EXPECT_EQ(Pointer(1)->Position().x, 3.0f);
    const std::size_t clears = m_Server->PostCount("TutorialClear");
    Tap();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears);
    Tap();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears + 1);
}

// The lobby is put away while the talk plays and stays away for the stage's loading; a stage that cannot
// start (no row, or an empty troop 1, which the start would refuse) brings it back.
TEST_F(StageMapElementsTest, ToBattleEvent1PutsTheLobbyAwayUntilItsStageStarts) {
    struct Case {
        const char* name;
        bool hasRow;
        bool troopHolds;
        bool lobbyAfter;
    } cases[] = {
        {"stage starts", true, true, false}, {"no row", false, true, true}, {"empty troop", true, false, true}};
    FakeScreens();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hasRow) {
            SetStage(NGameMode::Adventure, 0);
        } else {
            testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {},
                                      &NStageData::m_StageIndex);
        }
        testsupport::SetTroopOne(c.troopHolds);
        m_Screen->SetActive(true);
        m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        m_StageInst->SetTryGameData(NTryGameData{});
        g_MakeElement = [](eng::SceneObject& o) {
            auto* element = o.AddComponent<NTutoEle_ToBattleEvent1>();
            element->m_StageIdx = kStage;
            return element;
        };
        Play();
        EXPECT_FALSE(m_Screen->ActiveSelf());
        Finish();
        EXPECT_EQ(m_Screen->ActiveSelf(), c.lobbyAfter);
        EXPECT_EQ(m_Session->ToSceneStage() == NSceneStage::SceneStage_GameLoading, !c.lobbyAfter);
    }
}

TEST_F(StageMapElementsTest, ToAdvMapShowsNoStarForHalfASecondThenOneStarAFrame) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_ToAdvMap>();
        for (int i = 0; i < 3; ++i) {
            element->m_StarList.emplace_back(eng::SceneObject::Create("Star" + std::to_string(i), &o));
        }
        return element;
    };
    Play();
    // Element 0's stars are not touched.
    for (const auto& star : Element<NTutoEle_ToAdvMap>(0)->m_StarList) {
        EXPECT_TRUE(star.Get()->ActiveSelf());
    }
    Step()->SetTutoElement(1);
    const auto& stars = Element<NTutoEle_ToAdvMap>(1)->m_StarList;
    const auto shown = [&stars] {
        int count = 0;
        for (const auto& star : stars) {
            count += star.Get()->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // Unscaled time: a held battle's zero time scale does not hold the stars back.
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(3, 0.125f);
    EXPECT_EQ(shown(), 0);
    eng::testing::RunFrames(1, 0.125f);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(stars[0].Get()->ActiveSelf());
    eng::testing::RunFrames(1, 0.125f);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(stars[1].Get()->ActiveSelf());
    eng::testing::RunFrames(1, 0.125f);
    EXPECT_EQ(shown(), 3);
    eng::Time::SetTimeScale(1.0f);
    m_Calls.clear();
    Finish();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"to mode map"}));
}

// Both finishing starts, over a table of stage rows: only an Adventure or Event row is prepared and sent; any
// other mode, like a missing row, leaves the next scene stage, the attempt and the troop as they were.
TEST_F(StageMapElementsTest, TheFinishStartsOnlyAnAdventureOrEventStage) {
    struct Case {
        std::string name;
        bool hasRow;
        NGameMode mode;
        int waveCutScene;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"adventure", true, NGameMode::Adventure, 0, true},
        {"event with a wave cut-scene", true, NGameMode::Event, 31, true},
        {"daily dungeon", true, NGameMode::DailyDungeon, 0, false},
        {"story", true, NGameMode::Story, 31, false},
        {"no row", false, NGameMode::Adventure, 0, false},
    };
    testsupport::SetTroopOne(true);
    const std::vector<std::pair<std::string, MakeElement>> classes = {
        {"star reward",
         [](eng::SceneObject& o) {
             auto* element = o.AddComponent<NTutoEle_StarReward>();
             element->m_StageIdx = kStage;
             return element;
         }},
        {"to battle event",
         [](eng::SceneObject& o) {
             auto* element = o.AddComponent<NTutoEle_ToBattleEvent1>();
             element->m_StageIdx = kStage;
             return element;
         }},
    };
    FakeScreens();
    for (const auto& [className, make] : classes) {
        for (const Case& c : cases) {
            const std::string name = className + ", " + c.name;
            if (c.hasRow) {
                SetStage(c.mode, c.waveCutScene);
            } else {
                testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {},
                                          &NStageData::m_StageIndex);
            }
            m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
            m_StageInst->SetTryGameData(NTryGameData{});
            NConfigManager::SetLastDeck(3);
            g_MakeElement = make;
            Play();
            Finish();
            const NTryGameData& tried = m_StageInst->TryGameData();
            if (c.starts) {
                EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_GameLoading) << name;
                ASSERT_TRUE(tried.TryStageData()) << name;
                EXPECT_EQ(tried.TryStageData()->m_StageIndex, kStage) << name;
                EXPECT_EQ(tried.m_ShowStory, c.waveCutScene > 0) << name;
                EXPECT_EQ(NConfigManager::LastDeck(), 1) << name;
            } else {
                EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby) << name;
                EXPECT_FALSE(tried.TryStageData()) << name;
                EXPECT_EQ(tried.m_TryGameState, NTryGameData::NTryGameState::TryGameState_None) << name;
                // The troop is chosen for any row, started or not.
                EXPECT_EQ(NConfigManager::LastDeck(), c.hasRow ? 1 : 3) << name;
            }
            NSession::ClearPacket();
            eng::testing::RunFrames(1);
        }
    }
}

// Every element index of every class, with the maps, the lobby and the battle present (stand-ins) and absent
// (the content's own links with nothing open): what each index asks of them, and that an absent one only
// skips the action. The story's slot selection is the one element that holds the step without its widget.
TEST_F(StageMapElementsTest, EveryElementIndexWithItsScreensPresentOrAbsent) {
    struct Case {
        std::string name;
        MakeElement make;
        // What the present stand-ins are asked at each element index (begin, frames and tap).
        std::vector<std::vector<std::string>> calls;
    };
    const std::vector<Case> cases = {
        {"story", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_Story>(); },
         {{"hide difficulty"}, {"select slot"}, {}, {"hide info", "story back"}}},
        {"tactic notify", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_TacticNotify>(); },
         {{}, {}, {"hide info"}, {}}},
        {"star reward", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_StarReward>(); },
         {{}, {}, {}, {}}},
        {"to battle event", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_ToBattleEvent1>(); },
         {{}, {}, {}, {}}},
        {"to adventure map", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_ToAdvMap>(); },
         {{}, {}, {}, {"to mode map"}}},
    };
    eng::SceneObject* slotObject = eng::SceneObject::Create("Slot");
    for (const bool present : {true, false}) {
        if (present) {
            FakeScreens();
            m_Slot = slotObject->AddComponent<FakeSlot>();
        } else {
            NContentHooks::InstallTutorialStageMap();
            NContentHooks::InstallTutorialLobbyElements();
        }
        for (const Case& c : cases) {
            g_MakeElement = c.make;
            m_Calls.clear();
            Play();
            for (int index = 0; index < kElements; ++index) {
                const std::string name = c.name + (present ? ", present" : ", absent") + ", element " +
                                         std::to_string(index);
                if (index > 0) {
                    m_Calls.clear();
                    Step()->SetTutoElement(index);
                }
                eng::testing::RunFrames(2);
                Tap();
                if (present) {
                    EXPECT_EQ(m_Calls, c.calls[static_cast<std::size_t>(index)]) << name;
                }
                if (index == kElements - 1) {
                    // The last element's tap ends the tutorial.
                    eng::testing::RunFrames(1);
                    EXPECT_FALSE(Step()) << name;
                    break;
                }
                const bool holds = !present && c.name == "story" && index == 1;
                EXPECT_EQ(Index(), holds ? 1 : index + 1) << name;
            }
            ASSERT_TRUE(RunQueue());
            Finish();
        }
    }
}

// The content's links over the real story and adventure screens: what each reaches while its screen exists,
// and null/false once it is gone. A component that is not a story slot widget is never touched as one.
TEST_F(StageMapElementsTest, TheContentLinksReachTheMapScreensWhileTheyExist) {
    NContentHooks::InstallTutorialStageMap();
    auto* story = eng::SceneObject::Create("StoryRoot")->AddComponent<NSceneStoryRootGui>();
    for (int i = 0; i < 2; ++i) {
        story->m_DiffcultyObjList.emplace_back(eng::SceneObject::Create("Difficulty" + std::to_string(i)));
    }
    eng::SceneObject* slotObject = eng::SceneObject::Create("Slot4");
    auto* slot = slotObject->AddComponent<NStorySlotSelectGui>();
    slot->m_Slot = 4;
    story->m_SlotSelectGuiList.emplace_back(slotObject);
    auto* info = eng::SceneObject::Create("StoryInfo")->AddComponent<NStoryInfomationDlg>();
    auto* adventure = eng::SceneObject::Create("AdventureRoot")->AddComponent<NSceneAdventureRootGui>();
    auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<eng::GuiProgressBar>();
    adventure->m_TotalClearStarGauge = eng::Ref<eng::GuiProgressBar>(gauge);

    EXPECT_TRUE(NTutoStageMapLinks::HideStoryDifficulty());
    for (const auto& difficulty : story->m_DiffcultyObjList) {
        EXPECT_FALSE(difficulty.Get()->ActiveSelf());
    }
    EXPECT_EQ(NTutoStageMapLinks::StorySlot(4), slot);
    EXPECT_EQ(NTutoStageMapLinks::StorySlot(5), nullptr);
    EXPECT_TRUE(NTutoStageMapLinks::SelectStorySlot(slot));
    EXPECT_FALSE(NTutoStageMapLinks::SelectStorySlot(m_Screen->AddComponent<FakeSlot>()));
    EXPECT_FALSE(NTutoStageMapLinks::SelectStorySlot(nullptr));
    EXPECT_TRUE(NTutoStageMapLinks::HideStoryInfo());
    EXPECT_FALSE(info->Owner().ActiveSelf());
    EXPECT_EQ(NTutoStageMapLinks::ClearStarGauge(), &gauge->Owner());
    // No story manager and no battle here.
    EXPECT_FALSE(NTutoStageMapLinks::StoryToPreStage());
    EXPECT_FALSE(NTutoStageMapLinks::BattleToModeMap());

    eng::World::DestroyImmediate(&story->Owner());
    eng::World::DestroyImmediate(&info->Owner());
    eng::World::DestroyImmediate(&adventure->Owner());
    EXPECT_FALSE(NTutoStageMapLinks::HideStoryDifficulty());
    EXPECT_EQ(NTutoStageMapLinks::StorySlot(4), nullptr);
    EXPECT_FALSE(NTutoStageMapLinks::HideStoryInfo());
    EXPECT_EQ(NTutoStageMapLinks::ClearStarGauge(), nullptr);
}

}  // namespace stage_map_elements

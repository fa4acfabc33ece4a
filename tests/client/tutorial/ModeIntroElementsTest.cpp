// The game mode introductions over a synthetic step of one element class: every element index with the mode
// screens present and absent, the clear at each class's own element, the road trial's reward, price and
// settlement skip, the invasion's dialog, the towers' copies and gate pointer, and the epic map's camera.
#include "client/app/NMainCamera.h"
#include "client/base/NSceneStage.h"
#include "client/data/NConstants.h"
#include "client/data/NDailyDungeonData.h"
#include "client/data/NDataManager.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NRewardData.h"
#include "client/data/NTowerData.h"
#include "client/data/NTutoData.h"
#include "client/data/NAdvStageDepth.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/adventure/NAdvWorldMap.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/modes/towers/NTowerEnterGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleModeIntro.h"
#include "client/tutorial/elements/NTutoEleModeMaps.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "engine/text/DateTime.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives tutorial steps made of a single element class by hand and checks what beginning, updating
// and leaving an element does to the game screens around it. The fixture builds bare screens,
// stores and managers, mostly found through their static instances, and keeps raw pointers to some
// of them. Two tests walk the whole table returned by Classes(), a third uses it for finishing,
// and the others set up one lesson and run small case tables. A test usually makes a step, jumps
// with SetTutoElement, ticks the current element with Frame and leaves it with NextTutoElement.
// Steps made in a loop are destroyed at the end of the pass so the next one starts alone.
class ModeIntroElementsTest : public testsupport::ClientTest {
protected:
    // The base set-up has to run first, because the screen and the user object are created in the
    // world it prepares. The user instance is kept because the epic map test writes the last
    // world, chapter and difficulty through it.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    // Undoes PinClock whether or not the test called it. The clock and the offset are static, so a
    // pinned time would otherwise carry over into later tests in the same process.
    void TearDown() override {
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        ClientTest::TearDown();
    }

    // An overlay playing a tutorial whose row has a reward: its clear hand-off opens the reward dialog.
    static NTutorialManagerGui* PlayWithReward() {
        // The reward dialog's template as its bundle would hold it.
        const auto reward = NObjectTemplate::Find(NTutorialManagerGui::kRewardDlgPath);
        // An EXPECT with a following if is used since the ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer. If the template is missing, the
        // test fails here but still gets an overlay.
        EXPECT_TRUE(reward);
        if (reward) {
            // Stores a copy of the template under the path of the reward dialog, so that the
            // hand-off can build the dialog without loading a bundle.
            AssetLoader::AddCaching(NTutorialManagerGui::kRewardDlgPath,
                                    std::make_shared<const NObjectTemplate>(*reward),
                                    GameLoad::CachingType::Mortality_LoadStep);
        }
        // The overlay is reached through its static instance, so callers may ignore the returned
        // pointer, as Replay does. The row and the index have to agree, which is why the index is
        // copied from the row.
        auto* overlay = eng::SceneObject::Create("Overlay")->AddComponent<NTutorialManagerGui>();
        auto row = std::make_shared<NTutoData>();
        row->m_TutoIndex = 37;
        row->m_TutoReward = std::make_shared<NRewardData>();
        overlay->m_TutoData = row;
        overlay->m_TutorialIndex = row->m_TutoIndex;
        return overlay;
    }
    // The dialog's static reference is the sign of a hand-off. It says something about the latest
    // step only if Replay cleared it beforehand.
    static bool HandedOff() { return static_cast<bool>(NTutoRewardDlg::sm_Instance); }
    // A new overlay without a reward dialog: the dialog's end finishes the tutorial it belongs to.
    static void Replay() {
        // The old overlay goes at once, not at the end of a frame, so that it is gone before
        // PlayWithReward creates the next one.
        if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&overlay->Owner());
        }
        // Clears only the reference that HandedOff reads. Without this, one hand-off would make
        // the checks for all later elements read true.
        NTutoRewardDlg::sm_Instance.Reset();
        PlayWithReward();
    }
    // Every mode screen, dialog, store and manager the elements reach.
    void OpenEveryScreen() {
        // Objects created here stay for the rest of the test, so a test that also wants the state
        // without screens has to check that first.
        eng::SceneObject::Create("Survival")->AddComponent<NSurvivalManager>();
        eng::SceneObject::Create("Invade")->AddComponent<NInvadeManager>();
        eng::SceneObject::Create("InvadeStart")->AddComponent<NPanelInvadeStartDlg>();
        m_Trial = eng::SceneObject::Create("Trial")->AddComponent<NRoadTrialInven>();
        eng::SceneObject::Create("TrialRoot")->AddComponent<NSceneRoadTrialRootGui>();
        eng::SceneObject::Create("TrialReward")->AddComponent<NPanelRoadTrialRewardDlg>();
        eng::SceneObject::Create("TrialLod")->AddComponent<NPanelRoadTrialSelectLODDlg>();
        eng::SceneObject::Create("TrialStart")->AddComponent<NPanelRoadTrialStartDlg>();
        OpenTowers();
        OpenAdventure();
    }
    // Builds the tower store and the select screen with known values that the lesson is expected
    // to copy: a Fire attribute, the countdown 03:21:09 and the Fire sprite name. The toggle is
    // left at its initial value, which the tower test checks to be off before the lesson switches
    // it.
    NSceneInfiniteSelectRootGui* OpenTowers() {
        m_Towers = eng::SceneObject::Create("Towers")->AddComponent<NInfiniteInven>();
        NTowerData tower;
        tower.m_Attribute = NAttribute::Fire;
        m_Towers->SetTowerData(tower);
        m_TowerScreen = eng::SceneObject::Create("TowerRoot")->AddComponent<NSceneInfiniteSelectRootGui>();
        m_TowerScreen->m_RemainTime =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Remain")->AddComponent<eng::GuiLabel>());
        m_TowerScreen->m_RemainTime->SetText("03:21:09");
        m_TowerScreen->m_SelectAttribute =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("Select")->AddComponent<eng::GuiSprite>());
        m_TowerScreen->m_SelectAttribute->SetSpriteName("infi_attribute_Fire_top");
        m_TowerScreen->m_tgSwitchTower =
            eng::Ref<eng::GuiToggle>(eng::SceneObject::Create("Switch")->AddComponent<eng::GuiToggle>());
        return m_TowerScreen;
    }
    // Gates at x = 10, 20, ... each open or closed; a gate without an open widget where `widget` is false.
    void ShowGates(const std::vector<bool>& open, const std::vector<bool>& widget = {}) {
        // Needs OpenTowers to have run, since the finished list is handed to m_TowerScreen without
        // a null check.
        std::vector<eng::Ref<NTowerEnterGui>> gates;
        for (std::size_t i = 0; i < open.size(); ++i) {
            eng::SceneObject* object = eng::SceneObject::Create("Gate" + std::to_string(i));
            object->SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            auto* gate = object->AddComponent<NTowerEnterGui>();
            // A short or empty widget list means the remaining gates do have an open widget. With
            // {true, false, true}, gates 1 and 3 get one and gate 2 keeps an empty m_OpenGate.
            if (i >= widget.size() || widget[i]) {
                eng::SceneObject* sprite = eng::SceneObject::Create("Open", object);
                // The sprite has the same x as its gate, so the pointer's expected x is the same
                // whichever of the two it is placed by. Only y differs, and the tests compare x
                // alone.
                sprite->SetPosition({10.0f * static_cast<float>(i + 1), 5.0f, 0.0f});
                gate->m_OpenGate = eng::Ref<eng::GuiSprite>(sprite->AddComponent<eng::GuiSprite>());
                // A gate counts as open through the active state of this sprite; there is no
                // separate flag to set.
                sprite->SetActive(open[i]);
            }
            gates.emplace_back(gate);
        }
        m_TowerScreen->SetTowerEnterObjList(std::move(gates));
    }
    // Builds the adventure manager, its camera and a world map with one crystal slot. The camera
    // position and its target start at different x values, 1 and 2, and the slot is at 42, so a
    // test can tell that both were moved. The slot's y and z are 1, unlike those of the camera, so
    // copying more than x would show as well.
    NSceneAdventureRootGui* OpenAdventure() {
        m_Adventure = eng::SceneObject::Create("AdvManager")->AddComponent<NAdventureManager>();
        eng::SceneObject* cameraObject = eng::SceneObject::Create("Camera");
        m_Camera = cameraObject->AddComponent<NMainCamera>();
        m_Camera->m_CamTarget = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CameraTarget"));
        m_Camera->SetCamPos({1.0f, 8.0f, -12.0f});
        m_Camera->SetCamTarPos({2.0f, 0.5f, 3.0f});
        m_Adventure->m_MainCamera = eng::Ref<NMainCamera>(m_Camera);
        m_AdvScreen = eng::SceneObject::Create("AdvRoot")->AddComponent<NSceneAdventureRootGui>();
        auto* map = eng::SceneObject::Create("Map")->AddComponent<NAdvWorldMap>();
        eng::SceneObject* crystal = eng::SceneObject::Create("Crystal", &map->Owner());
        crystal->SetPosition({42.0f, 1.0f, 1.0f});
        map->m_StageCrystalSlot = eng::Ref<NStageCrystalSlot>(crystal->AddComponent<NStageCrystalSlot>());
        m_AdvScreen->m_AdvWorldMap = eng::Ref<NAdvWorldMap>(map);
        return m_AdvScreen;
    }
    // Fixes the current time for code that reads it through DateTime. The zero offset makes local
    // time equal to the pinned time on any machine, and the lambda holds its own copy of now, so
    // it stays valid after this method returns.
    void PinClock(eng::DateTime now) {
        eng::DateTime::SetLocalOffset(eng::TimeSpan());
        eng::DateTime::SetClock([now] { return now.Ticks(); });
    }
    static NTutoElementGui* Current(NTutoStepGui& step) { return step.GetCurrentTutoElement(); }
    // Updates the current element directly instead of running a world frame. The element is looked
    // up on each call, so after the step has moved on, the next call ticks the new element. With
    // no current element it does nothing.
    static void Frame(NTutoStepGui& step) {
        if (NTutoElementGui* element = Current(step)) {
            element->Update();
        }
    }
    // The cast is unchecked: T must be the class the step was made with, or a base of it such as
    // NTutoElementGui, and the index must lie inside the step's list.
    template <class T>
    static T* At(NTutoStepGui& step, int index) {
        return static_cast<T*>(step.m_TutoElementList[static_cast<std::size_t>(index)].Get());
    }

    // These pointers do not own their objects and stay null until SetUp, an Open method or the
    // test itself fills them. GoogleTest makes a new fixture for each test, so none carries over.
    NUserInstance* m_User = nullptr;
    NRoadTrialInven* m_Trial = nullptr;
    NInfiniteInven* m_Towers = nullptr;
    NSceneInfiniteSelectRootGui* m_TowerScreen = nullptr;
    NAdventureManager* m_Adventure = nullptr;
    NMainCamera* m_Camera = nullptr;
    NSceneAdventureRootGui* m_AdvScreen = nullptr;
};

// One row of the table: an element class with its type hidden behind make, so that lessons of
// different classes can go through the same loop.
struct ElementClass {
    const char* name;
    // Number of elements in the step; valid indices run from 0 to elements - 1.
    int elements;
    int clearAt;  // the element whose leaving hands the tutorial over
    std::function<NTutoStepGui*(int)> make;
};

// Turns the compile-time type T into a plain value. The lambda captures nothing and takes the
// count as an argument, so a row can build as many steps as a test needs.
template <class T>
ElementClass Class(const char* name, int elements, int clearAt) {
    return {name, elements, clearAt, [](int count) { return testsupport::MakeElementStep<T>(count); }};
}

// Built on the first call and shared by the tests afterwards. In each row clearAt is the last
// element but one: Invade has 9 elements, 0 to 8, and hands over on leaving 7. A lesson whose
// length changes needs both numbers updated.
const std::vector<ElementClass>& Classes() {
    static const std::vector<ElementClass> classes = {
        Class<NTutoEle_Pvp>("Pvp", 6, 4),       Class<NTutoEle_Raid>("Raid", 6, 4),
        Class<NTutoEle_Death>("Death", 6, 4),   Class<NTutoEle_Daily>("Daily", 6, 4),
        Class<NTutoEle_Invade>("Invade", 9, 7), Class<NTutoEle_RoadTrial>("RoadTrial", 8, 6),
        Class<NTutoEle_Infi>("Infi", 7, 5),     Class<NTutoEle_EpicDungeon>("EpicDungeon", 5, 3),
    };
    return classes;
}

TEST_F(ModeIntroElementsTest, EveryElementMovesOnWithItsScreensPresentOrAbsent) {
    // The pass without screens has to come first, because OpenEveryScreen leaves its objects in
    // the world. Each pass covers 53 elements, the sum of the element counts in the table.
    for (const bool present : {false, true}) {
        if (present) {
            OpenEveryScreen();
        }
        for (const ElementClass& c : Classes()) {
            for (int i = 0; i < c.elements; ++i) {
                const std::string at = std::string(c.name) + " element " + std::to_string(i) +
                                       (present ? " with screens" : " without screens");
                NTutoStepGui* step = c.make(c.elements);
                step->SetTutoElement(i);
                // Read back from the step instead of using i, since beginning an element may
                // already have moved the step on.
                const int begun = step->TutoElementIndex();
                Frame(*step);
                step->NextTutoElement(1);
                // The last element has no successor, so its index is not checked; for Pvp that is
                // 5, as 5 + 1 < 6 is false. Otherwise any higher index passes, because an update
                // or a skip may move the step by more than one.
                if (begun + 1 < c.elements) {
                    EXPECT_GT(step->TutoElementIndex(), begun) << at;
                }
                // Finishing is run from each element as well, so that it too has to cope with the
                // screens being absent.
                step->OnFinishTutorial();
                eng::World::DestroyImmediate(&step->Owner());
            }
        }
    }
}

TEST_F(ModeIntroElementsTest, EachClassHandsTheTutorialOverOnLeavingItsOwnElementOnly) {
    for (const ElementClass& c : Classes()) {
        for (int i = 0; i < c.elements; ++i) {
            // A new overlay for each element keeps the checks apart. Jumping straight to element i
            // and leaving it once means a hand-off can come only from that element, not from one
            // passed on the way.
            Replay();
            NTutoStepGui* step = c.make(c.elements);
            step->SetTutoElement(i);
            step->NextTutoElement(1);
            EXPECT_EQ(HandedOff(), i == c.clearAt) << c.name << " leaving element " << i;
            eng::World::DestroyImmediate(&step->Owner());
        }
    }
}

TEST_F(ModeIntroElementsTest, OnlyTheDeathTemplesFinishLeavesItsScreen) {
    NSession* session = NSession::sm_Session();
    // Stops the test here, since the session is dereferenced in the loop.
    ASSERT_TRUE(session);
    eng::SceneObject::Create("Survival")->AddComponent<NSurvivalManager>();
    for (const ElementClass& c : Classes()) {
        // Both stages are pushed again for each class, so that Lobby lies beneath Survival even
        // after an earlier finish has gone back a stage.
        session->PushSceneStage(NSceneStage::SceneStage_Lobby);
        session->PushSceneStage(NSceneStage::SceneStage_Survival);
        session->SetToSceneStage(NSceneStage::SceneStage_Survival);
        NTutoStepGui* step = c.make(c.elements);
        step->SetTutoElement(c.elements - 1);
        step->OnFinishTutorial();
        // The name is a plain character pointer, so it is wrapped in a string to compare the text
        // and not the addresses.
        const bool back = std::string(c.name) == "Death";
        EXPECT_EQ(session->ToSceneStage(),
                  back ? NSceneStage::SceneStage_Lobby : NSceneStage::SceneStage_Survival)
            << c.name;
        eng::World::DestroyImmediate(&step->Owner());
    }
}

TEST_F(ModeIntroElementsTest, TheDailyCopiesShowTheTableRowsInOrderAndNoMore) {
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    struct Case {
        const char* name;
        int rows;
        int entries;
    };
    for (const Case& c : {Case{"more rows than entries", 7, 3}, Case{"fewer rows than entries", 2, 4}}) {
        // The data manager is shared by both cases, so the rows of the first must go before the
        // second fills the table.
        data->m_DailyDungeonDataList.clear();
        for (int r = 0; r < c.rows; ++r) {
            auto row = std::make_shared<NDailyDungeonData>();
            row->DayOfWeek = static_cast<NDayOfWeek>(r % 7);
            data->m_DailyDungeonDataList.push_back(row);
        }
        data->m_DailyDungeonDataLoad = true;
        eng::SceneObject* object = eng::SceneObject::Create("Daily");
        // The object stays inactive while its list is filled, so that the element first runs with
        // its entries in place. It is then switched on and given one frame to copy the rows.
        object->SetActive(false);
        auto* element = object->AddComponent<NTutoEle_Daily>();
        for (int e = 0; e < c.entries; ++e) {
            element->m_DailyObjectList.emplace_back(
                eng::SceneObject::Create("Entry" + std::to_string(e), object)
                    ->AddComponent<NDailyObjectGui>());
        }
        element->m_DailyObjectList.emplace_back();  // an entry the template left empty
        object->SetActive(true);
        eng::testing::RunFrames(1);
        for (int e = 0; e < c.entries; ++e) {
            const auto& shown = element->m_DailyObjectList[static_cast<std::size_t>(e)]->DungeonData();
            // Entry e must hold row e. With 7 rows and 3 entries, rows 3 to 6 are left out; with 2
            // rows and 4 entries, entries 2 and 3 must stay empty.
            if (e < c.rows) {
                EXPECT_EQ(shown, data->m_DailyDungeonDataList[static_cast<std::size_t>(e)])
                    << c.name << " " << e;
            } else {
                EXPECT_FALSE(shown) << c.name << " " << e;
            }
        }
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(ModeIntroElementsTest, TheRoadTrialSkipsTheRunLessonOnlyWhileTheSeasonIsSettled) {
    const eng::DateTime now(2026, 12, 31, 12, 0, 0);
    PinClock(now);
    struct Case {
        const char* name;
        bool store;
        int endFromNow;      // minutes
        int settledFromNow;  // minutes
        int after;
    };
    // The settled period includes both of its ends. At 12:00, an end at 11:50 and a settlement
    // until 12:20 lead from element 3 to 6, while 11:40 and 11:50 lie wholly in the past and give
    // the normal 4. Without a store there is no season to ask, so the lesson is not skipped.
    const std::vector<Case> cases = {
        {"no store", false, 0, 0, 4},
        {"before the season's end", true, 10, 20, 4},
        {"at the season's end", true, 0, 20, 6},
        {"during the settlement", true, -10, 20, 6},
        {"at the settlement's end", true, -20, 0, 6},
        {"after the settlement", true, -20, -10, 4},
    };
    for (const Case& c : cases) {
        // Drops the store of the previous case from the static reference; otherwise the lesson
        // could still find its dates in a case that should have none or new ones.
        NRoadTrialInven::sm_Instance.Reset();
        if (c.store) {
            auto* store = eng::SceneObject::Create("Trial")->AddComponent<NRoadTrialInven>();
            store->EndDT = now.AddMinutes(c.endFromNow);
            store->CalculateEndDT = now.AddMinutes(c.settledFromNow);
        }
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_RoadTrial>(8);
        // The lesson's element 4 shows no background; the settled talk of element 6 does.
        At<NTutoElementGui>(*step, 4)->m_ShowBg = false;
        At<NTutoElementGui>(*step, 6)->m_ShowBg = true;
        step->SetTutoElement(3);
        step->NextTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), c.after) << c.name;
        EXPECT_EQ(Current(*step), At<NTutoElementGui>(*step, c.after)) << c.name;
        // Matters only for the cases that jump: element 4 must not be left showing behind element
        // 6. When 4 is the expected element, the condition is false whatever its state.
        EXPECT_FALSE(At<NTutoElementGui>(*step, 4)->Owner().ActiveSelf() && c.after == 6) << c.name;
        // The step shows the element it jumped to, not the one that began the jump.
        EXPECT_EQ(step->ShowBg(), c.after == 6) << c.name;
        eng::World::DestroyImmediate(&step->Owner());
    }
}

TEST_F(ModeIntroElementsTest, TheRoadTrialTakesAPendingRewardOncePerElementObject) {
    m_Trial = eng::SceneObject::Create("Trial")->AddComponent<NRoadTrialInven>();
    struct Case {
        const char* name;
        bool forGui;
        int element;
        bool taken;
    };
    // Two conditions decide: the dialog must be one of its own, not the list inside the screen,
    // and the element must be one that takes rewards. Element 5 fails the second and the m_ForGui
    // row fails the first.
    const std::vector<Case> cases = {
        {"its own dialog at element 0", false, 0, true},
        {"its own dialog at element 4", false, 4, true},
        {"its own dialog at element 5", false, 5, false},
        {"the list inside the screen", true, 2, false},
    };
    for (const Case& c : cases) {
        auto* dialog = eng::SceneObject::Create("Reward")->AddComponent<NPanelRoadTrialRewardDlg>();
        dialog->m_ForGui = c.forGui;
        // Set by hand so that the element finds exactly this dialog, whatever the reference held
        // before.
        NPanelRoadTrialRewardDlg::sm_Instance = eng::Ref<NPanelRoadTrialRewardDlg>(dialog);
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_RoadTrial>(8);
        step->SetTutoElement(c.element);
        auto* element = At<NTutoEle_RoadTrial>(*step, c.element);
        Frame(*step);
        EXPECT_EQ(element->m_ProcReward, c.taken) << c.name;
        EXPECT_EQ(dialog->m_WillClose, c.taken) << c.name;
        if (c.taken) {
            // A second reward dialog is not pressed by the same object.
            auto* again = eng::SceneObject::Create("Reward")->AddComponent<NPanelRoadTrialRewardDlg>();
            // The new dialog takes the place of the pressed one. It stays open because
            // m_ProcReward is already set on this element object, so the press is not repeated.
            NPanelRoadTrialRewardDlg::sm_Instance = eng::Ref<NPanelRoadTrialRewardDlg>(again);
            Frame(*step);
            EXPECT_FALSE(again->m_WillClose) << c.name;
        }
        NPanelRoadTrialRewardDlg::sm_Instance.Reset();
        eng::World::DestroyImmediate(&step->Owner());
    }
}

TEST_F(ModeIntroElementsTest, TheRoadTrialShowsTheSearchPriceAndWaitsForTheDifficultyAndStartDialogs) {
    for (const bool store : {false, true}) {
        NRoadTrialInven::sm_Instance.Reset();
        if (store) {
            auto* trial = eng::SceneObject::Create("Trial")->AddComponent<NRoadTrialInven>();
            // A default trial info stands for the state in which the price is still a search
            // price. The label must read 0 here just as it does without a store.
            trial->RoadTrialInfo = NetRoadTrialInfo{};
        }
        eng::SceneObject* object = eng::SceneObject::Create("Trial element");
        auto* element = object->AddComponent<NTutoEle_RoadTrial>();
        element->m_TxSearchPrice =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Price", object)->AddComponent<eng::GuiLabel>());
        eng::testing::RunFrames(1);
        EXPECT_EQ(element->m_TxSearchPrice->Text(), "0") << (store ? "searching" : "no store");
        eng::World::DestroyImmediate(object);
    }

    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_RoadTrial>(8);
    step->SetTutoElement(5);
    auto* element = At<NTutoEle_RoadTrial>(*step, 5);
    // The pointer object is dereferenced on the next lines, so a missing one has to end the test
    // here.
    ASSERT_TRUE(element->m_BtnNextObj);
    EXPECT_FALSE(element->m_BtnNextObj->ActiveSelf());
    Frame(*step);
    EXPECT_FALSE(element->m_BtnNextObj->ActiveSelf()) << "no difficulty dialog yet";
    auto* lod = eng::SceneObject::Create("Lod")->AddComponent<NPanelRoadTrialSelectLODDlg>();
    Frame(*step);
    EXPECT_TRUE(element->m_BtnNextObj->ActiveSelf());
    EXPECT_EQ(step->TutoElementIndex(), 5);
    // With both dialogs open, a single update moves the step to element 6, and leaving element 5
    // closes the difficulty dialog on the way. No world frame runs in between, so lod can still be
    // read to check its closing flag.
    eng::SceneObject::Create("Start")->AddComponent<NPanelRoadTrialStartDlg>();
    Frame(*step);
    EXPECT_EQ(step->TutoElementIndex(), 6) << "the start dialog moves the lesson on";
    EXPECT_TRUE(lod->m_WillClose) << "leaving element 5 closes the difficulty dialog";
    EXPECT_FALSE(At<NTutoElementGui>(*step, 6)->m_BtnNextObj->ActiveSelf());
}

TEST_F(ModeIntroElementsTest, TheInvasionShowsItsPointerOnceTheStartDialogIsOpenAndClosesItLater) {
    eng::SceneObject::Create("Invade")->AddComponent<NInvadeManager>();
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Invade>(9);
    step->SetTutoElement(4);
    auto* element = At<NTutoEle_Invade>(*step, 4);
    // Hidden by hand, so that the pointer can become visible later only through the element's own
    // update.
    element->m_BtnNextObj->SetActive(false);
    Frame(*step);
    EXPECT_FALSE(element->m_BtnNextObj->ActiveSelf());
    auto* dialog = eng::SceneObject::Create("InvadeStart")->AddComponent<NPanelInvadeStartDlg>();
    Frame(*step);
    EXPECT_TRUE(element->m_BtnNextObj->ActiveSelf());
    step->NextTutoElement(1);
    EXPECT_FALSE(element->m_BtnNextObj->ActiveSelf()) << "leaving element 4 hides the pointer";
    // The dialog has to survive the leaving of elements 4 and 5, as the lesson still uses it.
    // Three moves from element 4 are needed before it closes.
    EXPECT_FALSE(dialog->m_WillClose);
    step->NextTutoElement(1);
    EXPECT_FALSE(dialog->m_WillClose);
    step->NextTutoElement(1);
    EXPECT_TRUE(dialog->m_WillClose) << "leaving element 6 closes the start dialog";
}

TEST_F(ModeIntroElementsTest, LeavingTheInvasionPointerOpensOneStartDialog) {
    const auto start = NObjectTemplate::Find(NConstants::NPanelInvadeStartDlg_Path);
    ASSERT_TRUE(start);
    // Leaving element 4 creates the dialog from its template, so the template has to be in the
    // asset cache before the first case runs.
    AssetLoader::AddCaching(NConstants::NPanelInvadeStartDlg_Path,
                            std::make_shared<const NObjectTemplate>(*start),
                            GameLoad::CachingType::Mortality_LoadStep);
    struct Case {
        const char* name;
        bool manager;
        bool openBefore;
        std::size_t dialogs;
    };
    // Leaving element 4 tops the dialogs up to one: it creates one when none is open and adds none
    // when one is. Without the manager it creates nothing, yet the step still reaches element 5.
    const std::vector<Case> cases = {
        {"none open", true, false, 1},
        {"one open already", true, true, 1},
        {"no invasion manager", false, false, 0},
    };
    for (const Case& c : cases) {
        // Dialogs made by the previous case would be counted in this one, so they are destroyed
        // before the case sets up its own.
        for (NPanelInvadeStartDlg* open : eng::World::Get().FindObjectsOfType<NPanelInvadeStartDlg>(true)) {
            eng::World::DestroyImmediate(&open->Owner());
        }
        NInvadeManager::sm_Instance.Reset();
        if (c.manager) {
            MakeScreen<NInvadeManager>();
        }
        if (c.openBefore) {
            eng::SceneObject::Create("InvadeStart")->AddComponent<NPanelInvadeStartDlg>();
        }
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Invade>(9);
        step->SetTutoElement(4);
        step->NextTutoElement(1);
        EXPECT_EQ(eng::World::Get().FindObjectsOfType<NPanelInvadeStartDlg>(true).size(), c.dialogs)
            << c.name;
        EXPECT_EQ(step->TutoElementIndex(), 5) << c.name;
        eng::World::DestroyImmediate(&step->Owner());
    }
}

TEST_F(ModeIntroElementsTest, TheEpicLessonClosesTheCrystalDungeonDialogOnLeavingElementTwo) {
    auto* dialog = eng::SceneObject::Create("Crystal")->AddComponent<NStartCrystalDungeonDlg>();
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_EpicDungeon>(5);
    // The new step already stands on element 0, so no SetTutoElement is needed. The two passes
    // leave elements 0 and 1, and the call after the loop leaves element 2.
    for (int leaving = 0; leaving < 2; ++leaving) {
        step->NextTutoElement(1);
        EXPECT_FALSE(dialog->m_WillClose) << "leaving element " << leaving;
    }
    step->NextTutoElement(1);
    EXPECT_TRUE(dialog->m_WillClose);
}

TEST_F(ModeIntroElementsTest, TheTowerLessonMirrorsTheScreenAndPointsAtTheHighestGateOpenWithoutAGap) {
    OpenTowers();
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Infi>(7);
    // The widgets are given to all seven elements because each element is a separate object with
    // its own references, and the step moves through several of them below.
    for (int i = 0; i < 7; ++i) {
        auto* element = At<NTutoEle_Infi>(*step, i);
        element->m_lbRemainTime = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Remain", &element->Owner())->AddComponent<eng::GuiLabel>());
        element->m_lbAttrJoin = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Attr", &element->Owner())->AddComponent<eng::GuiLabel>());
        element->m_SelectAttribute = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Select", &element->Owner())->AddComponent<eng::GuiSprite>());
    }
    // Element 1: the countdown and the attribute line as the screen writes its own.
    step->SetTutoElement(1);
    Frame(*step);
    auto* one = At<NTutoEle_Infi>(*step, 1);
    EXPECT_EQ(one->m_lbRemainTime->Text(), "03:21:09");
    // The screen gets its attribute label only now and writes it from the same store. Comparing
    // the two labels avoids repeating the wording here, and the check for empty text keeps two
    // blank labels from passing as equal.
    m_TowerScreen->m_lbAttrJoin =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("ScreenAttr")->AddComponent<eng::GuiLabel>());
    m_TowerScreen->UpdateAttribute();
    EXPECT_FALSE(one->m_lbAttrJoin->Text().empty());
    EXPECT_EQ(one->m_lbAttrJoin->Text(), m_TowerScreen->m_lbAttrJoin->Text());
    NTowerData none;
    m_Towers->SetTowerData(none);
    Frame(*step);
    EXPECT_EQ(one->m_lbAttrJoin->Text(), "") << "no attribute, no line";

    // Element 2: the selected attribute's picture; leaving it puts the dragon tower in front.
    step->NextTutoElement(1);
    // No Frame runs after the move, so the picture has to be set as element 2 begins. The store
    // has no attribute by now, which shows that the name comes from the screen's sprite and not
    // from the store.
    EXPECT_EQ(At<NTutoEle_Infi>(*step, 2)->m_SelectAttribute->SpriteName(), "infi_attribute_Fire_top");
    EXPECT_FALSE(m_TowerScreen->m_tgSwitchTower->Value());
    // The gates have to be in the screen's list before the move, because element 3 places its
    // pointer at the first one as it begins.
    ShowGates({true, true, false, true});
    step->NextTutoElement(1);
    EXPECT_TRUE(m_TowerScreen->m_tgSwitchTower->Value());

    // Element 3: the first gate on begin, then the last of the opening run of open gates.
    auto* three = At<NTutoEle_Infi>(*step, 3);
    EXPECT_FLOAT_EQ(three->m_BtnNextObj->Position().x, 10.0f);
    struct Case {
        const char* name;
        std::vector<bool> open;
        std::vector<bool> widget;
        float x;  // the pointer's x afterwards; 10 is where the begin put it
    };
    // The run ends at the first gate that is closed or has no open widget. For {true, true, false,
    // true} it ends at gate 2, x = 20, and the open gate 4 is ignored. When gate 2 lacks its
    // widget, gate 1 is the last of the run, and its x is 10 too. If the first gate is closed or
    // there are none, the pointer is not moved.
    const std::vector<Case> cases = {
        {"gates 1 and 2 open, 3 closed, 4 open", {true, true, false, true}, {}, 20.0f},
        {"all open", {true, true, true}, {}, 30.0f},
        {"the first closed", {false, true}, {}, 10.0f},
        {"gate 2 without an open widget", {true, true, true}, {true, false, true}, 10.0f},
        {"no gates", {}, {}, 10.0f},
    };
    for (const Case& c : cases) {
        // Puts the pointer back to its starting place, so that a case which should not move it
        // cannot pass or fail on the position left by the case before.
        three->m_BtnNextObj->SetPosition({10.0f, 0.0f, 0.0f});
        ShowGates(c.open, c.widget);
        Frame(*step);
        EXPECT_FLOAT_EQ(three->m_BtnNextObj->Position().x, c.x) << c.name;
    }
}

TEST_F(ModeIntroElementsTest, TheEpicLessonChangesTheMapOnlyWhenEpicWorldOneIsNotShown) {
    struct Case {
        const char* name;
        int world;
        int chapter;
        NLevelOfDifficulty difficulty;
        bool changed;
    };
    // World, chapter and difficulty must all match for the map to be left alone. The last three
    // rows each change exactly one of them, so a comparison that forgot one would fail in its own
    // row.
    const std::vector<Case> cases = {
        {"already shown", 1, 1, NLevelOfDifficulty::Epic, false},
        {"another world", 2, 1, NLevelOfDifficulty::Epic, true},
        {"another chapter", 1, 3, NLevelOfDifficulty::Epic, true},
        {"another difficulty", 1, 1, NLevelOfDifficulty::Normal, true},
    };
    OpenAdventure();
    for (const Case& c : cases) {
        m_User->SetLastAdvWorld(c.world);
        m_User->SetLastChapter(c.chapter);
        m_User->SetLastLevelOfDifficulty(c.difficulty);
        // A selector of the map on show: a change of map clears the selectors.
        m_AdvScreen->m_SlotSelectGuiList = {eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Selector"))};
        // Creating the step begins element 0, and that alone has to change the map: no other call
        // comes between the set-up and the checks.
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_EpicDungeon>(5);
        EXPECT_EQ(m_AdvScreen->m_SlotSelectGuiList.empty(), c.changed) << c.name;
        // The user's last place must be world 1, chapter 1, Epic in all four cases, whether the
        // map was changed or already right.
        EXPECT_EQ(m_User->LastAdvWorld(), 1) << c.name;
        EXPECT_EQ(m_User->LastChapter(), 1) << c.name;
        EXPECT_EQ(m_User->LastLevelOfDifficulty(), NLevelOfDifficulty::Epic) << c.name;
        eng::World::DestroyImmediate(&step->Owner());
    }
}

TEST_F(ModeIntroElementsTest, TheEpicLessonCentresTheCameraOnTheCrystalSlot) {
    OpenAdventure();
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_EpicDungeon>(5);
    // Beginning element 1 moves the camera and its target to the slot's x of 42. Their y and z
    // must keep the values from OpenAdventure, so the view slides sideways without changing height
    // or distance.
    step->SetTutoElement(1);
    EXPECT_FLOAT_EQ(m_Camera->CamPos().x, 42.0f);
    EXPECT_FLOAT_EQ(m_Camera->CamPos().y, 8.0f);
    EXPECT_FLOAT_EQ(m_Camera->CamPos().z, -12.0f);
    EXPECT_FLOAT_EQ(m_Camera->CamTarPos().x, 42.0f);
    EXPECT_FLOAT_EQ(m_Camera->CamTarPos().y, 0.5f);
    EXPECT_FLOAT_EQ(m_Camera->CamTarPos().z, 3.0f);
    // Checks the camera's scene object as well as the stored position. No frame has run since the
    // move, so the lesson cannot rely on a later update to apply it.
    EXPECT_FLOAT_EQ(m_Camera->Owner().Position().x, 42.0f) << "applied at once";
}

}  // namespace

// The stage markers of the chapter maps: their states from where the next stage stands, the path revealed
// to a newly opened stage, and the refusals of a flat marker's button.
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NTempleInven.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NStageSlot.h"
#include "client/modes/adventure/NStageSlotGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/input/Gesture.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// The adventure scene manager, noting the dialogs the markers ask it for instead of opening them.
class OpenRecordingManager : public NAdventureManager {
    ENG_CLASS(OpenRecordingManager, NAdventureManager)
public:
    // This call carries no difficulty, so 0 fills the third place and keeps both kinds of request
    // in one list.
    void OpenStartAdventureGameDlg(int chapter, int slot) override { m_Opened.push_back({chapter, slot, 0}); }
    void OpenCrystalDungeonDlg(int chapter, int slot, int difficulty) override {
        m_Opened.push_back({chapter, slot, difficulty});
    }
    // Chapter, slot and difficulty of each request, in the order the calls came.
    std::vector<std::array<int, 3>> m_Opened;
};
ENG_OPERATIONS(OpenRecordingManager)

namespace {

using SlotState = NStageSlotState;
using G = NStageSlotGuiState;

// Slot indices count from 0 while the next stage's slot counts from 1, so index 2 is slot 3, the
// next one. Clear belongs to earlier slots of the same chapter; slots of an earlier chapter are
// Open instead.
TEST(StageSlotStateTest, MapSlotsOpenUpToTheNextStageOfItsChapter) {
    // The next stage is slot 3 of chapter 2.
    struct Case {
        const char* name;
        int mapChapter;
        int slotIdx;
        int lastClearSlot;
        bool clearDifficulty;
        SlotState expected;
    };
    const Case cases[] = {
        {"an earlier slot of the chapter is cleared", 2, 0, 2, false, SlotState::Clear},
        {"the slot before it too", 2, 1, 2, false, SlotState::Clear},
        {"the next slot is tried", 2, 2, 2, false, SlotState::Try},
        {"the next slot when it is the last cleared one is new", 2, 2, 3, false, SlotState::OpenNew},
        {"a later slot is closed", 2, 3, 2, false, SlotState::Close},
        {"an earlier chapter is open", 1, 8, 2, false, SlotState::Open},
        {"a later chapter is closed", 3, 0, 2, false, SlotState::Close},
        {"a fully cleared difficulty is open everywhere", 3, 5, 2, true, SlotState::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constants 2 and 3 are the next stage's chapter and slot; the cases vary the marker's
        // own place and the last cleared slot around them.
        EXPECT_EQ(NStageSlot::SlotState(c.mapChapter, c.slotIdx, 2, 3, c.lastClearSlot, c.clearDifficulty),
                  c.expected);
    }
}

// The flat marker takes its current state as an input, because a later slot of the next stage's
// chapter returns it unchanged. In the other cases the starting state differs from the expected
// one, so handing the input back would fail them.
TEST(StageSlotStateTest, FlatSlotsLockAfterTheNextStageAndKeepALaterSlotsState) {
    struct Case {
        const char* name;
        int chapter;
        int slotIdx;
        int lastClearSlot;
        G current;
        G expected;
    };
    const Case cases[] = {
        {"the next slot unlocks", 2, 2, 2, G::State_Lock, G::State_UnLock},
        {"newly when it is the last cleared one", 2, 2, 3, G::State_Lock, G::State_UnLockNew},
        {"an earlier slot is cleared", 2, 0, 2, G::State_Lock, G::State_Clear},
        {"a later slot keeps its state", 2, 5, 2, G::State_UnLock, G::State_UnLock},
        {"an earlier chapter is cleared", 1, 5, 2, G::State_Lock, G::State_Clear},
        {"a later chapter is locked", 3, 0, 2, G::State_Clear, G::State_Lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NStageSlotGui::SlotState(c.chapter, c.slotIdx, 2, 3, c.lastClearSlot, c.current),
                  c.expected);
    }
}

class StageSlotsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // The marker is built by hand, and the fields its update and click code work on are filled
        // with plain child objects.
        m_Slot = eng::SceneObject::Create("Slot")->AddComponent<NStageSlotGui>();
        const auto part = [&](const char* name) {
            return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name, &m_Slot->Owner()));
        };
        m_Slot->m_SlotLock = part("Lock");
        m_Slot->m_SlotUnLock = part("UnLock");
        m_Slot->m_SlotClear = part("Clear");
        m_Slot->m_Monster = part("Monster");
        m_Slot->m_EpicMonster = part("EpicMonster");
        // The path has four segments, each with a flash at the same index; the reveal test relies
        // on the two lists matching.
        for (int i = 0; i < 4; ++i) {
            m_Slot->m_ConnectList.push_back(part("Connect"));
            m_Slot->m_ConnectFlashList.push_back(part("Flash"));
        }
        auto* label = eng::SceneObject::Create("Occupation", &m_Slot->Owner())->AddComponent<eng::GuiLabel>();
        m_Slot->m_Occupation = eng::Ref<eng::GuiLabel>(label);
        // The wait between segments is half a second, yet the reveal test expects a segment on
        // every frame, so it depends on how far a test frame moves the time.
        m_Slot->m_ConnectWaitTime = 0.5f;
    }
    // Counts the segments' own active flags, so a hidden parent would not change the result.
    int SegmentsShown() const {
        int shown = 0;
        for (const auto& segment : m_Slot->m_ConnectList) {
            shown += segment->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // Gives an empty text when no box or no content label stands, which lets a test compare "no
    // refusal" like any other message.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    NStageSlotGui* m_Slot = nullptr;
};

TEST_F(StageSlotsTest, ANewlyOpenedSlotRevealsItsPathOneSegmentAFrameThenUnlocks) {
    // Index 2 is slot 3, the next stage, and the last cleared slot is 3 too, so the state becomes
    // UnLockNew. The update itself hides the path; the frames after it bring it back.
    m_Slot->UpdateStageSlotGui(2, 2, 2, 3, 3);
    ASSERT_EQ(m_Slot->m_StageSlotGuiState, G::State_UnLockNew);
    EXPECT_EQ(SegmentsShown(), 0);
    EXPECT_TRUE(m_Slot->m_SlotUnLock->ActiveSelf());
    EXPECT_FALSE(m_Slot->m_SlotLock->ActiveSelf());
    // The time starts at the threshold: the first segment shows on the next frame, one more each frame.
    for (int frame = 1; frame <= 4; ++frame) {
        eng::testing::RunFrames(1);
        EXPECT_EQ(SegmentsShown(), frame) << "frame " << frame;
        EXPECT_TRUE(m_Slot->m_ConnectFlashList[static_cast<std::size_t>(frame - 1)]->ActiveSelf());
    }
    // The fourth segment ends the reveal, and the state drops from UnLockNew to the lasting
    // UnLock.
    EXPECT_EQ(m_Slot->m_StageSlotGuiState, G::State_UnLock);
    // Further frames must not run past the four entries of the list.
    eng::testing::RunFrames(2);
    EXPECT_EQ(SegmentsShown(), 4);
}

TEST_F(StageSlotsTest, OccupationMarksAClearedSlotAndShowsItsPercentage) {
    struct Case {
        const char* name;
        bool attacked;
        int occupation;
        G state;
        bool monster;
        bool epic;
        std::string text;
    };
    const Case cases[] = {
        {"no attack keeps the state", false, 40, G::State_Clear, false, false, "40%"},
        {"attacked with occupation: monster", true, 40, G::State_Monster, true, false, "40%"},
        {"attacked without occupation: epic monster", true, 0, G::State_EpicMonster, false, true, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chapter 1 lies before the next stage's chapter 2, so this sets the marker back to Clear
        // and the monster state of the previous case does not carry over.
        m_Slot->UpdateStageSlotGui(1, 0, 2, 3, 2);
        m_Slot->ApplyOccupation(c.attacked, c.occupation);
        EXPECT_EQ(m_Slot->m_StageSlotGuiState, c.state);
        // The monster states are drawn on top of the cleared look, not in place of it.
        EXPECT_TRUE(m_Slot->m_SlotClear->ActiveSelf());
        EXPECT_EQ(m_Slot->m_Monster->ActiveSelf(), c.monster);
        EXPECT_EQ(m_Slot->m_EpicMonster->ActiveSelf(), c.epic);
        EXPECT_EQ(m_Slot->m_Occupation->Text(), c.text);
    }
}

TEST_F(StageSlotsTest, TheStartButtonRefusesAMissingOrUnreachableStage) {
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    NStageData reachable;
    reachable.m_StageIndex = 3;
    reachable.m_Chapter = 1;
    reachable.m_Slot = 3;
    reachable.m_World = NAdvStageDepth::World1;
    reachable.m_GameMode = NGameMode::Adventure;
    // Copied after the shared fields are filled, so the two stages differ only in index and slot.
    // No row has slot 5, which gives the "no such stage" case.
    NStageData far = reachable;
    far.m_StageIndex = 9;
    far.m_Slot = 9;
    NWorldData world;
    world.m_WorldIndex = 1;
    testsupport::SetCampaignRows(*data, {reachable, far}, {{1, NAdvStageDepth::World1}}, {world});
    // Takes no arguments and works from what the manager holds, so it has to follow the rows.
    data->BuildStageInfo();
    auto* user = eng::SceneObject::Create("NUserInstance")->AddComponent<NUserInstance>();
    // The depth stands at stage 2, which makes stage 3 the next one: it passes, while stage 9
    // exists but lies beyond it.
    user->SetStageDepth(NStageDepth::Adventure, 2, false);
    struct Case {
        const char* name;
        int slot;
        std::string message;
    } cases[] = {
        {"no such stage", 5, "Clear the stage before to open this stage."},
        {"beyond the next stage", 9, "Clear the chapter at Normal to open Epic."},
        {"the next stage is no refusal", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box of the previous case is closed and a frame is run, or its text would be read as
        // this case's answer.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        // The table names slots from 1 and the marker takes an index from 0, so slot 5 goes in as
        // 4.
        m_Slot->UpdateStageSlotGui(1, c.slot - 1, 1, 3, 2);
        m_Slot->OnClick_OpenAventureGameDlg();
        EXPECT_EQ(OkText(), c.message);
    }
    // A stage that passes is handed to the scene manager, which opens its start dialog; the crystal
    // dungeon button asks for slot 9 with no step chosen.
    auto* manager = eng::SceneObject::Create("Manager")->AddComponent<OpenRecordingManager>();
    // Set only after the refusals, so the passing case in the loop is judged by the missing
    // message alone.
    NAdventureManager::sm_Instance = eng::Ref<NAdventureManager>(manager);
    m_Slot->UpdateStageSlotGui(1, 2, 1, 3, 2);
    m_Slot->OnClick_OpenAventureGameDlg();
    // Index 8 is slot 9, which the start button refuses, so this press adds nothing to the list.
    // The marker stays on slot 9 for the crystal dungeon button, which gives {1, 9, -1}.
    m_Slot->UpdateStageSlotGui(1, 8, 1, 3, 2);
    m_Slot->OnClick_OpenAventureGameDlg();
    m_Slot->OnClick_OpenTempleDlg();
    EXPECT_EQ(manager->m_Opened, (std::vector<std::array<int, 3>>{{1, 3, 0}, {1, 9, -1}}));
}

// A cleared marker shows the occupation the temple store holds for its stage, and 0 without a record.
TEST_F(StageSlotsTest, AMarkerShowsTheTempleStoresOccupationOfItsStage) {
    // No temple store has been created at this point, and the marker still has to show a figure.
    m_Slot->UpdateStageSlotGui(1, 0, 2, 3, 2);
    EXPECT_EQ(m_Slot->m_Occupation->Text(), "0%");
    auto* temple = eng::SceneObject::Create("Temple")->AddComponent<NTempleInven>();
    NStageOccupationNet record;
    record.stage_index = 1;
    record.occupation = 40;
    record.attacked = true;
    temple->SetStageOccupationInfoArray(1, {record});
    // The marker is updated again after the store is filled. The record's attacked flag together
    // with its 40 percent also turns the cleared marker into the monster state.
    m_Slot->UpdateStageSlotGui(1, 0, 2, 3, 2);
    EXPECT_EQ(m_Slot->m_Occupation->Text(), "40%");
    EXPECT_EQ(m_Slot->m_StageSlotGuiState, G::State_Monster);
}

TEST_F(StageSlotsTest, AMapSlotTakesOnlyTapsThatPickItAndPassTheScreen) {
    auto* slot = eng::SceneObject::Create("MapSlot")->AddComponent<NStageSlot>();
    eng::Gesture tap;
    tap.position = {-5000.0f, -5000.0f};  // nothing of the screen stands there
    tap.pickedObject = &slot->Owner();
    EXPECT_TRUE(slot->AcceptsTap(tap));
    // Only the picked object differs from the accepted tap, so the refusal can come from nothing
    // else.
    eng::Gesture elsewhere = tap;
    elsewhere.pickedObject = &m_Slot->Owner();
    EXPECT_FALSE(slot->AcceptsTap(elsewhere));
}

}  // namespace

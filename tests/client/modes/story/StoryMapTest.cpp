// The story map: slot states against the progress, the chapter toggles' opening rule, the selectors'
// stars and taps, and the story information dialog's lists and entry.
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/data/NStoryData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryInfoHeroGui.h"
#include "client/modes/story/NStoryInfomationDlg.h"
#include "client/modes/story/NStoryInfomationLockHerosGui.h"
#include "client/modes/story/NStoryInfomationNeedHerosGui.h"
#include "client/modes/story/NStoryManager.h"
#include "client/modes/story/NStorySlot.h"
#include "client/modes/story/NStorySlotSelectGui.h"
#include "client/modes/story/NStoryWorldMap.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/input/GestureRecognizer.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>
#include <vector>

namespace {

using State = NStageSlotState;
// Stage indexes are this offset plus a running number over five chapters of three slots, and the
// tests use the same numbers for the stage rows, the player's progress and the expected results.
// The fixture fills the campaign tables and builds the scene objects by hand, wiring the
// references a scene would otherwise carry. Each test then sets the progress or the held records,
// drives a map, toggle, selector or dialog, and reads back its state, the message box and the
// server's post count.
constexpr int kOffset = NConstantsCS::StoryDefine::StageOffset;
constexpr int kChapters = 5;
constexpr int kSlots = 3;
constexpr const char* kEffect = "test/story/SlotEffect";
// The adventure stage the stories need: a stage row the tests hold.
constexpr int kNeedAdventure = kOffset + kChapters * kSlots;
constexpr const char* kHeroEntry = "test/story/HeroEntry";

// Story stage of a chapter's slot: chapters of three slots from 81001 on.
int StageOf(int chapter, int slot) {
    // Chapter and slot both count from 1: chapter 2, slot 1 gives the offset + 3 + 1, which is
    // 81004, right after chapter 1's last stage 81003.
    return kOffset + (chapter - 1) * kSlots + slot;
}

// Empty when no box is open, so a search for a refusal text fails both for a missing box and for a
// wrong message.
std::string OkText() {
    eng::GuiLabel* label = NOkMessageBox::sm_ContentText.Get();
    return NOkMessageBox::sm_OkMessageBox.Get() && label ? label->Text() : std::string();
}

// Also called when no box is open. The frame after the close keeps one case's box from being read
// by the next.
void CloseOk() {
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);
}

// Holds a small story world and the builders for its scene objects. Objects made by MakeMap and
// MakeRoot belong to the test, and a test that builds several in a loop destroys each before the
// next so that they don't meet.
class StoryMapTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NStageData> stages;
        std::vector<std::pair<int, NAdvStageDepth>> chapters;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            chapters.emplace_back(chapter, NAdvStageDepth::WorldStory1);
            for (int slot = 1; slot <= kSlots; ++slot) {
                // The reference is good only until the next emplace_back, which may move the rows;
                // it is used within this pass alone.
                NStageData& row = stages.emplace_back();
                row.m_StageIndex = StageOf(chapter, slot);
                row.m_World = NAdvStageDepth::WorldStory1;
                row.m_Chapter = chapter;
                row.m_Slot = slot;
                row.m_GameMode = NGameMode::Story;
            }
        }
        NWorldData world;
        world.m_WorldIndex = static_cast<int>(NAdvStageDepth::WorldStory1);
        testsupport::SetCampaignRows(*m_Data, std::move(stages), chapters, {world});
        // Has to follow SetCampaignRows, as it builds from the rows just set.
        m_Data->BuildStageInfo();
        m_User->SetLastStoryWorld(static_cast<int>(NAdvStageDepth::WorldStory1));
        m_User->SetLastStoryLevelOfDifficulty(0);
        m_Story = m_Stage->Owner().AddComponent<NStoryInven>();
        // The effect template adds nothing to its object; the tests only look at whether the
        // object exists and where it hangs.
        NObjectTemplate::Register(kEffect, "", [](eng::SceneObject&) {});
        NObjectTemplate::Register(kHeroEntry, "",
                                  [](eng::SceneObject& o) { o.AddComponent<NStoryInfoHeroGui>(); });
    }
    // Takes the last cleared story stage, not the next one to play; 0 stands for nothing cleared.
    void Progress(int stage) { m_User->SetStageDepth(NStageDepth::Story, stage, false); }

    // A chapter map of three slots.
    NStoryWorldMap* MakeMap(int chapter) {
        // The slots go into the list in order, so slot n sits at index n - 1, and they are
        // children of the map's object.
        eng::SceneObject* root = eng::SceneObject::Create("StoryMap");
        NStoryWorldMap* map = root->AddComponent<NStoryWorldMap>();
        map->m_Chapter = chapter;
        for (int slot = 1; slot <= kSlots; ++slot) {
            eng::SceneObject* object = eng::SceneObject::Create("Slot" + std::to_string(slot));
            object->SetParent(root);
            map->m_StorySlotList.emplace_back(object->AddComponent<NStorySlot>());
        }
        return map;
    }
    NSceneStoryRootGui* MakeRoot() {
        NSceneStoryRootGui* root = eng::SceneObject::Create("StoryRoot")->AddComponent<NSceneStoryRootGui>();
        // Found by name, so the template must already be registered, which SetUp does.
        root->m_StorySlotEff = NObjectTemplate::Find(kEffect);
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            auto* toggle =
                eng::SceneObject::Create("Chapter" + std::to_string(chapter))->AddComponent<eng::GuiToggle>();
            // The handler is bound by its name, so the string must match the method the root
            // exposes to callbacks.
            toggle->onChange.emplace_back(root, "OnToggle_SelectChapter");
            root->m_TgChapterList.emplace_back(toggle);
        }
        // The scene's transition: a short fade whose end reports to the transition, as its template wires it.
        eng::SceneObject* cover = eng::SceneObject::Create("ChapterChange");
        auto* transition = cover->AddComponent<NWorldChapterChangePresentGui>();
        auto* fade = cover->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.1f);
        // Starts disabled so that the fade doesn't run, and report its end, before the transition
        // begins one.
        fade->SetEnabled(false);
        fade->onFinished.emplace_back(transition, "OnNotify_EndOfVisible");
        transition->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        // Three places are enough because the tests settle only on chapters 1 to 3, even when they
        // ask for chapter 5.
        transition->m_ToPosList = {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}};
        root->m_WorldChapterChangePresentGu = eng::Ref<NWorldChapterChangePresentGui>(transition);
        return root;
    }
    // The toggles and the transition were created without a parent, so destroying the root would
    // not take them along. The root goes last because the references to the others are read from
    // it.
    void DestroyRoot(NSceneStoryRootGui* root) {
        for (const auto& toggle : root->m_TgChapterList) {
            eng::World::DestroyImmediate(&toggle->Owner());
        }
        eng::World::DestroyImmediate(&root->m_WorldChapterChangePresentGu->Owner());
        eng::World::DestroyImmediate(&root->Owner());
    }
    // Steps frames until the transition has uncovered the map (bounded well below its 10-second guard).
    static bool Uncovered(NSceneStoryRootGui* root) {
        // Waits for the session's pending request as well as for the cover, since a map can't
        // count as settled while an answer is still due. False means the frame limit ran out.
        NWorldChapterChangePresentGui* transition = root->m_WorldChapterChangePresentGu.Get();
        return RunPaced([transition] { return !transition->Covering() && !NSession::IsWait2S(); }, 300);
    }

    NStoryInven* m_Story = nullptr;
};

// Each case builds chapter 2's map and moves only the progress around it. The map is never handed
// the root, yet the effect object is expected on the root's reference, so the root must exist
// before the map updates.
TEST_F(StoryMapTest, SlotStatesFollowTheNextStageToPlay) {
    NSceneStoryRootGui* root = MakeRoot();
    struct Case {
        const char* name;
        int progress;
        std::vector<State> states;
        bool effect;
    };
    // Progress names the last cleared stage. With 81004, slot 1 of chapter 2 is Clear, slot 2 is
    // next and becomes Try, and slot 3 stays Close. A chapter wholly behind the progress shows
    // Open rather than Clear, and so does every slot once 81015, the world's last stage, is done.
    const Case cases[] = {
        {"progress in an earlier chapter", StageOf(1, 2), {State::Close, State::Close, State::Close}, false},
        {"progress in a later chapter", StageOf(3, 1), {State::Open, State::Open, State::Open}, false},
        {"progress in this chapter", StageOf(2, 1), {State::Clear, State::Try, State::Close}, true},
        {"world all cleared", StageOf(kChapters, kSlots), {State::Open, State::Open, State::Open}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress(c.progress);
        NStoryWorldMap* map = MakeMap(2);
        map->UpdateStoryWorldMap(static_cast<int>(NAdvStageDepth::WorldStory1), 0);
        for (int slot = 0; slot < kSlots; ++slot) {
            const NStorySlot* s = map->m_StorySlotList[static_cast<std::size_t>(slot)].Get();
            EXPECT_EQ(s->m_StageSlotState, c.states[static_cast<std::size_t>(slot)]) << "slot " << slot + 1;
            EXPECT_EQ(s->StageIndex(), StageOf(2, slot + 1));
        }
        // The case with an effect comes before one without, so this also checks that the effect
        // doesn't outlive the map it was shown on.
        eng::SceneObject* effect = root->m_StorySlotEffObj.Get();
        EXPECT_EQ(effect != nullptr, c.effect);
        if (effect) {
            // Index 1 is slot 2, the one in the Try state.
            EXPECT_EQ(effect->Parent(), &map->m_StorySlotList[1]->Owner());
        }
        eng::World::DestroyImmediate(&map->Owner());
    }
}

// A chapter opens once the chapter before it is all cleared; a locked one falls back to the first chapter
// after the highest all-cleared one below it.
TEST_F(StoryMapTest, AChapterOpensWhenThePreviousOneIsCleared) {
    struct Case {
        const char* name;
        int progress;
        int asked;
        int selected;
        bool refused;
    };
    // Progress 81006 is the last slot of chapter 2, so chapter 3 opens. Chapter 5 would need
    // chapter 4 cleared; the highest cleared one below it is 2, so the choice falls to 3. With
    // nothing cleared the fall ends at chapter 1, which needs no chapter before it.
    const Case cases[] = {
        {"the next chapter after a cleared one", StageOf(2, kSlots), 3, 3, false},
        {"two chapters ahead", StageOf(2, kSlots), 5, 3, true},
        {"nothing cleared", 0, 3, 1, true},
        {"the first chapter", 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress(c.progress);
        // Drops the records held from the case before, so that each case has to wait for the
        // server's answer.
        m_Story->Clear();
        NSceneStoryRootGui* root = MakeRoot();
        root->SelectChapterToggle(c.asked);
        // Compared in both directions: a refused case must show the message and an allowed one
        // must not.
        EXPECT_EQ(OkText().find("Clear every stage of the chapter before.") != std::string::npos, c.refused)
            << OkText();
        CloseOk();
        EXPECT_EQ(root->m_SelectedChapter, c.selected);
        // The chapter saved for the user is the one really selected, not the one asked for.
        EXPECT_EQ(m_User->LastStoryChapter(), c.selected);
        EXPECT_TRUE(Uncovered(root)) << "the record's answer builds the chapter";
        DestroyRoot(root);
    }
}

// A chapter change covers the map; once covered the record is asked, and its answer or its refusal builds
// the chapter and uncovers towards the chapter's place. A held record builds at once.
TEST_F(StoryMapTest, AChapterChangeCoversUntilTheRecordIsAnsweredOrRefused) {
    // Chapters 1 to 3 are open with this progress, so no case below is turned away by the locking
    // rule and only the server's reply differs.
    Progress(StageOf(2, kSlots));
    NSceneStoryRootGui* root = MakeRoot();
    // Lets the root start, which also ties the transition to it.
    eng::testing::RunFrames(1);
    NWorldChapterChangePresentGui* transition = root->m_WorldChapterChangePresentGu.Get();
    EXPECT_EQ(transition->m_MapScreen.Get(), root) << "the screen is the map the transition calls back";
    // The start selects the saved chapter, which covers and builds it first.
    ASSERT_TRUE(Uncovered(root));
    struct Case {
        const char* name;
        const char* reply;  // nullptr: the record is held, nothing is asked
        int chapter;
        bool heldAfter;
    };
    // The order matters: the refusal leaves chapter 2 without a record, so the second case asks
    // again; its answer is stored, and the third case finds it held. The last case shows that a
    // refusal for chapter 3 builds the chapter too and still stores nothing.
    const Case cases[] = {
        {"refused", R"({"ret_code":301506})", 2, false},
        {"answered", R"({"ret_code":0,"info":{"chapter_index":2,"slot1":3}})", 2, true},
        {"held", nullptr, 2, true},
        {"another chapter refused", R"({"ret_code":301506})", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            m_Server->SetReply("AdventureStoryInfo", c.reply);
        }
        // Counted afresh for each case, because the start's own chapter and earlier cases may have
        // posted already.
        const std::size_t before = m_Server->PostCount("AdventureStoryInfo");
        // Three cases in a row pick chapter 2; a value that matches no chapter makes each pick a
        // change again.
        root->m_SelectedChapter = -1;
        root->SelectChapterToggle(c.chapter);
        // Checked before any frame runs, so the cover must be up as soon as the selection returns.
        EXPECT_TRUE(transition->Covering()) << "the change covers the map";
        EXPECT_TRUE(transition->Owner().ActiveSelf());
        ASSERT_TRUE(Uncovered(root));
        // Exactly one request when a reply is set, and none for the held record.
        EXPECT_EQ(m_Server->PostCount("AdventureStoryInfo"), before + (c.reply ? 1u : 0u));
        // Counted from 0, so chapter 3 ends at 2.
        EXPECT_EQ(transition->m_ToChapter, c.chapter - 1) << "the uncover ends at the chapter's place";
        EXPECT_EQ(m_Story->FindStoryInfo(c.chapter, NLevelOfDifficulty::Easy) != nullptr, c.heldAfter);
        // The uncover's own end hides the transition.
        EXPECT_TRUE(RunPaced([transition] { return !transition->Owner().ActiveSelf(); }, 300));
    }
    DestroyRoot(root);
}

// The record gives chapter 2 two stars in slot 1 and none in slot 2. Stars are hidden as a group
// when there is nothing to show, and otherwise all three appear with the unearned ones darkened.
TEST_F(StoryMapTest, SelectorStarsComeFromTheHeldRecord) {
    NetStoryInfo info;
    info.chapter_index = 2;
    info.slot1 = 2;
    info.slot2 = 0;
    m_Story->AddStoryInfoDirty(info);
    struct Case {
        const char* name;
        int chapter;
        int slot;
        bool shown;
    };
    // Slot 11 lies beyond the slots a record holds and must hide the stars instead of reading past
    // them.
    const Case cases[] = {
        {"two stars", 2, 1, true},
        {"byte 0", 2, 2, false},
        {"slot above 10", 2, 11, false},
        {"no record", 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* selector = eng::SceneObject::Create("Selector")->AddComponent<NStorySlotSelectGui>();
        selector->m_SlotName =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name")->AddComponent<eng::GuiLabel>());
        for (int k = 0; k < 3; ++k) {
            selector->m_ClearStars.emplace_back(
                eng::SceneObject::Create("Star")->AddComponent<eng::GuiSprite>());
        }
        // The stage passed is always the chapter's first; the label and the stars are checked by
        // the chapter and slot numbers alone.
        selector->SetSlotName(c.chapter, c.slot, StageOf(c.chapter, 1));
        EXPECT_EQ(selector->m_SlotName->Text(),
                  "[FFFFFF]" + std::to_string(c.chapter) + " - " + std::to_string(c.slot));
        for (int k = 0; k < 3; ++k) {
            const eng::GuiSprite* star = selector->m_ClearStars[static_cast<std::size_t>(k)].Get();
            EXPECT_EQ(star->Owner().ActiveSelf(), c.shown);
            if (c.shown) {
                // A byte of 2 lights indexes 0 and 1 with red at 1, and leaves index 2 at 0.
                EXPECT_EQ(star->GetColor().r, k < 2 ? 1.0f : 0.0f) << "star " << k + 1;
            }
        }
        // At Hell the label keeps its text.
        m_User->SetLastStoryLevelOfDifficulty(static_cast<int>(NLevelOfDifficulty::Hell));
        // A marker text: a refresh that rewrote the label would replace it.
        selector->m_SlotName->SetText("kept");
        selector->RefreshGui();
        EXPECT_EQ(selector->m_SlotName->Text(), "kept");
        // Back to Easy, or the next case's label and stars would be tested at Hell.
        m_User->SetLastStoryLevelOfDifficulty(0);
    }
}

// The recognizer's handlers are shared by the whole program, so a selector that stayed registered
// after being disabled or destroyed would still be called. The counts are compared with the one
// taken first, which lets other listeners exist.
TEST_F(StoryMapTest, ASelectorListensToDragsOnlyWhileEnabled) {
    const auto count = [] {
        return eng::GestureRecognizer::HandlerCount(eng::GestureType::DragStart) +
               eng::GestureRecognizer::HandlerCount(eng::GestureType::Drag) +
               eng::GestureRecognizer::HandlerCount(eng::GestureType::DragEnd);
    };
    const std::size_t before = count();
    eng::SceneObject* object = eng::SceneObject::Create("Selector");
    object->AddComponent<NStorySlotSelectGui>();
    // One handler for each of the three drag events.
    EXPECT_EQ(count(), before + 3);
    object->SetActive(false);
    EXPECT_EQ(count(), before);
    // Enabling again must register exactly once more, not pile up on an earlier registration.
    object->SetActive(true);
    EXPECT_EQ(count(), before + 3);
    // Destroyed while still active, so the removal here can't be owed to an earlier
    // SetActive(false).
    eng::World::DestroyImmediate(object);
    EXPECT_EQ(count(), before);
}

// Runs the refusals in turn, then the one tap that opens the dialog, and follows that dialog to
// its entry into the stage.
TEST_F(StoryMapTest, ATapOpensOnlyTheFirstStoryStageOnceItsAdventureIsCleared) {
    heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    std::vector<NStoryData> stories;
    // Only these two stages get a story row. Both name the same adventure stage, so what separates
    // them later is the stage itself.
    for (int stage : {StageOf(1, 1), StageOf(1, 2)}) {
        NStoryData& story = stories.emplace_back();
        story.m_StoryIndex = stage;
        story.m_NeedAdv = kNeedAdventure;
        story.m_NeedHeros0 = 1001;
        story.m_NeedHeros1 = 999;  // no hero row
    }
    testsupport::SetTableRows(m_Data->m_StoryDataLoad, m_Data->m_StoryDataMap, stories,
                              &NStoryData::m_StoryIndex);
    NStoryManager* manager = eng::SceneObject::Create("StoryManager")->AddComponent<NStoryManager>();
    eng::testing::RunFrames(1);
    // Registered under the path the selector opens, so a tap builds this dialog. The builder makes
    // both hero lists and wires what they need: an entry template and a grid.
    NObjectTemplate::Register(NStorySlotSelectGui::kInfomationDlgPath, "", [](eng::SceneObject& o) {
        auto* dialog = o.AddComponent<NStoryInfomationDlg>();
        for (const char* name : {"Need", "Lock"}) {
            eng::SceneObject* list = eng::SceneObject::Create(name);
            list->SetParent(&o);
            // The two components are different types, so one branch is cast to the shared base to
            // give the conditional a single type.
            NStoryHeroList* heroes =
                std::string(name) == "Need"
                    ? static_cast<NStoryHeroList*>(list->AddComponent<NStoryInfomationNeedHerosGui>())
                    : list->AddComponent<NStoryInfomationLockHerosGui>();
            heroes->mChildPrefab = NObjectTemplate::Find(kHeroEntry);
            heroes->mGrid = eng::Ref<eng::GuiGrid>(list->AddComponent<eng::GuiGrid>());
        }
        // The children are looked up by the names given in the loop above, so both places must
        // change together.
        dialog->m_StoryInfomationNeedHerosGui = eng::Ref<NStoryInfomationNeedHerosGui>(
            o.FindChild("Need")->GetComponent<NStoryInfomationNeedHerosGui>());
        dialog->m_NStoryInfomationLockHerosGui = eng::Ref<NStoryInfomationLockHerosGui>(
            o.FindChild("Lock")->GetComponent<NStoryInfomationLockHerosGui>());
    });
    auto* selector = eng::SceneObject::Create("Selector")->AddComponent<NStorySlotSelectGui>();

    struct Case {
        const char* name;
        int stage;
        int adventure;
        const char* refusal;  // nullptr: the dialog opens
    };
    // The opening case has to stay last, since each refusal also checks that no dialog exists. The
    // second case is one stage short, 81014 against the needed 81015. The third has its row and
    // its adventure cleared and is still refused.
    const Case cases[] = {
        {"no story row", StageOf(2, 1), kNeedAdventure, "Clear the stage before to open this stage."},
        {"adventure not cleared", StageOf(1, 1), kNeedAdventure - 1, "Clear adventure stage"},
        {"a later story stage", StageOf(1, 2), kNeedAdventure, "Not available in this test."},
        {"the first story stage", StageOf(1, 1), kNeedAdventure, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_User->SetStageDepth(NStageDepth::Adventure, c.adventure, false);
        // The label numbers stay 1 - 1 throughout; the third argument decides which story is
        // tapped.
        selector->SetSlotName(1, 1, c.stage);
        selector->OnClick_SelectSlot();
        if (c.refusal) {
            EXPECT_NE(OkText().find(c.refusal), std::string::npos) << OkText();
            EXPECT_EQ(NStoryInfomationDlg::sm_Instance.Get(), nullptr);
            CloseOk();
        }
    }
    // Left open by the last case, which has no refusal and so skips the checks and the close.
    NStoryInfomationDlg* dialog = NStoryInfomationDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    // One green entry for the one needed hero with a row; no forbidden heroes.
    NStoryInfomationNeedHerosGui* needed = dialog->m_StoryInfomationNeedHerosGui.Get();
    // The row names heroes 1001 and 999. Only 1001 has a card row, so 999 is passed over without
    // leaving an empty entry.
    EXPECT_EQ(needed->GetActiveChildCnt(), 1);
    NStoryInfoHeroGui* entry = needed->GetItemAt<NStoryInfoHeroGui>(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->CardData()->m_CardIndex, 1001);
    EXPECT_EQ(dialog->m_NStoryInfomationLockHerosGui->GetActiveChildCnt(), 0);

    // A second tap while the dialog is open opens no second one.
    selector->OnClick_SelectSlot();
    // The same pointer as before: the open dialog is kept, not replaced.
    EXPECT_EQ(NStoryInfomationDlg::sm_Instance.Get(), dialog);

    // Entering must hand the stage data and its chapter to the stage and set the texts of the
    // ready panel; these are checked before any frame runs.
    dialog->OnClick_EnterStory();
    ASSERT_NE(m_Stage->TryGameData().TryStageData(), nullptr);
    EXPECT_EQ(m_Stage->TryGameData().TryStageData()->m_StageIndex, StageOf(1, 1));
    EXPECT_EQ(m_Stage->TryCrystalChapter(), 1);
    EXPECT_EQ(NPanelGameReadyGui::sm_titleName, "The story is getting ready.");
    EXPECT_EQ(NPanelGameReadyGui::sm_troopName, "Story");
    // The dialog's static reference is checked only after these frames, which give the close time
    // to finish.
    eng::testing::RunFrames(2);
    EXPECT_EQ(NStoryInfomationDlg::sm_Instance.Get(), nullptr) << "entering closes the dialog";
    (void)manager;
}

}  // namespace

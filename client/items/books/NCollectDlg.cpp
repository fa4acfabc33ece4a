/*
 * Finds the stages whose rewards give a hero or an item, lists them in a dialog and sends the
 * player to the chosen one. OpenDlg gathers and sorts the candidates with FindStages, then the
 * list overload of OpenColletDlg pushes the dialog and fills it through UpdateGui. A row reports
 * its pick to SelectedStage, and OnClick_Move hands that row's stage to MoveToStage. IsTryStage is
 * the shared rule for what is playable: it shapes the order, the first selection and the refusal
 * to move. sm_Instance holds the open dialog, which lets the static Close find it.
 */
#include "client/items/books/NCollectDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/books/NCollectStageObjGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

bool IsCrystalSkipped(const NStageData& stage) {
    return stage.m_GameMode == NGameMode::CrystalDungeon &&
           (stage.m_LevelOfDifficulty == NLevelOfDifficulty::Easy ||
            stage.m_LevelOfDifficulty == NLevelOfDifficulty::Epic);
}

// A stage gives the row when it is an open adventure or crystal dungeon stage (not an easy or epic step of a
// crystal dungeon) whose clear or drop rewards put that row into the store.
bool Gives(NDataManager& data, const NStageData& stage, int index, NRewardReposit reposit) {
    if (stage.m_GameMode != NGameMode::Adventure && stage.m_GameMode != NGameMode::CrystalDungeon) {
        return false;
    }
    if (IsCrystalSkipped(stage)) {
        return false;
    }
    // Only a world row that is found and locked shuts the stage out; a stage whose world has no
    // row still counts as open.
    if (const auto world = data.FindWorldDataMap(static_cast<int>(stage.m_World));
        world && world->m_LockWorkd) {
        return false;
    }
    const auto reward = data.FindRewardData(stage.m_RewardDataId);
    if (!reward) {
        return false;
    }
    // Joins the two ways as bits of one mask, so a single call asks about clear and drop rewards
    // together.
    constexpr auto kWays = static_cast<NRewardWay>(static_cast<std::int32_t>(NRewardWay::Clear) |
                                                   static_cast<std::int32_t>(NRewardWay::Drop));
    return reward->Gives(kWays, reposit, index);
}

// The stage's place in the dialog's order as one key, so that the order is total. Adventure stages of every
// difficulty come by difficulty; the crystal dungeons share the Hell band, where they and the Hell stages go
// by chapter (the adventure stage first on a tie), so every crystal dungeon follows the Epic stages.
using OrderKey = std::tuple<int, int, int, int, int, int, int>;

// Tuples compare from left to right, so each position must mean the same in every branch. Take
// tryable stages: a Hell adventure stage of chapter 3 starts {0, Hell, 3, 0} and a crystal dungeon
// of chapter 3 starts {0, Hell, 3, 1}, so the fourth value puts the adventure stage first. A
// crystal dungeon of chapter 2 precedes both, as its chapter decides earlier.
OrderKey KeyOf(const NStageData& stage) {
    // Zero sorts before one, which brings the tryable stages to the front whatever their
    // difficulty.
    const int notTryable = NCollectDlg::IsTryStage(&stage) ? 0 : 1;
    const int difficulty = static_cast<int>(stage.m_LevelOfDifficulty);
    switch (stage.m_GameMode) {
        case NGameMode::Adventure:
            return {notTryable, difficulty, stage.m_Chapter, 0, 0, stage.m_Slot, stage.m_StageIndex};
        case NGameMode::CrystalDungeon:
            // Hell stands in the difficulty position to share that band; the dungeon's own
            // difficulty moves to the fifth position, where it orders the steps within a chapter.
            return {notTryable,        static_cast<int>(NLevelOfDifficulty::Hell),
                    stage.m_Chapter,   1,
                    difficulty,        stage.m_Slot,
                    stage.m_StageIndex};
        default:
            // Other modes follow both, by stage index.
            return {notTryable, static_cast<int>(NLevelOfDifficulty::Max), 0, 0, 0, 0, stage.m_StageIndex};
    }
}

}  // namespace

void NCollectDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NCollectDlg>(this);
}

void NCollectDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may already have taken sm_Instance when this one is destroyed; the test keeps
    // the old one from clearing the newer reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NCollectDlg::IsTryStage(const NStageData* data) {
    if (!data) {
        return false;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user the depth counts as 0, which still leaves adventure stages up to index 1
    // tryable.
    const int depth = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
    switch (data->m_GameMode) {
        case NGameMode::Adventure:
            // With a depth of 12, stage 13 is the next one and may be tried, while 14 may not.
            return data->m_StageIndex <= depth + 1;
        case NGameMode::CrystalDungeon: {
            NDataManager* tables = NDataManager::sm_Instance.Get();
            const auto last =
                tables ? tables->FindStageData(data->m_Chapter, 9, NLevelOfDifficulty::Epic) : nullptr;
            // There is no +1 here, because the chapter's last Epic stage must already be behind
            // the player. If its index is 45, a depth of 44 keeps the dungeon shut and 45 opens
            // it. Missing tables or a missing row keep it shut as well.
            return last && last->m_StageIndex <= depth;
        }
        default:
            return false;
    }
}

// Builds both keys on each call, including the IsTryStage lookup. FindStages sorts by the same
// keys but stores them first, so a change to KeyOf reaches both.
bool NCollectDlg::StageBefore(const NStageData& a, const NStageData& b) {
    return KeyOf(a) < KeyOf(b);
}

NCollectDlg::StageList NCollectDlg::FindStages(int index, NRewardReposit reposit) {
    StageList stages;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return stages;
    }
    for (const auto& [key, stage] : data->DATA_STAGE_MAP()) {
        if (stage && Gives(*data, *stage, index, reposit)) {
            stages.push_back(stage);
        }
    }
    // The tryable row is worked out once per stage, not once per comparison.
    std::vector<std::pair<OrderKey, std::shared_ptr<const NStageData>>> keyed;
    keyed.reserve(stages.size());
    for (auto& stage : stages) {
        // Reading the stage and moving it in one call works because std::move is only a cast: the
        // pointer is taken over inside emplace_back, after KeyOf has returned.
        keyed.emplace_back(KeyOf(*stage), std::move(stage));
    }
    // Compares the keys alone; comparing whole pairs would fall back on pointer addresses when two
    // keys are equal.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        // Both lists have the same length, so the sorted pointers go back into the slots they were
        // moved out of.
        stages[i] = std::move(keyed[i].second);
    }
    return stages;
}

bool NCollectDlg::OpenDlg(int index, NRewardReposit reposit, std::string& message) {
    // Clears the caller's string first, so text from an earlier attempt cannot be taken for the
    // result of this one.
    message.clear();
    StageList stages = FindStages(index, reposit);
    if (stages.empty()) {
        if (reposit == NRewardReposit::CardInven) {
            message = NUtil::Localize("Message_Collection_Card_TakePointErr");
        } else if (reposit == NRewardReposit::ItemInven) {
            message = NUtil::Localize("Message_Collection_Item_TakePointErr");
        }
        return false;
    }
    return OpenColletDlg(stages,
                         NUtil::Localize(reposit == NRewardReposit::ItemInven ? "Message_Collection_Item"
                                                                              : "Message_Collection_Card"));
}

bool NCollectDlg::OpenColletDlg(const NCardData* card_data, std::string& message) {
    message.clear();
    if (!card_data) {
        message = NUtil::Localize("Message_Hero_SellNoneHeroErr");
        return false;
    }
    return OpenDlg(card_data->m_CardIndex, NRewardReposit::CardInven, message);
}

bool NCollectDlg::OpenColletDlg(const NItemData* item_data, std::string& message) {
    Close();
    message.clear();
    if (!item_data) {
        message = NUtil::Localize("Message_Item_NoneItemErr");
        return false;
    }
    return OpenDlg(item_data->m_ItemIndex, NRewardReposit::ItemInven, message);
}

bool NCollectDlg::OpenColletDlg(const StageList& stage_datas, const std::string& caption) {
    if (stage_datas.empty()) {
        return false;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    NCollectDlg* dialog = object ? object->GetComponent<NCollectDlg>() : nullptr;
    // No dialog on the screen is no success: the caller shows its message instead.
    if (!dialog) {
        return false;
    }
    // Awake stores the same reference; setting it here makes it hold whether or not Awake has run
    // by this point.
    sm_Instance = eng::Ref<NCollectDlg>(dialog);
    dialog->UpdateGui(stage_datas, caption);
    return true;
}

void NCollectDlg::Close() {
    if (NCollectDlg* open = sm_Instance.Get()) {
        eng::World::Destroy(&open->Owner());
    }
    // Drops the reference at once, so a dialog opened right after this call starts with none held.
    // A later OnDestroy of the closed dialog then no longer matches and changes nothing.
    sm_Instance.Reset();
}

// Takes the list and the caption by value and moves them into the members, so the dialog keeps its
// own copy after the caller's is gone.
void NCollectDlg::UpdateGui(StageList find_stages, std::string caption) {
    m_Stages = std::move(find_stages);
    m_Caption = std::move(caption);
    if (eng::GuiLabel* title = m_TitleLabel.Get()) {
        title->SetText(m_Caption);
    }
    NCollectStageObjGui* firstTryable = nullptr;
    eng::GuiGrid* grid = m_Grid.Get();
    if (grid && m_UnActivePool.Get()) {
        // Rows of an earlier fill go to the pool before new ones are taken from it, so they can be
        // used again and do not stay in the grid beside the new list.
        UnActiveChildAll(&grid->Owner(), m_UnActivePool.Get());
        if (m_Prefab) {
            for (const auto& stage : m_Stages) {
                if (!stage) {
                    continue;
                }
                eng::SceneObject* object = GetUnActiveChild(m_UnActivePool.Get(), m_Prefab);
                NCollectStageObjGui* row = object ? object->GetComponent<NCollectStageObjGui>() : nullptr;
                if (!row) {
                    continue;
                }
                object->SetActive(true);
                object->SetParent(&grid->Owner(), false);
                // The handler captures a Ref and looks the dialog up at each pick, so a row that
                // outlives the dialog does nothing.
                row->m_SelectHandler = [self = eng::Ref<NCollectDlg>(this)](NCollectStageObjGui* picked) {
                    if (NCollectDlg* dialog = self.Get()) {
                        dialog->SelectedStage(picked);
                    }
                };
                row->UpdateGui(stage);
                // A list from FindStages has its tryable stages in front, but one passed straight
                // to OpenColletDlg keeps the caller's order, so the first tryable row is searched
                // for.
                if (!firstTryable && IsTryStage(stage.get())) {
                    firstTryable = row;
                }
            }
        }
        // Runs once after the loop, when every row is under the grid; the scroll view is reset
        // after that, with the rows in their final places.
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_ScrollView.Get()) {
        scroll->ResetPosition();
    }
    // A selection that still exists is kept. Otherwise the first tryable row is chosen, or nothing
    // when no stage can be tried, which hides the mark.
    if (!m_LastSelect.Get()) {
        SelectedStage(firstTryable);
    }
}

void NCollectDlg::SelectedStage(NCollectStageObjGui* gui) {
    m_LastSelect = gui ? eng::Ref<NCollectStageObjGui>(gui) : eng::Ref<NCollectStageObjGui>();
    PlaceSelectedMark(m_SelectedMark.Get(), gui);
}

void NCollectDlg::PlaceSelectedMark(eng::SceneObject* mark, NCollectStageObjGui* gui) {
    if (!mark) {
        return;
    }
    if (gui) {
        // The mark becomes a child of the row, so it moves with the row when the list scrolls. The
        // local position, rotation and scale are then reset to rid it of any offset from its
        // former parent.
        mark->SetParent(&gui->Owner(), false);
        mark->SetLocalPosition({0.0f, 0.0f, 0.0f});
        mark->SetLocalRotation(eng::Quaternion::Identity());
        mark->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // For a null row the mark is only hidden and stays under its last parent until the next pick
    // moves it.
    mark->SetActive(gui != nullptr);
}

void NCollectDlg::OnClick_Move() {
    NCollectStageObjGui* row = m_LastSelect.Get();
    // With no row chosen a null stage goes in, and MoveToStage answers it with its message box.
    // The dialog closes only on true, so after a refusal the player can pick another stage.
    if (MoveToStage(row ? row->StageData() : nullptr)) {
        OnNotify_Close();
    }
}

bool NCollectDlg::MoveToStage(const std::shared_ptr<const NStageData>& stage) {
    if (!stage || !IsTryStage(stage.get())) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("DoNotFindCollectPlace"), nullptr, "");
        return false;
    }
    // The map has three difficulties: a Hell stage is shown under Epic, a crystal dungeon always is.
    const NLevelOfDifficulty difficulty =
        stage->m_GameMode == NGameMode::CrystalDungeon
            ? NLevelOfDifficulty::Epic
            : std::clamp(stage->m_LevelOfDifficulty, NLevelOfDifficulty::Easy, NLevelOfDifficulty::Epic);
    const int chapter = stage->m_Chapter;
    NSession* session = NSession::sm_Session();
    // A missing session is treated like being in another scene: the target is stored and a scene
    // change is requested if there is a manager.
    if (!session || session->CurrentStage() != NSceneStage::SceneStage_Aventure) {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // The target is written to the user object, which is separate from this dialog and its
            // scene. It has to be complete before ChangeSceneNotify below, so that the adventure
            // scene can find it.
            user->SetLastLevelOfDifficulty(difficulty);
            user->SetLastAdvWorld(static_cast<int>(NAdvStageDepth::World1));
            user->SetLastChapter(chapter);
            user->CollectMoveStageData = stage;
            user->CollectMoveStage = true;
        }
        if (session) {
            session->SetSessionAction(NSessionAction::SessionAction_ByGui);
        }
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->ChangeSceneNotify(NSceneStage::SceneStage_Aventure);
        }
    } else if (sm_MoveOnMapQuery) {
        // With the map already open there is no scene change, so the target goes straight to the
        // callback and nothing is stored on the user.
        sm_MoveOnMapQuery(stage, difficulty, chapter);
    }
    return true;
}

void NCollectDlg::RegisterTemplate() {
    // The row template is registered along with the dialog's because the builder below looks it up
    // by path to fill m_Prefab; without it UpdateGui would have nothing to make rows from.
    NCollectStageObjGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NCollectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 480);
        dialog->m_TitleLabel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Title", 200.0f));
        // The stages one under another, in a list that scrolls inside the frame.
        eng::GuiScrollView* scroll = nullptr;
        eng::SceneObject* lines = NMessageBoxSlots::AddScrollList(
            root, "Scroll", 0.0f, 10.0f, static_cast<float>(NCollectStageObjGui::kRowWidth), 300.0f, &scroll);
        dialog->m_ScrollView = eng::Ref<eng::GuiScrollView>(scroll);
        // Lowers the grid by half a row, since a row is placed by its centre: for a height of 60
        // the grid would sit at -30, and the first row's top edge would meet the list's origin.
        eng::SceneObject* grid = NMessageBoxSlots::AddChild(*lines, "Grid", 0.0f,
                                                            -NCollectStageObjGui::kRowHeight * 0.5f);
        auto* cells = grid->AddComponent<eng::GuiGrid>();
        cells->SetMaxPerLine(1);
        cells->SetCellWidth(static_cast<float>(NCollectStageObjGui::kRowWidth));
        cells->SetCellHeight(static_cast<float>(NCollectStageObjGui::kRowHeight));
        dialog->m_Grid = eng::Ref<eng::GuiGrid>(cells);
        // The pool is inactive, so the rows parked under it are not shown; UpdateGui activates a
        // row and moves it under the grid. As a child of the root it goes away with the dialog.
        eng::SceneObject* pool = eng::SceneObject::Create("Pool", &root);
        pool->SetActive(false);
        dialog->m_UnActivePool = eng::Ref<eng::SceneObject>(pool);
        dialog->m_Prefab = NObjectTemplate::Find(NCollectStageObjGui::kPath);
        // The chosen row's frame.
        eng::SceneObject* mark = eng::SceneObject::Create("SelectedMark", &root);
        auto* frame = mark->AddComponent<eng::GuiSprite>();
        // Uses the row's own size, so the frame fits exactly once PlaceSelectedMark puts it at a
        // row's origin. It starts hidden under the root because nothing is chosen yet.
        frame->SetDimensions(NCollectStageObjGui::kRowWidth, NCollectStageObjGui::kRowHeight);
        frame->SetSpriteName("select_frame");
        mark->SetActive(false);
        dialog->m_SelectedMark = eng::Ref<eng::SceneObject>(mark);
        NMessageBoxSlots::AddButton(root, "Btn_Move", -120.0f, -200.0f, dialog, "OnClick_Move", "Label_Move");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -200.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}

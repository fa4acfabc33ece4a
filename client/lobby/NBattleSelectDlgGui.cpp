/*
 * Builds the lobby's mode menu, shows which modes are locked, and takes the player to the chosen
 * one. The kModes table ties each mode to its unlock stage, name, policy lock and screen change,
 * and its row order, the BattleMode values, the grid children and the per-mode arrays all share
 * one index. RegisterTemplate makes the objects, Start fills them through InitBattleMenu, and a
 * click goes through CheckEntry before the screen changes. The chosen mode stays in the static
 * sm_BattleMode, so a later dialog can scroll to it.
 */
#include "client/lobby/NBattleSelectDlgGui.h"

#include "client/battle/NLobbyGate.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NPopupManager.h"
#include "client/gui/NScrollCenter.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

namespace {

using Mode = NBattleSelectDlgGui::BattleMode;
using Lock = NConstantsCS::ContentsLock_Tarn;

// policy is a second lock beside the stage; None means the stage alone decides. change is the
// NLobbyManager method that opens the mode's screen.
struct ModeRow {
    Mode mode;
    int unlockStage;
    const char* nameKey;
    NPolicyLockContent policy;
    void (NLobbyManager::*change)();
};

// Rows must stand in BattleMode order, Tower at 0 to Arena at 7, because RowOf looks them up by
// position. A row put elsewhere would give a mode another one's stage, name and screen.
const ModeRow kModes[] = {
    {Mode::Tower, Lock::infiTowerStage, "Label_BattleMenu_Infinity", NPolicyLockContent::None,
     &NLobbyManager::ChangeToInfinity},
    {Mode::Pvp, Lock::pvpStage, "Label_BattleMenu_PvP", NPolicyLockContent::None,
     &NLobbyManager::ChangeToChallenge},
    {Mode::Daily, Lock::dailyStage, "Label_BattleMenu_Daily", NPolicyLockContent::None,
     &NLobbyManager::ChangeToDaily},
    {Mode::Raid, Lock::raidStageEasy, "Label_BattleMenu_Raid", NPolicyLockContent::None,
     &NLobbyManager::ChangeToRaid},
    {Mode::RoadTrial, Lock::roadStage, "Label_BattleMenu_RoadTrial", NPolicyLockContent::None,
     &NLobbyManager::ChangeToRoadTrial},
    {Mode::Invade, Lock::invadeStage, "Label_BattleMenu_Invade", NPolicyLockContent::None,
     &NLobbyManager::ChangeToInvade},
    {Mode::DeathTemple, Lock::deathTowerStage, "Label_BattleMenu_Temple", NPolicyLockContent::DeathTemple,
     &NLobbyManager::ChangeToSurvival},
    {Mode::Arena, Lock::ArenaStage, "Label_BattleMenu_Arean", NPolicyLockContent::Arena,
     &NLobbyManager::ChangeToArena},
};

// Takes the eight real modes only; None is -1 and Max is 8, both outside the table.
const ModeRow& RowOf(Mode mode) {
    return kModes[static_cast<std::size_t>(mode)];
}

}  // namespace

int NBattleSelectDlgGui::UnlockStageOf(BattleMode mode) {
    return RowOf(mode).unlockStage;
}

void NBattleSelectDlgGui::Awake() {
    sm_Instance = eng::Ref<NBattleSelectDlgGui>(this);
}

void NBattleSelectDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NBattleSelectDlgGui::Start() {
    NGuiBase::Start();
    InitBattleMenu();
    // These two can also be closed by policy, and then their whole entry is hidden rather than
    // shown with a lock.
    const std::pair<std::size_t, NPolicyLockContent> filtered[] = {
        {static_cast<std::size_t>(Mode::DeathTemple), NPolicyLockContent::DeathTemple},
        {static_cast<std::size_t>(Mode::Arena), NPolicyLockContent::Arena},
    };
    for (const auto& [index, content] : filtered) {
        if (index < m_ModeGos.size() && m_ModeGos[index]) {
            m_ModeGos[index]->SetActive(!NUserInstance::IsLockContent(content, false));
        }
    }
}

// Sets the locks and marks from the account's progress. Without an account or the constants those
// keep their state, but the layout, the scroll task and m_bInit still follow.
void NBattleSelectDlgGui::InitBattleMenu() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && NConstants::sm_Instance) {
        // This order does not place the entries: each pass touches only the objects at its own
        // mode's index.
        const Mode order[] = {Mode::Tower,     Mode::Pvp,         Mode::Daily, Mode::Invade,
                              Mode::RoadTrial, Mode::DeathTemple, Mode::Raid,  Mode::Arena};
        for (Mode mode : order) {
            const auto index = static_cast<std::size_t>(mode);
            eng::SceneObject* overlay = m_Locks[index].Get();
            if (overlay) {
                const bool cleared = user->IsClearStage(RowOf(mode).unlockStage);
                overlay->SetActive(!cleared);
                eng::GuiLabel* label = m_LockLevels[index].Get();
                if (label) {
                    label->Owner().SetActive(!cleared);
                }
                NDataManager* data = NDataManager::sm_Instance.Get();
                // The stage row is looked up only for a locked mode; if it is missing, the label
                // keeps its earlier text.
                auto stage = data && !cleared ? data->FindStageData(RowOf(mode).unlockStage) : nullptr;
                if (label && stage) {
                    label->SetText(eng::TextFormat::Format(NUtil::Localize("Label_BattleMenu_Lock_Stage"),
                                                           stage->GetStageNameOnlyDifficulty()));
                }
            }
            if (mode == Mode::Invade && m_InvadeNotify) {
                const NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get();
                m_InvadeNotify->SetActive(lobby && lobby->InvadeBurnList().has_value());
            }
        }
        if (m_objNewRaid) {
            m_objNewRaid->SetActive(user->ShowRaid());
        }
        if (m_objNewRoadTrial) {
            const NRoadTrialInven* roadTrial = NRoadTrialInven::sm_Instance.Get();
            m_objNewRoadTrial->SetActive(roadTrial && roadTrial->NewRewardFlag);
        }
    }
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
        scroll->ResetPosition();
    }
    // Started after the reset above, which would otherwise undo the scroll to the last mode.
    StartTask(UpdateCOC_Co(), "UpdateCOC_Co");
    m_bInit = true;
}

// Checks run from the widest pass to the narrowest: the editor enters even without an account,
// staff need an account and the constants, and other players must also get past the stage and the
// policy lock.
bool NBattleSelectDlgGui::CheckEntry(BattleMode mode) {
    if (NLobbyGate::IsEditor()) {
        return true;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !NConstants::sm_Instance) {
        eng::Log::Error("NBattleSelectDlgGui: no account or constants");
        return false;
    }
    if (NLobbyGate::IsStaff()) {
        return true;
    }
    const ModeRow& row = RowOf(mode);
    // True means the stage is not met; the policy lock is then not looked at.
    if (user->UserLevelMessage(NUtil::Localize(row.nameKey), row.unlockStage)) {
        return false;
    }
    return row.policy == NPolicyLockContent::None || !NUserInstance::IsLockContent(row.policy, true);
}

void NBattleSelectDlgGui::OnClickMode(BattleMode mode) {
    if (!CheckEntry(mode)) {
        return;
    }
    if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
        (lobby->*RowOf(mode).change)();
    }
    // Recorded after the entry check, so a refused tap leaves the mode to scroll to unchanged.
    sm_BattleMode = mode;
    RegistPopup();
}

void NBattleSelectDlgGui::RegistPopup() {
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->Add_Popup(kPath, NSceneStage::SceneStage_Lobby, 0.2f);
    }
}

eng::Task NBattleSelectDlgGui::UpdateCOC_Co() {
    // Gives the grid and the panel the rest of this frame to settle before their sizes and
    // children are read.
    co_await eng::EndOfFrame{};
    UpdateCOC();
}

void NBattleSelectDlgGui::UpdateCOC() {
    eng::GuiGrid* grid = m_Grid.Get();
    eng::GuiScrollView* scroll = m_Scroll.Get();
    eng::GuiPanel* panel = scroll ? scroll->Panel() : nullptr;
    // The cell width is a divisor below, so zero or less ends here.
    if (!grid || !panel || sm_BattleMode == BattleMode::None || grid->CellWidth() <= 0.0f) {
        return;
    }
    // Half the number of cells that fit in the view. With a view 800 wide and cells 200 wide this
    // is 800 / 200 * 0.5 = 2, so Tower (0) and Pvp (1) are not centred and Daily (2) is the first
    // that is.
    const int threshold = static_cast<int>(panel->ViewSize().x / grid->CellWidth() * 0.5f);
    const int index = static_cast<int>(sm_BattleMode);
    if (index < threshold || index >= grid->Owner().ChildCount()) {
        return;
    }
    const eng::SceneObject* entry = grid->Owner().GetChild(index);
    // Cleared once used, so the next opening does not scroll again unless a mode is chosen; index
    // and entry are already read.
    sm_BattleMode = BattleMode::None;
    NScrollCenterOn(*scroll, *entry);
}

void NBattleSelectDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NBattleSelectDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 500);
        eng::SceneObject* view = eng::SceneObject::Create("Scroll", &root);
        auto* list = view->AddComponent<eng::GuiPanel>();
        list->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        list->SetBaseClipRegion({0.0f, 0.0f, 800.0f, 400.0f});
        // Panels are hit in depth order: under the dialog's own panel the frame would take every tap.
        list->SetDepth(root.GetComponent<eng::GuiPanel>()->Depth() + 1);
        auto* scroll = view->AddComponent<eng::GuiScrollView>();
        scroll->SetMovement(eng::GuiScrollView::Movement::Horizontal);
        dialog->m_Scroll = eng::Ref<eng::GuiScrollView>(scroll);
        eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", view);
        auto* grid = gridObject->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(200.0f);
        dialog->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        // Same order as kModes, since i picks from both; each text must match an ENG_OP name of
        // this class, as it names the button's operation.
        const char* handlers[] = {"OnClick_Infinity",  "OnClick_Pvp",    "OnClick_Daily",    "OnClick_Raid",
                                  "OnClick_RoadTrial", "OnClick_Invade", "OnClick_Survival", "OnClick_Arena"};
        for (std::size_t i = 0; i < 8; ++i) {
            const ModeRow& row = kModes[i];
            // Placed at 0, 0 because the grid's Reposition sets the real place.
            eng::GuiButton* button = NMessageBoxSlots::AddButton(*gridObject, handlers[i], 0.0f, 0.0f, dialog,
                                                                 handlers[i], row.nameKey);
            eng::SceneObject& entry = button->Owner();
            // A drag on an entry moves the menu, so the entries past its edge can be reached.
            entry.AddComponent<eng::GuiDragScrollView>()->SetScrollView(scroll);
            dialog->m_ModeGos.emplace_back(&entry);
            eng::SceneObject* lock = eng::SceneObject::Create("Lock", &entry);
            dialog->m_Locks[i] = eng::Ref<eng::SceneObject>(lock);
            dialog->m_LockLevels[i] =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*lock, "LockLevel", -40.0f));
            if (row.mode == Mode::Raid) {
                dialog->m_objNewRaid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("New", &entry));
            } else if (row.mode == Mode::RoadTrial) {
                dialog->m_objNewRoadTrial =
                    eng::Ref<eng::SceneObject>(eng::SceneObject::Create("New", &entry));
            } else if (row.mode == Mode::Invade) {
                dialog->m_InvadeNotify =
                    eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Notify", &entry));
            }
        }
        // The menu closes without a choice, above the list's panel so that the frame does not take the tap.
        eng::SceneObject* closeBar = eng::SceneObject::Create("CloseBar", &root);
        // Two above the dialog's own panel and one above the list.
        closeBar->AddComponent<eng::GuiPanel>()->SetDepth(list->Depth() + 1);
        NMessageBoxSlots::AddButton(*closeBar, "Btn_Close", 440.0f, 210.0f, dialog, "OnClick_Close", "Label");
    });
}

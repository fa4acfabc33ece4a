/*
 * Fills the panel for one tower floor from m_IsAngelTower and m_Floor. Start makes the card
 * widgets once and then runs the refresh, which looks up the floor's stage row, passes it to the
 * monster frame and the reward block, and finishes with the troop's cards. Entering hands the same
 * row, tower and floor to the start dialog through its static fields.
 */
#include "client/modes/towers/NAngelTowerInfoDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NStageData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/towers/NInfiniteRewardBlock.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// The depth is compared with zero-based floors: at depth 3, floors 0 to 2 count as cleared and
// floor 3 is the one to enter. With no user it is 0, which leaves just the first floor open.
int Progress(bool isAngelTower) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->GetStageDepth(isAngelTower ? NStageDepth::Infinity : NStageDepth::Dragon) : 0;
}

}  // namespace

void NAngelTowerInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAngelTowerInfoDlg>(this);
}

void NAngelTowerInfoDlg::Start() {
    NGuiBase::Start();
    // A negative floor becomes the first one before the stage lookup and the title use it.
    m_Floor = std::max(m_Floor, 0);
    if (m_objIcon) {
        for (const eng::Ref<eng::SceneObject>& anchor : m_wgtIcon) {
            eng::SceneObject* slot = anchor.Get();
            eng::SceneObject* made = slot ? NGuiBase::AddChild(slot, *m_objIcon, false) : nullptr;
            NUpdateCardInstInfo* card = made ? made->GetComponent<NUpdateCardInstInfo>() : nullptr;
            if (card) {
                // Widgets start hidden and UpdateCardInfo shows those whose slot has a hero, so an
                // unfilled slot doesn't display a blank card.
                made->SetActive(false);
                m_CardInfo.emplace_back(card);
            }
        }
    }
    UpdateTowerInfoDlg();
}

void NAngelTowerInfoDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

std::shared_ptr<const NStageData> NAngelTowerInfoDlg::FloorStage() const {
    return NInfiniteSelectManager::FloorStageData(m_IsAngelTower, m_Floor);
}

void NAngelTowerInfoDlg::UpdateTowerInfoDlg() {
    if (eng::GuiLabel* name = m_TxTowerName.Get()) {
        name->SetText(eng::TextFormat::Format(
            NUtil::Localize(m_IsAngelTower ? "Fomat_Infi_AngelTower_Floor" : "Fomat_Infi_DragonTower_Floor"),
            m_Floor + 1));
    }
    const std::shared_ptr<const NStageData> stage = FloorStage();
    if (NStageMonsterFrame* monsters = m_MonsterFrame.Get()) {
        monsters->m_StageData = stage;
        monsters->StartUpdateGui();
    }
    const int progress = Progress(m_IsAngelTower);
    bool cleared = false;
    if (eng::GuiButton* enter = m_EnterButton.Get()) {
        // Just the floor equal to the progress can be entered; both cleared floors and those
        // further up get a disabled button.
        const bool current = progress == m_Floor;
        enter->SetIsEnabled(current);
        enter->SetState(current ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
        cleared = m_Floor < progress;
    }
    if (NInfiniteRewardBlock* reward = m_RewardBlock.Get()) {
        reward->SetStageData(stage, cleared);
    }
    UpdateCardInfo();
}

void NAngelTowerInfoDlg::UpdateCardInfo() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    // The troop is chosen by the inventory's own flag, not by m_IsAngelTower, and falls back to
    // the angel tower's troop when there is no inventory.
    const TroopType type = !towers || towers->IsAngelTower ? TroopType::Troop_Tower : TroopType::Troop_Dragon;
    const NTroopDic::CardList cards =
        NCardTroopInven::TroopDic().GetDeckCardArray(type, NTroopsNo::TroopsNo_1);
    // Deck positions count from 1 while the widgets are indexed from 0, so a hero at position 1
    // goes to m_CardInfo[0].
    for (std::size_t slot = 1; slot <= m_CardInfo.size(); ++slot) {
        NUpdateCardInstInfo* widget = m_CardInfo[slot - 1].Get();
        if (!widget) {
            continue;
        }
        for (const NTroopDic::CardPtr& card : cards) {
            if (card && card->GetDeckSlotPos(type, NTroopsNo::TroopsNo_1) == slot) {
                widget->Owner().SetActive(true);
                widget->SetCard_Inst(card);
                break;
            }
        }
    }
}

void NAngelTowerInfoDlg::OnClick_EnterTower() {
    // The level and content locks apply to the dragon tower alone; either one ends the call before
    // the start dialog's fields are touched.
    if (!m_IsAngelTower) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user && user->UserLevelMessage(NUtil::Localize("Label_BattleMenu_DragonTower"),
                                           NConstantsCS::ContentsLock_Tarn::dragonTowerStage)) {
            return;
        }
        // Index 5 is the sixth floor, so floors 0 to 4 skip this lock.
        if (m_Floor >= 5 && NUserInstance::IsLockContent(NPolicyLockContent::DragonTower_Over_6, true)) {
            return;
        }
    }
    // Filled in before the push, so the dialog finds its stage, tower and floor already set when
    // it opens.
    NStartInfiGameDlg::sm_TryStageData = FloorStage();
    NStartInfiGameDlg::sm_IsAngelTower = m_IsAngelTower;
    NStartInfiGameDlg::sm_Floor = m_Floor;
    if (NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
        manager && m_GameReadyDlg) {
        manager->PushDialog(m_GameReadyDlg);
    }
}

void NAngelTowerInfoDlg::OnClick_ChangeTowerDeck() {
    if (NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get()) {
        manager->ChangeTowerDeck();
    }
}

/*
 * Fills the start dialog of a quest from its data row and sends the start of its stage.
 * SetQuestInst stores the quest and redraws at once, while Start and OnChange_Troop keep the
 * chosen troop and its camp formation in step. OnClick_QuestStart hands the stage to
 * NStageInstance and the quest's page and index to NQuestInven, then sends the request. Between
 * Awake and OnDestroy the dialog is reachable through sm_Instance.
 */
#include "client/modes/quest/NQuestStartDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NQuestData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NQuestInstance.h"
#include "client/model/modes/NQuestInven.h"
#include "client/modes/quest/NQuestManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <utility>

void NQuestStartDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NQuestStartDlg>(this);
}

void NQuestStartDlg::Start() {
    NGuiBase::Start();
    // The dialog shows the troop the hero store has selected; the start request sends that one.
    const int troop = NCardTroopInven::SelectedTroopsNo();
    // Below 1 no troop is taken over, so the header's defaults stay: TroopsNo_1 with
    // FormationType_32.
    if (troop >= 1) {
        m_SelectTroop = static_cast<NTroopsNo>(troop);
        m_SelectTroopCamp = NCardTroopInven::GetCampFormation(TroopType::Troop_Base, m_SelectTroop, 0);
    }
}

void NQuestStartDlg::OnDestroy() {
    // A newer dialog may have registered itself before this one is destroyed; its reference must
    // survive.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NQuestStartDlg::SetQuestInst(std::shared_ptr<NQuestInstance> questInst) {
    m_QuestInst = std::move(questInst);
    UpdateQuestStartDlg();
}

void NQuestStartDlg::UpdateQuestStartDlg() {
    const NQuestData* row = m_QuestInst ? m_QuestInst->QuestData().get() : nullptr;
    if (!row) {
        return;
    }
    if (eng::GuiSprite* pic = m_QuestPic.Get()) {
        pic->SetSpriteName(row->m_SpriteName);
    }
    if (eng::GuiLabel* desc = m_QuestDesc.Get()) {
        desc->SetText(row->GetDescNs());
    }
    if (NStageRewadFrame* frame = m_StageRewardFrame.Get()) {
        frame->m_StageData = row->m_StageData;
        frame->StartUpdateGui();
    }
    eng::GuiScrollView* scroll = m_NecessaryHeroScroll.Get();
    eng::GuiGrid* grid = m_NecessaryHeroGrid.Get();
    if (!scroll || !grid || !m_HeroPrefab) {
        return;
    }
    // The old entries go first, since this method runs again for each quest set and would
    // otherwise add to them. A quest with no needed heroes thus ends with an empty grid.
    NUtil::DestroyChildren(&grid->Owner());
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && !row->m_NeedCardGroupList.empty()) {
        // Each needed family shows its highest starting grade, the first in the table on a tie.
        std::vector<std::shared_ptr<const NCardData>> taken;
        for (int group : row->m_NeedCardGroupList) {
            std::shared_ptr<const NCardData> best;
            for (const auto& [id, hero] : data->DATA_CARD_MAP()) {
                // The strict comparison keeps the earlier card on equal grades: grades 3, 5, 5 in
                // table order give the second card.
                if (hero && hero->m_CardGroup == group && (!best || hero->m_InitGrade > best->m_InitGrade)) {
                    best = hero;
                }
            }
            // A family listed twice finds the same card again, which gets one entry only.
            if (best && std::find(taken.begin(), taken.end(), best) == taken.end()) {
                taken.push_back(best);
            }
        }
        for (const auto& hero : taken) {
            eng::SceneObject* entry = AddChild(&grid->Owner(), *m_HeroPrefab, false);
            if (NUpdateCardInstInfo* card = entry ? entry->GetComponent<NUpdateCardInstInfo>() : nullptr) {
                card->SetCard_Data(hero);
            }
        }
    }
    grid->Reposition();
    scroll->ResetPosition();
}

void NQuestStartDlg::OnChange_Troop(int troop) {
    // Troops count from 1 and toggles from 0, so troop 3 reads entry 2.
    const int index = std::max(troop - 1, 0);
    if (index >= static_cast<int>(m_TogglesDeckSelect.size())) {
        return;
    }
    const eng::GuiToggle* toggle = m_TogglesDeckSelect[static_cast<std::size_t>(index)].Get();
    // Only a toggle that is on picks its troop; a call for one that is off leaves the choice
    // alone.
    if (!toggle || !toggle->Value()) {
        return;
    }
    m_SelectTroop = static_cast<NTroopsNo>(troop);
    m_SelectTroopCamp = NCardTroopInven::GetCampFormation(TroopType::Troop_Base, m_SelectTroop, 0);
}

void NQuestStartDlg::OnClick_QuestStart() {
    // The dialog closes before the checks, so it also closes when no stage can be started.
    OnClick_Close();
    const NQuestData* row = m_QuestInst ? m_QuestInst->QuestData().get() : nullptr;
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!row || !row->m_StageData || !stage) {
        return;
    }
    // Clearing comes first, so that the stage set next is not wiped again.
    stage->TryGameData().Clear();
    stage->TryGameData().SetTryStageData(row->m_StageData);
    // The start request names the quest, and its clear marks that one done.
    if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
        quests->TryQuestPage = row->m_QuestPage;
        quests->TryQuestIndex = row->m_QuestIndex;
    }
    stage->SendStartQuestGame();
}

void NQuestStartDlg::OnClick_ChangeHero() {
    if (NQuestManager* manager = NQuestManager::sm_Instance.Get()) {
        manager->ChangeToHero();
    }
}

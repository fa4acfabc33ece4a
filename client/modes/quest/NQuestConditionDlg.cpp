/*
 * Fills two grids from the table row of one quest: an entry for each needed quest and one for each
 * needed hero that the tables know. Setting a quest triggers a full rebuild, which empties both
 * grids before it adds anything, so it can be repeated at will. Each half is skipped on its own
 * when its grid, its entry template or its list is missing.
 */
#include "client/modes/quest/NQuestConditionDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NQuestData.h"
#include "client/model/modes/NQuestInstance.h"
#include "client/model/modes/NQuestInven.h"
#include "client/modes/quest/NQuestDoneNeedGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"

#include <utility>

void NQuestConditionDlg::SetQuestInst(std::shared_ptr<NQuestInstance> questInst) {
    m_QuestInst = std::move(questInst);
    UpdateQuestConditionDlg();
}

void NQuestConditionDlg::UpdateQuestConditionDlg() {
    // Clearing comes before the row check, so a dialog with no quest or no row ends up empty
    // instead of showing the previous quest's needs.
    for (eng::GuiGrid* grid : {m_GridQuest.Get(), m_GridCard.Get()}) {
        if (grid) {
            NUtil::DestroyChildren(&grid->Owner());
        }
    }
    const NQuestData* row = m_QuestInst ? m_QuestInst->QuestData().get() : nullptr;
    if (!row) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (eng::GuiGrid* grid = m_GridQuest.Get();
        grid && m_QuestDoneNeedPrefab && !row->m_NeedQuestList.empty()) {
        const NQuestInven* quests = NQuestInven::sm_Instance.Get();
        for (int id : row->m_NeedQuestList) {
            // The quest store is asked under this quest's own page. A needed quest it does not
            // return still gets its name from the table, but counts as not done, since only an
            // instance carries the done state.
            std::shared_ptr<NQuestInstance> need =
                quests ? quests->FindQuestInst(row->m_QuestPage, id) : nullptr;
            std::shared_ptr<const NQuestData> needRow = need ? need->QuestData() : nullptr;
            if (!needRow && data) {
                needRow = data->FindQuestDataMap(id);
            }
            eng::SceneObject* entry = AddChild(&grid->Owner(), *m_QuestDoneNeedPrefab, false);
            if (NQuestDoneNeedGui* gui = entry ? entry->GetComponent<NQuestDoneNeedGui>() : nullptr) {
                // Only the fields are set here; the entry's Start draws the label from them.
                gui->m_QuestData = needRow;
                gui->m_QuestDone = need && need->QuestDone();
            }
        }
        grid->Reposition();
    }
    if (eng::GuiGrid* grid = m_GridCard.Get();
        grid && m_QuestCardNeedPrefab && !row->m_NeedCardGroupList.empty()) {
        for (int group : row->m_NeedCardGroupList) {
            std::shared_ptr<const NCardData> hero;
            if (data) {
                hero = data->FindCardData(group);
            }
            if (!hero) {
                continue;
            }
            const bool placed = NQuestInstance::IsCardGroupPlaced(group);
            eng::SceneObject* entry = AddChild(&grid->Owner(), *m_QuestCardNeedPrefab, false);
            NUpdateCardInstInfo* card = entry ? entry->GetComponent<NUpdateCardInstInfo>() : nullptr;
            if (!card) {
                continue;
            }
            card->SetCard_Data(hero);
            // The icon is only ever tinted red, never set back, which works because every rebuild
            // makes new entries.
            if (eng::GuiSprite* icon = card->SpIcon.Get(); icon && !placed) {
                icon->SetColor(eng::Color::Red());
            }
        }
        grid->Reposition();
    }
}

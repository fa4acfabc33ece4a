/*
 * Fills a horizontal list with one hero entry for each distinct enemy card of a stage. A dialog
 * sets m_StageData and calls StartUpdateGui; the task it starts waits for the end of the frame,
 * empties the grid, then instantiates m_SpawnMonsterBase once per card from StageMonsters. AddTo
 * builds the list and looks up the entry template, and a refresh without stage, grid or template
 * stops after the clearing. StageMonsters and MonsterAttribute only read data and touch no widget.
 */
#include "client/modes/adventure/NStageMonsterFrame.h"

#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/modes/NInfiniteInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>

NStageMonsterFrame* NStageMonsterFrame::AddTo(eng::SceneObject& parent, const char* name, float y, float width) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({0.0f, y, 0.0f});
    auto* frame = object->AddComponent<NStageMonsterFrame>();
    NPanelSimpleRewardDirectGui::AddRewardList(*object, "ScrollView", 0.0f, frame->m_ScrollView, frame->m_Grid,
                                               width);
    frame->m_SpawnMonsterBase = NObjectTemplate::Find(NPanelSimpleRewardDirectGui::kCardEntryPath);
    return frame;
}

void NStageMonsterFrame::StartUpdateGui() {
    // Stopping the earlier task first means several calls within one frame end in a single
    // rebuild, the one started last.
    StopTask(m_UpdateTask);
    m_UpdateTask = StartTask(UpdateGui());
}

void NStageMonsterFrame::Show(bool show) {
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Owner().SetActive(show);
    }
}

void NStageMonsterFrame::ClearCardGrid() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& parent = grid->Owner();
    // The loop ends because SetParent(nullptr) lowers ChildCount at once; it does not depend on
    // when Destroy takes effect. It also keeps old entries out of the layout that UpdateGui makes
    // in the same pass.
    while (parent.ChildCount() > 0) {
        eng::SceneObject* child = parent.GetChild(parent.ChildCount() - 1);
        child->SetParent(nullptr);
        eng::World::Destroy(child);
    }
}

std::vector<std::shared_ptr<const NCardData>> NStageMonsterFrame::StageMonsters(const NStageData& stage) {
    std::vector<std::shared_ptr<const NCardData>> monsters;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return monsters;
    }
    for (const NSpawnTroopData& wave : stage.SpawnWaveTroopList()) {
        for (int troopId : wave.TroopList()) {
            const auto troop = data->FindTroopData(troopId);
            if (!troop) {
                continue;
            }
            for (int cardIndex : troop->CardList()) {
                std::shared_ptr<const NCardData> row =
                    cardIndex != 0 ? data->FindCardData(cardIndex) : nullptr;
                // Index 0 marks an empty place and is never looked up. Cards already listed are
                // recognised by m_CardIndex, so troops with cards 10, 0, 12 and then 12, 10 give
                // 10, 12, in order of first appearance.
                const bool listed = row && std::any_of(monsters.begin(), monsters.end(), [&](const auto& m) {
                                        return m->m_CardIndex == row->m_CardIndex;
                                    });
                if (row && !listed) {
                    monsters.push_back(std::move(row));
                }
            }
        }
    }
    return monsters;
}

NAttribute NStageMonsterFrame::MonsterAttribute(const NStageData& stage) {
    const NInfiniteInven* tower = NInfiniteInven::sm_Instance.Get();
    // Outside the infinite tower, or while no tower data is loaded, the entries are given None as
    // their override.
    if (stage.m_GameMode == NGameMode::Infinity && tower && tower->TowerData()) {
        return tower->TowerData()->m_Attribute;
    }
    return NAttribute::None;
}

eng::Task NStageMonsterFrame::UpdateGui() {
    co_await eng::EndOfFrame{};
    // Clearing comes before the check below, so a missing stage leaves an empty list and not the
    // previous stage's enemies.
    ClearCardGrid();
    eng::GuiGrid* grid = m_Grid.Get();
    if (!m_StageData || !grid || !m_SpawnMonsterBase) {
        co_return;
    }
    const NAttribute attribute = MonsterAttribute(*m_StageData);
    for (const std::shared_ptr<const NCardData>& monster : StageMonsters(*m_StageData)) {
        eng::SceneObject* entry = NGuiBase::AddChild(&grid->Owner(), *m_SpawnMonsterBase, false);
        if (!entry) {
            continue;
        }
        entry->SetActive(true);
        if (auto* widget = entry->GetComponentInChildren<NUpdateCardInstInfo>(true)) {
            widget->SetOverrideAttribute(attribute);
            widget->SetCard_Data(monster);
        }
    }
    // One layout pass after all entries are in, and before the scroll reset, so that the reset
    // works on the new arrangement.
    grid->Reposition();
    if (eng::GuiScrollView* scroll = m_ScrollView.Get()) {
        scroll->ResetPosition();
    }
}

/*
 * Builds a bingo cell and redraws it from the achievement store. Create gives the cell its target
 * achievement, labels, take button and state objects, but leaves the row id inherited from the
 * base unset. UpdateGui copies the target into that id once the store holds the achievement, runs
 * the base redraw for the texts and the take button, and then switches the state objects. Until
 * that has happened the base finds no achievement for the cell, so a click on take requests
 * nothing.
 */
#include "client/social/achievements/NAchieveBinggoObjGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NAchieveBinggoObjGui::UpdateGui() {
    NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* unit =
        inven ? inven->FindAchieveInstances(m_TargetAchieveIndex) : nullptr;
    if (!unit) {
        return;
    }
    // The row's own drawing of the cell's achievement (SetAchievement would call this override again).
    SetUnit(m_TargetAchieveIndex);
    NAchieveObjectGui::UpdateGui();
    const auto state = static_cast<std::size_t>(unit->State());
    // The state's numeric value is used as the index: a value of 1 shows the second object and
    // hides the first and third. The vector's order must therefore follow the enum.
    for (std::size_t i = 0; i < m_BinggoState.size(); ++i) {
        if (eng::SceneObject* object = m_BinggoState[i].Get()) {
            object->SetActive(i == state);
        }
    }
}

NAchieveBinggoObjGui* NAchieveBinggoObjGui::Create(eng::SceneObject& board, int index, int achieveId, float x,
                                                   float y) {
    eng::SceneObject* object =
        NMessageBoxSlots::AddChild(board, "Binggo[" + std::to_string(index) + "]", x, y);
    auto* cell = object->AddComponent<NAchieveBinggoObjGui>();
    cell->m_TargetAchieveIndex = achieveId;
    cell->m_TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxName", 0.0f, 40.0f, 160));
    cell->m_TxProgress =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxProgress", 0.0f, 10.0f, 160));
    cell->m_TxState =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxState", 0.0f, -20.0f, 160));
    cell->m_RewardTake =
        eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(*object, "Btn_Take", 0.0f, -50.0f, cell,
                                                                "OnClick_Take", "Label_Achieve_Take")
                                        ->Owner());
    // Until its achievement is known a cell shows no take and the state None.
    cell->m_RewardTake->SetActive(false);
    const std::pair<const char*, const char*> states[] = {{"State_None", "bingo_none"},
                                                          {"State_Complete", "bingo_complete"},
                                                          {"State_Rewarded", "bingo_rewarded"}};
    for (const auto& [name, sprite] : states) {
        eng::SceneObject* state = NMessageBoxSlots::AddChild(*object, name, 0.0f, 0.0f);
        auto* face = state->AddComponent<eng::GuiSprite>();
        face->SetDimensions(180, 140);
        face->SetSpriteName(sprite);
        // The vector is empty on the first pass alone, so State_None starts active and the other
        // two start hidden. Appending before this line would hide all three.
        state->SetActive(cell->m_BinggoState.empty());
        cell->m_BinggoState.emplace_back(state);
    }
    return cell;
}

#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>

class NQuestInstance;
namespace eng {
class GuiGrid;
}

// What a closed quest still needs: its needed quests with their done state and its needed heroes, tinted
// red while none of their family stands in troop 1, 2 or 3.
class NQuestConditionDlg : public NGuiBase {
    ENG_CLASS(NQuestConditionDlg, NGuiBase)
public:
    std::optional<NObjectTemplate> m_QuestDoneNeedPrefab;
    std::optional<NObjectTemplate> m_QuestCardNeedPrefab;
    eng::Ref<eng::GuiGrid> m_GridQuest;
    eng::Ref<eng::GuiGrid> m_GridCard;

    const std::shared_ptr<NQuestInstance>& QuestInst() const { return m_QuestInst; }
    void SetQuestInst(std::shared_ptr<NQuestInstance> questInst);

    void UpdateQuestConditionDlg();

private:
    std::shared_ptr<NQuestInstance> m_QuestInst;
};

ENG_OPERATIONS(NQuestConditionDlg, ENG_OP(UpdateQuestConditionDlg))

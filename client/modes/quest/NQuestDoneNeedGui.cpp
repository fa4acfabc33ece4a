/*
 * Writes the quest's subject and its localised state in brackets, white when done and red
 * otherwise; without a row or label nothing changes.
 */
#include "client/modes/quest/NQuestDoneNeedGui.h"

#include "client/base/NUtil.h"
#include "client/data/NQuestData.h"
#include "engine/gui/GuiLabel.h"

void NQuestDoneNeedGui::UpdateQuestDoneNeedGui() {
    eng::GuiLabel* label = m_QuestName.Get();
    if (!m_QuestData || !label) {
        return;
    }
    label->SetText(m_QuestData->GetSubjectNS() + "(" + NUtil::Localize(m_QuestDone ? "Done" : "NotDone") +
                   ")");
    label->SetColor(m_QuestDone ? eng::Color::White() : eng::Color::Red());
}

#include "client/heroes/detail/NRandomLevelResultDlg.h"

#include "client/model/NCardInstance.h"
#include "engine/gui/GuiLabel.h"

#include <string>
#include <utility>

void NRandomLevelResultDlg::UpdateRandomLevelResultDlg(std::shared_ptr<NCardInstance> cardInst,
                                                       int updateExp) {
    m_CardInst = std::move(cardInst);
    m_UpdateExp = updateExp;
    if (eng::GuiLabel* name = m_lbName.Get()) {
        name->SetText(m_CardInst ? m_CardInst->GetCardName() : std::string());
    }
    if (eng::GuiLabel* level = m_lbLevel.Get()) {
        level->SetText(m_CardInst ? "Lv" + std::to_string(m_CardInst->Level()) : std::string());
    }
}

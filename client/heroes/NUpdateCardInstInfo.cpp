#include "client/heroes/NUpdateCardInstInfo.h"

void NUpdateCardInstInfo::SetCard_Inst(std::shared_ptr<NCardInstance> card) {
    m_CardInst = std::move(card);
    if (m_CardInst) {
        UpdateGui();
    }
}

void NUpdateCardInstInfo::SetCard_Data(std::shared_ptr<const NCardData> card) {
    m_CardData = std::move(card);
    if (IsActiveAndEnabled()) {
        UpdateGui();
    }
}

#include "client/heroes/NUpdateCardInstInfo.h"

void NUpdateCardInstInfo::SetCard_Inst(std::shared_ptr<NCardInstance> card) {
    m_CardInst = std::move(card);
    if (m_CardInst) {
        UpdateGui();
    }
}

#include "client/heroes/NPlayerSelectGui.h"

void NPlayerSelectGui::OnDragDropRelease(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst) {
        return;
    }
    m_PendingCardInst = std::move(cardInst);
}

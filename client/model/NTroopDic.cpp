#include "client/model/NTroopDic.h"

std::shared_ptr<NCardInstance> NTroopDic::FindCardInst(std::string_view cardSeq) const {
    if (cardSeq.empty()) {
        return nullptr;
    }
    auto found = m_Cards.find(cardSeq);
    return found == m_Cards.end() ? nullptr : found->second;
}

void NTroopDic::AddCardInst(std::shared_ptr<NCardInstance> card) {
    if (card && !card->m_CardGuid.empty()) {
        m_Cards[card->m_CardGuid] = std::move(card);
    }
}

#include "client/model/NTroopDic.h"

#include "client/net/NetLobbyInfo.h"

#include <algorithm>

std::shared_ptr<NCardInstance> NTroopDic::FindCardInst(std::string_view cardSeq) const {
    if (cardSeq.empty()) {
        return nullptr;
    }
    auto found = m_Cards.find(cardSeq);
    return found == m_Cards.end() ? nullptr : found->second;
}

std::shared_ptr<NCardInstance> NTroopDic::FindCardInSlot(TroopType troopType, NTroopsNo troopsNo,
                                                         std::uint8_t slot) const {
    if (slot == 0) {
        return nullptr;
    }
    for (const auto& [guid, card] : m_Cards) {
        if (card->GetDeckSlotPos(troopType, troopsNo) == slot) {
            return card;
        }
    }
    return nullptr;
}

void NTroopDic::AddCardInst(std::shared_ptr<NCardInstance> card) {
    if (card && !card->m_CardGuid.empty()) {
        m_Cards[card->m_CardGuid] = std::move(card);
    }
}

void NTroopDic::PlacementCard(const NetCardInfo& card) {
    if (auto known = FindCardInst(card.card_seq)) {
        known->m_NetCardInfo = card;
        return;
    }
    AddCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(card)));
}

void NTroopDic::PlacementCard(const NetLobbyInfo& lobbyInfo) {
    for (const NetCardInfo& card : lobbyInfo.LobbyCardList) {
        if (!FindCardInst(card.card_seq)) {
            AddCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(card)));
        }
    }
}

std::vector<std::shared_ptr<NCardInstance>> NTroopDic::GetDeckCardArray(TroopType type, int troopNo) const {
    const auto number = static_cast<NTroopsNo>(troopNo);
    std::vector<std::pair<std::uint8_t, std::shared_ptr<NCardInstance>>> placed;
    for (const auto& [guid, card] : m_Cards) {
        if (std::uint8_t slot = card->m_NetCardInfo.GetDeckSlotPos(type, number); slot != 0) {
            placed.emplace_back(slot, card);
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<NCardInstance>> deck;
    deck.reserve(placed.size());
    for (auto& entry : placed) {
        deck.push_back(std::move(entry.second));
    }
    return deck;
}

std::vector<std::shared_ptr<NCardInstance>> NTroopDic::GetDeckCardList(TroopType type) const {
    std::vector<std::shared_ptr<NCardInstance>> list;
    for (const auto& [guid, card] : m_Cards) {
        for (NTroopsNo number : {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2, NTroopsNo::TroopsNo_3}) {
            if (card->m_NetCardInfo.GetDeckSlotPos(type, number) != 0) {
                list.push_back(card);
                break;
            }
        }
    }
    return list;
}

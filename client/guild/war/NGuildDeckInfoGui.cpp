/*
 * Shows the one camp object that matches a formation and fills its cards from a hero list, pairing
 * cards with deck slots by child order. An index that matches no camp hides them all.
 */
#include "client/guild/war/NGuildDeckInfoGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

void NGuildDeckInfoGui::UpdateGui(int camp_idx, const NTroopDic::CardList& insts) {
    for (std::size_t i = 0; i < m_Camps.size(); ++i) {
        eng::SceneObject* camp = m_Camps[i].Get();
        if (!camp) {
            continue;
        }
        const bool shown = static_cast<int>(i) == camp_idx;
        camp->SetActive(shown);
        if (!shown) {
            continue;
        }
        int j = 0;
        for (int c = 0; c < camp->ChildCount(); ++c) {
            auto* card = camp->GetChild(c)->GetComponent<NUpdateCardInstInfo>();
            if (!card) {
                continue;
            }
            // Slots count from 1, and children without a card component do not advance j, so the
            // third card takes slot 3 even with other objects between the cards.
            const auto slot = static_cast<std::uint8_t>(j + 1);
            const auto hero = std::ranges::find_if(insts, [slot](const NTroopDic::CardPtr& h) {
                return h && h->GetDeckSlotPos(TroopType::Troop_GuildGate) == slot;
            });
            card->SetCard_Inst(hero != insts.end() ? *hero : nullptr);
            card->InitCardInfo();
            card->UpdateByCardInst();
            ++j;
        }
    }
}

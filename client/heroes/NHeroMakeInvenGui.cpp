/*
 * Builds one card per known hero table row, wrapping the row in a new card instance, and keeps the
 * cards in m_HeroCard so that a later selection can go through them all.
 */
#include "client/heroes/NHeroMakeInvenGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <memory>

void NHeroMakeInvenGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NHeroMakeInvenGui>(this);
}

void NHeroMakeInvenGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Another list may have registered itself since; only the one still registered clears the
    // reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroMakeInvenGui::SetCardInfo(int cardIdx) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    if (const std::shared_ptr<const NCardData> row = data->FindCardData(cardIdx)) {
        NUpdateCardInstInfo* card = AddItemSelf<NUpdateCardInstInfo>();
        if (!card) {
            eng::Log::Info("Not Find Object");
        } else {
            card->SetCard_Inst(std::make_shared<NCardInstance>(row));
            card->SetIsPostCheck(true);
            m_HeroCard.emplace_back(card);
        }
    }
    // Runs even when no card was added.
    ResetPosition();
}

void NHeroMakeInvenGui::SetSelectCard(NUpdateCardInstInfo* data) {
    if (!data || !mGrid) {
        return;
    }
    m_SelectCard = eng::Ref<NUpdateCardInstInfo>(data);
    // Every live card is told its state, so the former selection is cleared in the same pass.
    // m_SelectIdx changes only when the card is found in m_HeroCard.
    for (std::size_t i = 0; i < m_HeroCard.size(); ++i) {
        NUpdateCardInstInfo* card = m_HeroCard[i].Get();
        if (!card) {
            continue;
        }
        const bool selected = card == data;
        card->SetSelected(selected, true);
        if (selected) {
            m_SelectIdx = static_cast<int>(i);
        }
    }
}

#include "client/social/post/NPostHeroChoiceGui.h"

#include "client/data/NCardData.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/social/post/NPostChoiceSend.h"

void NPostHeroChoiceGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPostHeroChoiceGui>(this);
}

void NPostHeroChoiceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

namespace {

int RowIndexOf(const NUpdateCardInstInfo& card) {
    const std::shared_ptr<const NCardData> row =
        card.Card_Inst() ? card.Card_Inst()->CardData() : card.Card_Data();
    return row ? row->m_CardIndex : 0;
}

}  // namespace

void NPostHeroChoiceGui::SetSelectCard(NUpdateCardInstInfo* card) {
    const int index = card ? RowIndexOf(*card) : 0;
    if (index == 0) {
        return;
    }
    if (NPostInven* post = NPostInven::sm_Instance.Get()) {
        post->m_SelectIdx = index;
    }
    m_SelectCard = eng::Ref<NUpdateCardInstInfo>(card);
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_CardList) {
        if (NUpdateCardInstInfo* shown = entry.Get()) {
            shown->SetSelected(RowIndexOf(*shown) == index, false);
        }
    }
}

void NPostHeroChoiceGui::SetChoiseCardInfo(int cardIndex) {
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_CardList) {
        NUpdateCardInstInfo* shown = entry.Get();
        if (shown && RowIndexOf(*shown) == cardIndex) {
            SetSelectCard(shown);
            return;
        }
    }
}

void NPostHeroChoiceGui::OnClick_Choice() {
    NPostSendChoice();
}

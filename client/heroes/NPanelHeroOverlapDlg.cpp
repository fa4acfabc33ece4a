/*
 * Lists the heroes whose card group equals m_CardGroup, taking them from the open hero list if
 * there is one and from the troop's deck cards otherwise. The group has to be set before Start,
 * which does the first fill; SetCardGroup alone redraws nothing, so a later change needs
 * UpdateGui.
 */
#include "client/heroes/NPanelHeroOverlapDlg.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardTroopInven.h"

void NPanelHeroOverlapDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelHeroOverlapDlg>(this);
}

void NPanelHeroOverlapDlg::Start() {
    NAddScrollViewItem::Start();
    UpdateGui();
}

void NPanelHeroOverlapDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NAddScrollViewItem::OnDestroy();
}

void NPanelHeroOverlapDlg::UpdateGui() {
    // The old items are put away before the new ones are added, and ResetPosition comes last, when
    // the content is complete.
    UnActiveChild();
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    NTroopDic::CardList heroes =
        list ? list->GetCardClassifyingList() : NCardTroopInven::TroopDic().GetDeckCardList();
    if (list) {
        list->SortCards(heroes);
    }
    for (const NTroopDic::CardPtr& hero : heroes) {
        if (!hero || !hero->CardData() || hero->CardData()->m_CardGroup != m_CardGroup) {
            continue;
        }
        NUpdateCardInstInfo* card = AddItemSelf<NUpdateCardInstInfo>();
        if (!card) {
            continue;
        }
        card->SetCard_Inst(hero);
        card->m_bFromCardSelector = true;
        card->SetSelected(NCardTroopInven::IsSelectedCard(hero->Card_Seq()), false);
    }
    ResetPosition();
}

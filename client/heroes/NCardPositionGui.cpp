/*
 * Each frame this looks through the hero list for a card whose data id matches, moves its owner
 * onto that card, and on the first match also copies the shown hero to its own card.
 */
#include "client/heroes/NCardPositionGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "engine/core/SceneObject.h"

void NCardPositionGui::Awake() {
    if (NUpdateCardInstInfo* own = m_FindCardInstInfo.Get()) {
        own->SetCard_Inst(nullptr);
    }
}

void NCardPositionGui::Update() {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    if (!list) {
        return;
    }
    // The list's cards in hierarchy order; the first of the followed hero is the one marked.
    for (NUpdateCardInstInfo* card : list->Owner().GetComponentsInChildren<NUpdateCardInstInfo>()) {
        // The own card is skipped because, once filled, it carries the followed id too and the
        // marker could end up following itself.
        if (card == m_FindCardInstInfo.Get() || !card->Card_Inst() ||
            static_cast<int>(card->Card_Inst()->CardIndex()) != m_FindCardIndex) {
            continue;
        }
        Owner().SetPosition(card->Owner().Position());
        if (!m_UpdateFlag) {
            if (NUpdateCardInstInfo* own = m_FindCardInstInfo.Get()) {
                own->SetCard_Inst(card->Card_Inst());
            }
            m_UpdateFlag = true;
        }
        return;
    }
}

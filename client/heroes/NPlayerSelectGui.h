#pragma once

#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"

#include <memory>

// A deck slot of the deck and formation screens: the hero it holds and the drop of a dragged hero.
class NPlayerSelectGui : public eng::Component {
    ENG_CLASS(NPlayerSelectGui, eng::Component)
public:
    // The hero the slot holds, or none.
    const std::shared_ptr<NCardInstance>& SendCardInst() const { return m_SendCardInst; }
    void SetSendCardInst(std::shared_ptr<NCardInstance> card) { m_SendCardInst = std::move(card); }
    // The hero dropped on the slot last, waiting for the deck screen's checks.
    const std::shared_ptr<NCardInstance>& PendingCardInst() const { return m_PendingCardInst; }

    // A hero dropped on the slot (none is ignored). The base remembers it as the slot's pending hero; the
    // deck screens check the placement and send the troop change.
    virtual void OnDragDropRelease(std::shared_ptr<NCardInstance> cardInst);

private:
    std::shared_ptr<NCardInstance> m_SendCardInst;
    std::shared_ptr<NCardInstance> m_PendingCardInst;
};

ENG_OPERATIONS(NPlayerSelectGui)

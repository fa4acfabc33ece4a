#pragma once

#include "engine/core/Component.h"

#include <memory>

class NAiBase;
class NCardInstance;

// A battle unit. For now what the skill and buff texts read of it: its hero and its AI.
class NPlayer : public eng::Component {
    ENG_CLASS(NPlayer, eng::Component)
public:
    // The unit's AI; null for a unit without one (a trap, a summoned prop).
    std::shared_ptr<NAiBase> m_Ai;

    // The unit's hero; null for a unit that is no hero.
    const NCardInstance* CardInst() const { return m_CardInst.get(); }
    void SetCardInst(std::shared_ptr<const NCardInstance> card) { m_CardInst = std::move(card); }

private:
    std::shared_ptr<const NCardInstance> m_CardInst;
};

ENG_OPERATIONS(NPlayer)

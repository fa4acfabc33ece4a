#pragma once

#include "engine/core/Component.h"

#include <memory>

class NAbilityBase;
class NAiBase;
class NCardInstance;

// A battle unit. For now what the skill and buff code reads of it: its hero, its ability and its AI.
class NPlayer : public eng::Component {
    ENG_CLASS(NPlayer, eng::Component)
public:
    // The unit's AI; null for a unit without one (a trap, a summoned prop).
    std::shared_ptr<NAiBase> m_Ai;
    // The unit's ability component on the same object; the unit's template links the two.
    eng::Ref<NAbilityBase> m_Ability;

    // The unit's hero; null for a unit that is no hero.
    const NCardInstance* CardInst() const { return m_CardInst.get(); }
    void SetCardInst(std::shared_ptr<const NCardInstance> card) { m_CardInst = std::move(card); }

private:
    std::shared_ptr<const NCardInstance> m_CardInst;
};

ENG_OPERATIONS(NPlayer)

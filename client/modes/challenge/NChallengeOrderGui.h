#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

class NBattleBehaviourAi;
class NPlayer;
namespace eng {
class GuiGrid;
}  // namespace eng

// Before a league battle, the order in which both sides' units act: one row by skill order and one by
// ultimate order, the player's units framed blue and the opponent's red.
class NChallengeOrderGui : public eng::Component {
    ENG_CLASS(NChallengeOrderGui, eng::Component)
public:
    std::optional<NObjectTemplate> m_ChallengeOrderIconPrefab;
    eng::Ref<eng::GuiGrid> m_GridSkillOrder;
    eng::Ref<eng::GuiGrid> m_GridUltiOrder;

    // Rebuilds both rows from the units now in the battle's two sides.
    void UpdateOrder();

    // The units of both sides that have a battle AI, the player's first, in the order of that field, smallest
    // first (ties keep their side order). Units without one take no place in either order.
    static std::vector<const NPlayer*> Ordered(int (NBattleBehaviourAi::*order)() const);

private:
    void BuildRow(const eng::Ref<eng::GuiGrid>& grid, int (NBattleBehaviourAi::*order)() const) const;
};

ENG_OPERATIONS(NChallengeOrderGui)

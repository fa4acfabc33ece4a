#pragma once

struct NReActContext;
class NPlayer;
class NSkillInstance;

#include <memory>

// The re-actions with a hit or a row of their own: the execution bonus, the follow-up row of the attacker's
// holder, the plague, the knot that joins a line, the fixed quake damage; and the exit re-action, which
// costs a unit leaving a GuestHeroC_Ultimate area a share of its life.
class NSpecialHitReAct {
public:
    // False when the kind is not one of these.
    static bool Run(const NReActContext& c);
    static void Exit(NPlayer& attPlayer, NPlayer& onHitPlayer,
                     const std::shared_ptr<NSkillInstance>& skillInst);
};

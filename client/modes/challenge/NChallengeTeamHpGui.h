#pragma once

#include "client/battle/NTeamFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

class NCardManager;
class NFillSpring;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One side's gauge at the top of a league battle: the owner's points, name and title hero, and the share of
// the troop's hit points left. The total is the largest sum of the living units' maximum hit points seen in
// this battle, so a fallen unit's share stays counted and late arrivals raise it.
class NChallengeTeamHpGui : public eng::Component {
    ENG_CLASS(NChallengeTeamHpGui, eng::Component)
public:
    NTeamFlag m_TeamFlag = NTeamFlag::User;
    eng::Ref<eng::GuiLabel> m_TxPvpPoint;
    eng::Ref<eng::GuiLabel> m_TxNickName;
    eng::Ref<eng::GuiSprite> m_SpTitlePic;
    eng::Ref<eng::GuiSprite> m_SpTeamHp;
    eng::Ref<NFillSpring> m_fillTeamHp;
    bool m_Proc = false;
    std::int64_t m_TotalHp = 0;

    // Fills the owner's labels and starts the updates; idle without the session or the league store.
    void Init();
    // Raises the total to the current sum of the living units' maximum hit points when that is larger.
    void InitTotalHp();
    // Stops the updates; the gauge keeps its last values.
    void Stop() { m_Proc = false; }

    void Update() override;

private:
    NCardManager* Side() const;
};

ENG_OPERATIONS(NChallengeTeamHpGui)

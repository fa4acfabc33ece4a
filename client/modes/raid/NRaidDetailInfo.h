#pragma once

#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/net/wire/NetRaidDetailInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace eng {
class GuiLabel;
}

// The raid information panel's detail tab: the boss on show with the player's rank, damage and attacks,
// and the button that collects the boss's reward.
class NRaidDetailInfo : public eng::Component {
    ENG_CLASS(NRaidDetailInfo, eng::Component)
public:
    static inline eng::Ref<NRaidDetailInfo> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxRank;
    eng::Ref<eng::GuiLabel> m_TxDamage;
    eng::Ref<eng::GuiLabel> m_TxAttackCount;

    void Awake() override;
    void OnDestroy() override;

    // Shows the boss and the player's standing against it.
    void InitRaidDetailInfo(const std::shared_ptr<NUpdateRaidBossInfo>& bossinfo,
                            const NetRaidDetailInfo& info);
    void UpdateGui();
    // Asks for the reward of the boss on show.
    void OnClick_Reward();
    // The full hit points of the boss on show, at the records' 64-bit width; 0 without a boss.
    std::int64_t GetSelectBossMaxHP() const;
    // The hit points left on the boss's slider; 0 for a boss without full hit points.
    float HpBar() const { return m_HpBar; }

    const std::shared_ptr<NUpdateRaidBossInfo>& BossInfo() const { return m_BossInfo; }
    // The standing on show; the reward answer marks it taken.
    NetRaidDetailInfo& Info() { return m_Info; }

private:
    std::shared_ptr<NUpdateRaidBossInfo> m_BossInfo;
    NetRaidDetailInfo m_Info;
    float m_HpBar = 0.0f;
};

ENG_OPERATIONS(NRaidDetailInfo, ENG_OP(OnClick_Reward))

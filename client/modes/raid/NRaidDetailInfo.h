#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/wire/NetRaidDetailInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSlider;
class GuiSprite;
class SceneObject;
}  // namespace eng
class NUpdateCardInstInfo;

// The raid information panel's detail tab: the boss on show (picture, name, level, hit points, difficulty,
// entry condition, countdown with its caption, the free-attack marks and the ready, end and reward marks)
// with the player's rank and score, and the buttons that collect the boss's reward, open the reward table
// and go to the trophy shop.
class NRaidDetailInfo : public eng::Component {
    ENG_CLASS(NRaidDetailInfo, eng::Component)
public:
    static inline eng::Ref<NRaidDetailInfo> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::GuiLabel> m_lbLevel;
    eng::Ref<eng::GuiLabel> m_lbHpMin;
    eng::Ref<eng::GuiLabel> m_lbHpMax;
    eng::Ref<eng::GuiLabel> m_lbName;
    eng::Ref<eng::GuiLabel> m_lbTimeText;
    eng::Ref<eng::GuiLabel> m_lbTime;
    eng::Ref<eng::GuiLabel> m_lbUserRank;
    eng::Ref<eng::GuiLabel> m_lbUserScore;
    eng::Ref<eng::GuiLabel> m_lbDifficult;
    eng::Ref<eng::GuiLabel> m_lbEnterCondition;
    eng::Ref<eng::GuiButton> m_btnReward;
    eng::Ref<eng::GuiSprite> m_spNew;
    eng::Ref<eng::SceneObject> m_spEnd;
    eng::Ref<eng::GuiSlider> m_slBossHp;
    eng::Ref<eng::GuiSprite> m_spAttribute;
    eng::Ref<eng::SceneObject> m_spReady;
    std::vector<eng::Ref<eng::SceneObject>> m_spAttIcon;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The boss row on show; setting a row also takes its raid's end time, which the countdown reads.
    NUpdateRaidBossInfo* SelectBoss() const { return m_SelectBoss.Get(); }
    void SetSelectBoss(NUpdateRaidBossInfo* row);
    // Shows the row's raid with the player's standing in it; the raid's new mark goes. The end time stays
    // the one taken when the row was set.
    void InitRaidDetailInfo(NUpdateRaidBossInfo* bossinfo, const NetRaidDetailInfo& info);
    // Redraws from the row's record, its raid table row and the standing; nothing without them. Moves a raid
    // whose time ran out on (Ready to Progress, Progress to End) on the shared record.
    void UpdateGui();
    // Asks for the reward of the boss on show.
    void OnClick_Reward();
    // Opens the raid reward table over the raid screen.
    void Onclick_RewardView();
    // Goes to the shop's trophy page.
    void Onclick_ToShop();
    // The full hit points of the boss on show, at the records' 64-bit width; 0 without a boss.
    std::int64_t GetSelectBossMaxHP() const;
    // The hit points left on the boss's slider; 0 for a boss without full hit points.
    float HpBar() const { return m_HpBar; }
    // The entry condition's needed battle power of a difficulty: none for Easy (0).
    static std::uint32_t EntrancePower(NLevelOfDifficulty difficulty);

    NUpdateRaidBossInfo* BossInfo() const { return m_SelectBoss.Get(); }
    // The standing on show; the reward answer marks it taken.
    NetRaidDetailInfo& Info() { return m_Detailinfo; }
    bool HasDetailInfo() const { return m_HasDetailInfo; }
    double Time() const { return m_Time; }

private:
    // Seconds left on the countdown: to the start for a Ready raid, else to the end time taken with the row.
    double Remaining(const NetRaidInfo& raid) const;

    eng::Ref<NUpdateRaidBossInfo> m_SelectBoss;
    NetRaidDetailInfo m_Detailinfo;
    bool m_HasDetailInfo = false;
    eng::DateTime m_EndTime;
    double m_Time = 0.0;
    float m_HpBar = 0.0f;
};

ENG_OPERATIONS(NRaidDetailInfo, ENG_OP(OnClick_Reward), ENG_OP(Onclick_RewardView), ENG_OP(Onclick_ToShop))

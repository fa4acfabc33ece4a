#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The limited hero summon event's page: the period, the reward for enough summons and the player's count,
// with a way to the summon shop's limited page.
class NEventLimitCard : public NEventPage {
    ENG_CLASS(NEventLimitCard, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventLimitSummon.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_lbNeedCount;
    eng::Ref<eng::GuiLabel> m_lbRewardHero;
    eng::Ref<eng::SceneObject> m_ImgAd;
    eng::Ref<eng::SceneObject> m_ImgAd_Kelvoa;
    eng::Ref<eng::SceneObject> m_ImgAd_Tarn;

    void Start() override;
    void UpdateGui() override { UpdateCount(); }
    // "N / GOAL" summons, of the record looked up afresh (0 / 0 without one).
    void UpdateCount();
    void OnClick_Shop();

    // The summons-count text both summon count pages show.
    static std::string CountText(const NetEventInfo* info);
};

ENG_OPERATIONS(NEventLimitCard, ENG_OP(UpdateGui), ENG_OP(OnClick_Shop))

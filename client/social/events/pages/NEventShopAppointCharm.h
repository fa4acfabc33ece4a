#pragma once

#include "client/social/events/NEventPage.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The appointed charm event's page: the charm made for a hero class and slot after enough summons, the
// player's count and a way to the summon shop's charm page.
class NEventShopAppointCharm : public NEventPage {
    ENG_CLASS(NEventShopAppointCharm, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventShopAppointCharm.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_lbTitle;
    eng::Ref<eng::GuiLabel> m_lbDesc01;
    eng::Ref<eng::GuiLabel> m_lbNeedCount;
    eng::Ref<eng::GuiLabel> m_lbRewardCharm;
    // One advert per publisher value.
    std::vector<eng::Ref<eng::SceneObject>> m_AdImgs;

    void Start() override;
    void UpdateGui() override { UpdateCount(); }
    void UpdateCount();
    void OnClick_Shop();

    // The localised charm slot (1 to 6) and hero class (1 to 4) names; empty for any other value.
    static std::string CharmSlotName(int slot);
    static std::string HeroClassName(int heroClass);
};

ENG_OPERATIONS(NEventShopAppointCharm, ENG_OP(UpdateGui), ENG_OP(OnClick_Shop))

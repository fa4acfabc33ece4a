#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One of the three event hero shops' pages (the template sets which): its period and a way to its summon
// shop page.
class NEventCardShop : public NEventPage {
    ENG_CLASS(NEventCardShop, NEventPage)
public:
    // The shop: 0, 1 or 2 for the first, second and third event hero shop.
    int m_EventNum = 0;
    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::SceneObject> m_ImgAd;
    eng::Ref<eng::SceneObject> m_ImgAd_Kelvoa;
    eng::Ref<eng::SceneObject> m_ImgAd_Tarn;

    void Start() override;
    void OnClick_Shop();
    // The event kind of the shop, none for a number outside 0 to 2.
    NEventType ShopEventType() const;
};

ENG_OPERATIONS(NEventCardShop, ENG_OP(UpdateGui), ENG_OP(OnClick_Shop))

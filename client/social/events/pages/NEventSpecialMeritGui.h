#pragma once

#include "client/social/events/NEventPage.h"

#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class SceneObject;
}  // namespace eng

class NEventSpecialMeritRewardGui;
class NUpdateItemInfo;

// The special merit event's page: the merit items held, the event's heroes, up to three rewards bought with
// merit items and the stages where they drop.
class NEventSpecialMeritGui : public NEventPage {
    ENG_CLASS(NEventSpecialMeritGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventSpecialMeritGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<NUpdateItemInfo> m_EventItem;
    eng::Ref<eng::GuiGrid> m_HeroGrid;
    eng::Ref<eng::GuiScrollView> m_HeroScrollView;
    eng::Ref<eng::SceneObject> m_HeroPrefab;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::SceneObject> m_Prefab;
    std::vector<eng::Ref<NEventSpecialMeritRewardGui>> m_ItemList;

    void Start() override;
    void Init();
    void CreateHero(int index, int hero_index);
    void CreateItem(int index, int needCount, int reward);
    void OnClick_OpenCollect();
    void UpdateGui() override;

    static void RegisterTemplates();

private:
    void ShowHeldItems();
};

ENG_OPERATIONS(NEventSpecialMeritGui, ENG_OP(UpdateGui), ENG_OP(OnClick_OpenCollect))

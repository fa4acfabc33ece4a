#pragma once

#include "client/social/events/NEventPage.h"

#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class SceneObject;
}  // namespace eng

class NEventJoinItem;

// The login-time event's page: one row per step of play time today, taken in order.
class NEventJoin : public NEventPage {
    ENG_CLASS(NEventJoin, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventJoin.prefab";

    eng::Ref<eng::GuiGrid> m_GridItem;
    eng::Ref<eng::SceneObject> m_JoinItemPrefab;
    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<NEventJoinItem>> m_ItemList;

    void Start() override;
    void Init();
    void CreateItem(int index, const NetEventInfo& eventInfo, int rewardTime, int rewardItem);
    NEventJoinItem* GetCurStepItem() const;
    void UpdateGui() override;
    void Update() override;

    // The page and its row template.
    static void RegisterTemplate();

private:
    void RefreshRows();
};

ENG_OPERATIONS(NEventJoin, ENG_OP(UpdateGui))

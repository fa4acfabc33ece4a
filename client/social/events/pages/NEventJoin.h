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
    static constexpr int kSteps = 10;

    // Step k (0 to 9) is listed when its minutes and its reward are both at least 1; a step left out keeps
    // the numbers of the later steps.
    static bool IsStep(const NetEventInfo& info, int k);
    // The step taken next once `taken` steps are: the first listed step from there, or -1 when none is left.
    // The page counts down that step and the server pays only that one.
    static int CurrentStep(const NetEventInfo& info, int taken);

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

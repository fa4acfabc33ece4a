#pragma once

#include "client/social/events/NEventPage.h"

#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class SceneObject;
}  // namespace eng

class NAttendence7DayObjGui;

// The seven-day attendance event's page: up to 15 daily rewards carried in the record, seven slots a page,
// one take a day through the event clear request.
class NAttendence7DayGui : public NEventPage {
    ENG_CLASS(NAttendence7DayGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NAttendence7DayGui.prefab";
    static constexpr int MAX_VIEW_ITEM_INFO = 7;
    static constexpr int kMaxDays = 15;

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<NAttendence7DayObjGui>> m_DayObjs;
    eng::Ref<eng::SceneObject> m_ToDayEffect;
    eng::Ref<eng::GuiButton> m_BtnPrepReward;
    eng::Ref<eng::GuiButton> m_BtnNextReward;
    int PAGE = 0;

    void Start() override;
    void InitGui();
    void UpdateGui() override;
    void UpdateRewardItemInfo(int index);
    // The item and count of that day (1 to 15); both 0 for no record or a day outside the list.
    static void GetReward(const NetEventInfo* event_info, int taget_index, int& item_index, int& item_count);
    // Whether the first day of that page has a reward.
    bool IsExistPage(int page_count) const;
    void UpdateButton();
    void OnClick_PrepPage();
    void OnClick_NextPage();
    void OnClick_TakeReward(int unused);

    // The page and its day slot template.
    static void RegisterTemplate();

private:
    void PlaceHighlight();
    // A take is on its way: a second press would claim the same day again.
    bool m_Requesting = false;
};

ENG_OPERATIONS(NAttendence7DayGui, ENG_OP(UpdateGui), ENG_OP(OnClick_PrepPage), ENG_OP(OnClick_NextPage),
               ENG_OP(OnClick_TakeReward))

#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"

#include <optional>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

class NCollectStageObjGui;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NStageData;

// The advent stage event's page: the reward hero, the material with the held and needed counts and the
// button that pays it, and the event's stages, the first the player may try chosen, with the way there.
class NEventAdventStage : public NEventPage {
    ENG_CLASS(NEventAdventStage, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventAdventStage.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_TxEventDesc;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    // Where the reward hero's widget is made when the template binds none.
    eng::Ref<eng::SceneObject> m_CardInfoParent;
    std::optional<NObjectTemplate> m_CardInfoPrefab;
    eng::Ref<NUpdateItemInfo> m_MatItem;
    eng::Ref<eng::GuiLabel> m_MatItemCount;
    eng::Ref<eng::GuiButton> m_btnGet;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_StagePrepab;
    eng::Ref<eng::SceneObject> m_SelectedMark;
    eng::Ref<NCollectStageObjGui> m_LastSelect;

    void Start() override;
    void UpdateGui() override { UpdateCount(); }
    // The held and needed materials, and the button that pays them.
    void UpdateCount();
    // One row per event stage that has a stage row.
    void UpdateStage();
    static bool IsTryStage(const NStageData* data);
    void SelectedStage(NCollectStageObjGui* gui);
    void OnClick_Move();
    void OnClick_Get();

    static void RegisterTemplates();

private:
    // A claim is on its way: the button sends nothing more until its answer.
    bool m_Requesting = false;
};

ENG_OPERATIONS(NEventAdventStage, ENG_OP(UpdateGui), ENG_OP(OnClick_Move), ENG_OP(OnClick_Get))

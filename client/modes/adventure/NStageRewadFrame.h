#pragma once

#include "client/data/NRewardData.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NCardData;
struct NItemData;
struct NStageData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// What a stage gives, inside the start dialogs of several modes: experience, clear gold, the first-clear
// reward and the heroes and items it can drop. The dialog sets the stage, then asks for a refresh; the
// frame reads the stage at the end of that frame, so only the last stage set is shown.
class NStageRewadFrame : public NGuiBase {
    ENG_CLASS(NStageRewadFrame, NGuiBase)
public:
    std::vector<NRewardWay> m_RewardWayTags;
    std::vector<NRewardReposit> m_NRewardRepositTags;
    std::shared_ptr<const NStageData> m_StageData;
    std::optional<NObjectTemplate> m_PrefabItem;
    std::optional<NObjectTemplate> m_PrefabCard;
    // The combined list keeps every hero and item instead of the best one per hero group and item type.
    bool m_ShowAll = false;
    eng::Ref<eng::GuiScrollView> m_ScrollViewAll;
    eng::Ref<eng::GuiGrid> m_GridAll;
    eng::Ref<eng::GuiScrollView> m_ScrollViewItem;
    eng::Ref<eng::GuiGrid> m_GridItem;
    eng::Ref<eng::GuiScrollView> m_ScrollViewCard;
    eng::Ref<eng::GuiGrid> m_GridCard;
    eng::Ref<eng::GuiLabel> m_RewardClearGold;
    eng::Ref<eng::GuiLabel> m_RewardAccountExp;
    eng::Ref<eng::GuiLabel> m_RewardCardExp;
    eng::Ref<NUpdateItemInfo> m_FirstItem;
    eng::Ref<NUpdateCardInstInfo> m_FirstCard;
    eng::Ref<eng::SceneObject> m_FirstClearComplete;
    eng::Ref<eng::SceneObject> m_objClearFrame;

    void Start() override;

    // A frame under a dialog's template: the three figures, the combined list and the first-clear slot,
    // with the simple reward rows as its item and hero templates. A dialog with two frames names each.
    static NStageRewadFrame* AddTo(eng::SceneObject& parent, float y, const char* name = "StageRewardFrame");

    void StartUpdateGui();
    eng::Task UpdateGui();
    // Lays the grid's children out again and puts the scroll view back at its start (each when given).
    static void ResetPosition(eng::GuiScrollView* scrollView, eng::GuiGrid* grid);
    // The stage's drop list, opened from the frame.
    void OnClick_DropItemDlg();

    // What the frame shows of a stage, before any widget is touched.
    struct Contents {
        int accountExp = 0;
        int cardExp = 0;
        int clearGold = 0;
        // The first-clear reward: the last row's first line obtained on a first clear.
        std::optional<NRewardData::RewardInfo> first;
        // The filtered lines, heroes first.
        std::vector<NRewardData::RewardInfo> entries;
    };
    // Nothing when the stage has no reward row or the rows give no line for the frame's filters.
    static std::optional<Contents> BuildContents(const NStageData& stage, const std::vector<NRewardWay>& ways,
                                                 const std::vector<NRewardReposit>& reposits);
    // The combined list: the best hero per hero group (initial grade) and the best item per item type
    // (grade), or every one with showAll; then sorted high to low.
    struct Combined {
        std::vector<std::shared_ptr<const NCardData>> cards;
        std::vector<std::shared_ptr<const NItemData>> items;
    };
    static Combined CombineEntries(const std::vector<NRewardData::RewardInfo>& entries, bool showAll);

private:
    void ShowFirstClear(const std::optional<NRewardData::RewardInfo>& first);
    eng::SceneObject* TakeCardWidget(eng::GuiGrid& grid, const std::shared_ptr<const NCardData>& card);
    eng::SceneObject* TakeItemWidget(eng::GuiGrid& grid, const std::shared_ptr<const NItemData>& item,
                                     int count);
    eng::TaskHandle m_UpdateTask;
};

ENG_OPERATIONS(NStageRewadFrame, ENG_OP(OnClick_DropItemDlg))

#pragma once

#include "client/data/NRewardData.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

class NItemInstance;
struct NCardData;
struct NStageData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// The adventure stage's drop list: every hero and item its stage may give. Item slots ask whether it is
// open. It reads the stage's reward rows and changes nothing in the account.
class NAdventureDropItemDlgGui : public NGuiBase {
    ENG_CLASS(NAdventureDropItemDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NAdventureDropItemDlgGuiPrefab";
    static inline eng::Ref<NAdventureDropItemDlgGui> sm_Instance;

    // What the list shows, set in the template.
    std::vector<NRewardWay> m_RewardWayTags;
    std::vector<NRewardReposit> m_NRewardRepositTags;
    std::optional<NObjectTemplate> m_prefabItem;
    std::optional<NObjectTemplate> m_prefabCard;
    eng::Ref<eng::GuiGrid> m_grid;
    eng::Ref<eng::GuiScrollView> m_scrollView;
    eng::Ref<eng::GuiLabel> m_StageName;

    std::shared_ptr<const NStageData> m_StageData;
    bool m_bCard = false;

    void Awake() override;
    void OnDestroy() override;

    // Shows that stage: its title now, its list at the end of the frame (a fill still running is dropped).
    void SetDropItem(std::shared_ptr<const NStageData> stageData, bool cardView);
    eng::Task UpdateGui();

    // The heroes and items of a drop list, in the order shown.
    struct DropList {
        std::vector<std::shared_ptr<const NCardData>> cards;
        std::vector<std::shared_ptr<NItemInstance>> items;
    };
    // The list title: empty without a stage, the chapter name alone for an epic stage, else
    // "{chapter} [{difficulty}]{chapter number}-{slot}".
    static std::string StageTitle(const NStageData* stage);
    // The stage's reward rows: its own, then each row the running drop events add (once each).
    static std::vector<std::shared_ptr<const NRewardData>> StageRewardRows(const NStageData& stage);
    // The rows' lines of those ways and stores (no stores: any), row after row.
    static std::vector<NRewardData::RewardInfo> RewardLines(
        const std::vector<std::shared_ptr<const NRewardData>>& rows, const std::vector<NRewardWay>& ways,
        const std::vector<NRewardReposit>& reposits);
    // The stage's heroes and items: each hero row once, each item once with its first line's minimum count,
    // heroes by initial grade, items by grade, high to low (then id high to low, then name).
    static DropList BuildDropList(const NStageData& stage, const std::vector<NRewardWay>& ways,
                                  const std::vector<NRewardReposit>& reposits);

    static void RegisterTemplate();

private:
    eng::TaskHandle m_UpdateTask;
};

ENG_OPERATIONS(NAdventureDropItemDlgGui)

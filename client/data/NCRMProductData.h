#pragma once

#include "client/base/NSceneStage.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NDataManager;

// A targeted offer: the scenes it may show on, the conditions that trigger it and its candidate products.
struct NCRMProductData {
    ENG_ENUM_IN_CLASS(
        CONDITION_TYPE, std::int32_t,
        (None)(Touch_Item)(From_Lottery)(StageClearIndex)(Enter_Game)(Lose_Game)(ShortOfWealth)(OpenItemAwaken)(OpenAccountSkill)(Max))

    struct CRMCondition {
        CONDITION_TYPE condition = CONDITION_TYPE::None;
        std::vector<std::string> condition_param;
    };
    struct NCRMProductDetail {
        int m_ProductId = 0;
        std::string m_GuiPath;
        float m_ShowChance = 0.0f;
    };

    int m_DataId = 0;
    int m_ShowGroupId = 0;
    bool m_PurchaseClose = false;
    std::vector<NSceneStage> m_ShowSceneState;
    std::vector<std::shared_ptr<CRMCondition>> m_ShowConditions;
    std::vector<std::shared_ptr<NCRMProductDetail>> m_Details;

    // Appends the stage unless it is listed already.
    void AddScene(NSceneStage stage);
    // Appends the candidate only when it can be shown: a chance above 0, a popup template, and a product of
    // the data manager's that is on sale (Selling or ApproachingSoldOut). Otherwise drops it silently.
    void AddDetailData(std::shared_ptr<NCRMProductDetail> data, NDataManager& manager);

    // Whether the offer may show on that stage: never on the start-up, loading, registration and showcase
    // stages; elsewhere on every stage when it lists none, else on the listed ones.
    bool ShowScene(NSceneStage stage) const;
    // Whether the candidate was not hidden today, neither through the offer's group nor by itself.
    bool IsNotWatchToday(const NCRMProductDetail* detail) const;
    // The saved-settings key of the group's not-today mark; empty when the offer has no group.
    std::string WatchTodayKey() const;
    // The key of the candidate's own mark; empty without a candidate.
    static std::string WatchTodayKey(const NCRMProductDetail* detail);
    // Hides the offer's group and the candidate for the rest of the local day (the popup's not-today
    // toggle).
    void SaveNotWatchToday(const NCRMProductDetail* detail) const;
    // Clears both marks again (the toggle was off when the popup closed).
    void ClearNotWatchToday(const NCRMProductDetail* detail) const;
    // Whether the mark saved under the key is of today's local date; an absent or unreadable mark is not.
    static bool IsMarkedToday(const std::string& key);
};

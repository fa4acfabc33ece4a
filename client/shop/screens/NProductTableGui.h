#pragma once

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
struct NProductData;

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng

// The contents table of a product: every hero and item its rewards can give, the heroes and items inside a
// box's chance table included; heroes first, each list by grade, index and name.
class NProductTableGui : public NGuiBase {
    ENG_CLASS(NProductTableGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NPanelProductTableDlgGuiPrefab.prefab";
    static inline eng::Ref<NProductTableGui> sm_Instance;

    // What the table lists of a product.
    struct Contents {
        // Each hero once.
        std::vector<std::shared_ptr<const NCardData>> heroes;
        // An item met again is listed again.
        std::vector<std::shared_ptr<NItemInstance>> items;
    };

    std::optional<NObjectTemplate> m_prefabItem, m_prefabCard;
    // The reward entries listed: obtained by one of these ways, landing in one of these stores.
    std::vector<NRewardWay> m_RewardWayTags;
    std::vector<NRewardReposit> m_NRewardRepositTags;
    eng::Ref<eng::GuiGrid> m_grid;
    eng::Ref<eng::GuiScrollView> m_scrollView;

    void Awake() override;
    void OnDestroy() override;

    // Fills the table with the product's contents at the end of the frame.
    eng::Task UpdateGui(std::shared_ptr<const NProductData> productdata);

    // The heroes and items of the product's reward entries of those ways and stores, sorted as listed.
    static Contents CollectContents(const NProductData& productdata, const std::vector<NRewardWay>& ways,
                                    const std::vector<NRewardReposit>& reposits);

    // Entries of these tables are shown, not chosen: no touch reaches them.
    static void DisableTouch(eng::SceneObject& entry);

    static void RegisterTemplate();

private:
    eng::SceneObject* TakeEntry(const std::optional<NObjectTemplate>& prefab, bool card);
};

ENG_OPERATIONS(NProductTableGui)

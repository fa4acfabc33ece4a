#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NCardInstance;
class NItemInstance;
namespace eng {
class GuiGrid;
class GuiLabel;
}  // namespace eng

// The sale result of the item, hero and post sales: the gold before, after and gained, and what was sold.
// A sale of several batches shows one dialog: the first reply opens it with the gold before, later replies
// only give it the new gold and add what they sold.
class NSellRewardGui : public NGuiBase {
    ENG_CLASS(NSellRewardGui, NGuiBase)
public:
    static inline eng::Ref<NSellRewardGui> sm_Instance;

    eng::Ref<eng::GuiLabel> txtOldUserGold;
    eng::Ref<eng::GuiLabel> txtNewUserGold;
    eng::Ref<eng::GuiLabel> txtOptainUserGold;
    // The sold things, heroes before items, from their slot templates.
    eng::Ref<eng::GuiGrid> m_MatGrid;
    std::optional<NObjectTemplate> m_MatItem;
    std::optional<NObjectTemplate> m_MatCard;

    void Awake() override;
    void OnDestroy() override;
    // The grid is rebuilt once a frame at most, after what was sold was added.
    void Update() override;

    // Keeps the gold before the sale and shows it against the new gold.
    void UpdateSellItemResult(std::int64_t oldGold, std::int64_t newGold);
    // Shows the kept gold before the sale against the new gold.
    void UpdateSellItemResult(std::int64_t newGold);
    void AddMat(const std::vector<std::shared_ptr<NItemInstance>>& items);
    void AddMat(const std::vector<std::shared_ptr<NCardInstance>>& heroes);

    const std::vector<std::shared_ptr<NItemInstance>>& SoldItems() const { return m_SellItems; }
    const std::vector<std::shared_ptr<NCardInstance>>& SoldHeroes() const { return m_SellCards; }
    // Every slot of the grid is hidden; then each hero and each item takes a hidden slot of its kind or a
    // new one from its template. Sold slots answer no tap.
    void RefreshSellInfo();

    // A sale's reply: adds to the open dialog, or opens one on the current manager's dialog stack.
    template <class Sold>
    static void ShowSale(std::int64_t oldGold, std::int64_t newGold, const std::vector<Sold>& sold) {
        if (NSellRewardGui* open = sm_Instance.Get()) {
            open->UpdateSellItemResult(newGold);
            open->AddMat(sold);
        } else if (NSellRewardGui* pushed = Push()) {
            pushed->UpdateSellItemResult(oldGold, newGold);
            pushed->AddMat(sold);
        }
    }

    static void RegisterTemplate();

private:
    // The dialog pushed from its template; null without a manager or a template.
    static NSellRewardGui* Push();

    std::int64_t m_oldGold = 0;
    // Everything sold while the dialog is open, never cleared.
    std::vector<std::shared_ptr<NItemInstance>> m_SellItems;
    std::vector<std::shared_ptr<NCardInstance>> m_SellCards;
    bool m_NeedUpdate = false;
};

ENG_OPERATIONS(NSellRewardGui)

#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
namespace eng {
class GuiLabel;
}  // namespace eng

// The sale result of the item, hero and post sales: the gold before, after and gained, and what was sold.
// A sale of several batches shows one dialog: the first reply opens it with the gold before, later replies
// only give it the new gold and add what they sold.
class NSellRewardGui : public NGuiBase {
    ENG_CLASS(NSellRewardGui, NGuiBase)
public:
    static inline eng::Ref<NSellRewardGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxOldGold;
    eng::Ref<eng::GuiLabel> m_TxNewGold;
    eng::Ref<eng::GuiLabel> m_TxGetGold;

    void Awake() override;
    void OnDestroy() override;

    // Keeps the gold before the sale and shows it against the new gold.
    void UpdateSellItemResult(std::int64_t oldGold, std::int64_t newGold);
    // Shows the kept gold before the sale against the new gold.
    void UpdateSellItemResult(std::int64_t newGold);
    void AddMat(const std::vector<std::shared_ptr<NItemInstance>>& items);
    void AddMat(const std::vector<std::shared_ptr<NCardInstance>>& heroes);

    const std::vector<std::shared_ptr<NItemInstance>>& SoldItems() const { return m_SoldItems; }
    const std::vector<std::shared_ptr<NCardInstance>>& SoldHeroes() const { return m_SoldHeroes; }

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

    std::int64_t m_OldGold = 0;
    std::vector<std::shared_ptr<NItemInstance>> m_SoldItems;
    std::vector<std::shared_ptr<NCardInstance>> m_SoldHeroes;
};

ENG_OPERATIONS(NSellRewardGui)

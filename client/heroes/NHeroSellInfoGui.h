#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;

// The hero sell panel as far as the hero list and the sale requests use it: the heroes picked to sell, sent
// in batches of HeroSellCount. Its look and its price lines come with the hero screen.
class NHeroSellInfoGui : public NGuiBase {
    ENG_CLASS(NHeroSellInfoGui, NGuiBase)
public:
    static inline eng::Ref<NHeroSellInfoGui> sm_Instance;

    std::vector<std::uint64_t> m_SelectedHeroList;

    void Awake() override;
    void OnDestroy() override;

    // True when the hero is (or already was) selected.
    bool AddSellHeroInfo(const std::shared_ptr<NCardInstance>& card_inst, bool bSaleByBulk);
    void RemoveSellHeroInfo(std::uint64_t seq);
    void RemoveAllSellHeroInfo() { m_SelectedHeroList.clear(); }
    bool IsEmptySelect() const { return m_SelectedHeroList.empty(); }
    // The prices of the sale come with the panel's price lines.
    int TotalSellPrice() const { return 0; }
    void OnClick_StartHeroSell();
    // Sends the next batch after the wait message and a second.
    void StartCardSell();

private:
    eng::Task StartCardSellCo();
};

ENG_OPERATIONS(NHeroSellInfoGui, ENG_OP(OnClick_StartHeroSell), ENG_OP(StartCardSell))

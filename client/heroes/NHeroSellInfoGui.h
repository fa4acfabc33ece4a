#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/SeqMap.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NNumberToNumber;
namespace eng {
class GuiLabel;
}  // namespace eng

// The hero screen's sell panel: the heroes picked to sell, in order of selection, their capped price, and
// the sale sent in batches of HeroSellCount, one request after another.
class NHeroSellInfoGui : public NGuiBase {
    ENG_CLASS(NHeroSellInfoGui, NGuiBase)
public:
    static inline eng::Ref<NHeroSellInfoGui> sm_Instance;
    // The panel's template: the hero list's and the league deck screen's sell buttons open it.
    static constexpr const char* kPrefabPath = "bundle/gui/hero/NHeroSellInfoGui.prefab";

    std::vector<std::uint64_t> m_SelectedHeroList;
    std::vector<std::uint64_t> m_splitheroList;
    eng::Ref<eng::GuiLabel> m_sell_HeroMsg;
    eng::Ref<eng::GuiLabel> m_sell_count;
    eng::Ref<NNumberToNumber> m_sell_gold;
    // The hero waiting for the gold-limit confirmation.
    std::shared_ptr<NCardInstance> m_AddSellCard;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick_Close() override;

    // True when the hero was added now. A single add near the gold limit asks first (bulk adds do not).
    bool AddSellHeroInfo(const std::shared_ptr<NCardInstance>& card_inst, bool bSaleByBulk);
    // The gold-limit confirmation's continue: adds the remembered hero and marks its card.
    void OnAddSelHeroInfo();
    void RemoveSellHeroInfo(std::uint64_t cardSeq);
    void RemoveAllSellHeroInfo();
    void UnSelectedHeroListAll();
    bool IsSelectedCard(std::uint64_t heroSeq) const { return m_Prices.contains(heroSeq); }
    bool IsEmptySelect() const { return m_SelectedHeroList.empty(); }
    // The selection's price: each hero's price taken when it was added, so that a selection of n heroes
    // costs n steps, not n² (a hero without a row adds nothing).
    int TotalSellPrice() const;
    // The price shown and confirmed: the total, or only the room left under the gold item's maximum.
    int GetTotalSellPrice() const;
    // Writes the count and the price now; a change of the selection has them written at the frame's end, so
    // that a frame adding many heroes draws them once.
    void UpdateCount();
    void LateUpdate() override;

    void OnClick_StartHeroSell();
    // Sends the next batch after the wait message and a second.
    void StartCardSell();
    void OnClick_SelectGrade();

    // The sale reply's step on the panel: the sent batch leaves the selection whole, sold or not, so that
    // no reply can make the panel send the same heroes again. The next batch follows only when every sent
    // hero was sold; otherwise those not sold are reported and the panel waits for the player.
    void OnSellReply(const std::vector<std::uint64_t>& sent, const std::vector<std::uint64_t>& notSold);

private:
    // Empties the selection; the list cards lose their mark (only those still showing it, when asked).
    void ClearSelection(bool onlyShownSelected);
    eng::Task StartCardSellCo();
    void Select(std::uint64_t seq, const NCardInstance& hero);

    // Selected sequence number to the price it added to the total.
    eng::SeqMap<int> m_Prices;
    std::int64_t m_TotalPrice = 0;
    bool m_CountStale = false;
};

ENG_OPERATIONS(NHeroSellInfoGui, ENG_OP(OnAddSelHeroInfo), ENG_OP(OnClick_StartHeroSell),
               ENG_OP(StartCardSell), ENG_OP(OnClick_SelectGrade), ENG_OP(OnClick_Close))

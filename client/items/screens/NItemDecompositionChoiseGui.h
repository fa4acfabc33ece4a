#pragma once

#include "client/data/NConstantsCS.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {
class GuiLabel;
}

// The choice of paying an item decomposition in gold or in ruby. With the decomposition panel open the panel
// sends its batches; a single item from the item action dialog is sent from here.
class NItemDecompositionChoiseGui : public NGuiBase {
    ENG_CLASS(NItemDecompositionChoiseGui, NGuiBase)
public:
    static inline eng::Ref<NItemDecompositionChoiseGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_GoldValue;
    eng::Ref<eng::GuiLabel> m_RubyValue;

    void Awake() override;
    void OnDestroy() override;

    // Pushes the dialog on the current manager and opens it for the items; null when nothing was pushed.
    static NItemDecompositionChoiseGui* Open(const std::vector<std::uint64_t>& items, bool isCard);
    // Shows the prices of decomposing the listed item seqs. Hero lists (isCard) are the hero decomposition
    // panel's: the dialog keeps the flag but prices and sends items only.
    void OpenGui(std::vector<std::uint64_t> items, bool isCard);
    const std::vector<std::uint64_t>& Items() const { return m_itemList; }
    std::uint64_t GoldPrice() const { return m_GoldCost; }
    std::uint64_t RubyPrice() const { return m_RubyCost; }
    // The rubies of decomposing the chosen items, the ruby side of
    // NConstantsCS::ItemDecomposition::GoldPrice: what the dialog shows and the stand-in takes.
    static std::uint64_t RubyCostOf(std::span<const NConstantsCS::ItemDecomposition::Choice> items);
    // Each way asks first when a listed item is above grade 3. A gold shortfall is the balance check's own
    // box; a ruby shortfall is told by the go-to-shop box before any question.
    void OnClick_GoldDecomposition();
    void StartDecompositionByGold();
    void OnClick_RubyDecomPosition();
    void StartDecompositionByRuby();

    static void RegisterTemplate();

private:
    void Send(bool bRuby);
    bool HasHighGrade() const;

    std::vector<std::uint64_t> m_itemList;
    bool m_IsCard = false;
    std::uint64_t m_GoldCost = 0;
    std::uint64_t m_RubyCost = 0;
};

ENG_OPERATIONS(NItemDecompositionChoiseGui, ENG_OP(OnClick_GoldDecomposition),
               ENG_OP(StartDecompositionByGold), ENG_OP(OnClick_RubyDecomPosition),
               ENG_OP(StartDecompositionByRuby))

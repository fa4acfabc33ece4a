#pragma once

#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NCardData;

namespace eng {
class GuiGrid;
class GuiLabel;
}  // namespace eng

// One titled list of the second hero book screen: every hero row grouped by hero line, each line sorted
// by the chosen key and the lines by their first rows, with owned marks.
class NBookCardListGui : public NGuiBase {
    ENG_CLASS(NBookCardListGui, NGuiBase)
public:
    // True puts higher values first.
    static inline bool m_IsLow = true;
    static inline GameSort::SortType m_SelectAbility = GameSort::SortType::Grade;

    std::string m_Title;
    int m_Index = 0;
    eng::Ref<eng::GuiLabel> m_txListTitle;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_CardPrefab;
    std::optional<NObjectTemplate> m_ExistCardPrefab;
    std::optional<NObjectTemplate> m_ClosedCardPrefab;
    int m_LastCardIndex = -1;
    std::map<int, std::vector<std::shared_ptr<const NCardData>>> m_CardGroup;
    std::vector<std::vector<std::shared_ptr<const NCardData>>> m_SortGroup;

    // Rebuilds the cards; the cards of the last build are used again (surplus ones hidden).
    void UpdateGui();
    void UpdateExistCard();

    // The lines in display order: each line sorted by the key, the lines by their first rows.
    static std::vector<std::vector<std::shared_ptr<const NCardData>>> SortLines(
        const std::map<int, std::vector<std::shared_ptr<const NCardData>>>& groups, GameSort::SortType key,
        bool high);
};

ENG_OPERATIONS(NBookCardListGui, ENG_OP(UpdateGui), ENG_OP(UpdateExistCard))

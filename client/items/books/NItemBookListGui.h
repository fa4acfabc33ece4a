#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NItemData;
class NUpdateItemInfo;

namespace eng {
class GuiGrid;
class GuiPopupList;
class GuiScrollView;
class GuiToggle;
}  // namespace eng

// The item book's list: every shown item row of one category under the grade filter, one row a material
// key, in the chosen direction; a detail slot for the touched item with its where-to-get and make buttons.
class NItemBookListGui : public NGuiBase {
    ENG_CLASS(NItemBookListGui, NGuiBase)
public:
    static inline eng::Ref<NItemBookListGui> sm_Instance;
    static inline bool m_IsLow = false;

    // The grade filter's entries, "all" first.
    static constexpr std::array<std::uint8_t, 7> GradeFilter = {0, 1, 2, 3, 4, 5, 6};

    NItemType m_Type = NItemType::None;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    std::optional<NObjectTemplate> m_ItemPrefab;
    std::vector<std::shared_ptr<const NItemData>> m_List;
    eng::Ref<NUpdateItemInfo> m_SelectUpdateItemInfo;
    eng::Ref<eng::SceneObject> m_NoneData;
    std::uint8_t m_SelectFilter = 0;

    void Start() override;
    void OnDestroy() override;

    void InitPoupList();
    void UpdateGui();
    void UpdateItemDataSort();
    void UpdateItemSelect(NUpdateItemInfo* selectItemInfo);
    void OnClick_ItemGetInfo();
    void OnClick_ItemMakeInfo();

    // The grade filter's label of a grade ("Item_Type_All" for none); empty for no grade of the book.
    static std::string GradeLabel(std::uint8_t grade);
    // The book's order, higher first: grade, set items, type, job, then the lower sort index; `low`
    // reverses every rule. Negative when a comes first.
    static int Compare(const NItemData& a, const NItemData& b, bool low);
    // The rows the book lists for a type and a grade (0: every grade), in table order.
    static std::vector<std::shared_ptr<const NItemData>> Rows(NItemType type, std::uint8_t grade);
};

ENG_OPERATIONS(NItemBookListGui, ENG_OP(UpdateItemDataSort), ENG_OP(OnClick_ItemGetInfo),
               ENG_OP(OnClick_ItemMakeInfo))

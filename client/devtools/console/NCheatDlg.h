#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <optional>

namespace eng {
class GuiGrid;
class GuiInput;
class GuiScrollView;
}  // namespace eng

// The console's item browser: the item table's rows with icon, name and key, every row or the one whose key
// is typed, so that a developer finds the keys "additem" takes on the device. The gold, cash and stage
// controls are placeholders without behaviour.
class NCheatDlg : public NGuiBase {
    ENG_CLASS(NCheatDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NCheatDlg.prefab";

    eng::Ref<eng::GuiInput> mInputGold;
    eng::Ref<eng::GuiInput> mInputCash;
    eng::Ref<eng::GuiInput> mInputItemKey;
    eng::Ref<eng::GuiScrollView> mItemScrollView;
    eng::Ref<eng::GuiGrid> mItemGrid;
    std::optional<NObjectTemplate> mItemChildPrefab;

    // 0 without a key input, -1 for an empty one, else the typed key (0 when it is not a number).
    void OnClick_FindItem();
    void OnClick_ViewAllItem();
    // Lists every item row for -1, else the row of that key when the table has it. Rows are pooled on the
    // grid: a rebuild reuses the rows of the last one in order and makes only the missing ones.
    void UpdateItemView(std::int32_t nFindItemKey);

    void OnClick_ChargeGold() {}
    void OnClick_ChargeCash() {}
    void OnClick_ClearStage() {}
    void OnClick_InitStage() {}

    static void RegisterTemplate();
};

ENG_OPERATIONS(NCheatDlg, ENG_OP(OnClick_FindItem), ENG_OP(OnClick_ViewAllItem), ENG_OP(OnClick_ChargeGold),
               ENG_OP(OnClick_ChargeCash), ENG_OP(OnClick_ClearStage), ENG_OP(OnClick_InitStage))

#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// What the rune combine and conversion tabs share: the chosen runes in their material slots, the result
// slot and the price of the first chosen rune.
class NRuneMaterialPanel : public NGuiBase {
    ENG_CLASS(NRuneMaterialPanel, NGuiBase)
public:
    std::vector<eng::Ref<NUpdateItemInfo>> runeMaterials;
    eng::Ref<NUpdateItemInfo> runeRuseltItem;
    eng::Ref<eng::GuiLabel> m_TxNeedPrice;

    void OnEnable() override;
    // Every slot empty, the price "0".
    void InitGui();
    // The chosen runes in order (only while the panel is shown); a choice empties the result slot.
    void UpdateGui();

protected:
    // The price the tab asks for that rune.
    virtual int NeedPrice(const std::shared_ptr<NItemInstance>& rune) const = 0;
};

ENG_OPERATIONS(NRuneMaterialPanel)

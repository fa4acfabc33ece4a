#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng
struct NCardData;
struct NCostumeData;

// One slot of the costume list: a costume with its buffs, ownership or sale state and prices, or the hero's
// own look.
class NCostumeObjGui : public eng::Component {
    ENG_CLASS(NCostumeObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/costume/NCostumeObjGui";

    eng::Ref<eng::GuiSprite> m_SpCardPic;
    eng::Ref<eng::GuiLabel> m_TxCostumeName;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxBuffList;
    eng::Ref<eng::GuiSprite> m_SpSelect;
    eng::Ref<eng::GuiLabel> m_lbState;
    eng::Ref<eng::SceneObject> m_btnBuy;
    eng::Ref<eng::GuiLabel> m_PriceRuby;
    eng::Ref<eng::GuiLabel> m_PriceDia;

    const std::shared_ptr<const NCostumeData>& CostumeData() const { return m_CostumeData; }
    void SetCostumeData(std::shared_ptr<const NCostumeData> data) { m_CostumeData = std::move(data); }

    // The own-look slot: the hero's picture and "COSTUME_Current", no buffs, nothing to buy.
    void UpdateByCardData(const NCardData* cardData);
    // The costume slot: icon, name, one line per buff (as many as the slot has lines), and the owned, buy and
    // sale state. Every product counts as on sale until the shop's sale states are known here.
    void UpdateCostume();

    // Shows or hides the selection mark; a selected slot dresses the costume stage's hero copy in its look
    // (the own look for the first slot). Outside the costume stage only the mark changes.
    void SetSelect(bool select);
    bool IsSelected() const;
    // The costume screen's list selects this slot's look.
    void OnClick_Select();
    // The costume set screen selects this slot's costume.
    void OnClick_SelectSet();

    static void RegisterTemplate();

private:
    std::shared_ptr<const NCostumeData> m_CostumeData;
};

ENG_OPERATIONS(NCostumeObjGui, ENG_OP(OnClick_Select), ENG_OP(OnClick_SelectSet))

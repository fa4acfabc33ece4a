#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng
class NProductInstance;
struct NCardData;
struct NCostumeData;

// One slot of the costume list: a costume with its buffs, ownership or sale state and prices, or the hero's
// own look.
class NCostumeObjGui : public eng::Component {
    ENG_CLASS(NCostumeObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/costume/NCostumeObjGui";
    // The same slot on the costume set screen, whose touch selects the set's costume.
    static constexpr const char* kSetSlotPath = "bundle/gui/costume/NCostumeSetObjGui";
    // The shop's purchase dialogs: a single costume's, and a costume set's.
    static constexpr const char* kPurchasePath = "bundle/gui/shop/NPurchaseV2GuiPreFab.prefab";
    static constexpr const char* kSetPurchasePath = "bundle/gui/shop/NPurchaseGuiPreFab.prefab";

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
    // sale state (the shop's state of the costume's product).
    void UpdateCostume();
    // Opens the shop's purchase dialog of that template path for the product; filled at start-up, since the
    // shop's dialog lies in a room the costumes cannot include.
    static inline std::function<void(std::string_view path, std::shared_ptr<NProductInstance> product)>
        sm_OpenPurchaseQuery;
    // Buys the slot's costume: a product that cannot be bought now says why, else the purchase dialog opens.
    void OnClick_Buy();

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

ENG_OPERATIONS(NCostumeObjGui, ENG_OP(OnClick_Select), ENG_OP(OnClick_SelectSet), ENG_OP(OnClick_Buy))

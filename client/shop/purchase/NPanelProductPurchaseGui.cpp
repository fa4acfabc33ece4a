/*
 * Shows one shop product in a dialog and carries out its purchase. InitProductPurchaseGui stores
 * the product and the serial-sale flag, and UpdateProductPurchaseGui redraws the dialog from these
 * members, hiding the optional parts before showing those that apply. Between redraws, Update()
 * rewrites the discount text of a single price label. A click on the buy button goes through
 * OnClick_Yes and ShopPurchanse to the static GlobalShopPurchanse, which checks birthday, heroes
 * and balances and then takes either the store road or a session task. The price summary and the
 * balance check both use PricesOf and Charged, so the two must keep agreeing on amounts.
 */
#include "client/shop/purchase/NPanelProductPurchaseGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/shop/birthday/NBirthdayAgreementDlg.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/purchase/ProductRules.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One currency and how much of it the product asks for. An amount below 1 means this currency is
// not asked for, and the loops over PricesOf skip it.
struct Price {
    WealthType wealth;
    int amount;
};

// What the server takes under a repurchase discount of percent: the ruby and honor asked for are lowered;
// gold is charged in full even while its label shows it discounted.
Price Charged(Price price, int percent) {
    // Other currencies pass through unchanged: 300 Diamond stays 300 whatever the percent, while
    // 300 Ruby becomes Discounted(300, percent).
    if (price.wealth == WealthType::Ruby || price.wealth == WealthType::Honor) {
        price.amount = product_rules::Discounted(price.amount, percent);
    }
    return price;
}

// The product's prices in the order the balances are checked. A costume set costs what is left to pay for
// its missing costumes, worked out for this very set (the class-wide set price is the last one processed,
// which need not be the set bought).
std::vector<Price> PricesOf(const NProductData& row, bool serialSale) {
    if (!row.m_CostumeSet.empty()) {
        if (NCostumeInven* costumes = NCostumeInven::sm_Instance.Get()) {
            costumes->ReprocessSetProductPrice(&row);
        }
        // Ruby must stay first and Diamond second, because the dialog's refresh reads this list by
        // position as set[0] and set[1].
        return {{WealthType::Ruby, NCostumeInven::Final_Price_Ruby()},
                {WealthType::Diamond, NCostumeInven::Final_Price_Dia()}};
    }
    // The order also decides the summary line, which names the first positive amount. With no
    // gold, 50 ruby and 20 diamond, the summary names ruby, while the purchase checks both
    // balances.
    return {{WealthType::Gold, row.GetGoldPrice(serialSale)},
            {WealthType::Ruby, row.GetJewelPrice(serialSale)},
            {WealthType::Honor, row.GetHonorPrice(serialSale)},
            {WealthType::Flag, row.GetFlagPrice(serialSale)},
            {WealthType::DragonScales, row.GetDragonScalesPrice(serialSale)},
            {WealthType::DragonScales2, row.GetDragonScales2Price(serialSale)},
            {WealthType::DragonScales3, row.GetDragonScales3Price(serialSale)},
            {WealthType::Diamond, row.GetDiamondPrice(serialSale)}};
}

// The hero groups of the product's costumes (each component's of a set), once each in order.
std::vector<int> CostumeGroupsOf(const NProductData& row) {
    std::vector<int> groups;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return groups;
    }
    auto add = [&](const NProductData& product) {
        // A product without costume data adds nothing, so an ordinary product ends with an empty
        // list and passes the hero check. Components of groups 7, 3 and 7 give 7 and 3.
        const auto costume = data->FindCostumeData(product.m_Costume);
        if (costume && std::find(groups.begin(), groups.end(), costume->m_CardGroup) == groups.end()) {
            groups.push_back(costume->m_CardGroup);
        }
    };
    // A set is judged by its components alone; its own m_Costume is not looked at.
    if (row.m_CostumeSet.empty()) {
        add(row);
    }
    for (int id : row.m_CostumeSet) {
        if (const auto part = data->FindProductData(id)) {
            add(*part);
        }
    }
    return groups;
}

// The names of the heroes of the groups the player owns no hero of, comma-separated; empty when the player
// can wear every costume of the product.
std::string MissingHeroNames(const NProductData& row) {
    std::string names;
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (int group : CostumeGroupsOf(row)) {
        // One owned hero of the group is enough to wear the costume.
        if (NCardTroopInven::TroopDic().FindCardInstByGroup(group)) {
            continue;
        }
        const std::shared_ptr<const NCardData> first = data ? data->FindGroupFirstCard(group) : nullptr;
        // A group without card data is named by its number, so the player still sees that
        // something is missing. If groups 3 and 7 are both unowned and only 3 has a card, the text
        // is that card's name followed by ", 7".
        const std::string name = first ? first->GetCardNameNS() : std::to_string(group);
        names += names.empty() ? name : ", " + name;
    }
    return names;
}

}  // namespace

// The dialog's drawing steps (named apart: the unity build joins sources).
namespace view {
namespace {

// A reference that yields null is skipped, so callers can pass parts that are unset or already
// gone without testing them first.
void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* shown = object.Get()) {
        shown->SetActive(active);
    }
}

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

std::string Money(int amount) {
    return NUtil::GetMoneyString(std::to_string(amount));
}

// The free summons show "free" in the ruby or the honor label.
constexpr int kFreeRubyProducts[] = {10101, 10201, 10111, 10114};
constexpr int kFreeHonorProducts[] = {10104, 10204, 10305};

// The array length is part of the parameter type, hence one overload per length. A fifth entry in
// kFreeRubyProducts would match neither overload and would not compile.
bool Contains(const int (&list)[4], int index) {
    return std::find(std::begin(list), std::end(list), index) != std::end(list);
}
bool Contains(const int (&list)[3], int index) {
    return std::find(std::begin(list), std::end(list), index) != std::end(list);
}

}  // namespace
}  // namespace view

void NPanelProductPurchaseGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelProductPurchaseGui>(this);
}

void NPanelProductPurchaseGui::Start() {
    // The neighbours are cleared before the redraw, which looks them up again in
    // UpdatePackageProduct() when the product belongs to a chain.
    m_NeedProductPrev.reset();
    m_NeedProductNext.reset();
    NGuiBase::Start();
    // If no product has been set yet, this logs a warning and draws nothing;
    // InitProductPurchaseGui() does the drawing once it has one.
    UpdateProductPurchaseGui();
    if (eng::GuiLabel* policy = m_TxPolicy.Get()) {
        NShopInven::UpdatePolicyGui(policy);
    }
}

void NPanelProductPurchaseGui::Update() {
    // Runs each frame because a redraw writes plain amounts into the price labels; this puts the
    // current discount text over them.
    UpdateEventDiscount();
}

void NPanelProductPurchaseGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // The Awake() of a newer dialog overwrites sm_Instance, so the reference is cleared only by
    // the dialog it still points to.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelProductPurchaseGui::InitProductPurchaseGui(std::shared_ptr<NProductInstance> proInst,
                                                      bool serialSale) {
    // Both members are stored before the redraw, since the redraw reads the members and not its
    // arguments.
    m_ProdectInst = std::move(proInst);
    m_SerialSale = serialSale;
    UpdateProductPurchaseGui();
}

void NPanelProductPurchaseGui::UpdateProductPurchaseGui() {
    UpdateProductPurchaseGui(m_ProdectInst, m_SerialSale);
}

// Redraws in passes: hide the optional parts, then bands, limit line, chain state, price, summary,
// description, picture and bonus. Later passes rely on the hiding done first. Apart from the
// picture, which comes from proInst, the content comes from m_ProdectInst.
void NPanelProductPurchaseGui::UpdateProductPurchaseGui(const std::shared_ptr<NProductInstance>& proInst,
                                                        bool serialSale) {
    (void)serialSale;  // the held flag is the one drawn, as every caller passes it
    if (!m_ProdectInst) {
        eng::Log::Warning("UpdateProductPurchaseGui::m_ProdectInst is null");
        return;
    }
    const NProductData* row = m_ProdectInst->ProductData().get();
    if (!row) {
        eng::Log::Warning("UpdateProductPurchaseGui::ProductData,m_ItemData is null");
        return;
    }
    const int index = row->m_ProductIndex;
    const bool serial = m_SerialSale;
    UpdateEvent(m_ProdectInst.get(), m_txDragonScales.Get(), row->GetDragonScalesPrice(serial));
    UpdateEvent(m_ProdectInst.get(), m_txDragonScales2.Get(), row->GetDragonScales2Price(serial));
    UpdateEvent(m_ProdectInst.get(), m_txDragonScales3.Get(), row->GetDragonScales3Price(serial));
    view::SetText(m_txProductName, row->GetProductNameNS());
    // The same dialog is redrawn when the player steps to a neighbouring package, so sprites from
    // the previous product must go first. Otherwise a gold product followed by a ruby one would
    // show both prices.
    for (auto* sprite : {&m_spGold, &m_spJewel, &m_spJewelDia, &m_spHonor, &m_spTrophy, &m_spDia, &m_spFlag,
                         &m_spDragonScales, &m_spDragonScales2, &m_spDragonScales3, &m_spCash}) {
        view::SetActive(*sprite, false);
    }
    const auto bands = {&m_ObjBandHot,   &m_ObjBandNew,   &m_ObjBandSale,
                        &m_ObjBandBonus, &m_ObjBandEvent, &m_ObjBandRenewal};
    for (auto* band : bands) {
        view::SetActive(*band, false);
    }
    if (eng::GuiLabel* line = m_txBuyCondition.Get()) {
        line->Owner().SetActive(false);
    }
    view::SetActive(m_DiaBonusBase, false);
    if (NUpdateItemInfo* slot = m_ItemFirstReward.Get()) {
        slot->Owner().SetActive(false);
    }
    // Event band: the first-ruby-purchase event (with its reward shown), else the total-cash event.
    if (const NEventInven* events = NEventInven::sm_Instance.Get()) {
        bool marked = false;
        if (events->IsEventProduct(row, NEventType::ShopFirstRubyPurchase)) {
            // The band is marked even when ShowFirstReward() finds no reward it can show.
            ShowFirstReward(*row);
            marked = true;
        } else {
            marked = events->IsEventProduct(row, NEventType::ShopTotalCash);
        }
        view::SetActive(m_ObjBandEvent, marked);
    }
    // A catalogue mark replaces every band with its own.
    if (const std::optional<int> mark = product_rules::MarkOf(index)) {
        for (auto* band : bands) {
            view::SetActive(*band, false);
        }
        // Marks 1, 2 and 3 each have a band. Any other value passes an empty reference, which
        // SetActive skips, so no band remains. The event band is replaced too: an event product
        // with mark 2 shows just the Hot band.
        view::SetActive(*mark == 1   ? m_ObjBandNew
                        : *mark == 2 ? m_ObjBandHot
                        : *mark == 3 ? m_ObjBandRenewal
                                     : eng::Ref<eng::SceneObject>(),
                        true);
    }
    // The buy-limit line.
    const NShopInven& shop = NShopInven::Instance();
    const NetCashProductInfo* record = shop.FindCashProductInfo(index);
    // Kept in a local variable because held points into this instance and is read further down.
    const std::shared_ptr<NProductInstance> heldInst = shop.FindProductInst(index);
    const NetShopInfo* held = heldInst ? &heldInst->BaseInfo() : nullptr;
    auto showLimit = [this](const std::string& text) {
        if (eng::GuiLabel* line = m_txBuyCondition.Get()) {
            line->Owner().SetActive(true);
            line->SetText(text);
        }
    };
    if (record) {
        const int limit = static_cast<int>(record->sell_restrict_cnt);
        if (row->m_ProductType == NProductType::Cash) {
            // With a limit of 5 and a BuyCount of 2, RestrictText receives 3 and 5. When the
            // player holds no instance, nothing is subtracted and it receives 5 and 5.
            showLimit(product_rules::RestrictText(record->sell_restrict,
                                                  held ? limit - held->BuyCount : limit, limit));
        } else {
            showLimit(product_rules::LimitTypeText(row->m_ProductType, row->m_maxBuy, row->m_maxBuy));
        }
    } else if (!held) {
        showLimit(product_rules::LimitTypeText(row->m_ProductType, row->m_maxBuy, row->m_maxBuy));
    } else if (row->m_SellingState == NSellingState::Selling ||
               row->m_SellingState == NSellingState::ApproachingSoldOut) {
        // With m_maxBuy 3 and BuyCount 1, the text is built from 2 and 3. A held product without a
        // store record that is in another selling state keeps the line hidden, as set above.
        showLimit(
            product_rules::LimitTypeText(row->m_ProductType, row->m_maxBuy - held->BuyCount, row->m_maxBuy));
    }
    UpdatePackageProduct();
    // One price, the first that applies.
    auto show = [](const eng::Ref<eng::SceneObject>& sprite, const eng::Ref<eng::GuiLabel>& label,
                   int amount) {
        view::SetActive(sprite, true);
        view::SetText(label, view::Money(amount));
    };
    const int ruby = row->GetJewelPrice(serial);
    const int diamond = row->GetDiamondPrice(serial);
    std::string summary;
    // The order of these branches decides which price is drawn. A costume set comes first, then
    // gold, then ruby and diamond together on their shared sprite, and last the single currencies.
    if (!row->m_CostumeSet.empty()) {
        const std::vector<Price> set = PricesOf(*row, serial);
        view::SetActive(m_spJewelDia, true);
        view::SetText(m_txJDJewel, view::Money(set[0].amount));
        view::SetText(m_txJDDia, view::Money(set[1].amount));
    } else if (const int gold = row->GetGoldPrice(serial); gold > 0) {
        show(m_spGold, m_txGold, gold);
    } else if (ruby > 0 && diamond > 0) {
        view::SetActive(m_spJewelDia, true);
        view::SetText(m_txJDJewel, view::Money(ruby));
        view::SetText(m_txJDDia, view::Money(diamond));
    } else {
        // Holds references to the dialog's members, so nothing is copied. The row order is the
        // priority: with diamond 20 and flag 5 and nothing above them, diamond is drawn and flag
        // is not.
        const struct {
            int amount;
            const eng::Ref<eng::SceneObject>& sprite;
            const eng::Ref<eng::GuiLabel>& label;
        } singles[] = {{ruby, m_spJewel, m_txJewel},
                       {row->GetHonorPrice(serial), m_spHonor, m_txHonor},
                       {row->GetTrophyPrice(serial), m_spTrophy, m_txTrophy},
                       {diamond, m_spDia, m_txDia},
                       {row->GetFlagPrice(serial), m_spFlag, m_txFlag},
                       {row->GetDragonScalesPrice(serial), m_spDragonScales, m_txDragonScales},
                       {row->GetDragonScales2Price(serial), m_spDragonScales2, m_txDragonScales2},
                       {row->GetDragonScales3Price(serial), m_spDragonScales3, m_txDragonScales3}};
        bool shown = false;
        for (const auto& single : singles) {
            if (single.amount > 0) {
                show(single.sprite, single.label, single.amount);
                shown = true;
                break;
            }
        }
        // Reached without a positive in-game price. A store record is tested before the free
        // lists, so an index in both shows its store price and not "free".
        if (!shown && record) {
            view::SetActive(m_spCash, true);
            view::SetText(m_txCash, shop.GetCashPrice(index));
            summary = shop.GetCashPrice(index);
        } else if (!shown && view::Contains(view::kFreeRubyProducts, index)) {
            view::SetActive(m_spJewel, true);
            view::SetText(m_txJewel, NUtil::Localize("Label_Shop_Sale_Free"));
        } else if (!shown && view::Contains(view::kFreeHonorProducts, index)) {
            view::SetActive(m_spHonor, true);
            view::SetText(m_txHonor, NUtil::Localize("Label_Shop_Sale_Free"));
        }
    }
    // The summary names what this purchase takes, the repurchase discount applied.
    const int percent = product_rules::RunningDiscount(index);
    // When the store price was put into summary above, each amount listed here is zero or less, so
    // the loop finds nothing and the store price stays.
    for (const Price& listed : PricesOf(*row, serial)) {
        if (listed.amount > 0) {
            const Price price = Charged(listed, percent);
            summary = eng::TextFormat::Format("{0} {1:#,0}", eng::EnumToString(price.wealth), price.amount);
            break;
        }
    }
    view::SetText(m_TxPrice, summary);
    const bool noDetail =
        row->m_ShopPage == NShopPage::ShopPage_Achievement || row->m_ShopPage == NShopPage::ShopPage_Daily;
    // The label is set to an empty text on these two pages rather than skipped, which also removes
    // a description left by the product drawn before.
    view::SetText(m_txCashDesc, noDetail ? std::string() : row->GetProductDetailDescNS());
    ShowPicture(proInst ? proInst->ProductData().get() : nullptr);
    ShowBonusDiamond(*row);
}

void NPanelProductPurchaseGui::ShowFirstReward(const NProductData& row) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUpdateItemInfo* slot = m_ItemFirstReward.Get();
    // The empty row reference gives both sides of the choice the same type, so a missing data
    // manager and a missing reward end in the same test below.
    const auto reward = data ? data->FindRewardData(row.m_FirstBuyReward) : NRowRef<NRewardData>();
    if (!reward || !slot) {
        return;
    }
    std::shared_ptr<const NItemData> item;
    // Passed by reference with the item, so GetRewardRepresentative can replace this starting
    // value of 1.
    int count = 1;
    NDataManager::GetRewardRepresentative(reward.get(), item, count);
    if (!item) {
        return;
    }
    slot->Owner().SetActive(true);
    // A countable item prints its number and other items print the name alone. The name type and
    // the count are set before the item is handed to the slot.
    slot->m_NameType =
        item->IsCountItem() ? NUpdateItemInfo::NamePrintType::Count : NUpdateItemInfo::NamePrintType::NameOnly;
    auto shown = std::make_shared<NItemInstance>(item);
    shown->SetItemCount(count);
    slot->SetItem_Inst(std::move(shown));
}

void NPanelProductPurchaseGui::ShowPicture(const NProductData* row) {
    eng::SceneObject* container = m_PrefabContainer.Get();
    if (!container) {
        return;
    }
    // The old picture goes before any test on the new product. A product without a picture path
    // therefore leaves the container empty instead of showing the previous product's picture.
    if (eng::SceneObject* previous = m_ObjProductIcon.Get()) {
        eng::World::Destroy(previous);
    }
    m_ObjProductIcon.Reset();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!row || !manager || row->m_ProductPrefabPath.empty()) {
        return;
    }
    m_ObjProductIcon = eng::Ref<eng::SceneObject>(
        manager->CreateGui(row->m_ProductPrefabPath, container, GameLoad::CachingType::Mortality_LoadStep));
}

void NPanelProductPurchaseGui::ShowBonusDiamond(const NProductData& row) {
    if (!row.m_RewardData) {
        return;
    }
    // Entries that are null or not a shop bonus are passed over. With a normal reward, then a gold
    // bonus, then a diamond bonus, the gold one ends the search and no bonus is shown.
    for (const auto& entry : row.m_RewardData->m_Rewards) {
        if (!entry || entry->m_RewardObtain != NRewardWay::ShopBonus) {
            continue;
        }
        // Only the first bonus entry is looked at, and only a diamond one is shown.
        if (entry->Reposit() == NRewardReposit::DiamondInven) {
            view::SetActive(m_DiaBonusBase, true);
            view::SetText(m_txBonusDia,
                          eng::TextFormat::Format(NUtil::Localize("Product_NS_Bonus_Dia"),
                                                  entry->GetCount(NRewardData::NRewardBase::CountType::Min)));
        }
        return;
    }
}

void NPanelProductPurchaseGui::UpdateEvent(const NProductInstance* productInst, eng::GuiLabel* txPrice,
                                           int price) {
    const NProductData* row = productInst ? productInst->ProductData().get() : nullptr;
    if (!row || !txPrice) {
        return;
    }
    // An empty text means there is nothing to replace, and the label keeps the amount written by
    // the last redraw.
    if (std::string text = product_rules::DiscountText(row->m_ProductIndex, price); !text.empty()) {
        txPrice->SetText(std::move(text));
    }
}

void NPanelProductPurchaseGui::UpdateEventDiscount() {
    const NProductData* row = m_ProdectInst ? m_ProdectInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    const bool serial = m_SerialSale;
    // Follows the order in which the redraw tries its prices, gold ahead of the single currencies,
    // so that for a product with one currency the label picked is the visible one.
    const std::pair<int, eng::GuiLabel*> prices[] = {
        {row->GetGoldPrice(serial), m_txGold.Get()},
        {row->GetJewelPrice(serial), m_txJewel.Get()},
        {row->GetHonorPrice(serial), m_txHonor.Get()},
        {row->GetTrophyPrice(serial), m_txTrophy.Get()},
        {row->GetDiamondPrice(serial), m_txDia.Get()},
        {row->GetFlagPrice(serial), m_txFlag.Get()},
        {row->GetDragonScalesPrice(serial), m_txDragonScales.Get()},
        {row->GetDragonScales2Price(serial), m_txDragonScales2.Get()},
        {row->GetDragonScales3Price(serial), m_txDragonScales3.Get()}};
    // Stops at the first price of at least 1, so one label is updated per call and labels of later
    // currencies keep their text.
    for (const auto& [price, label] : prices) {
        if (price >= 1) {
            UpdateEvent(m_ProdectInst.get(), label, price);
            return;
        }
    }
}

// Begins with an enabled buy button and lets the checks below take that away. They run in the
// order previous package, own limit, sale window, and each writes the same button, so a later
// check overrides an earlier one.
void NPanelProductPurchaseGui::UpdatePackageProduct() {
    UpdatePurchaseButton(true, false);
    view::SetActive(m_BtnPackagePrev, false);
    view::SetActive(m_BtnPackageNext, false);
    if (eng::GuiLabel* hint = m_txPackage.Get()) {
        hint->Owner().SetActive(false);
    }
    const NProductData* row = m_ProdectInst ? m_ProdectInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    const NShopInven& shop = NShopInven::Instance();
    const NetCashProductInfo* record = shop.FindCashProductInfo(row->m_ProductIndex);
    // The purchase count in the store record is applied only when sell_restrict is not zero.
    // Because limited implies a record, the tests below can read record after checking limited.
    const bool limited = record && record->sell_restrict != 0;
    const int ownCount = product_rules::BuyCountOf(row->m_ProductIndex);
    const bool ownHeld = shop.FindProductInst(row->m_ProductIndex) != nullptr;
    if (row->m_needGroup >= 1) {
        m_NeedProductPrev.reset();
        m_NeedProductNext.reset();
        if (const auto chain = NShopInven::FindProductListByNeedGroup(row->m_ProductIndex, row->m_ShopPage)) {
            // The previous package is the last lower index met and the next is the first higher
            // one, which gives the direct neighbours when the list is in ascending order. For 101,
            // 102, 103, 104 and the current product 103, they are 102 and 104.
            for (const auto& other : *chain) {
                if (other->m_ProductIndex < row->m_ProductIndex) {
                    m_NeedProductPrev = other;
                } else if (other->m_ProductIndex > row->m_ProductIndex && !m_NeedProductNext) {
                    m_NeedProductNext = other;
                }
            }
        }
        if (m_NeedProductPrev) {
            view::SetActive(m_BtnPackagePrev, true);
            const std::shared_ptr<NProductInstance> prevInst = shop.FindProductInst(m_NeedProductPrev->m_ProductIndex);
            const NetShopInfo* prev = prevInst ? &prevInst->BaseInfo() : nullptr;
            // The chain is bought in order: the previous package first, up to its limit.
            if (!prev || (limited && prev->BuyCount < record->sell_restrict_cnt)) {
                // With sell_restrict_cnt 2, a previous package bought once still blocks this one,
                // and one bought twice frees it. Without a limit, holding the previous package is
                // enough.
                UpdatePurchaseButton(false, false);
            }
        }
        // Comes after the check on the previous package, so a package bought up to its limit reads
        // as sold out and not as unavailable.
        if (limited && ownHeld && ownCount >= static_cast<int>(record->sell_restrict_cnt)) {
            UpdatePurchaseButton(false, true);
        }
        if (m_NeedProductNext) {
            view::SetActive(m_BtnPackageNext, true);
            // The hint shows while the next package is not held and this one still has to be
            // bought. With a limit of 2 it shows at a count of 0 or 1 and goes at 2; without a
            // limit it goes once this package is held.
            if (!shop.FindProductInst(m_NeedProductNext->m_ProductIndex) &&
                (!ownHeld || (limited && ownCount < static_cast<int>(record->sell_restrict_cnt)))) {
                if (eng::GuiLabel* hint = m_txPackage.Get()) {
                    hint->Owner().SetActive(true);
                    hint->SetText(NUtil::Localize("Label_Shop_NextPackageOpen"));
                }
            }
        }
    }
    const eng::DateTime now = product_rules::Now();
    // The sale window has the last word, whatever the chain checks decided. The button is updated
    // first because UpdatePurchaseButton also writes m_txYes, and the waiting or sold-out text
    // must replace what it wrote.
    if (record && !product_rules::InSaleWindow(*record, now)) {
        UpdatePurchaseButton(false, false);
        view::SetText(m_txYes,
                      NUtil::Localize(product_rules::IsSaleWaiting(*record, now) ? "Shop_Product_SelWait"
                                                                                 : "Label_Shop_SoldOut"));
    }
}

void NPanelProductPurchaseGui::UpdatePurchaseButton(bool normal, bool soldout) {
    if (eng::GuiButton* button = m_BtnPurchase.Get()) {
        button->SetIsEnabled(normal);
    }
    // normal is tested first, so soldout matters only for a disabled button: false with true reads
    // as sold out, false with false as not buyable.
    view::SetText(m_txYes, NUtil::Localize(normal    ? "Label_Shop_Buy"
                                           : soldout ? "SoldOut"
                                                     : "Label_Shop_CanNotBuy"));
}

// row refers to m_NeedProductPrev or m_NeedProductNext, and the redraw can reset or refill both,
// so it must not be read after UpdateProductPurchaseGui(). The redraw finds the neighbours of the
// new product, which lets the player keep stepping along the chain.
void NPanelProductPurchaseGui::ShowChainNeighbour(const std::shared_ptr<const NProductData>& row) {
    if (!row) {
        return;
    }
    m_ProdectInst = std::make_shared<NProductInstance>(row);
    UpdateProductPurchaseGui();
}

void NPanelProductPurchaseGui::OnClick_PackagePrev() {
    ShowChainNeighbour(m_NeedProductPrev);
}

void NPanelProductPurchaseGui::OnClick_PackageNext() {
    ShowChainNeighbour(m_NeedProductNext);
}

void NPanelProductPurchaseGui::OnClick_Policy() {
    NWebPage::OpenWebPagePolicy();
}

void NPanelProductPurchaseGui::OnClick_Yes() {
    if (!m_ProdectInst) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Asked only for a product that saves mileage and a player already at the top grade. The
    // message box receives the method name "ShopPurchanse" as text, so renaming that method means
    // changing the text too.
    if (m_ProdectInst->IsSaveMileage() && user &&
        NShopInven::GetMileageGrade(user->Mileage()) >= NShopInven::MaxMileage) {
        // Mileage past the top grade is not saved: the player is asked first.
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Shop_Full_MileagePoint"), this, "ShopPurchanse",
                                      nullptr, "");
        return;
    }
    ShopPurchanse();
}

void NPanelProductPurchaseGui::ShopPurchanse() {
    GlobalShopPurchanse(m_ProdectInst, m_SerialSale, this);
}

// Being static, it takes the product, the flag and the dialog as arguments and can run without an
// open dialog; close() then has nothing to do. Each failed check returns before any purchase is
// requested.
void NPanelProductPurchaseGui::GlobalShopPurchanse(std::shared_ptr<NProductInstance> prodectInst,
                                                   bool serialSale,
                                                   NPanelProductPurchaseGui* productPurchaseGui) {
    const NProductData* row = prodectInst ? prodectInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    // The dialog may be gone by the time a birthday dialog resumes the purchase.
    const eng::Ref<NPanelProductPurchaseGui> dialog(productPurchaseGui);
    auto close = [&dialog] {
        if (NPanelProductPurchaseGui* open = dialog.Get()) {
            open->OnClick_Close();
        }
    };
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A first real-money purchase asks for a birthday; the purchase waits in the agreement dialog.
    if (!NUserInstance::IsLockContent(NPolicyLockContent::BirthDay, true) && row->IsCashProduct() &&
        !NBirthdayAgreementDlg::sm_Instance && user && !user->IsSetBirthday()) {
        // The test on sm_Instance above keeps a second agreement dialog from being pushed while
        // one is open.
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* pushed = manager ? manager->PushDialog(NBirthdayAgreementDlg::kPath,
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                           : nullptr;
        if (auto* agreement = pushed ? pushed->GetComponent<NBirthdayAgreementDlg>() : nullptr) {
            // Product and flag are copied into the agreement dialog before this one closes,
            // because it needs both to resume the purchase.
            agreement->m_ProdectInst = prodectInst;
            agreement->m_SerialSale = serialSale;
            close();
            return;
        }
    }
    const int index = row->m_ProductIndex;
    const int percent = product_rules::RunningDiscount(index);
    // percent lowers the ruby and honor amounts checked here, while this flag travels with the
    // purchase request to the session.
    const bool discounted = NEventInven::sm_Instance && NEventInven::sm_Instance->IsRemainTimeEvent(
                                                            NEventType::ShopRepurchaseDiscount, index);
    // A costume no hero of the player can wear is not sold.
    if (const std::string missing = MissingHeroNames(*row); !missing.empty()) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            NUtil::Localize("Error_CostumeSet_NotExistHero") + "\n(" + missing + ")", nullptr, "");
        return;
    }
    // Each positive price has to be covered, not just the one in the summary: a product at 50 ruby
    // and 20 diamond must pass two checks.
    for (const Price& listed : PricesOf(*row, serialSale)) {
        if (listed.amount < 1) {
            continue;
        }
        const Price price = Charged(listed, percent);
        if (price.wealth == WealthType::Ruby) {
            // The ruby check opens its own box that offers the shop.
            if (!NUserInstance::CheckWealthBalance(price.wealth, price.amount, 2)) {
                // A failed ruby check closes this dialog, since the box it opened leads on to the
                // shop. For other currencies the dialog stays behind the message.
                close();
                return;
            }
            continue;
        }
        // Filled in by CheckWealthBalance and used as the title and the text of the message box.
        std::string name;
        std::string error;
        if (!NUserInstance::CheckWealthBalance(price.wealth, price.amount, name, error)) {
            NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
            return;
        }
    }
    // A store record alone decides for the store road, and this branch returns on each path, so a
    // product with a record does not reach the session task below. A guest gets a message box in
    // place of the store request.
    if (NShopInven::Instance().FindCashProductInfo(index)) {
        if (NUserInstance::IsGuestLogin()) {
            NMessageBoxGuestCash::OpenMessagGuestCash(index);
            close();
            return;
        }
        // The store road; a store out of reach says so and the dialog stays.
        if (NInAppBillingManager::RequestPurchase(index)) {
            close();
        }
        return;
    }
    // Reached when there is no store record. A cash product cannot be bought without one, so it is
    // reported as sold out.
    if (row->IsCashProduct()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Shop_SoldOut"), nullptr, "");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // A purchase with in-game currency carries no store receipt, hence std::nullopt.
        // prodectInst is moved into the call and row was taken from it, so neither should be read
        // afterwards.
        session->StartTask(
            session->Process_ShopPurchase(std::move(prodectInst), discounted, std::nullopt, true),
            "Process_ShopPurchase");
    }
    close();
}

namespace {

// A price sprite with its label, hidden until the refresh shows it.
void AddPrice(eng::SceneObject& root, const char* name, float x, eng::Ref<eng::SceneObject>& sprite,
              eng::Ref<eng::GuiLabel>& label) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, x, 10.0f);
    object->AddComponent<eng::GuiSprite>()->SetDimensions(30, 30);
    sprite = eng::Ref<eng::SceneObject>(object);
    // The label is added under the sprite's own object, so switching that object on or off shows
    // or hides picture and amount together.
    label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxAmount", 60.0f, 0.0f, 160));
    object->SetActive(false);
}

}  // namespace

void NPanelProductPurchaseGui::RegisterTemplate() {
    // Adds the dialog component first, because the frame and the buttons below need it as the
    // target of their handlers.
    const auto build = [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelProductPurchaseGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 360);
        dialog->m_txProductName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 110.0f));
        dialog->m_txCashDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxDesc", 70.0f));
        dialog->m_TxPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPrice", 40.0f));
        // The single prices share one position, which works because a redraw shows one of them at
        // a time.
        AddPrice(root, "spGold", -40.0f, dialog->m_spGold, dialog->m_txGold);
        AddPrice(root, "spJewel", -40.0f, dialog->m_spJewel, dialog->m_txJewel);
        // The ruby and diamond pair starts further left, at -120, to leave room for a second label
        // 200 to the right of the sprite.
        AddPrice(root, "spJewelDia", -120.0f, dialog->m_spJewelDia, dialog->m_txJDJewel);
        // Reads m_spJewelDia, so it must follow the AddPrice call that sets it.
        dialog->m_txJDDia = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*dialog->m_spJewelDia.Get(), "TxDia", 200.0f, 0.0f, 120));
        AddPrice(root, "spHonor", -40.0f, dialog->m_spHonor, dialog->m_txHonor);
        AddPrice(root, "spTrophy", -40.0f, dialog->m_spTrophy, dialog->m_txTrophy);
        AddPrice(root, "spDia", -40.0f, dialog->m_spDia, dialog->m_txDia);
        AddPrice(root, "spFlag", -40.0f, dialog->m_spFlag, dialog->m_txFlag);
        AddPrice(root, "spDragonScales", -40.0f, dialog->m_spDragonScales, dialog->m_txDragonScales);
        AddPrice(root, "spDragonScales2", -40.0f, dialog->m_spDragonScales2, dialog->m_txDragonScales2);
        AddPrice(root, "spDragonScales3", -40.0f, dialog->m_spDragonScales3, dialog->m_txDragonScales3);
        AddPrice(root, "spCash", -40.0f, dialog->m_spCash, dialog->m_txCash);
        product_rules::AddBands(root, -200.0f, 120.0f, *dialog);
        dialog->m_txBuyCondition =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxBuyCondition", -30.0f));
        dialog->m_txPackage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPackage", -60.0f));
        dialog->m_PrefabContainer =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ProductIcon", -180.0f, 60.0f));
        eng::SceneObject* bonus = NMessageBoxSlots::AddChild(root, "DiaBonus", 180.0f, 120.0f);
        dialog->m_DiaBonusBase = eng::Ref<eng::SceneObject>(bonus);
        dialog->m_txBonusDia = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*bonus, "TxBonusDia", 0.0f, 0.0f, 160));
        bonus->SetActive(false);
        eng::SceneObject* first = NMessageBoxSlots::AddChild(root, "FirstReward", 180.0f, 60.0f);
        // The slot needs its own name and count labels before ShowFirstReward() can give it an
        // item. Its object stays hidden until then.
        auto* firstSlot = first->AddComponent<NUpdateItemInfo>();
        firstSlot->m_TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*first, "TxName", 0.0f, 0.0f, 160));
        firstSlot->TxCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*first, "TxCount", 0.0f, -30.0f, 160));
        dialog->m_ItemFirstReward = eng::Ref<NUpdateItemInfo>(firstSlot);
        first->SetActive(false);
        dialog->m_TxPolicy = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPolicy", -90.0f));
        // Handlers are passed as text, so the names given to AddButton must match the dialog's
        // methods.
        eng::GuiButton* yes = NMessageBoxSlots::AddButton(root, "Btn_Yes", -90.0f, -140.0f, dialog,
                                                          "OnClick_Yes", "Tag_Confirm");
        dialog->m_BtnPurchase = eng::Ref<eng::GuiButton>(yes);
        // Found by the same "Tag_Confirm" given to AddButton above, so the two texts must change
        // together. UpdatePurchaseButton() later rewrites this label.
        dialog->m_txYes = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(yes->Owner(), "Tag_Confirm"));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 90.0f, -140.0f, dialog, "OnClick_Close", "Tag_Close");
        // The button's owner object is kept rather than the button, so that UpdatePackageProduct()
        // can hide the whole arrow when there is no neighbour.
        dialog->m_BtnPackagePrev = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_PackagePrev", -230.0f, 0.0f, dialog,
                                         "OnClick_PackagePrev", "Label_Prev")
                 ->Owner());
        dialog->m_BtnPackageNext = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_PackageNext", 230.0f, 0.0f, dialog, "OnClick_PackageNext",
                                         "Label_Next")
                 ->Owner());
        dialog->m_BtnPackagePrev->SetActive(false);
        dialog->m_BtnPackageNext->SetActive(false);
    };
    // Both paths share one builder, so a change to the layout reaches the two of them.
    NObjectTemplate::Register(kPath, "UI", build);
    NObjectTemplate::Register(kV2Path, "UI", build);
    // A bare sprite without a dialog component, registered under its own path so that it can be
    // created by path like the other templates.
    NObjectTemplate::Register(kRubyPicturePath, "UI", [](eng::SceneObject& root) {
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(120, 120);
        picture->SetSpriteName("ProductRuby");
    });
}

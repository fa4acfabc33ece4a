/*
 * Draws one product slot and handles its clicks. UpdateProduct stores the product and redraws the
 * slot in a fixed order: event band, price, texts, marks, limit line, sold-out state, bonus and
 * picture. After that, Update compares the catalogue record's time windows with the clock every
 * frame and may replace the price with a waiting or sold-out panel, or have the shop screen
 * rebuild its list. Clicks work on the same stored product. ClearPriceBase hides the panels, bands
 * and table button together, so whatever should stay visible must be shown after the last clear.
 */
#include "client/shop/screens/NShopProductGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/purchase/ProductRules.h"
#include "client/shop/screens/NPriceGui.h"
#include "client/shop/screens/NProductConfirmGui.h"
#include "client/shop/screens/NProductTableGui.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/screens/NShopManager.h"
#include "client/shop/summon/NSummonShopManager.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetEventInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace slot_view {
namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    // An unset reference is simply skipped, so callers need not check whether the template has the
    // widget.
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Show(const eng::Ref<eng::GuiLabel>& label, bool shown) {
    if (eng::GuiLabel* target = label.Get()) {
        // The label's whole object is switched, so its children go with it.
        target->Owner().SetActive(shown);
    }
}

void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(text);
    }
}

std::string Money(int amount) {
    return NUtil::GetMoneyString(std::to_string(amount));
}

}  // namespace
}  // namespace slot_view

std::shared_ptr<const NProductData> NShopProductGui::Row() const {
    // The row set by the last fill wins over the instance's row. The result is null for a cleared
    // slot, and callers must test for that.
    if (m_ProductData) {
        return m_ProductData;
    }
    return m_ProductInst ? m_ProductInst->ProductData() : nullptr;
}

void NShopProductGui::Clear() {
    // Both have to go, because Row falls back to the instance when the row alone is empty. The
    // widgets keep their last look.
    m_ProductInst.reset();
    m_ProductData.reset();
}

void NShopProductGui::UpdateProduct(std::shared_ptr<NProductInstance> productInst) {
    // The instance is kept beside its row so that a purchase click can pass on this very object. A
    // null instance ends up as a null row below.
    m_ProductInst = std::move(productInst);
    UpdateProduct(m_ProductInst ? m_ProductInst->ProductData() : nullptr);
}

void NShopProductGui::UpdateProduct(std::shared_ptr<const NProductData> prodData) {
    // This overload leaves m_ProductInst untouched, and a purchase click prefers that instance
    // over the row. A slot last filled from an instance therefore needs Clear before it is filled
    // by row alone.
    m_ProductData = std::move(prodData);
    const NProductData* row = m_ProductData.get();
    // Nothing is redrawn for a null row; the slot keeps the look of its last product.
    if (!row) {
        return;
    }
    // Slots are reused, so the previous product's panels and bands have to be hidden before
    // anything new is shown.
    ClearPriceBase();
    UpdateEvent(*row);
    ShowPrice(*row);
    // A costume set shows the buy button in place of a price. The second clear also removes an
    // event band that UpdateEvent has just shown.
    if (!row->m_CostumeSet.empty()) {
        ClearPriceBase();
        slot_view::Show(m_BuyBase, true);
    }
    slot_view::Write(m_txProductDesc, row->GetProductDescNS());
    slot_view::Write(m_txProductName, row->GetProductNameNS());
    // This comes after the clears above, since they hide the table button too.
    slot_view::Show(m_objTableBtn, row->m_ShowList);
    // ClearPriceBase does not cover these three labels, so each fill hides them itself. The limit
    // line below shows its label again when it applies.
    slot_view::Show(m_txSellingState_RemainCount, false);
    slot_view::Show(m_txSellingState_SellingState, false);
    slot_view::Show(m_txBuyCondition, false);
    // The first-purchase band, while the event still gives its reward.
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (const NEventInven* events = NEventInven::sm_Instance.Get();
        events && data && data->FindRewardData(row->m_FirstBuyReward)) {
        const NetEventInfo* first = events->GetEnableEvent(NEventType::ShopFirstRubyPurchase);
        // With Data1 at 1, the band shows while UserData2 is 0 and no longer once it reaches 1.
        if (first && first->UserData2 < first->Data1) {
            slot_view::Show(m_ObjBandEvent, true);
        }
    }
    // A catalogue mark replaces every band with its own.
    const NShopInven& shop = NShopInven::Instance();
    if (const NetCashProductMarkInfo* mark = shop.FindProductMarkInfo(row->m_ProductIndex)) {
        for (auto* band : {&m_ObjBandHot, &m_ObjBandNew, &m_ObjBandSale, &m_ObjBandBonus, &m_ObjBandEvent,
                           &m_ObjBandRenewal}) {
            slot_view::Show(*band, false);
        }
        // Any other mark, such as 4, picks an empty reference. Show ignores it, so the slot then
        // has no band at all.
        slot_view::Show(mark->mark == 3   ? m_ObjBandRenewal
                        : mark->mark == 2 ? m_ObjBandHot
                        : mark->mark == 1 ? m_ObjBandNew
                                          : eng::Ref<eng::SceneObject>(),
                        true);
    }
    const NetCashProductInfo* record = shop.FindCashProductInfo(row->m_ProductIndex);
    ShowLimitLine(*row, record);
    const std::shared_ptr<NProductInstance> held = shop.FindProductInst(row->m_ProductIndex);
    bool soldOut = false;
    // A catalogue record overrules the table's own limit. With sell_restrict_cnt 3, a BuyCount of
    // 2 leaves 1 and the product stays on sale, while 3 leaves 0 and it is sold out. A
    // sell_restrict of 0 means no limit, and a product without a held instance is not counted as
    // sold out here.
    if (record) {
        soldOut = held && record->sell_restrict != 0 &&
                  static_cast<std::int64_t>(record->sell_restrict_cnt) - held->BaseInfo().BuyCount < 1;
    } else if (held && held->ProductData()) {
        const int most = held->ProductData()->m_maxBuy;
        // Without a record the table's m_maxBuy decides, and 0 stands for unlimited: 5 allowed and
        // 5 bought leaves 0, which is sold out.
        soldOut = most > 0 && most - held->BaseInfo().BuyCount < 1;
    }
    if (soldOut) {
        // The sold-out panel takes the place of the price, so the price, the bands and the table
        // button are all hidden first.
        ClearPriceBase();
        slot_view::Show(m_SoldoutBase, true);
        slot_view::Write(m_txSoldout, NUtil::Localize("Label_Shop_SoldOut"));
    }
    // This has to follow the last clear, which hides the bonus panel as well.
    ShowBonusDiamonds(*row);
    slot_view::Write(m_txProductCount, "");
    ShowDisplayModel(*row);
}

void NShopProductGui::ShowPrice(const NProductData& row) {
    // Exactly one price form is shown, and the first match wins: gold, then ruby and diamond
    // together, then the single currencies in their listed order, then the store price. A product
    // with none of these shows no price.
    const int ruby = row.GetJewelPrice(true);
    const int diamond = row.GetDiamondPrice(true);
    const NShopInven& shop = NShopInven::Instance();
    // Shows one price in two places: on the currency's own panel with its icon, and as a summary
    // line in m_txPrice.
    auto show = [this](const eng::Ref<eng::SceneObject>& base, const eng::Ref<eng::GuiLabel>& label,
                       const std::string& text, const std::string& summary, WealthType wealth) {
        slot_view::Show(base, true);
        ShowPriceIcon(base, wealth);
        slot_view::Write(label, text);
        slot_view::Write(m_txPrice, summary);
    };
    // The pattern groups the digits by thousands, so an amount of 12500 reads 12,500 after the
    // currency's name.
    auto named = [](WealthType wealth, int amount) {
        return eng::TextFormat::Format("{0} {1:#,0}", eng::EnumToString(wealth), amount);
    };
    if (const int gold = row.GetGoldPrice(true); gold > 0) {
        show(m_GoldPriceBase, m_txGoldPrice, slot_view::Money(gold), named(WealthType::Gold, gold),
             WealthType::Gold);
        return;
    }
    // The pair must be tested before the single currencies. For ruby 50 and diamond 20 the list
    // below would stop at ruby and never show the 20.
    if (ruby > 0 && diamond > 0) {
        show(m_JewelDiaPriceBase, m_txJDJewelPrice, slot_view::Money(ruby),
             eng::TextFormat::Format("Ruby {0:#,0} Diamond {1:#,0}", ruby, diamond), WealthType::Ruby);
        slot_view::Write(m_txJDDiaPrice, slot_view::Money(diamond));
        return;
    }
    // The order of this table is the order of precedence: with honor 10 and diamond 20, only the
    // honor price appears. The panels and labels are held by reference, so the table must not
    // outlive this call.
    const struct {
        WealthType wealth;
        int amount;
        const eng::Ref<eng::SceneObject>& base;
        const eng::Ref<eng::GuiLabel>& label;
    } singles[] = {{WealthType::Ruby, ruby, m_JewelPriceBase, m_txJewelPrice},
                   {WealthType::Honor, row.GetHonorPrice(true), m_HonorPriceBase, m_txHonorPrice},
                   {WealthType::Trophy, row.GetTrophyPrice(true), m_TrophyPriceBase, m_txTrophyPrice},
                   {WealthType::Diamond, diamond, m_DiaPriceBase, m_txDiaPrice},
                   {WealthType::Flag, row.GetFlagPrice(true), m_FlagPriceBase, m_txFlagPrice},
                   {WealthType::DragonScales, row.GetDragonScalesPrice(true), m_DragonScalesPriceBase,
                    m_txDragonScalesPrice},
                   {WealthType::DragonScales2, row.GetDragonScales2Price(true), m_DragonScales2PriceBase,
                    m_txDragonScales2Price},
                   {WealthType::DragonScales3, row.GetDragonScales3Price(true), m_DragonScales3PriceBase,
                    m_txDragonScales3Price}};
    for (const auto& single : singles) {
        if (single.amount > 0) {
            show(single.base, single.label, slot_view::Money(single.amount),
                 named(single.wealth, single.amount), single.wealth);
            return;
        }
    }
    // The store price comes last and only for products in the catalogue. It is already formatted
    // text, so panel and summary line show the same string.
    if (shop.FindCashProductInfo(row.m_ProductIndex)) {
        const std::string cash = shop.GetCashPrice(row.m_ProductIndex);
        show(m_CashPriceBase, m_txCashPrice, cash, cash, WealthType::None);
    }
}

void NShopProductGui::ShowPriceIcon(const eng::Ref<eng::SceneObject>& base, WealthType wealth) {
    eng::SceneObject* object = base.Get();
    // The lookup relies on the child name "Icon" that AddPriceBase gives each price panel. A panel
    // without such a child is left as it is.
    eng::SceneObject* icon = object ? object->FindChild("Icon") : nullptr;
    if (!icon) {
        return;
    }
    // A store price has no currency picture: its text carries the money sign.
    icon->SetActive(wealth != WealthType::None);
    if (auto* sprite = icon->GetComponent<eng::GuiSprite>()) {
        sprite->SetSpriteName(NConstants::GetWealthSpriteName(wealth));
    }
}

void NShopProductGui::ShowLimitLine(const NProductData& row, const NetCashProductInfo* record) {
    const NShopInven& shop = NShopInven::Instance();
    const std::shared_ptr<NProductInstance> held = shop.FindProductInst(row.m_ProductIndex);
    // With a record, the product type in the table chooses the source of the numbers: cash
    // products use the record's limit, others the table's. The fill has hidden the label
    // beforehand, so a path that writes nothing leaves no line.
    if (record) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        const auto tableRow = data ? data->FindProductData(row.m_ProductIndex) : nullptr;
        if (tableRow && tableRow->m_ProductType == NProductType::Cash) {
            if (held) {
                UpdateLimitCount(*held, *record);
            } else {
                // The null pointer selects the overload for a product the player does not hold
                // yet.
                UpdateLimitCount(nullptr, *record);
            }
        } else {
            slot_view::Show(m_txBuyCondition, true);
            UpdateLimitCount(row, 0);
        }
        return;
    }
    if (!held) {
        // Without a held instance nothing has been bought, hence the count of 0. A held product
        // gets its line only while it is selling or close to selling out; in other states the line
        // stays hidden.
        UpdateLimitCount(row, 0);
    } else if (held->ProductData() && (row.m_SellingState == NSellingState::Selling ||
                                       row.m_SellingState == NSellingState::ApproachingSoldOut)) {
        UpdateLimitCount(*held->ProductData(), held->BaseInfo().BuyCount);
    }
}

void NShopProductGui::UpdateLimitCount(const NProductInstance& productInst,
                                       const NetCashProductInfo& record) {
    if (!m_txBuyCondition) {
        return;
    }
    slot_view::Show(m_txBuyCondition, true);
    // The subtraction is done in 64 bits and cannot drop below 0: a limit of 3 with 5 bought gives
    // 0 left, not -2.
    const auto most = static_cast<std::int64_t>(record.sell_restrict_cnt);
    const std::int64_t left = std::max<std::int64_t>(most - productInst.BaseInfo().BuyCount, 0);
    slot_view::Write(
        m_txBuyCondition,
        product_rules::RestrictText(record.sell_restrict, static_cast<int>(left), static_cast<int>(most)));
}

void NShopProductGui::UpdateLimitCount(const NProductData* /*prodData*/, const NetCashProductInfo& record) {
    if (!m_txBuyCondition) {
        return;
    }
    slot_view::Show(m_txBuyCondition, true);
    // Nothing has been bought yet, so what is left equals the limit: a limit of 3 is written as 3
    // of 3.
    const int most = static_cast<int>(record.sell_restrict_cnt);
    slot_view::Write(m_txBuyCondition, product_rules::RestrictText(record.sell_restrict, most, most));
    slot_view::Show(m_txSellingState_SellingState, false);
}

void NShopProductGui::UpdateLimitCount(const NProductData& prodData, int buyCount) {
    // Cash products leave here without a line, because their limit comes from the catalogue record
    // and not from m_maxBuy.
    if (!m_txBuyCondition || prodData.m_ProductType == NProductType::Cash) {
        return;
    }
    slot_view::Show(m_txBuyCondition, true);
    slot_view::Write(m_txBuyCondition,
                     product_rules::LimitTypeText(prodData.m_ProductType, prodData.m_maxBuy - buyCount,
                                                  prodData.m_maxBuy));
}

void NShopProductGui::UpdateEvent(const NProductData& prodData) {
    // The event panel is hidden before the manager is looked up, so a reused slot does not keep it
    // when there are no events.
    slot_view::Show(m_objEvent, false);
    const NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events) {
        return;
    }
    if (events->IsEventProduct(&prodData, NEventType::ShopFirstRubyPurchase)) {
        if (const NetEventInfo* first = events->GetEnableEvent(NEventType::ShopFirstRubyPurchase)) {
            slot_view::Write(m_txEventCount,
                             eng::TextFormat::Format("{0}/{1}", std::max(first->Data1 - first->UserData1, 0),
                                                     first->Data1));
        }
        slot_view::Show(m_ObjBandEvent, true);
        return;
    }
    // A total-cash event product shows no band of its own here, nor does any other product.
    slot_view::Show(m_ObjBandEvent, false);
}

void NShopProductGui::ClearPriceBase() {
    // The bands and the table button are in this list along with the price panels, so a caller
    // that clears in order to swap the price must show those again if they should stay.
    for (auto* object : {&m_BuyBase,
                         &m_GoldPriceBase,
                         &m_JewelDiaPriceBase,
                         &m_JewelPriceBase,
                         &m_HonorPriceBase,
                         &m_TrophyPriceBase,
                         &m_DiaPriceBase,
                         &m_FlagPriceBase,
                         &m_DragonScalesPriceBase,
                         &m_DragonScales2PriceBase,
                         &m_DragonScales3PriceBase,
                         &m_CashPriceBase,
                         &m_DiaBonusBase,
                         &m_SoldoutBase,
                         &m_SelWaitBase,
                         &m_ObjBandHot,
                         &m_ObjBandNew,
                         &m_ObjBandSale,
                         &m_ObjBandBonus,
                         &m_ObjBandEvent,
                         &m_objTableBtn,
                         &m_ObjBandRenewal}) {
        slot_view::Show(*object, false);
    }
    // The summary label is emptied rather than hidden, because ShowPrice only writes its text and
    // does not switch it on.
    slot_view::Write(m_txPrice, "");
}

void NShopProductGui::ShowBonusDiamonds(const NProductData& row) {
    if (!row.m_RewardData) {
        return;
    }
    // Only the first diamond reward marked as a shop bonus is shown, since the slot has a single
    // bonus line. Null entries in the list are passed over.
    for (const auto& reward : row.m_RewardData->m_Rewards) {
        if (reward && reward->m_RewardObtain == NRewardWay::ShopBonus &&
            reward->Reposit() == NRewardReposit::DiamondInven) {
            slot_view::Show(m_DiaBonusBase, true);
            // The localized text is itself the pattern, and the reward's minimum count is put into
            // it.
            slot_view::Write(m_txBonusDia, eng::TextFormat::Format(
                                               NUtil::Localize("Product_NS_Bonus_Dia"),
                                               reward->GetCount(NRewardData::NRewardBase::CountType::Min)));
            return;
        }
    }
}

void NShopProductGui::ShowDisplayModel(const NProductData& row) {
    // The slot may have shown another product before, so its model is destroyed first; otherwise
    // each refill would leave one more behind.
    if (eng::SceneObject* old = m_ProductPrefabObj.Get()) {
        eng::World::Destroy(old);
    }
    // The reference is reset before the early return, so a product without a model does not keep
    // one to the destroyed object.
    m_ProductPrefabObj.Reset();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager || row.m_ProductPrefabPath.empty()) {
        return;
    }
    m_ProductPrefabObj = eng::Ref<eng::SceneObject>(
        manager->PushDialog(row.m_ProductPrefabPath, &Owner(), GameLoad::CachingType::Mortality_LoadStep));
}

void NShopProductGui::Update() {
    UpdateTimer();
}

void NShopProductGui::UpdateTimer() {
    const std::shared_ptr<const NProductData> row = Row();
    // Cleared slots have no row, and slots in a hidden part of the screen need no timer.
    if (!row || !Owner().ActiveInHierarchy()) {
        return;
    }
    // The text is emptied on every pass, so the paths that write no time leave no old countdown
    // behind.
    slot_view::Write(m_txBuyTimer, "");
    const NetCashProductInfo* record = NShopInven::Instance().FindCashProductInfo(row->m_ProductIndex);
    // Products outside the catalogue have no time windows, so the fill's look stands.
    if (!record) {
        return;
    }
    // One reading of the clock serves all the checks below, so the windows and the remaining time
    // agree with each other.
    const eng::DateTime now = product_rules::Now();
    // When the shop's root screen is not open there is no list to rebuild, and the slot goes on to
    // the sale window check.
    if (!product_rules::InShowWindow(*record, now)) {
        // Past its show window the product leaves the list; the rebuild has put this slot away or given it
        // another product, so nothing more is drawn here.
        if (NSceneShopRootGui* shop = NSceneShopRootGui::sm_Instance.Get()) {
            shop->UpdateSceneShopRootGui();
            return;
        }
    }
    // On sale, the method returns before the clear below, which keeps the price or sold-out panel
    // drawn by the fill. Only records of product_type 5 count down to their end date.
    if (product_rules::InSaleWindow(*record, now)) {
        if (record->product_type == 5) {
            slot_view::Write(m_txBuyTimer, NUtil::GetTimeString(record->end_date - now));
        }
        return;
    }
    // Outside the sale window neither price nor bands may show. This runs every frame, so it also
    // overrides a fill made in the meantime.
    ClearPriceBase();
    const bool waiting = product_rules::IsSaleWaiting(*record, now);
    if (waiting) {
        // The countdown runs to the start of the sale: with a start at 12:00 and the clock at
        // 11:30, it shows the remaining 30 minutes.
        slot_view::Write(m_txBuyTimer, NUtil::GetTimeString(record->start_date - now));
    } else {
        slot_view::Write(m_txSoldout, NUtil::Localize("Label_Shop_SoldOut"));
    }
    // The clear above hid both panels, and exactly one of them comes back.
    slot_view::Show(m_SelWaitBase, waiting);
    slot_view::Show(m_SoldoutBase, !waiting);
}

void NShopProductGui::OnClick_Purchase() {
    const std::shared_ptr<const NProductData> row = Row();
    if (!row) {
        eng::Log::Error("OnClick_Purchase::m_ProductData is null.");
        return;
    }
    auto notify = [](const char* message) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(message),
                                      nullptr, "");
    };
    // The selling state is tested before the purchase limit, so a product not yet on sale reports
    // that and not a reached limit. States without a message end the click silently.
    switch (row->m_SellingState) {
        case NSellingState::Selling:
        case NSellingState::ApproachingSoldOut:
            break;
        case NSellingState::Ready:
            notify("Message_Shop_Ready");
            return;
        case NSellingState::SoldOut:
            notify("Message_Shop_SoldOut");
            return;
        default:
            return;
    }
    // The limit is checked again at the click, since the sold-out panel only covers the look and
    // the purchase button stays on the slot.
    if (NShopInven::Instance().IsBuyLimitReached(*row)) {
        notify("ERROR_SHOP_MAX_BUY_COUNT");
        return;
    }
    // Costume sets do not use the purchase dialog. The product index goes to the registered
    // callback, and without one the click does nothing.
    if (!row->m_CostumeSet.empty()) {
        if (sm_OpenCostumeSetQuery) {
            sm_OpenCostumeSetQuery(row->m_ProductIndex);
        }
        return;
    }
    // A slot filled by row alone has no instance, so one is made from the row for the dialog.
    auto product = m_ProductInst ? m_ProductInst : std::make_shared<NProductInstance>(row);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    const NSession* session = NSession::sm_Session();
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
    // This stays null in stages that are not handled below, and no dialog opens then.
    eng::SceneObject* pushed = nullptr;
    if (stage == NSceneStage::SceneStage_SummonShop && NSummonShopManager::sm_Instance) {
        pushed = manager->PushDialog(NSummonShopManager::sm_Instance->m_PurchaseGuiPreFab);
    } else if (stage == NSceneStage::SceneStage_Shop && NShopManager::sm_Instance) {
        pushed = manager->PushDialog(NShopManager::sm_Instance->m_PurchaseGuiPreFab);
    } else if (stage == NSceneStage::SceneStage_Guild && manager) {
        pushed =
            manager->PushDialog(NPanelProductPurchaseGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    // The dialog must be filled right after the push, because its template knows nothing of the
    // product. A pushed object without the dialog component is ignored.
    if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
        dialog->InitProductPurchaseGui(std::move(product), true);
    }
}

void NShopProductGui::OnClick_ShowList() {
    const std::shared_ptr<const NProductData> row = Row();
    if (!row) {
        return;
    }
    // A table that is already open is refilled with this product, so repeated clicks do not stack
    // dialogs.
    NProductTableGui* table = NProductTableGui::sm_Instance.Get();
    if (!table) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            eng::SceneObject* pushed =
                manager->PushDialog(NProductTableGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
            table = pushed ? pushed->GetComponent<NProductTableGui>() : nullptr;
        }
    }
    if (table) {
        // The fill is started as a task of the table, not of the slot, which may be put away while
        // the table is open. The shared row is passed along.
        table->StartTask(table->UpdateGui(row), "UpdateGui");
    }
}

namespace {

// A price container with its icon and label, hidden until a fill shows it.
eng::SceneObject* AddPriceBase(eng::SceneObject& root, const char* name, const char* labelName,
                               eng::Ref<eng::SceneObject>& base, eng::Ref<eng::GuiLabel>& label) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 60.0f, 0.0f);
    // ShowPriceIcon finds this child by its name, so the two must change together.
    eng::SceneObject* icon = NMessageBoxSlots::AddChild(*object, "Icon", -40.0f, 0.0f);
    icon->AddComponent<eng::GuiSprite>()->SetDimensions(30, 30);
    label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, labelName, 40.0f, 0.0f, 120));
    // The panel is hidden only after its children are in place; they reappear with it when a fill
    // shows it.
    object->SetActive(false);
    base = eng::Ref<eng::SceneObject>(object);
    return object;
}

eng::Ref<eng::SceneObject> AddHidden(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    // Starting hidden keeps a new slot free of panels that no fill has asked for.
    object->SetActive(false);
    return eng::Ref<eng::SceneObject>(object);
}

}  // namespace

void NShopProductGui::RegisterTemplate() {
    // The dialogs and parts used along with the slot are registered together with it, so one call
    // covers them all.
    NProductTableGui::RegisterTemplate();
    NPriceGui::RegisterTemplate();
    NProductConfirmGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        // The component is added first, because the buttons below bind to it and the widget
        // references are stored in it.
        auto* slot = root.AddComponent<NShopProductGui>();
        auto label = [&root](const char* name, float x, float y, int width) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        slot->m_txProductName = label("TxName", -300.0f, 20.0f, 300);
        slot->m_txProductDesc = label("TxDesc", -300.0f, -20.0f, 300);
        slot->m_txProductCount = label("TxProductCount", -120.0f, 20.0f, 60);
        slot->m_txPrice = label("TxPrice", 0.0f, 30.0f, 220);
        slot->m_txBuyCondition = label("TxBuyCondition", 180.0f, 20.0f, 160);
        slot->m_txBuyTimer = label("TxBuyTimer", 180.0f, -20.0f, 160);
        slot->m_txSellingState_RemainCount = label("TxSellingState_RemainCount", 180.0f, 0.0f, 160);
        slot->m_txSellingState_SellingState = label("TxSellingState_SellingState", 180.0f, 0.0f, 160);
        AddPriceBase(root, "GoldPriceBase", "TxGoldPrice", slot->m_GoldPriceBase, slot->m_txGoldPrice);
        // The pair panel needs a second label, so the returned object is kept: ruby stands at x 40
        // and diamond beside it at 120, under one icon.
        eng::SceneObject* pair = AddPriceBase(root, "JewelDiaPriceBase", "TxJDJewelPrice",
                                              slot->m_JewelDiaPriceBase, slot->m_txJDJewelPrice);
        slot->m_txJDDiaPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*pair, "TxJDDiaPrice", 120.0f, 0.0f, 120));
        AddPriceBase(root, "JewelPriceBase", "TxJewelPrice", slot->m_JewelPriceBase, slot->m_txJewelPrice);
        AddPriceBase(root, "HonorPriceBase", "TxHonorPrice", slot->m_HonorPriceBase, slot->m_txHonorPrice);
        AddPriceBase(root, "TrophyPriceBase", "TxTrophyPrice", slot->m_TrophyPriceBase,
                     slot->m_txTrophyPrice);
        AddPriceBase(root, "DiaPriceBase", "TxDiaPrice", slot->m_DiaPriceBase, slot->m_txDiaPrice);
        AddPriceBase(root, "FlagPriceBase", "TxFlagPrice", slot->m_FlagPriceBase, slot->m_txFlagPrice);
        AddPriceBase(root, "DragonScalesPriceBase", "TxDragonScalesPrice", slot->m_DragonScalesPriceBase,
                     slot->m_txDragonScalesPrice);
        AddPriceBase(root, "DragonScales2PriceBase", "TxDragonScales2Price", slot->m_DragonScales2PriceBase,
                     slot->m_txDragonScales2Price);
        AddPriceBase(root, "DragonScales3PriceBase", "TxDragonScales3Price", slot->m_DragonScales3PriceBase,
                     slot->m_txDragonScales3Price);
        AddPriceBase(root, "CashPriceBase", "TxCashPrice", slot->m_CashPriceBase, slot->m_txCashPrice);
        eng::SceneObject* bonus = NMessageBoxSlots::AddChild(root, "DiaBonusBase", 60.0f, -30.0f);
        slot->m_txBonusDia =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*bonus, "TxBonusDia", 0.0f, 0.0f, 160));
        // The label is a child of the bonus panel, so hiding the panel hides the text as well.
        bonus->SetActive(false);
        slot->m_DiaBonusBase = eng::Ref<eng::SceneObject>(bonus);
        slot->m_SoldoutBase = AddHidden(root, "SoldoutBase", 0.0f, 0.0f);
        // The text belongs to the sold-out panel and appears only with it, so the timer and the
        // fill may write it in any order with showing the panel.
        slot->m_txSoldout = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*slot->m_SoldoutBase.Get(), "TxSoldout", 0.0f, 0.0f, 200));
        slot->m_SelWaitBase = AddHidden(root, "SelWaitBase", 0.0f, 0.0f);
        slot->m_BuyBase = AddHidden(root, "BuyBase", 60.0f, 0.0f);
        // This button can be seen only while the buy panel is shown, which the fill does for
        // costume sets. It leads to the same handler as the slot's permanent button below.
        NMessageBoxSlots::AddButton(*slot->m_BuyBase.Get(), "Btn_Buy", 0.0f, 0.0f, slot, "OnClick_Purchase",
                                    "Tag_Purchase");
        slot->m_objEvent = AddHidden(root, "Event", -380.0f, 30.0f);
        slot->m_txEventCount = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*slot->m_objEvent.Get(), "TxEventCount", 0.0f, 0.0f, 80));
        // The helper receives the slot itself, so that it can store the bands it creates in the
        // slot's references.
        product_rules::AddBands(root, -420.0f, 30.0f, *slot);
        // The button's owner object is stored, not the button component, because the fill switches
        // the whole object on and off.
        slot->m_objTableBtn =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Table", 190.0f, 0.0f, slot,
                                                                    "OnClick_ShowList", "Tag_List")
                                            ->Owner());
        slot->m_objTableBtn->SetActive(false);
        // This button is not tied to any price panel and no clear hides it, so OnClick_Purchase
        // must itself turn away products that cannot be bought.
        NMessageBoxSlots::AddButton(root, "Btn_Purchase", 360.0f, 0.0f, slot, "OnClick_Purchase",
                                    "Tag_Purchase");
    });
    // The sample pack's product picture: a framed sprite under the slot.
    NObjectTemplate::Register(kSamplePicturePath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(80, 80);
    });
}

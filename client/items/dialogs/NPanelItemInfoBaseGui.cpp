/*
 * Checks an item action, asks the player where needed, and sends the request through the session.
 * While a question is open the item is remembered in the session's m_SelectItemGuid or in
 * m_SelItemInst; the box then calls back by method name, and the Send method finds the held items
 * again before starting a task. Those names are strings that match the ENG_OPERATIONS list in the
 * header, so a rename has to change both. Unequip, sell and use requests run on the session, since
 * the dialog closes right after sending.
 */
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"

#include "client/app/NDeckStages.h"
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NForumWebpage.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/dialogs/NPanelItemUnEquipPopup.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <utility>

namespace {

// These levels only fill the number in the slot-lock message; the lock itself is decided by
// NCardInstance::CheckEquip.
constexpr int kRingLockLevel = static_cast<int>(NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_RING);
constexpr int kNecklaceLockLevel = static_cast<int>(NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_NECKLACE);
constexpr std::uint32_t kFreeTicketsPerUnEquip = 1;

enum class EquipRoute { Hero, ItemScreen, DevilCrystal, None };

// The current stage decides what equipping means. Deck stages are tested first and count as hero
// stages. A missing session counts as the item screen, so code on that route must still test the
// session.
EquipRoute RouteOf(const NSession* session) {
    if (!session) {
        return EquipRoute::ItemScreen;
    }
    if (IsModeDeckStage(session->CurrentStage())) {
        return EquipRoute::Hero;
    }
    switch (session->CurrentStage()) {
        case NSceneStage::SceneStage_Hero:
        case NSceneStage::SceneStage_Detail:
        case NSceneStage::SceneStage_HeroItem:
        case NSceneStage::SceneStage_Promote:
        case NSceneStage::SceneStage_Rune:
            return EquipRoute::Hero;
        case NSceneStage::SceneStage_Item:
            return EquipRoute::ItemScreen;
        case NSceneStage::SceneStage_DevilCrystal:
            return EquipRoute::DevilCrystal;
        default:
            return EquipRoute::None;
    }
}

std::shared_ptr<NCardInstance> SelectedHero(const NSession& session) {
    return NCardTroopInven::TroopDic().FindCardInst(std::string_view(session.SelectCardGuid()));
}

// Without a user instance the held gold counts as 0, so Try_Sell then compares the sale price
// alone with the cap.
std::int64_t HeldGold() {
    return NUserInstance::sm_Instance ? NUserInstance::sm_Instance->Gold() : 0;
}

// The inventory item the session's item selection names; none without a session.
std::shared_ptr<NItemInstance> SelectedHeldItem(const NSession* session) {
    return session ? NItemInven::Instance().FindItemInst(std::string_view(session->m_SelectItemGuid))
                   : nullptr;
}

void Send(eng::Task task) {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(std::move(task));
    }
}

}  // namespace

// Try_Sell tests for the -1 before comparing, since nearly any sum would exceed it and raise the
// overflow question for no reason.
std::int64_t NPanelItemInfoBaseGui::GoldCap() {
    if (!NDataManager::sm_Instance) {
        return -1;
    }
    const auto row = NDataManager::sm_Instance->FindItemDataByType(NItemType::Gold);
    return row ? row->m_ItemCountMax : -1;
}

void NPanelItemInfoBaseGui::Awake() {
    sm_Instance = eng::Ref<NPanelItemInfoBaseGui>(this);
}

void NPanelItemInfoBaseGui::OnDestroy() {
    // The static may already name a newer dialog that woke before this one was destroyed; clearing
    // it without this test would cut that dialog off from its callers.
    if (sm_Instance.Get() == this) {
        sm_Instance = eng::Ref<NPanelItemInfoBaseGui>();
    }
    NGuiBase::OnDestroy();
}

void NPanelItemInfoBaseGui::LateUpdate() {
    UpdatePriodTime();
}

void NPanelItemInfoBaseGui::OnNotify_Close() {
    sm_Instance = eng::Ref<NPanelItemInfoBaseGui>();
    NGuiBase::OnNotify_Close();
}

// Destroys whichever dialog is registered, which need not be the one Close is called on. The
// reference is emptied at once so that later code does not reach the closed dialog.
void NPanelItemInfoBaseGui::Close() {
    if (NPanelItemInfoBaseGui* open = sm_Instance.Get()) {
        eng::World::Destroy(&open->Owner());
    }
    sm_Instance = eng::Ref<NPanelItemInfoBaseGui>();
}

void NPanelItemInfoBaseGui::Notice(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

// Closes this dialog first, then routes by screen: the devil-crystal screen asks for a contract,
// the item screen hands the item to its hero frames, and a hero screen checks the selected hero
// and either asks or sends.
void NPanelItemInfoBaseGui::Try_Equip(std::shared_ptr<NItemInstance> item) {
    OnClick_Close();
    if (!item) {
        NOkMessageBox::OpenMessageBox("Error", "OnClick_Equip::no ItemInstance.", nullptr, "");
        return;
    }
    NSession* session = NSession::Existing();
    if (RouteOf(session) == EquipRoute::DevilCrystal) {
        if (NDevilCrystalManager* devil = NDevilCrystalManager::sm_Instance.Get()) {
            devil->AskContract(item);
        }
        return;
    }
    if (RouteOf(session) == EquipRoute::ItemScreen) {
        // The item screen offers the item on the hero frames; the equip dialog stands while they are offered.
        NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get();
        NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get();
        if (item->IsDevilCrystal()) {
            // Stored before the contract dialog is opened, so the session already holds the
            // crystal by then.
            if (session) {
                session->DevilcrystalInst = item;
            }
            if (view && view->OpenHeroSelected() && root) {
                root->OnClick_OpenItemDevilcristalDlg();
            }
        } else if (view && view->TryItemEquip(item) && root) {
            root->OnClick_OpenItemEquipDlg();
        }
        return;
    }
    if (RouteOf(session) != EquipRoute::Hero || !session) {
        // The devil-crystal contract belongs to the devil-crystal screen.
        return;
    }
    // Only the rune stage with no hero selected shows a message; any other failed hero lookup ends
    // silently below.
    if (session->CurrentStage() == NSceneStage::SceneStage_Rune && session->SelectCardGuid().empty()) {
        Notice("Message_Troop_Wrong_Info");
        return;
    }
    const auto hero = SelectedHero(*session);
    if (!hero) {
        return;
    }
    // The rule the server holds the equip to (NCardInstance::CheckEquip), told before anything is sent.
    const auto& row = item->ItemData();
    const NCardInstance::EquipCheck check =
        row ? NCardInstance::CheckEquip(row->m_ItemType, row->m_JobType, hero->GetJobType(), hero->Level())
            : NCardInstance::EquipCheck::NotWearable;
    // SlotLocked can only come from CheckEquip, which runs only with a row, so row needs no null
    // test here. This case comes before the general refusal below, which would otherwise replace
    // the level message with the plain one.
    if (check == NCardInstance::EquipCheck::SlotLocked) {
        const bool necklace = row->m_ItemType == NItemType::Necklace;
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize(necklace ? "Message_EquLock_32" : "Message_EquLock_30"),
                                    necklace ? kNecklaceLockLevel : kRingLockLevel),
            nullptr, "");
        return;
    }
    // An item that carries a wearer's guid stops here, ahead of the general refusal, with a log
    // line and no box.
    if (!item->m_EquipCardGuid().empty()) {
        eng::Log::Info("OnClick_EquipSelectGui::Item Already equipement.");
        return;
    }
    if (check != NCardInstance::EquipCheck::Ok) {
        Notice("Message_Item_Equip_0003");
        return;
    }
    // An occupied slot or a hero of the Core job needs a yes first; if both hold, the replace
    // question is the one shown. The guid is stored because the answer goes to the manager, not to
    // this closing dialog, and the callback is given no item.
    const bool taken = hero->GetEquipItem(item->GetItemType()) != nullptr;
    if (taken || hero->GetJobType() == NJobType::Core) {
        session->m_SelectItemGuid = item->ItemGuid();
        NYNMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            NUtil::Localize(taken ? "Message_Item_Equip_0002" : "Message_Item_Equ_Core"),
            NManagerBase::sm_BaseInstance.Get(), "OnNotifyItemEquip", nullptr, "");
        return;
    }
    // Reached only with an empty slot and a hero whose job is not Core, hence no question and
    // false as the last argument; SendItemSwap passes true after its replace question.
    session->StartTask(session->Process_ItemEquip(hero->CardGuid(), item->ItemGuid(), false));
}

void NPanelItemInfoBaseGui::Try_ItemSwap(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        NOkMessageBox::OpenMessageBox("Error", "Try_ItemSwap::no ItemInstance.", nullptr, "");
        return;
    }
    NSession* session = NSession::Existing();
    const EquipRoute route = RouteOf(session);
    // On the devil-crystal screen the dialog just closes; the item screen and unlisted stages are
    // ignored below with the dialog left open.
    if (route == EquipRoute::DevilCrystal) {
        OnClick_Close();
        return;
    }
    if (route != EquipRoute::Hero || !session) {
        return;
    }
    AskItemSwap(*session, *item);
}

void NPanelItemInfoBaseGui::AskItemSwap(NSession& session, const NItemInstance& item) {
    const auto hero = SelectedHero(session);
    if (!hero) {
        return;
    }
    // Stored even when the hero is then refused the item; SendItemSwap reads it back once the
    // player says yes.
    session.m_SelectItemGuid = item.ItemGuid();
    if (hero->EquipItemPermission(&item)) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_Equip_0002"), this, "SendItemSwap",
                                      nullptr, "");
    } else {
        Notice("Message_Item_Equip_0003");
    }
}

void NPanelItemInfoBaseGui::SendItemSwap() {
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    // Hero and item are looked up afresh, since either may have changed while the question was
    // open; if one is gone, nothing is sent.
    const auto hero = SelectedHero(*session);
    const auto item = NItemInven::Instance().FindItemInst(std::string_view(session->m_SelectItemGuid));
    if (hero && item) {
        session->StartTask(session->Process_ItemEquip(hero->CardGuid(), item->ItemGuid(), true));
    }
}

// Null means no item row or no price for its grade, which differs from a price of 0: Try_UnEquip
// sends at once for 0 gold but opens the popup on null, and SendUnEquip stops on null. The caller
// does not own the result.
const NPrice* NPanelItemInfoBaseGui::UnEquipPrice(const NItemInstance& item) {
    const auto& row = item.ItemData();
    if (!row) {
        return nullptr;
    }
    const auto price = NDataManager::GetPriceItemUnEquip(row->m_ItemGrade);
    if (!price) {
        return nullptr;
    }
    return &price->PriceOfItem(row->m_SetId);
}

void NPanelItemInfoBaseGui::Try_UnEquip(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->m_SelectItemGuid = item->ItemGuid();
    }
    // A gold price of exactly 0 leaves nothing to pay, so the request goes straight out. Devil
    // crystals skip this shortcut and get the popup whatever their price.
    if (!item->IsDevilCrystal()) {
        const NPrice* price = UnEquipPrice(*item);
        if (price && price->m_Type == WealthType::Gold && price->m_Price == 0) {
            SendUnEquip();
            return;
        }
    }
    NPanelItemUnEquipPopup::OpenUnEquipPopup(item, this);
}

namespace {

// Searches through NCardTroopInven, not the inventory that SelectedHeldItem uses. A non-null
// result also proves that a session exists, which is why both unequip senders use
// NSession::Existing() without a test. An item whose card sequence is 0 is logged and refused, as
// the request needs that number.
std::shared_ptr<NItemInstance> WornSelectedItem() {
    NSession* session = NSession::Existing();
    if (!session) {
        return nullptr;
    }
    auto item = NCardTroopInven::FindItemInst(std::string_view(session->m_SelectItemGuid));
    if (item && item->m_EquipCardSeq() == 0) {
        eng::Log::Error("SendUnEquip::Item card_seq is zero.");
        return nullptr;
    }
    return item;
}

}  // namespace

std::vector<NetUseMaterial> NPanelItemInfoBaseGui::PickFromSmallest(
    std::vector<std::shared_ptr<NItemInstance>> stacks, std::uint32_t count, bool skipLocked) {
    // The list is a by-value copy, so erasing leaves the caller's list whole. With stacks of 10, 3
    // and a locked 1, a count of 5 and skipLocked set, the 1 is erased, then all 3 and 2 of the 10
    // are taken.
    std::erase_if(stacks,
                  [skipLocked](const auto& stack) { return !stack || (skipLocked && stack->IsLock()); });
    return NItemInven::TakeFromSmallest(std::move(stacks), count);
}

std::string NPanelItemInfoBaseGui::PeriodTimerText(const NItemInstance& item) {
    return eng::TextFormat::Format("{0}\n{1}", NUtil::Localize("Fomat_PeriodTime"),
                                   NUpdateItemInfo::PeriodText(item.GetPeriodSpareTimeSpan()));
}

void NPanelItemInfoBaseGui::SendUnEquipByFreeTicket() {
    const auto item = WornSelectedItem();
    if (!item) {
        return;
    }
    const auto tickets = NItemInven::Instance().FindItemInstListByType(NItemType::UnEquipFree);
    // Locked tickets may be spent too, as skipLocked is false. The picked pieces are summed below
    // because the pick can fall short: with no tickets paid stays 0, under the 1 needed, and the
    // notice is shown instead of a request being sent.
    const auto materials = PickFromSmallest(tickets, kFreeTicketsPerUnEquip, false);
    std::uint32_t paid = 0;
    for (const auto& material : materials) {
        paid += material.UseCount;
    }
    if (materials.empty() || paid < kFreeTicketsPerUnEquip) {
        Notice("Item_UnEquip_ShotAgeFreePass");
        return;
    }
    Send(NSession::Existing()->Process_ItemUnEquip(item->m_EquipCardSeq(), item->ItemSeq(), materials));
    OnClick_Close();
}

// Entered directly from Try_UnEquip for a price of 0 gold and by name from the exchange dialog, so
// item, price and balance are worked out afresh on each entry instead of being kept in members.
void NPanelItemInfoBaseGui::SendUnEquip() {
    const auto item = WornSelectedItem();
    if (!item) {
        return;
    }
    const NPrice* price = UnEquipPrice(*item);
    if (!price) {
        return;
    }
    // Short of gold: ruby may buy it, and the exchange's answer asks again. Another wealth short shows the
    // player model's own box; nothing is sent.
    if (price->m_Type == WealthType::Gold &&
        !NUserInstance::CheckWealthBalance(price->m_Type, price->m_Price, 0)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(price->m_Price), this, "SendUnEquip",
                                           nullptr, "");
        return;
    }
    if (!NUserInstance::CheckWealthBalance(price->m_Type, price->m_Price, 1)) {
        return;
    }
    Send(NSession::Existing()->Process_ItemUnEquip(item->m_EquipCardSeq(), item->ItemSeq(), {}));
    OnClick_Close();
}

// The lock is tested before the wearer, so an item with both shows only the lock message. A null
// item is merely logged. Try_Sell and Try_SellCount call this before storing the item, so a
// refusal leaves m_SelItemInst as it was.
bool NPanelItemInfoBaseGui::CanSell(const NItemInstance* item) {
    if (!item) {
        eng::Log::Info("OnClick_Sell::m_ItemInst is null.");
        return false;
    }
    if (item->IsLock()) {
        Notice("Message_ItemSell_0001");
        return false;
    }
    if (!item->m_EquipCardGuid().empty()) {
        Notice("Message_Cant_SellEquipItem");
        return false;
    }
    return true;
}

void NPanelItemInfoBaseGui::Try_Sell(std::shared_ptr<NItemInstance> item) {
    if (!CanSell(item.get())) {
        return;
    }
    m_SelItemInst = std::move(item);
    const std::int64_t cap = GoldCap();
    // With a cap of 1000, 900 held and a sale worth 300, the sum of 1200 exceeds the cap and
    // NSkipWealthDlg asks first. With 700 held the sum is exactly 1000 and the price dialog opens
    // directly.
    if (cap >= 0 && HeldGold() + m_SelItemInst->GetTotalSellPrice() > cap) {
        NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "OnTrySell", nullptr, "");
    } else {
        OnTrySell();
    }
}

int NPanelItemInfoBaseGui::GetTotalSellPrice() const {
    if (!m_SelItemInst) {
        return 0;
    }
    const std::int64_t price = NItemData::SaleGain(static_cast<std::int32_t>(HeldGold()),
                                                   m_SelItemInst->GetTotalSellPrice(), GoldCap());
    // The gain is held in 64 bits but returned as int, so a negative one becomes 0 and one too
    // large becomes INT32_MAX.
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}

// Runs directly from Try_Sell or as the answer to NSkipWealthDlg. The guid stored here is what
// SendSellItem finds the item by, and the price shown is the one GetTotalSellPrice works out with
// the gold cap.
void NPanelItemInfoBaseGui::OnTrySell() {
    if (!m_SelItemInst) {
        return;
    }
    const int price = GetTotalSellPrice();
    if (NSession* session = NSession::Existing()) {
        session->m_SelectItemGuid = m_SelItemInst->ItemGuid();
    }
    const std::string name = m_SelItemInst->GetItemName();
    NYSPriceDlg::OpenNYSPriceDlg(
        eng::TextFormat::Format(NUtil::Localize("Message_Common_SellChk_Name"), name),
        eng::TextFormat::Format(NUtil::Localize("Message_Common_SellChk"), name, price),
        NUtil::Localize("Label_Common_Sell"), WealthType::Gold, price, this, "SendSellItem", nullptr, "");
}

void NPanelItemInfoBaseGui::SendSellItem() {
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    NSession* session = NSession::Existing();
    // The lookup gives null without a session too, so the session needs no test of its own before
    // it is used below.
    const auto item = SelectedHeldItem(session);
    if (!item) {
        // Nothing goes out, so no reply would ever take the cover down.
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        return;
    }
    session->StartTask(session->Process_ItemListSell({item->ItemSeq()}));
    OnClick_Close();
}

void NPanelItemInfoBaseGui::Try_SellCount(std::shared_ptr<NItemInstance> item, std::uint32_t count) {
    if (!CanSell(item.get())) {
        return;
    }
    // The item count is signed; raising a negative one to 0 before the cast keeps -1 from turning
    // into 4294967295 and letting every count through. Zero, or more than this item holds, is
    // refused silently.
    if (count == 0 || count > static_cast<std::uint32_t>(std::max(item->ItemCount(), 0))) {
        return;
    }
    m_SelItemInst = std::move(item);
    m_SellCount = count;
    const std::int64_t price = m_SelItemInst->GetSellPrice(static_cast<int>(count));
    // Any result other than OK leads to the question first. The item and count stored above must
    // outlast it, because the callbacks are given only a method name.
    if (NUserInstance::CheckRepositAvailableSpace(NRewardReposit::GoldInven, price) != WebResultCode::OK) {
        NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "OnTrySellCount", nullptr, "");
    } else {
        OnTrySellCount();
    }
}

void NPanelItemInfoBaseGui::OnTrySellCount() {
    if (!m_SelItemInst || m_SellCount == 0) {
        return;
    }
    const auto price = static_cast<int>(
        std::clamp<std::int64_t>(m_SelItemInst->GetSellPrice(static_cast<int>(m_SellCount)), 0, INT32_MAX));
    const std::string name = m_SelItemInst->GetItemName();
    // Name and count are joined into one argument, so 5 pieces of an item named Potion read as
    // Potionx5 in the question.
    NYSPriceDlg::OpenNYSPriceDlg(
        eng::TextFormat::Format(NUtil::Localize("Message_Common_SellChk_Name"), name),
        eng::TextFormat::Format(NUtil::Localize("Message_Common_SellChk"),
                                eng::TextFormat::Format("{0}x{1}", name, m_SellCount), price),
        NUtil::Localize("Label_Common_Sell"), WealthType::Gold, price, this, "SendSellCountItem", nullptr,
        "");
}

// Sells from the stacks that share the item's index, not only from the one shown, and leaves
// locked ones out. The item and count are tested again because this runs later, as the price
// dialog's answer.
void NPanelItemInfoBaseGui::SendSellCountItem() {
    if (!m_SelItemInst || !m_SelItemInst->ItemData() || m_SellCount == 0) {
        return;
    }
    const auto stacks =
        NItemInven::Instance().FindItemInstListByIndex(m_SelItemInst->ItemData()->m_ItemIndex);
    if (!stacks) {
        return;
    }
    const auto materials = PickFromSmallest(*stacks, m_SellCount, true);
    NSession* session = NSession::Existing();
    if (materials.empty() || !session) {
        return;
    }
    // Opened only after the last early return, so none of those returns can leave the cover up
    // with no request under way.
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    session->StartTask(session->Process_ItemSell(materials));
    OnClick_Close();
}

// Only four types have a question; any other returns before the session's selected item is
// touched. BuffItem shares its text with AccountExpItem but answers to SendUseBuff, because
// SendUseBox has no case for it.
void NPanelItemInfoBaseGui::Try_ItemUse(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        return;
    }
    const char* question = nullptr;
    const char* yes = "SendUseBox";
    switch (item->GetItemType()) {
        case NItemType::InvenBox:
            question = "Message_Question_InvenExtend";
            break;
        case NItemType::FormationBox:
            question = "Message_Question_FormationEnhance";
            break;
        case NItemType::AccountExpItem:
            question = "Message_Question_AccountExpItem";
            break;
        case NItemType::BuffItem:
            question = "Message_Question_AccountExpItem";
            yes = "SendUseBuff";
            break;
        default:
            return;
    }
    if (NSession* session = NSession::Existing()) {
        session->m_SelectItemGuid = item->ItemGuid();
    }
    const std::string name = item->GetItemName();
    NYNMessageBox::OpenMessageBox(name, eng::TextFormat::Format(NUtil::Localize(question), name), this, yes,
                                  nullptr, "");
}

// The item is found again by its guid and its type picks the request. The dialog closes even when
// the item is gone or its type has no case.
void NPanelItemInfoBaseGui::SendUseBox() {
    NSession* session = NSession::Existing();
    const auto item = SelectedHeldItem(session);
    if (item) {
        switch (item->GetItemType()) {
            case NItemType::InvenBox:
                session->StartTask(session->Process_InvenBoxExtend(item));
                break;
            case NItemType::FormationBox:
                session->StartTask(session->Process_ItemFormationBox(item));
                break;
            case NItemType::AccountExpItem:
                session->StartTask(session->Process_ItemAccountExpItem(item));
                break;
            default:
                break;
        }
    }
    OnClick_Close();
}

void NPanelItemInfoBaseGui::SendUseBuff() {
    NSession* session = NSession::Existing();
    const auto item = SelectedHeldItem(session);
    if (item) {
        session->StartTask(session->Process_BuffItemUse(item));
    }
    OnClick_Close();
}

void NPanelItemInfoBaseGui::Try_OpenForum_Inst(const std::shared_ptr<NItemInstance>& item_inst) {
    Try_OpenForum_Data(item_inst ? item_inst->ItemData() : nullptr);
}

void NPanelItemInfoBaseGui::Try_OpenForum_Data(const std::shared_ptr<const NItemData>& data) {
    if (data) {
        NForumWebpage::OpenForum(NForumWebpage::ForumType::Forum_Item, data->m_ItemIndex);
    }
}

// Asks for the opposite of the current state, so a locked item is to be unlocked and the reverse.
// Worn items are ignored silently. The task is started on this dialog, which is not closed here,
// rather than on the session.
void NPanelItemInfoBaseGui::Try_ItemLock(const std::shared_ptr<NItemInstance>& item) {
    if (!item || !item->m_EquipCardGuid().empty()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        StartTask(session->Process_ItemLockOrUnLock(item->ItemGuid(), !item->IsLock()));
    }
}

void NPanelItemInfoBaseGui::ShowEquipKind(bool devil) {
    if (m_TxEquipLabel) {
        m_TxEquipLabel->SetText(NUtil::Localize(devil ? "Label_Devil_Contract" : "Label_Item_Equip"));
    }
    if (m_TxUnEquipLabel) {
        m_TxUnEquipLabel->SetText(
            NUtil::Localize(devil ? "Label_Devil_Contract_Cancel" : "Label_Item_UnEquip"));
    }
    // The plain and the devil marks get opposite flags, so switching from a crystal to a normal
    // item hides the old pair without a separate reset.
    ShowPart(m_SpEquip, !devil);
    ShowPart(m_SpUnEquip, !devil);
    ShowPart(m_SpDevil, devil);
    ShowPart(m_SpUnDevil, devil);
}

void NPanelItemInfoBaseGui::EnablePart(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (button) {
        button->SetIsEnabled(enabled);
    }
}

// Not the same set as Try_ItemUse accepts: RebornTicket counts here but has no question there, and
// BuffItem is the other way round.
bool NPanelItemInfoBaseGui::IsBoxLike(NItemType type) {
    return type == NItemType::InvenBox || type == NItemType::FormationBox ||
           type == NItemType::RebornTicket || type == NItemType::AccountExpItem;
}

void NPanelItemInfoBaseGui::Try_Collect_Inst(const std::shared_ptr<NItemInstance>& item_inst) {
    if (item_inst) {
        Try_Collect_Data(item_inst->ItemData().get());
    }
}

void NPanelItemInfoBaseGui::Try_Collect_Data(const NItemData* item_data) {
    std::string message;
    // The message goes in empty and is read only when the call returns false, as the reason shown
    // in the box.
    if (!NCollectDlg::OpenColletDlg(item_data, message)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Collection_Item"), message, nullptr, "");
    }
}

void NPanelItemInfoBaseGui::Try_PeriodUnLock(const std::shared_ptr<NItemInstance>& item_inst) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!item_inst || !manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NPeriodCardUnLockPopup::kPath, GameLoad::CachingType::Mortality_LoadStep);
    // The popup is null when the push gives no object or the object lacks the component, and then
    // no load is started.
    if (auto* popup = object ? object->GetComponent<NPeriodCardUnLockPopup>() : nullptr) {
        StartTask(popup->Load_Gui(item_inst, NUtil::Localize("Label_TimeLimit_Guide_1")));
    }
}

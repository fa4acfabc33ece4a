/*
 * Asks how the player wants to pay for taking an item off: with a free ticket or with the listed
 * price. OpenUnEquipPopup hands in the item and the calling dialog, UpdateGui fills the texts from
 * them, and each button asks for confirmation before UseTicket or NoTicket passes the request on
 * and closes the popup. IsDevil splits the whole flow: a devil crystal has its own texts, ticket,
 * price and sender, while other items go back through the calling dialog.
 */
#include "client/items/dialogs/NPanelItemUnEquipPopup.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NTermCaption.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {
// Feeds only the texts, both on the popup and in the question; the calls that spend a ticket carry
// no count, so changing this alone does not change what is spent.
constexpr int kFreeTicketsPerUse = 1;
}

void NPanelItemUnEquipPopup::OpenUnEquipPopup(std::shared_ptr<NItemInstance> target,
                                              NPanelItemInfoBaseGui* call_obj) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!target || !call_obj || !manager) {
        return;
    }
    eng::SceneObject* object = manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
    if (!object) {
        eng::Log::Warning(std::string(kPath) + " not found.");
        return;
    }
    // Item and caller are set before UpdateGui, which draws nothing without an item. Start calls
    // UpdateGui too, so it does not matter whether that runs before or after this block.
    if (auto* popup = object->GetComponent<NPanelItemUnEquipPopup>()) {
        popup->m_call_obj = eng::Ref<NPanelItemInfoBaseGui>(call_obj);
        popup->m_target = std::move(target);
        popup->UpdateGui();
    }
}

void NPanelItemUnEquipPopup::Awake() {
    sm_Instance = eng::Ref<NPanelItemUnEquipPopup>(this);
}

void NPanelItemUnEquipPopup::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelItemUnEquipPopup::OnDestroy() {
    // Another popup may have taken sm_Instance in the meantime, so it is cleared only while it
    // still points here.
    if (sm_Instance.Get() == this) {
        sm_Instance = eng::Ref<NPanelItemUnEquipPopup>();
    }
    NGuiBase::OnDestroy();
}

// False without an item as well, so every caller then falls into the branch for ordinary items.
bool NPanelItemUnEquipPopup::IsDevil() const {
    return m_target && m_target->GetItemType() == NItemType::DevilCrystal;
}

// Both outputs are written before the first return, because the callers pass uninitialised
// variables. A crystal's price is in rubies and depends on its grade; another item's comes from
// the shared price lookup, and without an entry there it stays None and 0.
void NPanelItemUnEquipPopup::Price(WealthType& wealth, int& amount) const {
    wealth = WealthType::None;
    amount = 0;
    if (!m_target) {
        return;
    }
    if (IsDevil()) {
        wealth = WealthType::Ruby;
        amount = NDataManager::GetPriceDevilUnContract(m_target->GetItemGrade());
        return;
    }
    if (const NPrice* price = NPanelItemInfoBaseGui::UnEquipPrice(*m_target)) {
        wealth = price->m_Type;
        amount = price->m_Price;
    }
}

void NPanelItemUnEquipPopup::UpdateGui() {
    if (!m_target) {
        return;
    }
    const bool devil = IsDevil();
    if (m_lbCaption) {
        m_lbCaption->SetText(
            NUtil::Localize(devil ? "Message_DevilJewel_EqClearChk_Name" : "Message_Common_EqClearChk_Name"));
    }
    // The ticket's picture comes from its item row. Without the data manager or that row the icons
    // keep the sprite they have, and the rest of the popup is still filled.
    if (NDataManager::sm_Instance) {
        const auto ticket = NDataManager::sm_Instance->FindItemData(
            devil ? NConstants::DEVIL_UnContract_FREE_DATA_INDEX : NConstants::ITEM_UNEQUIP_FREE_DATA_INDEX);
        for (const auto& icon : m_TicketIcons) {
            if (icon && ticket.get()) {
                icon->SetSpriteName(ticket.get()->GetItemSpriteName());
            }
        }
    }
    if (m_lbUnEquipMessage) {
        m_lbUnEquipMessage->SetText(
            eng::TextFormat::Format(NUtil::Localize(devil ? "Item_ContractCancle_Ask" : "Item_UnEquip_Ask"),
                                    m_target->GetItemName()));
    }
    const std::int64_t held = NItemInven::Instance().GetNetUseMaterialsCount(
        devil ? NItemType::ContractCancleFree : NItemType::UnEquipFree);
    // The inventory counts in 64 bits, so the value is capped before it is narrowed: 3,000,000,000
    // held becomes 2,147,483,647 instead of wrapping.
    m_MyTicketCount = static_cast<int>(std::min<std::int64_t>(held, INT32_MAX));
    if (m_lbTicketCount) {
        m_lbTicketCount->SetText("X " + NUtil::GetMoneyString(std::to_string(m_MyTicketCount)));
    }
    if (m_lbUseTicket) {
        m_lbUseTicket->SetText(std::to_string(kFreeTicketsPerUse));
    }
    WealthType wealth;
    int amount;
    Price(wealth, amount);
    UpdateWealth(static_cast<int>(wealth), amount);
}

void NPanelItemUnEquipPopup::UpdateWealth(int eWealthType, int Count) {
    // The position in m_WealthIcons is the numeric WealthType, so the icons must be stored in the
    // enum's order. A type with no matching position hides them all.
    for (std::size_t i = 0; i < m_WealthIcons.size(); ++i) {
        if (m_WealthIcons[i]) {
            m_WealthIcons[i]->SetActive(static_cast<int>(i) == eWealthType);
        }
    }
    if (m_TxPrice) {
        m_TxPrice->SetText(NUtil::GetMoneyString(std::to_string(Count)));
    }
}

void NPanelItemUnEquipPopup::OnClick_UseTicket() {
    if (!m_target) {
        return;
    }
    // The yes record names UseTicket, which must therefore stay listed as an operation of this
    // class. The no side gets an empty record, so declining leaves this popup open.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize("Item_UnEquip_AskFreePass"), m_target->GetItemName(),
                                kFreeTicketsPerUse),
        NMessageBoxSlots::MakeRecord(this, "UseTicket"), NMessageBoxSlots::Record());
}

void NPanelItemUnEquipPopup::UseTicket() {
    // A crystal's contract is the devil crystal manager's to cancel; other items go through the caller.
    if (IsDevil()) {
        if (NDevilCrystalManager* devil = NDevilCrystalManager::sm_Instance.Get()) {
            devil->SendUnEquipByFreeTicket();
        }
    } else if (m_call_obj) {
        m_call_obj->SendUnEquipByFreeTicket();
    }
    OnClick_Close();
}

void NPanelItemUnEquipPopup::OnClick_NoTicket() {
    if (!m_target) {
        return;
    }
    WealthType wealth;
    int amount;
    // The price is worked out afresh on the click, by the same method that filled the label, so
    // the balance check, the question and the shown amount follow one rule.
    Price(wealth, amount);
    const int popup = IsDevil() || wealth == WealthType::Ruby ? 2 : 1;
    // If the balance check fails, the popup stays open and the ticket can still be chosen.
    if (!NUserInstance::CheckWealthBalance(wealth, amount, popup)) {
        return;
    }
    const bool devil = IsDevil();
    NYSPriceDlg::OpenNYSPriceDlg(
        NUtil::Localize(devil ? "Message_DevilJewel_EqClearChk_Name" : "Message_Common_EqClearChk_Name"),
        eng::TextFormat::Format(
            NUtil::Localize(devil ? "Message_Common_ContractCancleChk" : "Message_Common_EqClearChk"),
            m_target->GetItemName(), NDataManager::GetWealthNs(wealth),
            NUtil::GetMoneyString(std::to_string(amount))),
        NUtil::Localize("Label_Item_UnEquip"), wealth, amount, this, "NoTicket", nullptr, "");
}

// Runs once the price dialog is confirmed. The crystal manager is told which item to release,
// while SendUnEquip takes no argument, so the calling dialog works from the item it holds itself.
void NPanelItemUnEquipPopup::NoTicket() {
    if (IsDevil()) {
        if (NDevilCrystalManager* devil = NDevilCrystalManager::sm_Instance.Get()) {
            devil->TryUnContract(m_target);
        }
    } else if (m_call_obj) {
        m_call_obj->SendUnEquip();
    }
    OnClick_Close();
}

void NPanelItemUnEquipPopup::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NPanelItemUnEquipPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 700, 460);
        const auto label = [&root](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, name, y));
        };
        popup->m_lbCaption = label("lbCaption", 190.0f);
        popup->m_lbUnEquipMessage = label("lbUnEquipMessage", 130.0f);
        popup->m_lbHaveTicketMessage = label("lbHaveTicketMessage", 80.0f);
        // The popup writes the count beneath; this line only says what it counts.
        popup->m_lbHaveTicketMessage->Owner().AddComponent<NTermCaption>()->Show("Label_UnEquip_HaveTicket");
        auto* ticket =
            NMessageBoxSlots::AddChild(root, "TicketIcon", -200.0f, 30.0f)->AddComponent<eng::GuiSprite>();
        ticket->SetDimensions(60, 60);
        // UpdateGui puts the same ticket sprite on each icon in this list, so a further icon only
        // has to be added here.
        popup->m_TicketIcons.emplace_back(ticket);
        popup->m_lbTicketName = label("lbTicketName", 30.0f);
        popup->m_lbTicketCount = label("lbTicketCount", -10.0f);
        popup->m_lbUseTicket = label("lbUseTicket", -50.0f);
        // Hands over the price label and the icon list that UpdateWealth later writes to.
        NYSPriceDlg::AddPriceLine(root, popup->m_TxPrice, popup->m_WealthIcons);
        NMessageBoxSlots::AddButton(root, "Btn_UseTicket", -150.0f, -170.0f, popup, "OnClick_UseTicket",
                                    "Label_UseTicket");
        NMessageBoxSlots::AddButton(root, "Btn_NoTicket", 150.0f, -170.0f, popup, "OnClick_NoTicket",
                                    "Label_Item_UnEquip");
        // A way to decline where no device back key is: the item stays on.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 190.0f, popup, "OnClick_Close", "Label_Close");
    });
}

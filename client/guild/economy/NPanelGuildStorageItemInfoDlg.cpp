/*
 * Shows one storage item with a count to move and what moving it costs, and passes the choice to
 * the guild storage dialog. Showing an item refreshes the count text, the price and the currency
 * icon. Each count button goes through SetCount, which holds the count between 1 and
 * GetMaxSendCount and then rewrites the text. That maximum depends on the storage dialog's mode,
 * while the price and the icon depend on whether the item is found in the player's own inventory.
 * Send gives the item and the count to NGuildStorageDlg and closes.
 */
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <utility>

namespace {

using Inven = NConstantsCS::GuildInven;
using Mode = NGuildStorageDlg::NGuildStorageMode;

}  // namespace

void NPanelGuildStorageItemInfoDlg::Awake() {
    NPanelItemInfoDlgGui::Awake();
    // Not the item screens' detail dialog: their replies and clicks must not take this one for it.
    if (sm_NPanelItemInfoDlgGui.Get() == this) {
        sm_NPanelItemInfoDlgGui.Reset();
    }
    sm_NPanelGuildStorageItemInfoDlg = eng::Ref<NPanelGuildStorageItemInfoDlg>(this);
}

void NPanelGuildStorageItemInfoDlg::OnDestroy() {
    NPanelItemInfoDlgGui::OnDestroy();
    // A newer dialog may have registered itself by now, so the reference is dropped only while it
    // still points at this object. Clearing it regardless would hide the newer one from its users.
    if (sm_NPanelGuildStorageItemInfoDlg.Get() == this) {
        sm_NPanelGuildStorageItemInfoDlg.Reset();
    }
}

void NPanelGuildStorageItemInfoDlg::UpdatePanelItemInfoDlg(std::shared_ptr<NItemInstance> itemInst) {
    // The item is moved into the base call, which leaves the parameter empty. Everything after
    // this line has to read m_ItemInst instead.
    NPanelItemInfoDlgGui::UpdatePanelItemInfoDlg(std::move(itemInst));
    UpdateStorageText();
    // The icon names the currency the price is in: player's gold for an own item, guild gold for a
    // stored one. IsMyItem is asked once so that the two icons cannot disagree.
    const bool mine = IsMyItem();
    if (eng::SceneObject* icon = m_GuildGoldIcon.Get()) {
        icon->SetActive(!mine);
    }
    if (eng::SceneObject* icon = m_GoldIcon.Get()) {
        icon->SetActive(mine);
    }
}

bool NPanelGuildStorageItemInfoDlg::IsMyItem() const {
    // Ownership is looked up by the item's guid in the player's inventory, not remembered from
    // where the item was opened. With no item shown the answer is false, which the callers treat
    // like a stored item.
    return m_ItemInst && NItemInven::Instance().FindItemInst(m_ItemInst->ItemGuid()) != nullptr;
}

// The smaller of what the purse can pay for and what the stack holds. With a purse of 2500, a unit
// price of 1000 and a stack of 5, the division gives 2, so 2 is the maximum; with a stack of 1 it
// would be 1. A missing item, guild inventory or storage dialog, any mode other than Out or In,
// and an empty purse all give 0.
int NPanelGuildStorageItemInfoDlg::GetMaxSendCount() const {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildStorageDlg* storage = NGuildStorageDlg::sm_Instance.Get();
    if (!m_ItemInst || !guilds || !storage) {
        return 0;
    }
    std::uint64_t purse = 0;
    std::uint64_t price = 0;
    if (storage->GetMode() == Mode::Out) {
        const NGuildInstance* own = guilds->MyGuildInst();
        purse = own ? own->Gold() : 0;
        price = Inven::TO_GUILD_GOLD;
    } else if (storage->GetMode() == Mode::In) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The player's gold is signed and the purse is not. A negative balance is raised to 0
        // before the cast, since it would otherwise turn into a huge purse.
        purse = user ? static_cast<std::uint64_t>(std::max<std::int64_t>(user->Gold(), 0)) : 0;
        price = Inven::TO_MEMBER_GOLD;
    } else {
        return 0;
    }
    if (purse == 0) {
        return 0;
    }
    const auto count = static_cast<std::uint64_t>(std::max(m_ItemInst->ItemCount(), 0));
    // The result never exceeds the item count, which came from an int, so the cast back to int
    // loses nothing.
    return static_cast<int>(std::min(purse / price, count));
}

void NPanelGuildStorageItemInfoDlg::SetCount(int count) {
    // The maximum can be 0, and std::clamp is undefined when its upper bound lies below its lower
    // one, so that case is handled apart and leaves the count at 1. With a maximum of 3, asking
    // for 4 gives 3 and asking for 0 gives 1.
    const int most = GetMaxSendCount();
    m_SendCount = most < 1 ? 1 : std::clamp(count, 1, most);
    UpdateStorageText();
}

void NPanelGuildStorageItemInfoDlg::OnClick_SendCountMax() {
    // Asks for the whole stack and leaves it to SetCount to cut that down to what can be paid.
    SetCount(m_ItemInst ? m_ItemInst->ItemCount() : 1);
}

std::uint64_t NPanelGuildStorageItemInfoDlg::SendPrice() const {
    // The unit price is held in 64 bits before the multiplication, so the product is computed in
    // 64 bits too.
    const std::uint64_t unit = IsMyItem() ? Inven::TO_MEMBER_GOLD : Inven::TO_GUILD_GOLD;
    return unit * static_cast<std::uint64_t>(std::max(m_SendCount, 0));
}

void NPanelGuildStorageItemInfoDlg::UpdateStorageText() {
    if (!m_ItemInst || !m_lbItemSendCount) {
        return;
    }
    const int most = GetMaxSendCount();
    // When not even one unit can be paid for, the count is wrapped in a red colour tag, as in a
    // red 1 followed by "/ 0".
    m_lbItemSendCount->SetText(
        eng::TextFormat::Format(most < 1 ? "[ff0000]{0}[ffffff] / {1}" : "{0} / {1}", m_SendCount, most));
    if (eng::GuiLabel* price = m_lbItemSendPrice.Get()) {
        price->SetText("-" + NUtil::GetMoneyString(std::to_string(SendPrice())));
    }
}

void NPanelGuildStorageItemInfoDlg::OnClick_Send() {
    if (NGuildStorageDlg* storage = NGuildStorageDlg::sm_Instance.Get(); storage && m_ItemInst) {
        storage->SendItem(*m_ItemInst, m_SendCount);
    }
    // Closes whether or not there was a storage dialog to take the item.
    OnClick_Close();
}

void NPanelGuildStorageItemInfoDlg::RegisterTemplate() {
    // The builder makes the widgets in code and ties them to the dialog's fields. Button handlers
    // are given by name, and the count and Send names repeat the header's ENG_OP entries, so
    // renaming one means changing both places.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildStorageItemInfoDlg>();
        dialog->m_HideButton = true;
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 520);
        eng::SceneObject* slot = NMessageBoxSlots::AddChild(root, "ItemSlot", -220.0f, 160.0f);
        auto* info = slot->AddComponent<NUpdateItemInfo>();
        info->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*slot, "TxName", -50.0f));
        dialog->mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(info);
        dialog->m_TxItemName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxItemName", 200.0f));
        dialog->m_ItemDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "ItemDesc", 90.0f));
        dialog->m_lbItemSendCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbItemSendCount", 0.0f, 0.0f, 200));
        dialog->m_lbItemSendPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbItemSendPrice", 0.0f, -60.0f, 240));
        // Both currency icons sit on the same spot beside the price; UpdatePanelItemInfoDlg
        // switches one on and the other off.
        dialog->m_GuildGoldIcon =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "GuildGoldIcon", -150.0f, -60.0f));
        dialog->m_GoldIcon =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "GoldIcon", -150.0f, -60.0f));
        // The count's steps: one down and one up as "-" and "+" beside the count, the least and the most by
        // their terms on the row below (four buttons side by side would lie over each other).
        NMessageBoxSlots::AddTextButton(root, "Btn_Down", -130.0f, 0.0f, dialog, "OnClick_SendCountDown",
                                        "-");
        NMessageBoxSlots::AddTextButton(root, "Btn_Up", 130.0f, 0.0f, dialog, "OnClick_SendCountUp", "+");
        NMessageBoxSlots::AddButton(root, "Btn_Min", -130.0f, -115.0f, dialog, "OnClick_SendCountMin",
                                    "Label_Min");
        NMessageBoxSlots::AddButton(root, "Btn_Max", 130.0f, -115.0f, dialog, "OnClick_SendCountMax",
                                    "Label_Max");
        NMessageBoxSlots::AddButton(root, "Btn_Send", -100.0f, -180.0f, dialog, "OnClick_Send",
                                    "Label_Guild_ItemSend");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -180.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}

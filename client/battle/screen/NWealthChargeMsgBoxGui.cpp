/*
 * Shows a dialog that offers to refill a wealth the player is short of, either by buying a charge
 * product or by going to the shop. Open pushes the dialog, stores what is charged and what it
 * costs, and UpdateGui picks the text and the button from the charged wealth. The charge button
 * starts the purchase in OnClick_Ok, while the cancel button leads to CancleCallBack. CallBack and
 * CancleCallBack each run their own record at most once, drop the other, and end in OnClick_Close.
 */
#include "client/battle/screen/NWealthChargeMsgBoxGui.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/TextFormat.h"

#include <memory>
#include <utility>

namespace {

// What the dialog shows for a charge wealth: how its message is made and which button it offers.
enum class ChargeMessage { Unchanged, Filled, Empty };
enum class ChargeButton { None, GoShop, Charge };
// Text and button are chosen together per wealth, so a new wealth needs one case in RowOf.
struct ChargeRow {
    ChargeMessage message;
    ChargeButton button;
};

// A wealth not listed gets an empty message and neither button, which leaves the player with
// cancel alone.
ChargeRow RowOf(WealthType charge) {
    switch (charge) {
        case WealthType::Gold:
        case WealthType::Ruby:
            return {ChargeMessage::Unchanged, ChargeButton::GoShop};
        case WealthType::Crystal:
        case WealthType::Dagger:
        case WealthType::LightKey:
        case WealthType::Skull:
        // Kept as the game has them: the charge button shows although no charge product exists.
        case WealthType::Portal:
        case WealthType::Flag:
            return {ChargeMessage::Filled, ChargeButton::Charge};
        default:
            return {ChargeMessage::Empty, ChargeButton::None};
    }
}

// The localised name the after-charge notice gives the wealth; empty for the others.
const char* NoticeNameKey(WealthType charge) {
    // The keys do not follow the enum's names (Crystal reads Item_NS_Cristal, LightKey reads
    // Item_NS_TowerKey), so they cannot be built from them.
    switch (charge) {
        case WealthType::Gold:
            return "Item_NS_Gold";
        case WealthType::Ruby:
            return "Item_NS_Ruby";
        case WealthType::Crystal:
            return "Item_NS_Cristal";
        case WealthType::Dagger:
            return "Item_NS_Dagger";
        case WealthType::LightKey:
            return "Item_NS_TowerKey";
        case WealthType::Portal:
            return "Item_NS_Portal";
        case WealthType::Skull:
            return "Item_NS_Skull";
        case WealthType::Flag:
            return "Item_NS_Flag";
        default:
            return nullptr;
    }
}

void ShowButton(const eng::Ref<eng::GuiButton>& button, bool shown) {
    if (eng::GuiButton* live = button.Get()) {
        live->Owner().SetActive(shown);
    }
}

// Gives null when nothing was pushed or the pushed object lacks the dialog component; Open reports
// either as false.
NWealthChargeMsgBoxGui* PushDialog() {
    eng::SceneObject* object = NMessageBoxSlots::Push(NWealthChargeMsgBoxGui::kPath);
    return object ? object->GetComponent<NWealthChargeMsgBoxGui>() : nullptr;
}

}  // namespace

// Stores without redrawing, as UseSet does; UpdateGui has to run afterwards for the change to
// show.
void NWealthChargeMsgBoxGui::ChargeSet(WealthType wealth, std::uint32_t count) {
    m_ChargeWealthType = wealth;
    m_ChargeCount = count;
}

void NWealthChargeMsgBoxGui::UseSet(WealthType wealth, std::uint32_t count) {
    m_UseWealthType = wealth;
    m_UseCount = count;
}

// The product index that refills the wealth, to be looked up with FindProductData. Without one,
// OnClick_Ok returns before buying anything. A wealth that is to be bought here needs a case both
// in this switch and in RowOf.
std::optional<int> NWealthChargeMsgBoxGui::ChargeProductOf(WealthType charge) {
    switch (charge) {
        case WealthType::Crystal:
            return 10401;
        case WealthType::Dagger:
            return 10402;
        case WealthType::LightKey:
            return 10403;
        case WealthType::Skull:
            return 10404;
        default:
            return std::nullopt;
    }
}

bool NWealthChargeMsgBoxGui::Open(std::string_view caption, std::string_view message_format,
                                  WealthType charge, std::uint32_t charge_cnt, WealthType use,
                                  std::uint32_t use_cnt, NMessageBoxSlots::Record call_back,
                                  NMessageBoxSlots::Record cancle) {
    NWealthChargeMsgBoxGui* dialog = PushDialog();
    if (!dialog) {
        return false;
    }
    // Both wealths are stored before UpdateGui, which reads them for the message, the icon, the
    // price and the buttons.
    dialog->ChargeSet(charge, charge_cnt);
    dialog->UseSet(use, use_cnt);
    dialog->m_Callback = std::move(call_back);
    dialog->m_CancleCallBack = std::move(cancle);
    // Emptied on each opening, so the overload with the notice has to fill it after this call.
    dialog->m_noticeMessage.clear();
    dialog->UpdateGui(caption, message_format);
    return true;
}

bool NWealthChargeMsgBoxGui::Open(std::string_view caption, std::string_view message_format,
                                  WealthType charge, std::uint32_t charge_cnt, WealthType use,
                                  std::uint32_t use_cnt, bool showNoitce) {
    // Passing no records is what lets the notice appear later, since CallBack prefers a record
    // over the notice.
    if (!Open(caption, message_format, charge, charge_cnt, use, use_cnt, std::nullopt, std::nullopt)) {
        return false;
    }
    const char* name = NoticeNameKey(charge);
    if (showNoitce && name) {
        // The first Open hands back no dialog, so it is reached through the instance that Awake
        // set.
        sm_Instance->m_noticeMessage =
            eng::TextFormat::Format(NUtil::Localize("Message_AdventureGoodsCharge"), NUtil::Localize(name));
    }
    return true;
}

void NWealthChargeMsgBoxGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NWealthChargeMsgBoxGui>(this);
}

void NWealthChargeMsgBoxGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have replaced this one in Awake; its instance must survive the older
    // one's end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Draws the whole dialog from the stored wealths. An empty format leaves the message empty
// whatever the wealth.
void NWealthChargeMsgBoxGui::UpdateGui(std::string_view caption, std::string_view message_format) {
    NMessageBoxSlots::WriteLabel(m_Caption, std::string(caption));
    const ChargeRow row = RowOf(m_ChargeWealthType);
    std::string message;
    if (!message_format.empty()) {
        if (row.message == ChargeMessage::Unchanged) {
            // For gold and ruby the text is taken as it is, so a placeholder in it would be shown
            // literally.
            message = std::string(message_format);
        } else if (row.message == ChargeMessage::Filled) {
            // The cost comes first and the gain second: using 50 to charge 10 puts 50 in {0} and
            // 10 in {1}.
            message =
                eng::TextFormat::Format(message_format, NUtil::GetMoneyString(std::to_string(m_UseCount)),
                                        NUtil::GetMoneyString(std::to_string(m_ChargeCount)));
        }
    }
    NMessageBoxSlots::WriteLabel(m_TextMessage, message);
    UpdateUseWealth();
    ShowButton(m_GotoShopBtn, false);
    ShowButton(m_ChargeBtn, false);
    // At most one of the two ends up shown; a row with no button leaves both hidden.
    ShowButton(m_GotoShopBtn, row.button == ChargeButton::GoShop);
    ShowButton(m_ChargeBtn, row.button == ChargeButton::Charge);
}

void NWealthChargeMsgBoxGui::UpdateUseWealth() {
    // The enum value serves as the index into the icons, so the list AddWealthIcons fills must
    // keep the order of WealthType.
    NMessageBoxSlots::ShowOnly(m_WealthSprites, static_cast<std::size_t>(m_UseWealthType));
    // A count of 30 reads x30.
    NMessageBoxSlots::WriteLabel(m_UsePrice, eng::TextFormat::Format("x{0}", m_UseCount));
    if (eng::GuiTable* table = m_UseButtonTable.Get()) {
        table->Reposition();
    }
}

// Buys the charge product of the stored wealth. The price checked comes from the product's row,
// not from the use count given to Open, which is for display. This method does not close the
// dialog itself.
void NWealthChargeMsgBoxGui::OnClick_Ok() {
    NSession* session = NSession::sm_Session();
    const std::optional<int> productIndex = ChargeProductOf(m_ChargeWealthType);
    if (!session || !productIndex) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NProductData> row = data ? data->FindProductData(*productIndex) : nullptr;
    if (!row) {
        eng::Log::Error("NWealthChargeMsgBoxGui NProductInstance is null");
        return;
    }
    auto instance = std::make_shared<NProductInstance>(row);
    // The first price of at least 1 is the one paid; a shortage is told and nothing is bought.
    const std::pair<WealthType, int> prices[] = {
        {WealthType::Gold, row->GetGoldPrice(true)},
        {WealthType::Ruby, row->GetJewelPrice(true)},
        {WealthType::Honor, row->GetHonorPrice(true)},
        {WealthType::Diamond, row->GetDiamondPrice(true)},
        {WealthType::DragonScales, row->GetDragonScalesPrice(true)},
        {WealthType::DragonScales2, row->GetDragonScales2Price(true)},
        {WealthType::DragonScales3, row->GetDragonScales3Price(true)},
    };
    // With gold 0, ruby 30 and honor 5, gold is skipped, ruby is checked and the break leaves
    // honor unread. When no price reaches 1 the loop ends without a check and the purchase is
    // still started.
    for (const auto& [wealth, price] : prices) {
        if (price < 1) {
            continue;
        }
        if (wealth == WealthType::Ruby) {
            // This form of the check returns no texts, so a shortage of ruby opens no box from
            // here.
            if (!NUserInstance::CheckWealthBalance(wealth, price, 2)) {
                return;
            }
        } else {
            std::string name;
            std::string error;
            // On a shortage the two strings serve as the caption and the text of the message box.
            if (!NUserInstance::CheckWealthBalance(wealth, price, name, error)) {
                NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
                return;
            }
        }
        break;
    }
    session->StartTask(session->Process_ShopPurchase(std::move(instance), false, std::nullopt, true),
                       "Process_ShopPurchase");
}

void NWealthChargeMsgBoxGui::OnClick_GoShop() {
    // The page is chosen before the scene changes. Without a manager that choice is all that
    // happens.
    NShopInven::Instance().TryWealthShopPage(m_ChargeWealthType);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Shop);
    }
}

void NWealthChargeMsgBoxGui::CallBack() {
    // Taken out of the member before it runs, so a callback that leads back here finds nothing to
    // run a second time.
    NMessageBoxSlots::Record callback = std::exchange(m_Callback, std::nullopt);
    m_CancleCallBack.reset();
    if (callback) {
        callback->Execute();
    } else if (!m_noticeMessage.empty()) {
        NNotice::OpenNotice(m_noticeMessage);
    }
    OnClick_Close();
}

// The counterpart for declining: the confirm record is dropped unrun and the notice is not shown.
void NWealthChargeMsgBoxGui::CancleCallBack() {
    NMessageBoxSlots::Record cancel = std::exchange(m_CancleCallBack, std::nullopt);
    m_Callback.reset();
    if (cancel) {
        cancel->Execute();
    }
    OnClick_Close();
}

void NWealthChargeMsgBoxGui::OnClick_Close() {
    // The closing hooks run before the base class closes the dialog. Closing directly through here
    // runs neither record.
    OnClosing.Run();
    NGuiBase::OnClick_Close();
}

void NWealthChargeMsgBoxGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NWealthChargeMsgBoxGui>();
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        // Caption and text are looked up by name rather than added, so they must already stand
        // under the root by this point.
        dialog->m_Caption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spCaptionText"));
        dialog->m_TextMessage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spContentText"));
        dialog->m_UsePrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txUsePrice", -40.0f));
        NYSPriceDlg::AddWealthIcons(root, dialog->m_WealthSprites);
        eng::SceneObject* buttons = NMessageBoxSlots::AddChild(root, "Buttons", 0.0f, -110.0f);
        // The shown button and the cancel button side by side.
        auto* table = buttons->AddComponent<eng::GuiTable>();
        table->SetColumns(2);
        table->SetPadding({20.0f, 0.0f});
        dialog->m_UseButtonTable = eng::Ref<eng::GuiTable>(table);
        dialog->m_GotoShopBtn = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            *buttons, "Btn_GoShop", 0.0f, 0.0f, dialog, "OnClick_GoShop", "Label_Shop"));
        dialog->m_ChargeBtn = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            *buttons, "Btn_Charge", 0.0f, 0.0f, dialog, "OnClick_Ok", "Label_Charge"));
        // No reference is kept to this button, because UpdateGui does not switch it; it stays
        // whichever of the other two is shown.
        NMessageBoxSlots::AddButton(*buttons, "Btn_Cancel", 0.0f, 0.0f, dialog, "CancleCallBack",
                                    "Label_Close");
    });
}

/*
 * Asks the player to confirm one amplify attempt and sends it. Load_Gui stores the item and
 * stones, works out the tickets for the next level and reserves them if enough are owned, then
 * waits for the frame's end and lets UpdateGui draw. The amplify button takes the ticket path or
 * the plain path by the toggle. Both paths share m_bOnClick_Amplify, which is set before the
 * request starts, so one dialog sends at most one attempt.
 */
#include "client/items/crafting/NItemAmplifyProtectionGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NTermCaption.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <limits>

namespace {

// Brings a 64-bit count into int range before the cast, which could otherwise change its value: -5
// becomes 0 and 3,000,000,000 becomes 2,147,483,647.
int CountOf(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void NItemAmplifyProtectionGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemAmplifyProtectionGui>(this);
}

void NItemAmplifyProtectionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog's Awake may already have replaced the instance; the check keeps the older
    // one's end from clearing the newer one's entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The parameters are taken by value because this is a coroutine: references could dangle once it
// is suspended. A null item ends it early, with both counts at zero and nothing drawn.
eng::Task NItemAmplifyProtectionGui::Load_Gui(std::shared_ptr<NItemInstance> data,
                                              std::vector<NetUseMaterial> useMaterialList) {
    m_haveProtectionCount = 0;
    m_useProtectionCount = 0;
    if (!data) {
        eng::Log::Error("ItemInst is null");
        co_return;
    }
    m_ItemInstance = std::move(data);
    m_ItemData = m_ItemInstance->ItemData();
    m_useMaterialList = std::move(useMaterialList);
    NDataManager* tables = NDataManager::sm_Instance.Get();
    if (tables) {
        // Without tables or without a row for the ticket type the sprite stays as it was; the rest
        // of the dialog still loads.
        if (const auto row = tables->FindItemDataByType(NItemType::BrokeAmplifyProtect)) {
            if (eng::GuiSprite* sprite = m_Sprite.Get()) {
                sprite->SetSpriteName(row->GetItemSpriteName());
            }
        }
    }
    NItemInven& items = NItemInven::Instance();
    m_haveProtectionCount = CountOf(items.GetItemInstCountByType(NItemType::BrokeAmplifyProtect, 0));
    // The cost is that of the level being tried, not the current one: an item at 7 asks for the
    // tickets of level 8. Without tables it is 0, which later hides the protection part.
    m_useProtectionCount = tables ? tables->UseProtectTicket(m_ItemInstance->GetItemAmplify() + 1) : 0;
    m_useProtectList.clear();
    // Tickets are reserved only when the whole cost is covered. With 5 owned and 3 needed, 3 are
    // reserved; with 2 owned the list stays empty and _UseTicketAmplify tries again on the tap.
    if (m_useProtectionCount > 0 && m_haveProtectionCount >= m_useProtectionCount) {
        if (auto reserved = items.GetNetUseMaterials(NItemType::BrokeAmplifyProtect, m_useProtectionCount)) {
            m_useProtectList = std::move(*reserved);
        }
    }
    // From here on only members are used, as both parameters have been moved from.
    co_await eng::EndOfFrame();
    UpdateGui();
}

void NItemAmplifyProtectionGui::UpdateGui() {
    NDataManager* tables = NDataManager::sm_Instance.Get();
    // Without an item the figures are those of level 1, so the method can run before Load_Gui has
    // stored one.
    const int target = m_ItemInstance ? m_ItemInstance->GetItemAmplify() + 1 : 1;
    const int success = tables ? tables->GetSuccessPersent(target) : 0;
    const int down = tables ? tables->GetDownPersent(target) : 0;
    const int reset = tables ? tables->GetResetPersent(target) : 0;
    if (eng::GuiLabel* chance = m_LbChance.Get()) {
        chance->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Amplify_Success_Percent"), success));
        if (eng::GuiLabel* warning = m_LbWarning.Get()) {
            // The worst outcome picks the text. Reset 5 and down 30 warn of both, reset 0 and down
            // 30 warn of the loss of a level, and 0 and 0 say that nothing changes.
            const char* key = reset > 0  ? "Message_Amplify_Fail_Down_Reset"
                              : down > 0 ? "Message_Amplify_Fail_Down"
                                         : "Message_Amplify_Fail_NoChange";
            // At 100 percent there is no failure to warn of, so the label is emptied instead of
            // keeping an older text.
            warning->SetText(success >= 100 ? std::string() : NUtil::Localize(key));
        }
    }
    // A zero count writes nothing; the template starts both figures at "0" for that case.
    if (eng::GuiLabel* have = m_LbHaveValue.Get(); have && m_haveProtectionCount > 0) {
        have->SetText(NUtil::GetMoneyString(m_haveProtectionCount, 0));
    }
    if (eng::GuiLabel* cost = m_LbCostValue.Get(); cost && m_useProtectionCount > 0) {
        cost->SetText(NUtil::GetMoneyString(m_useProtectionCount, 0));
    }
    // This depends on the level's cost alone, not on the tickets owned. A player with none still
    // sees the part and learns of the shortage on the tap.
    const bool protects = m_useProtectionCount >= 1;
    if (!protects) {
        m_useProtectionCount = 0;
    }
    if (eng::SceneObject* part = m_ProtectToggle.Get()) {
        part->SetActive(protects);
    }
    if (eng::GuiToggle* toggle = m_btnToggle.Get()) {
        // Each draw sets the choice anew, so a further call to UpdateGui switches a toggle the
        // player turned off back on.
        toggle->Set(protects);
    }
}

void NItemAmplifyProtectionGui::OnClick_Amplify() {
    if (m_bOnClick_Amplify) {
        return;
    }
    // The toggle shown on means the player asked for protection: the step takes the reserved tickets.
    const eng::GuiToggle* toggle = m_btnToggle.Get();
    if (toggle && toggle->Value() && m_useProtectionCount > 0) {
        _UseTicketAmplify();
        return;
    }
    _NotUseTicketAmplify();
}

namespace {

// The awaken panel may not be open; then there is no step to mark and the request goes out all the
// same.
void MarkAmplifyStep() {
    if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
        panel->SetEnhanceStep(NpanelAwakenItemGui::ENHANCE_STEP::STEP_AMPLIFY);
    }
}

}  // namespace

void NItemAmplifyProtectionGui::_NotUseTicketAmplify() {
    NSession* session = NSession::Existing();
    // The sent flag is tested again here because this method is also exposed as an operation and
    // can be called without OnClick_Amplify.
    if (!session || !m_ItemInstance || m_bOnClick_Amplify) {
        return;
    }
    MarkAmplifyStep();
    m_bOnClick_Amplify = true;
    // The nullopt tells the request that no protection is asked for; the other path passes its
    // ticket list in the same place.
    session->StartTask(session->Process_ItemAmplify(m_ItemInstance, m_useMaterialList, std::nullopt));
    // The dialog closes as soon as the task is started and does not wait for the answer.
    OnClick_Close();
}

void NItemAmplifyProtectionGui::_UseTicketAmplify() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInstance || m_bOnClick_Amplify) {
        return;
    }
    // A second try at reserving, for tickets that were short when the dialog loaded but may be
    // there now.
    if (m_useProtectList.empty() && m_useProtectionCount > 0) {
        if (auto reserved =
                NItemInven::Instance().GetNetUseMaterials(NItemType::BrokeAmplifyProtect, m_useProtectionCount)) {
            m_useProtectList = std::move(*reserved);
        }
    }
    // This return comes before the step is marked and the flag is set, so after the message the
    // player can switch the toggle off and amplify without tickets.
    if (m_useProtectList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Item_UnEquip_ShotAgeFreePass"), nullptr, "");
        return;
    }
    MarkAmplifyStep();
    m_bOnClick_Amplify = true;
    session->StartTask(session->Process_ItemAmplify(m_ItemInstance, m_useMaterialList, m_useProtectList));
    OnClick_Close();
}

void NItemAmplifyProtectionGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemAmplifyProtectionGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 420);
        dialog->m_LbChance = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Lb_Chance", 120.0f));
        dialog->m_LbWarning = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Lb_Warning", 70.0f));
        // The ticket sprite, both figures and the toggle are children of this object, so UpdateGui
        // hides them all with one SetActive.
        eng::SceneObject* part = NMessageBoxSlots::AddChild(root, "ProtectToggle", 0.0f, 0.0f);
        dialog->m_ProtectToggle = eng::Ref<eng::SceneObject>(part);
        dialog->m_Sprite = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Sp_Ticket", part)->AddComponent<eng::GuiSprite>());
        // Each figure beside the words that say what it counts; the toggle names what it asks for.
        const auto caption = [](eng::SceneObject& parent, const char* term, float x, float y) {
            // The term does double duty: it names the label's object and is the key the caption
            // shows.
            eng::GuiLabel* words = NMessageBoxSlots::AddLabelAt(parent, term, x, y, 300);
            words->Owner().AddComponent<NTermCaption>()->Show(term);
        };
        caption(*part, "Label_Amplify_Protect_Have", -140.0f, 20.0f);
        dialog->m_LbHaveValue = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*part, "Lb_Have", 120.0f, 20.0f, 120));
        dialog->m_LbHaveValue->SetText("0");
        caption(*part, "Label_Amplify_Protect_Cost", -140.0f, -20.0f);
        dialog->m_LbCostValue = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*part, "Lb_Cost", 120.0f, -20.0f, 120));
        dialog->m_LbCostValue->SetText("0");
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*part, "Tg_Protect", 0.0f, -70.0f, 0);
        caption(toggle->Owner(), "Label_Amplify_Protect_Use", 180.0f, 0.0f);
        toggle->Set(true);
        dialog->m_btnToggle = eng::Ref<eng::GuiToggle>(toggle);
        // The name must match an operation listed for the class in the header; a renamed method
        // would not be caught when compiling.
        dialog->m_btnAmplify = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Amplify", -120.0f, -160.0f, dialog, "OnClick_Amplify", "Label_Item_Amplify"));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -160.0f, dialog, "OnClick_Close", "Tag_Cancel");
    });
}

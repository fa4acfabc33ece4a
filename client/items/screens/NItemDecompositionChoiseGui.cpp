/*
 * Prices the breaking up of a list of items in gold and in ruby and starts it in the chosen
 * currency. OpenGui stores the list and both prices, which the two click handlers then test
 * against the player's balance. Grades above the limit lead to a question box, whose yes answer
 * calls the matching StartDecomposition method by name. Both ways end in Send, which hands over to
 * the open decomposition panel or, without one, sends the list itself and then closes the dialog.
 */
#include "client/items/screens/NItemDecompositionChoiseGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "client/shop/screens/NMessageBoxGoShop.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using Decomposition = NConstantsCS::ItemDecomposition;

// Items above this grade are asked about before they are broken up.
constexpr int kQuestionGradeAbove = 3;

}  // namespace

void NItemDecompositionChoiseGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemDecompositionChoiseGui>(this);
}

// Another dialog may have registered since, so the reference is cleared only while it still points
// here.
void NItemDecompositionChoiseGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The dialog is filled right after the push, so callers get it with its prices already set. Null
// comes back when the push fails or the pushed object lacks this component.
NItemDecompositionChoiseGui* NItemDecompositionChoiseGui::Open(const std::vector<std::uint64_t>& items,
                                                               bool isCard) {
    eng::SceneObject* object = NMessageBoxSlots::Push(NConstants::NItemDecompositionChoisePreFab_Path);
    auto* dialog = object ? object->GetComponent<NItemDecompositionChoiseGui>() : nullptr;
    if (dialog) {
        dialog->OpenGui(items, isCard);
    }
    return dialog;
}

std::uint64_t NItemDecompositionChoiseGui::RubyCostOf(std::span<const Decomposition::Choice> items) {
    std::uint64_t rubies = 0;
    for (const Decomposition::Choice& item : items) {
        const std::uint64_t factor = item.devilCrystal ? Decomposition::ITEM_DECOMPOSITION_D_RUBY_FACTOR
                                                       : Decomposition::ITEM_DECOMPOSITION_RUBY_FACTOR;
        // A negative grade counts as 0; cast to unsigned as it is, it would wrap to a huge price.
        // Grades 4 and 2 of ordinary items cost 6 times the ordinary factor, and a devil crystal
        // uses its own factor.
        rubies += static_cast<std::uint64_t>(std::max(item.grade, 0)) * factor;
    }
    return rubies;
}

void NItemDecompositionChoiseGui::OpenGui(std::vector<std::uint64_t> items, bool isCard) {
    m_itemList = std::move(items);
    m_IsCard = isCard;
    std::vector<Decomposition::Choice> choices;
    const NItemInven& held = NItemInven::Instance();
    // A hero list is priced by nothing here: its seqs are heroes', not items'.
    for (std::uint64_t seq : isCard ? std::vector<std::uint64_t>{} : m_itemList) {
        // A seq no longer in the inventory adds nothing to either price, but it stays in
        // m_itemList.
        if (const auto item = held.FindItemInst(seq)) {
            choices.push_back(Decomposition::Choice{item->GetItemGrade(), item->IsDevilCrystal()});
        }
    }
    // Both prices come from the same choices and are kept as numbers, because the balance checks
    // use them later and the labels hold only formatted text.
    m_GoldCost = Decomposition::GoldPrice(choices);
    m_RubyCost = RubyCostOf(choices);
    if (eng::GuiLabel* gold = m_GoldValue.Get()) {
        gold->SetText(NUtil::GetMoneyString(std::to_string(m_GoldCost)));
    }
    if (eng::GuiLabel* ruby = m_RubyValue.Get()) {
        ruby->SetText(NUtil::GetMoneyString(std::to_string(m_RubyCost)));
    }
}

// Grade 3 passes without a question and grade 4 asks. Items that are not held or have no data row
// do not count as high grade.
bool NItemDecompositionChoiseGui::HasHighGrade() const {
    const NItemInven& held = NItemInven::Instance();
    return std::any_of(m_itemList.begin(), m_itemList.end(), [&held](std::uint64_t seq) {
        const auto item = held.FindItemInst(seq);
        return item && item->ItemData() && item->ItemData()->m_ItemGrade > kQuestionGradeAbove;
    });
}

// The question comes before the balance check here, the reverse of the ruby way. The box gets the
// next step as a method name, so renaming that method means changing this string and the
// ENG_OPERATIONS list too.
void NItemDecompositionChoiseGui::OnClick_GoldDecomposition() {
    if (HasHighGrade()) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_Are_you_decomposition_over_grade"), this,
                                      "StartDecompositionByGold", nullptr, {});
        return;
    }
    StartDecompositionByGold();
}

// Reached directly, from the question box and again after an exchange, so the balance is checked
// here and not in the click handler. The exchange is given the whole price, not the missing part,
// capped to 32 bits: a price of 5000000000 is passed as 4294967295.
void NItemDecompositionChoiseGui::StartDecompositionByGold() {
    if (NUserInstance::CheckWealthBalance(WealthType::Gold, static_cast<std::int64_t>(m_GoldCost))) {
        Send(false);
        return;
    }
    // Short of gold: the rest is offered for rubies, and the exchange's answer tries the decomposition
    // again; this dialog stays open for it.
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                       static_cast<std::uint32_t>(std::min<std::uint64_t>(m_GoldCost, UINT32_MAX)), this,
                                       "StartDecompositionByGold", nullptr, "");
}

void NItemDecompositionChoiseGui::OnClick_RubyDecomPosition() {
    // A ruby shortfall is told before any question.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user the balance counts as 0, so any price above 0 leads to the shop box. A
    // balance equal to the price is enough.
    const std::uint64_t rubies = user ? user->Ruby() : 0;
    if (rubies < m_RubyCost) {
        NMessageBoxGoShop::OpenMessagGoShop(NUtil::Localize("Message_Decomposition_RubyNeedErr"), std::nullopt);
        return;
    }
    if (HasHighGrade()) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_Are_you_decomposition_over_grade"), this,
                                      "StartDecompositionByRuby", nullptr, {});
        return;
    }
    StartDecompositionByRuby();
}

// Does not look at the balance again; OnClick_RubyDecomPosition has compared it before any
// question was asked.
void NItemDecompositionChoiseGui::StartDecompositionByRuby() {
    Send(true);
}

void NItemDecompositionChoiseGui::Send(bool bRuby) {
    // With nothing listed there is nothing to send, so the dialog just closes.
    if (m_itemList.empty()) {
        OnClick_Close();
        return;
    }
    // The panel sends its own current selection in batches, so m_itemList is not passed on and
    // serves only for the prices and the grade question.
    if (NItemDecompositionGui* panel = NItemDecompositionGui::sm_Instance.Get()) {
        panel->StartDecomposition(bRuby);
    } else if (NSession* session = NSession::sm_Session()) {
        // The item action dialog is closed before the request goes out, since the item it shows is
        // about to be broken up.
        if (NPanelItemInfoBaseGui* action = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            action->OnClick_Close();
        }
        NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true,
                                                         false);
        // The task is started on the session and not on this dialog, which closes right below.
        session->StartTask(session->Process_ItemDeCombine(m_itemList, bRuby));
    }
    // Also reached when there is neither a panel nor a session; the dialog then closes without a
    // request.
    OnClick_Close();
}

void NItemDecompositionChoiseGui::RegisterTemplate() {
    NObjectTemplate::Register(
        NConstants::NItemDecompositionChoisePreFab_Path, "UI", [](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NItemDecompositionChoiseGui>();
            NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
            dialog->m_GoldValue =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGoldPrice", 40.0f));
            dialog->m_RubyValue =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbRubyPrice", 0.0f));
            // Buttons find their handlers by these names, so the spelling must match the methods
            // exactly, odd as it is for the ruby one.
            NMessageBoxSlots::AddButton(root, "Btn_Gold", -150.0f, -110.0f, dialog,
                                        "OnClick_GoldDecomposition", "Label_Gold");
            NMessageBoxSlots::AddButton(root, "Btn_Ruby", 150.0f, -110.0f, dialog,
                                        "OnClick_RubyDecomPosition", "Label_Ruby");
            NMessageBoxSlots::AddButton(root, "Btn_Close", 250.0f, 130.0f, dialog, "OnClick_Close",
                                        "Label_Close");
        });
}

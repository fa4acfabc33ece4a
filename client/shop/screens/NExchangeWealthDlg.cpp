/*
 * Offers to cover a gold shortage with ruby and, once accepted, sends the exchange to the server.
 * OpenMessageBox replaces an open offer, pushes the dialog and stores the request in it; UpdateGui
 * then shows both amounts, and either button ends the offer. ExchangeWealth holds the arithmetic
 * and is called for the display and again on acceptance, so the gold held at the moment of the
 * press decides what is sent. The yes callback travels with the server request, while the no
 * callback runs locally after the dialog has closed.
 */
#include "client/shop/screens/NExchangeWealthDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Rate = NConstantsCS::BasicExchangeRate;

// Shows the icon of the wealth (value minus 1; gold for values below 2) and hides the others.
void ShowIcon(const std::vector<eng::Ref<eng::SceneObject>>& icons, WealthType wealth) {
    // The check keeps value - 1 from going negative, which the cast to size_t would turn into a
    // huge index. Value 2 shows element 1; values 0 and 1 both show element 0.
    const int value = static_cast<int>(wealth);
    NMessageBoxSlots::ShowOnly(icons, value < 2 ? 0 : static_cast<std::size_t>(value - 1));
}

}  // namespace

void NExchangeWealthDlg::ExchangeWealth(WealthType use, WealthType exchange, std::uint32_t total_need_wealth,
                                        int& use_count, int& exchange_count) {
    use_count = 0;
    exchange_count = 0;
    // Ruby alone gets a rate. Any other payment stays at 0 and leaves through the rate check below
    // with both counts at 0.
    const double rubyRate = use == WealthType::Ruby ? Rate::RUBY : 0.0;
    if (exchange != WealthType::Gold) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user the held gold counts as 0, so the whole need is priced as missing.
    const std::int64_t held = user ? user->Gold() : 0;
    if (rubyRate <= 0.0 || Rate::GOLD == 0) {
        return;
    }
    // Whole units in integers: single precision loses the last gold above 16.7 million and under-charges.
    std::int64_t units = 0;
    if (held < static_cast<std::int64_t>(total_need_wealth)) {
        // Both operands are 64-bit signed, so the unsigned need is subtracted without wrapping.
        // Adding rate - 1 rounds the division up: at a rate of 1000, for instance, a need of 2500
        // with 1000 held misses 1500, and (1500 + 999) / 1000 gives 2 units.
        const std::int64_t missing = static_cast<std::int64_t>(total_need_wealth) - held;
        const auto rate = static_cast<std::int64_t>(Rate::GOLD);
        units = (missing + rate - 1) / rate;
    }
    // The need can reach about 4.29 billion, more than an int holds, so both results are capped
    // before they are narrowed.
    constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    use_count = static_cast<int>(std::min<std::int64_t>(std::llround(rubyRate * static_cast<double>(units)), kMax));
    exchange_count = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(Rate::GOLD) * units, kMax));
}

void NExchangeWealthDlg::OpenMessageBox(WealthType use, WealthType exchange, std::uint32_t total_need_wealth,
                                        eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                        eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
    if (use == WealthType::None || exchange == WealthType::None) {
        return;
    }
    // This has to come before the push: sm_EWMessageBox is overwritten below, and the earlier box
    // could then no longer be closed through it.
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    NExchangeWealthDlg* dialog = box ? box->GetComponent<NExchangeWealthDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    sm_EWMessageBox = eng::Ref<eng::SceneObject>(box);
    dialog->m_Use = use;
    dialog->m_Exchange = exchange;
    dialog->m_TotalWealthNeed = total_need_wealth;
    dialog->m_YesMessageBoxEvent = NMessageBoxSlots::MakeRecord(yesCallbackObj, yesCallbackFunc);
    dialog->m_NoMessageBoxEvent = NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc);
    // Runs last because it computes the amounts and picks the icons from the fields set just
    // above.
    dialog->UpdateGui();
}

void NExchangeWealthDlg::CloseMessageBox() {
    if (eng::SceneObject* box = sm_EWMessageBox.Get()) {
        eng::World::Destroy(box);
    }
    sm_EWMessageBox.Reset();
}

void NExchangeWealthDlg::Awake() {
    sm_Instance = eng::Ref<NExchangeWealthDlg>(this);
}

void NExchangeWealthDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have registered itself in the meantime; its reference must survive the
    // end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NExchangeWealthDlg::OnNotify_Close() {
    // The box opened through OpenMessageBox is destroyed directly and its static reference
    // cleared; a dialog that is not the tracked one takes the ordinary close.
    if (sm_EWMessageBox.Get() == &Owner()) {
        CloseMessageBox();
    } else {
        NGuiBase::OnNotify_Close();
    }
}

void NExchangeWealthDlg::UpdateGui() {
    int useCount = 0;
    int exchangeCount = 0;
    ExchangeWealth(m_Use, m_Exchange, m_TotalWealthNeed, useCount, exchangeCount);
    NMessageBoxSlots::WriteLabel(m_UseCount, NUtil::GetMoneyString(std::to_string(useCount)));
    NMessageBoxSlots::WriteLabel(m_ExchangeCount, NUtil::GetMoneyString(std::to_string(exchangeCount)));
    NMessageBoxSlots::WriteLabel(m_TxCaption, NUtil::Localize("Exchange_Gold"));
    NMessageBoxSlots::WriteLabel(m_Message, NUtil::Localize("Exchange_Ask"));
    ShowIcon(m_Uses, m_Use);
    ShowIcon(m_Exchanges, m_Exchange);
}

void NExchangeWealthDlg::OnClick_Exchange() {
    int useCount = 0;
    int exchangeCount = 0;
    // Computed anew rather than kept from UpdateGui, since the gold may have changed while the
    // offer was open. Gold gained in between lowers the price, down to 0 when nothing is missing
    // any more.
    ExchangeWealth(m_Use, m_Exchange, m_TotalWealthNeed, useCount, exchangeCount);
    NSession* session = NSession::Existing();
    // Nothing is missing: an exchange of 0 ruby would only cost the server a round trip.
    if (useCount > 0 && NUserInstance::CheckWealthBalance(m_Use, useCount, 2) && session && m_Use == WealthType::Ruby &&
        m_Exchange == WealthType::Gold) {
        NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true,
                                                         false);
        session->StartTask(session->Process_ExchangeGold(static_cast<std::uint32_t>(useCount),
                                                         std::move(m_YesMessageBoxEvent)));
    }
    // A moved-from optional still counts as set, so the reset is needed to empty it after the
    // send. When nothing was sent, it drops the yes callback without running it.
    m_YesMessageBoxEvent.reset();
    m_NoMessageBoxEvent.reset();
    OnClick_Close();
}

void NExchangeWealthDlg::OnClick_No() {
    // Taken into a local first, so that the callback outlives the reset and the close and can run
    // without touching the dialog again. It may therefore open another dialog itself.
    NMessageBoxSlots::Record no = std::move(m_NoMessageBoxEvent);
    m_YesMessageBoxEvent.reset();
    m_NoMessageBoxEvent.reset();
    OnClick_Close();
    if (no) {
        no->Execute();
    }
}

void NExchangeWealthDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NExchangeWealthDlg>();
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        dialog->m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spCaptionText"));
        dialog->m_Message = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spContentText"));
        dialog->m_UseCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txUseCount", -40.0f));
        dialog->m_ExchangeCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txExchangeCount", -70.0f));
        // The order of the names fixes the icon indices: gold lands at element 0 and ruby at
        // element 1 of both lists, as ShowIcon expects. A further wealth has to be added in the
        // order of its value.
        for (const char* name : {"Gold", "Ruby"}) {
            for (auto* icons : {&dialog->m_Uses, &dialog->m_Exchanges}) {
                const std::string prefix = icons == &dialog->m_Uses ? "Use_" : "Exchange_";
                eng::SceneObject* icon = eng::SceneObject::Create(prefix + name, &root);
                icon->AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
                icons->emplace_back(icon);
            }
        }
        NMessageBoxSlots::AddButton(root, "Btn_Exchange", -110.0f, -110.0f, dialog, "OnClick_Exchange",
                                    "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_No", 110.0f, -110.0f, dialog, "OnClick_No", "Label_No");
    });
}

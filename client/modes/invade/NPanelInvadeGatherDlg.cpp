/*
 * Plans an exchange of gold ore into gold, gold bars, mithril and guild seals, and sends it as one
 * extraction request. The four planned amounts and the tries used, m_Count, are the shared state.
 * Step buttons go through StepUp and StepDown, typed text goes through Typed, and both end in
 * UpdateInvadeGatherDlg, which redraws all goods because they draw on the same ore.
 * OnClick_Generate checks the plan against the inventory before it sends the amounts, narrowed to
 * 32 bits.
 */
#include "client/modes/invade/NPanelInvadeGatherDlg.h"

#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace {

using NInvadeGuiParts::SetText;
using NInvadeGuiParts::Show;

using D = NConstantsCS::InvadeDefine;

// Writes the plain number without separators, since ParseTypedAmount accepts nothing but digits
// when the field is read back.
void ShowAmount(const eng::Ref<eng::GuiInput>& input, std::int64_t amount) {
    if (eng::GuiInput* live = input.Get()) {
        live->SetValue(std::to_string(amount));
    }
}

// The request carries each amount as 32 bits unsigned.
constexpr std::int64_t kMaxAmount = std::numeric_limits<std::uint32_t>::max();

// Amounts are planned in 64 bits and narrowed only here. Clamping first keeps an oversized amount
// from wrapping: 5000000000 is sent as 4294967295, where a bare cast would give 705032704.
std::uint32_t Sent(std::int64_t amount) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(amount, 0, kMaxAmount));
}

}  // namespace

void NPanelInvadeGatherDlg::Awake() {
    sm_Instance = eng::Ref<NPanelInvadeGatherDlg>(this);
}

void NPanelInvadeGatherDlg::OnDestroy() {
    // A later dialog may have taken over the shared reference, and closing this one must not clear
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NPanelInvadeGatherDlg::Start() {
    NGuiBase::Start();
    // The lock is looked at once, when the dialog starts; the objects hidden here are not shown
    // again by this code.
    if (NUserInstance::IsLockContent(NPolicyLockContent::Invade_Exchange, false)) {
        for (const eng::Ref<eng::SceneObject>& object : m_LockContentObjs) {
            if (eng::SceneObject* live = object.Get()) {
                live->SetActive(false);
            }
        }
    }
    UpdateInvadeGatherDlg();
}

// Holds the tries between none and what the inventory still allows: with 5 left, asking for 6
// gives 5 and asking for -1 gives 0. Without an inventory the count stays as it was.
void NPanelInvadeGatherDlg::SetTryCount(int value) {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    m_Count = std::clamp(value, 0, static_cast<int>(invade->m_MiningCount));
}

// Tells whether a further step up may take a try: 3 allowed and 2 planned leaves one, so true; 3
// planned gives false. No inventory counts as none left.
bool NPanelInvadeGatherDlg::RemaindCount() const {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    return invade && static_cast<int>(invade->m_MiningCount) - m_Count > 0;
}

// Adds up the ore for all four goods as doubles and drops the fraction once, at the end. Rounding
// per good could give a different total: 10.5 and 20.5 make 31 here, but 30 if each were cut
// first.
std::int64_t NPanelInvadeGatherDlg::NeedGoldOre() const {
    const double need = static_cast<double>(m_ToGold) * D::GOLD_EXCHANGE +
                        static_cast<double>(m_ToGoldBar) * D::GOLD_BAR_EXCHANGE +
                        static_cast<double>(m_ToMithril) * D::MITHRIL_EXCHANGE +
                        static_cast<double>(m_ToGuildSeal) * D::SEAL_EXCHANGE;
    return static_cast<std::int64_t>(need);
}

void NPanelInvadeGatherDlg::UpdateInvadeGatherDlg() {
    // This label shows gold as a number of steps, while the labels of the other goods show the
    // amount itself. The gold input field still holds the full amount.
    SetText(m_TxToGold, std::to_string(m_ToGold > 0 ? m_ToGold / D::UPDATE_GOLD : m_ToGold));
    SetText(m_TxToGoldBar, std::to_string(m_ToGoldBar));
    SetText(m_TxToMithril, std::to_string(m_ToMithril));
    SetText(m_TxToGuildSeal, std::to_string(m_ToGuildSeal));
    ShowAmount(m_IpGold, m_ToGold);
    ShowAmount(m_IpGoldBar, m_ToGoldBar);
    ShowAmount(m_IpMithril, m_ToMithril);
    ShowAmount(m_IpGuildSeal, m_ToGuildSeal);

    // The price of a single step of each good, not of the plan: step size times exchange rate, cut
    // to a whole number.
    SetText(m_TxGoldNeedGoldOre, std::to_string(static_cast<int>(D::UPDATE_GOLD * D::GOLD_EXCHANGE)));
    SetText(m_TxGoldBarNeedGoldOre, std::to_string(static_cast<int>(D::UPDATE_GOLD_BAR * D::GOLD_BAR_EXCHANGE)));
    SetText(m_TxMithrilNeedGoldOre, std::to_string(static_cast<int>(D::UPDATE_MITHRIL * D::MITHRIL_EXCHANGE)));
    SetText(m_TxGuildSealNeedGoldOre, std::to_string(static_cast<int>(D::UPDATE_SEAL * D::SEAL_EXCHANGE)));

    SetText(m_TxGoldExchange, eng::TextFormat::Format("{0} {1}", NUtil::GetMoneyString(std::to_string(D::UPDATE_GOLD)),
                                                      NUtil::Localize("Item_NS_Gold")));
    SetText(m_TxGoldBarExchange,
            eng::TextFormat::Format("{0} {1}", NUtil::Localize("Item_NS_GoldBar"), D::UPDATE_GOLD_BAR));
    SetText(m_TxMithrilExchange,
            eng::TextFormat::Format("{0} {1}", NUtil::Localize("Item_NS_Mithril"), D::UPDATE_MITHRIL));
    SetText(m_TxGuildSealExchange,
            eng::TextFormat::Format("{0} {1}", NUtil::Localize("Item_NS_Guild_Seal"), D::UPDATE_SEAL));

    // Everything above comes from the plan and from constants, so it is drawn even without an
    // inventory. The tries, the ore and the gather button need one and otherwise keep their last
    // state.
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    // Shows the tries that would remain after this plan: 3 in the inventory with 1 planned reads
    // as 2 before the slash. The clamp keeps the figure from going below zero or above the daily
    // maximum.
    const int left = std::clamp(static_cast<int>(invade->m_MiningCount) - m_Count, 0,
                                static_cast<int>(D::MAX_MINING_PER_DAY));
    SetText(m_TxMiningCount, eng::TextFormat::Format("{0}/{1}", left, D::MAX_MINING_PER_DAY));
    SetText(m_TxGather, eng::TextFormat::Format(NUtil::Localize("Label_Invade_Mine_Gather"),
                                                static_cast<int>(invade->m_MiningCount), D::MAX_MINING_PER_DAY));
    const std::int64_t need = NeedGoldOre();
    const std::int64_t ore = invade->m_Gold_Ore;
    SetText(m_TxNeedGoldOreCount, std::to_string(need), need < ore ? eng::Color::White() : eng::Color::Red());
    SetText(m_TxGoldOreCount, std::to_string(static_cast<std::int32_t>(ore - need)),
            need <= ore ? eng::Color::White() : eng::Color::Red());
    // A plan that uses the ore exactly still passes. An empty plan passes as well when the ore is
    // not negative, and is turned down only in OnClick_Generate.
    NInvadeGuiParts::SwitchButton(m_BtnGather, need <= ore);
}

// Works on whichever planned amount is handed in by reference. All goods take from one pool of
// tries, so a step on mithril can use the last one and stop further steps on gold. The try is
// tested before anything changes, so a refused step leaves both count and amount as they were.
void NPanelInvadeGatherDlg::StepUp(std::int64_t& amount, std::int64_t step) {
    if (!NInvadeInven::sm_Instance.Get() || !RemaindCount()) {
        return;
    }
    SetTryCount(m_Count + 1);
    amount += step;
    UpdateInvadeGatherDlg();
}

// Never takes the amount below zero: with a step of 100, 250 becomes 150, while 50 becomes 0. The
// reference is to a member that the refresh reads, so the new amount must be stored before the
// redraw.
void NPanelInvadeGatherDlg::StepDown(std::int64_t& amount, std::int64_t step) {
    if (!NInvadeInven::sm_Instance.Get()) {
        return;
    }
    if (amount - step < 0) {
        amount = 0;
    } else {
        SetTryCount(m_Count - 1);
        amount -= step;
    }
    UpdateInvadeGatherDlg();
}

void NPanelInvadeGatherDlg::OnClick_Gold_Up() { StepUp(m_ToGold, D::UPDATE_GOLD); }
void NPanelInvadeGatherDlg::OnClick_Gold_Dn() { StepDown(m_ToGold, D::UPDATE_GOLD); }
void NPanelInvadeGatherDlg::OnClick_GoldBar_Up() { StepUp(m_ToGoldBar, D::UPDATE_GOLD_BAR); }
void NPanelInvadeGatherDlg::OnClick_GoldBar_Dn() { StepDown(m_ToGoldBar, D::UPDATE_GOLD_BAR); }
void NPanelInvadeGatherDlg::OnClick_Mithril_Up() { StepUp(m_ToMithril, D::UPDATE_MITHRIL); }
void NPanelInvadeGatherDlg::OnClick_Mithril_Dn() { StepDown(m_ToMithril, D::UPDATE_MITHRIL); }
void NPanelInvadeGatherDlg::OnClick_Seal_Up() { StepUp(m_ToGuildSeal, D::UPDATE_SEAL); }
void NPanelInvadeGatherDlg::OnClick_Seal_Dn() { StepDown(m_ToGuildSeal, D::UPDATE_SEAL); }

// Turns field text into an amount from 0 to kMaxAmount, or nothing when the text is not purely
// digits. Signs, spaces and decimal points are refused, and leading zeros are accepted, so "007"
// gives 7.
std::optional<std::int64_t> NPanelInvadeGatherDlg::ParseTypedAmount(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text too long even for 64 bits is still a valid number, only too big, so it gets the ceiling
    // instead of being refused.
    if (error == std::errc::result_out_of_range) {
        return kMaxAmount;
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The limit is applied while the value is still unsigned; a value above the signed 64-bit
    // range would otherwise turn negative in the cast. "9999999999" becomes 4294967295.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(value, kMaxAmount));
}

void NPanelInvadeGatherDlg::Typed(std::int64_t& amount, const eng::Ref<eng::GuiInput>& input) {
    const eng::GuiInput* live = input.Get();
    // An emptied field is left alone and the earlier amount stays planned. A redraw here would
    // write that amount straight back while the player is clearing the field to type a new one.
    if (!live || live->Value().empty()) {
        return;
    }
    const std::optional<std::int64_t> typed = ParseTypedAmount(live->Value());
    if (typed) {
        amount = *typed;
    }
    // A refused text gives way to the amount planned.
    UpdateInvadeGatherDlg();
}

void NPanelInvadeGatherDlg::OnChange_Gold() { Typed(m_ToGold, m_IpGold); }
void NPanelInvadeGatherDlg::OnChange_GoldBar() { Typed(m_ToGoldBar, m_IpGoldBar); }
void NPanelInvadeGatherDlg::OnChange_Mithril() { Typed(m_ToMithril, m_IpMithril); }
void NPanelInvadeGatherDlg::OnChange_Seal() { Typed(m_ToGuildSeal, m_IpGuildSeal); }

// Sends the plan if it passes the checks. The amounts and the count are left as they are
// afterwards, so the panel goes on showing the same plan until something else changes it.
void NPanelInvadeGatherDlg::OnClick_Generate() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    const std::int64_t need = NeedGoldOre();
    // The first reason that applies is the one shown. An empty plan is reported before a lack of
    // ore, and a lack of ore before used-up tries: a need of 50 with 40 ore and no tries left
    // reports the ore.
    const char* refusal = need <= 0                      ? "Message_Invade_Mine_NotGather"
                          : need > invade->m_Gold_Ore    ? "Message_Invade_Mine_NotEnoughGoldOre"
                          : invade->m_MiningCount == 0   ? "Message_Invade_Mine_TodayGatherAllUse"
                                                         : nullptr;
    if (refusal) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(refusal), nullptr, "");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeResourceExtraction(static_cast<std::uint32_t>(m_Count),
                                                                     Sent(m_ToGold), Sent(m_ToGoldBar),
                                                                     Sent(m_ToMithril), Sent(m_ToGuildSeal)),
                           "Process_InvadeResourceExtraction");
    }
}

void NPanelInvadeGatherDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NPanelInvadeGatherDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 900, 600);
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 200));
        };
        dlg->m_TxMiningCount = label("lbMiningCount", -300.0f, 240.0f);
        dlg->m_TxGather = label("lbGather", 0.0f, 240.0f);
        dlg->m_TxNeedGoldOreCount = label("lbNeedGoldOreCount", -300.0f, -200.0f);
        dlg->m_TxGoldOreCount = label("lbGoldOreCount", 0.0f, -200.0f);
        // Describes one row of the panel. The pointers to members say which of the dialog's
        // references the row fills, so the loop below can build all goods alike.
        struct Good {
            const char* name;
            eng::Ref<eng::GuiLabel> NPanelInvadeGatherDlg::*steps;
            eng::Ref<eng::GuiLabel> NPanelInvadeGatherDlg::*need;
            eng::Ref<eng::GuiLabel> NPanelInvadeGatherDlg::*gives;
            eng::Ref<eng::GuiInput> NPanelInvadeGatherDlg::*input;
            // The handlers are given by name and must match methods registered for the dialog; the
            // compiler does not check these strings.
            const char* up;
            const char* down;
            const char* change;
        };
        // A further good needs its entry here, its own amount, references and handlers, and a
        // share in NeedGoldOre, the refresh and the request.
        const Good goods[] = {
            {"Gold", &NPanelInvadeGatherDlg::m_TxToGold, &NPanelInvadeGatherDlg::m_TxGoldNeedGoldOre,
             &NPanelInvadeGatherDlg::m_TxGoldExchange, &NPanelInvadeGatherDlg::m_IpGold, "OnClick_Gold_Up",
             "OnClick_Gold_Dn", "OnChange_Gold"},
            {"GoldBar", &NPanelInvadeGatherDlg::m_TxToGoldBar, &NPanelInvadeGatherDlg::m_TxGoldBarNeedGoldOre,
             &NPanelInvadeGatherDlg::m_TxGoldBarExchange, &NPanelInvadeGatherDlg::m_IpGoldBar,
             "OnClick_GoldBar_Up", "OnClick_GoldBar_Dn", "OnChange_GoldBar"},
            {"Mithril", &NPanelInvadeGatherDlg::m_TxToMithril, &NPanelInvadeGatherDlg::m_TxMithrilNeedGoldOre,
             &NPanelInvadeGatherDlg::m_TxMithrilExchange, &NPanelInvadeGatherDlg::m_IpMithril,
             "OnClick_Mithril_Up", "OnClick_Mithril_Dn", "OnChange_Mithril"},
            {"Seal", &NPanelInvadeGatherDlg::m_TxToGuildSeal, &NPanelInvadeGatherDlg::m_TxGuildSealNeedGoldOre,
             &NPanelInvadeGatherDlg::m_TxGuildSealExchange, &NPanelInvadeGatherDlg::m_IpGuildSeal,
             "OnClick_Seal_Up", "OnClick_Seal_Dn", "OnChange_Seal"},
        };
        // Rows run downwards 80 apart: 150, 70, -10 and -90, which leaves the ore labels at -200
        // clear.
        float y = 150.0f;
        for (const Good& good : goods) {
            eng::SceneObject* row = NMessageBoxSlots::AddChild(root, good.name, 0.0f, y);
            dlg->*good.steps = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*row, "lbSteps", -380.0f, 0.0f, 80));
            dlg->*good.need = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*row, "lbNeed", -280.0f, 0.0f, 80));
            dlg->*good.gives = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*row, "lbGives", -160.0f, 0.0f, 160));
            NMessageBoxSlots::AddButton(*row, "Btn_Dn", 0.0f, 0.0f, dlg, good.down, "Label");
            eng::SceneObject* field = NMessageBoxSlots::AddChild(*row, "Input", 150.0f, 0.0f);
            auto* area = field->AddComponent<eng::GuiSprite>();
            area->SetDimensions(160, 50);
            area->SetDepth(1);
            area->SetCollider(true);
            auto* input = field->AddComponent<eng::GuiInput>();
            input->SetValidation(eng::GuiInput::Validation::Integer);
            // Ten characters are enough for the largest amount that can be sent, 4294967295. Ten
            // digits can still go above it, which is why ParseTypedAmount has its own limit.
            input->SetCharacterLimit(10);
            // Hooked up per row, so a change in a field reaches the OnChange method of its own
            // good and alters that amount only.
            input->onChange.emplace_back(dlg, good.change);
            dlg->*good.input = eng::Ref<eng::GuiInput>(input);
            NMessageBoxSlots::AddButton(*row, "Btn_Up", 300.0f, 0.0f, dlg, good.up, "Label");
            y -= 80.0f;
        }
        eng::GuiButton* gather = NMessageBoxSlots::AddButton(root, "Btn_Gather", 250.0f, -260.0f, dlg,
                                                             "OnClick_Generate", "Label", "Label_Gather");
        // Keeps the button's scene object, which UpdateInvadeGatherDlg switches according to
        // whether the ore covers the plan.
        dlg->m_BtnGather = eng::Ref<eng::SceneObject>(&gather->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 400.0f, 260.0f, dlg, "OnClick_Close", "Label_Ok");
    });
}

/*
 * Picks an amount of guild gold and sends it to one member. Typed text and step buttons both end
 * in SetSendGold, which caps the amount at m_GuildGold and switches the send button. A click on
 * send passes through Refusal and a yes/no box to _SendGuildGold, which checks again before the
 * session gets the request. UpdateGuildGoldSendDlg has to load the guild's gold before an amount
 * is entered, since the cap starts at 0.
 */
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <optional>

namespace {

std::string Money(std::uint64_t gold) {
    return NUtil::GetMoneyString(std::to_string(gold));
}

// A typed amount: digits with or without thousands separators; anything else is no amount.
std::optional<std::uint64_t> ReadTyped(std::string_view text) {
    // The second test asks for at least one digit, so "1,000" is read, while an empty text, ","
    // and "-5" give no amount.
    const bool plain = !text.empty() && std::ranges::all_of(text, [](char c) { return c == ',' || (c >= '0' && c <= '9'); }) &&
                       std::ranges::any_of(text, [](char c) { return c != ','; });
    if (!plain) {
        return std::nullopt;
    }
    return NUtil::GetMoneyNumber(text);
}

}  // namespace

void NPanelGuildGoldSendDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildGoldSendDlg>(this);
}

void NPanelGuildGoldSendDlg::Start() {
    NGuiBase::Start();
    UpdateGuildGoldSendDlg();
}

void NPanelGuildGoldSendDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken the static reference in its Awake, so only the one still
    // registered clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Keeps the raw name, which goes into the send request, and escapes it only for display, so markup
// characters in a name show as text.
void NPanelGuildGoldSendDlg::SetNickName(std::string nickName) {
    m_NickName = std::move(nickName);
    NMessageBoxSlots::WriteLabel(m_TxNickName, eng::GuiLabel::EscapeMarkup(m_NickName));
}

void NPanelGuildGoldSendDlg::UpdateGuildGoldSendDlg() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Read first, because the purse label and the cap on later amounts use it; without a guild the
    // last known value stays.
    if (const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
        m_GuildGold = own->Gold();
    }
    NMessageBoxSlots::WriteLabel(m_TxNickName, eng::GuiLabel::EscapeMarkup(m_NickName));
    NMessageBoxSlots::WriteLabel(m_TxGuildGold, Money(m_GuildGold));
    SetSendGold(0);
    ShowSendGold();
    // After 2 sends the label shows 3; without a guild model none count as sent and it shows 5.
    const int sent = guilds ? guilds->GetSendGoldCount() : 0;
    NMessageBoxSlots::WriteLabel(m_TxSendCount, std::to_string(kMaxSends - sent));
}

void NPanelGuildGoldSendDlg::SetSendGold(std::uint64_t sendGold) {
    // With 800 in the purse, a request for 1,000 becomes 800, and the button goes dead because
    // that is below kMinGold. The button judges the amount alone; rights, count and receiver are
    // checked on the click.
    m_SendGold = std::min(sendGold, m_GuildGold);
    if (eng::GuiButton* button = m_btnSendGold.Get()) {
        const bool live = m_SendGold >= kMinGold && m_SendGold <= kMaxGold;
        button->SetIsEnabled(live);
        button->SetState(live ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
    }
}

void NPanelGuildGoldSendDlg::OnClick_AddSendGold(std::int64_t addGold) {
    std::uint64_t gold = 0;
    if (addGold > 0) {
        const auto step = static_cast<std::uint64_t>(addGold);
        // A sum past 64 bits is held at the maximum instead of wrapping to a small number; the
        // purse then caps it.
        gold = m_SendGold > UINT64_MAX - step ? UINT64_MAX : m_SendGold + step;
    } else if (addGold < 0) {
        // A step down stops at nothing: unsigned, it would wrap to the guild's whole purse.
        const std::uint64_t step = 0 - static_cast<std::uint64_t>(addGold);
        // From 500, a step of -1,000 gives 0; from 2,500 it gives 1,500.
        gold = m_SendGold > step ? m_SendGold - step : 0;
    }
    SetSendGold(std::min(gold, m_GuildGold));
    ShowSendGold();
}

// SetSendGold leaves the amount's text alone, so callers that change the amount without typing
// come through here afterwards.
void NPanelGuildGoldSendDlg::ShowSendGold() {
    // The amount field's label shows the field's value: both say the amount, 0 included.
    NMessageBoxSlots::WriteLabel(m_TxSendGold, Money(m_SendGold));
    if (eng::GuiInput* input = m_GoldInput.Get()) {
        input->SetValue(Money(m_SendGold));
    }
}

void NPanelGuildGoldSendDlg::OnInput_SendGold(eng::GuiLabel& uiSendGold) {
    if (uiSendGold.Text().empty()) {
        uiSendGold.SetText("0");
        return;
    }
    if (const std::optional<std::uint64_t> typed = ReadTyped(uiSendGold.Text())) {
        SetSendGold(*typed);
        uiSendGold.SetText(Money(m_SendGold));
    }
}

void NPanelGuildGoldSendDlg::OnChange_GoldInput() {
    eng::GuiInput* input = m_GoldInput.Get();
    if (!input) {
        return;
    }
    const std::optional<std::uint64_t> typed = ReadTyped(input->Value());
    // Text that is no amount keeps the last good one, and the field stays as typed.
    if (!typed) {
        return;
    }
    SetSendGold(*typed);
    // With 30,000 in the purse, "45000" is replaced by "30,000". The formatted text reads back as
    // the same amount, so a further change notice would find nothing left to write.
    if (const std::string shown = Money(m_SendGold); shown != input->Value()) {
        input->SetValue(shown);
    }
}

// Works from its arguments alone, and the first failing test wins: 1,000 gold to oneself after 5
// sends gives Count, not Self. Both amount limits are themselves allowed, and the fifth send still
// passes, as sentToday is then 4.
NPanelGuildGoldSendDlg::SendRule NPanelGuildGoldSendDlg::CheckSend(std::uint64_t amount, int sentToday,
                                                                   bool toSelf) {
    if (amount < kMinGold || amount > kMaxGold) {
        return SendRule::Amount;
    }
    if (sentToday >= kMaxSends) {
        return SendRule::Count;
    }
    // The guild's purse is not the sender's own to draw on.
    return toSelf ? SendRule::Self : SendRule::Allowed;
}

// Tests the right to handle guild gold before asking CheckSend, so a member without it gets the
// permission message even for a bad amount. It reads the models afresh on each call, so a later
// call can answer differently.
std::string NPanelGuildGoldSendDlg::Refusal(std::uint64_t amount, std::uint64_t toUserSeq) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::Gold)) {
        return "ERROR_GUILD_PERMISSION";
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    switch (CheckSend(amount, guilds->GetSendGoldCount(), user && user->UserSeq() == toUserSeq)) {
        case SendRule::Amount:
            return "Message_Guild_SendGold_Err1";
        case SendRule::Count:
            return "Message_Guild_SendGold_Err2";
        case SendRule::Self:
            return "ERROR_GUILD_PERMISSION";
        case SendRule::Allowed:
            break;
    }
    return "";
}

void NPanelGuildGoldSendDlg::OnClick_SendGuildGold() {
    if (const std::string refusal = Refusal(m_SendGold, m_ToUserSeq); !refusal.empty()) {
        // Every refusal text is formatted with both limits as {0} and {1}, so whichever key comes
        // back, its text may use them.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      eng::TextFormat::Format(NUtil::Localize(refusal), Money(kMinGold), Money(kMaxGold)),
                                      nullptr, "");
        return;
    }
    // Nothing is sent yet. The record names _SendGuildGold as text, so a rename must also reach
    // this string and the header's ENG_OPERATIONS list.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize("Guild_Gold_Send_Confirm"), eng::GuiLabel::EscapeMarkup(m_NickName),
                                Money(m_SendGold)),
        NMessageBoxSlots::MakeRecord(this, "_SendGuildGold"), std::nullopt);
}

void NPanelGuildGoldSendDlg::_SendGuildGold() {
    // The box may have waited: the checks hold at the send too.
    if (!Refusal(m_SendGold, m_ToUserSeq).empty()) {
        return;
    }
    // The narrowing to 32 bits loses nothing, because Refusal has just held the amount to 50,000
    // at most. Without a session nothing is sent.
    if (NSession* session = NSession::Existing()) {
        session->StartTask(
            session->Process_GuildGoldSend(m_ToUserSeq, static_cast<std::uint32_t>(m_SendGold), m_NickName));
    }
}

void NPanelGuildGoldSendDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildGoldSendDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 460);
        dialog->m_TxNickName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxNickName", 170.0f));
        dialog->m_TxGuildGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxGuildGold", 120.0f));
        dialog->m_TxSendCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxSendCount", 70.0f));
        eng::SceneObject* amount = NMessageBoxSlots::AddChild(root, "InputGold", 0.0f, 0.0f);
        auto* area = amount->AddComponent<eng::GuiSprite>();
        area->SetDimensions(300, 60);
        area->SetCollider(true);
        auto* input = amount->AddComponent<eng::GuiInput>();
        input->SetCharacterLimit(9);
        eng::GuiLabel* shown = NMessageBoxSlots::AddLabelAt(*amount, "TxSendGold", 0.0f, 0.0f, 280);
        input->SetLabel(shown);
        input->onChange.emplace_back(dialog, "OnChange_GoldInput");
        dialog->m_GoldInput = eng::Ref<eng::GuiInput>(input);
        dialog->m_TxSendGold = eng::Ref<eng::GuiLabel>(shown);
        // Steps of the amount, captioned by the gold they add or take ("+1,000"); the last clears it ("0").
        struct Step {
            const char* name;
            const char* operation;
            // Used for the caption only: the gold a click adds is written in the header's
            // OnClick_Add1000 and its siblings, so both places must change together.
            std::int64_t gold;
            float x;
        };
        const Step steps[] = {{"Btn_Add1000", "OnClick_Add1000", 1000, -180.0f},
                              {"Btn_Add10000", "OnClick_Add10000", 10000, -60.0f},
                              {"Btn_Sub1000", "OnClick_Sub1000", -1000, 60.0f},
                              {"Btn_Clear", "OnClick_ClearSendGold", 0, 180.0f}};
        for (const Step& step : steps) {
            // Money takes no negative number, so the size is formatted and the sign put in front:
            // -1000 gives 1000, then "-1,000".
            const std::uint64_t size = step.gold < 0 ? 0 - static_cast<std::uint64_t>(step.gold)
                                                     : static_cast<std::uint64_t>(step.gold);
            NMessageBoxSlots::AddTextButton(root, step.name, step.x, -70.0f, dialog, step.operation,
                                            step.gold == 0 ? Money(0) : (step.gold > 0 ? "+" : "-") + Money(size));
        }
        dialog->m_btnSendGold = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Send", -100.0f, -160.0f, dialog, "OnClick_SendGuildGold", "Label_Guild_GoldSend"));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -160.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}

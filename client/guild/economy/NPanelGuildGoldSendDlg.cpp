#include "client/guild/economy/NPanelGuildGoldSendDlg.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <charconv>

namespace {

constexpr int kDailySends = NConstantsCS::GuildDefine::SEND_GOLD_DAILY_MAX_CNT;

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
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildGoldSendDlg::SetNickName(std::string nickName) {
    m_NickName = std::move(nickName);
    UpdateGuildGoldSendDlg();
}

std::uint32_t NPanelGuildGoldSendDlg::Amount() const {
    const std::string text = m_GoldInput ? m_GoldInput->Value() : std::string();
    std::uint32_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    return error == std::errc() && end == text.data() + text.size() ? amount : 0;
}

void NPanelGuildGoldSendDlg::UpdateGuildGoldSendDlg() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (eng::GuiLabel* name = m_TxNickName.Get()) {
        name->SetText(eng::GuiLabel::EscapeMarkup(m_NickName));
    }
    if (eng::GuiLabel* gold = m_TxGuildGold.Get()) {
        gold->SetText(own ? NUtil::GetMoneyString(std::to_string(own->BaseInfo().guild_gold)) : "-");
    }
    if (eng::GuiLabel* count = m_TxSendCount.Get()) {
        const int sent = guilds ? guilds->GetSendGoldCount() : 0;
        count->SetText(eng::TextFormat::Format("{0}/{1}", std::max(kDailySends - sent, 0), kDailySends));
    }
}

std::string NPanelGuildGoldSendDlg::Refusal(std::uint32_t amount) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::Gold)) {
        return "ERROR_GUILD_PERMISSION";
    }
    if (amount < kMinGold || amount > kMaxGold) {
        return "Message_Guild_SendGold_Err1";
    }
    if (guilds->GetSendGoldCount() >= kDailySends) {
        return "Message_Guild_SendGold_Err2";
    }
    return "";
}

void NPanelGuildGoldSendDlg::OnClick_Send() {
    const std::uint32_t amount = Amount();
    if (const std::string refusal = Refusal(amount); !refusal.empty()) {
        NOkMessageBox::OpenNotice(eng::TextFormat::Format(NUtil::Localize(refusal),
                                                          NUtil::GetMoneyString(std::to_string(kMinGold)),
                                                          NUtil::GetMoneyString(std::to_string(kMaxGold))));
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize("Guild_Gold_Send_Confirm"),
                                eng::GuiLabel::EscapeMarkup(m_NickName),
                                NUtil::GetMoneyString(std::to_string(amount))),
        NMessageBoxSlots::MakeRecord(this, "Send_Gold"), std::nullopt);
}

void NPanelGuildGoldSendDlg::Send_Gold() {
    const std::uint32_t amount = Amount();
    // The box may have waited: the checks hold at the send too.
    if (!Refusal(amount).empty()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildGoldSend(m_ToUserSeq, amount, m_NickName));
    }
}

void NPanelGuildGoldSendDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildGoldSendDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 420);
        dialog->m_TxNickName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxNickName", 150.0f));
        dialog->m_TxGuildGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxGuildGold", 100.0f));
        dialog->m_TxSendCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxSendCount", 50.0f));
        eng::SceneObject* amount = NMessageBoxSlots::AddChild(root, "InputGold", 0.0f, -20.0f);
        auto* area = amount->AddComponent<eng::GuiSprite>();
        area->SetDimensions(300, 60);
        area->SetCollider(true);
        auto* input = amount->AddComponent<eng::GuiInput>();
        input->SetValidation(eng::GuiInput::Validation::Integer);
        input->SetCharacterLimit(5);
        input->SetLabel(NMessageBoxSlots::AddLabelAt(*amount, "TxGold", 0.0f, 0.0f, 280));
        input->onChange.emplace_back(dialog, "UpdateGuildGoldSendDlg");
        dialog->m_GoldInput = eng::Ref<eng::GuiInput>(input);
        NMessageBoxSlots::AddButton(root, "Btn_Send", -100.0f, -140.0f, dialog, "OnClick_Send",
                                    "Label_Guild_GoldSend");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -140.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}

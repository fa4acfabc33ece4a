#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiButton;
class GuiInput;
class GuiLabel;
}  // namespace eng

// Sending guild gold to one member: the guild's gold, the amount (typed or stepped, never above the guild's
// gold) and the sends left today.
class NPanelGuildGoldSendDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildGoldSendDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildGoldSendDlg_Path;
    static constexpr std::uint64_t kMinGold = 1000;
    static constexpr std::uint64_t kMaxGold = 50000;
    static constexpr int kMaxSends = 5;
    static inline eng::Ref<NPanelGuildGoldSendDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_TxNickName;
    eng::Ref<eng::GuiLabel> m_TxGuildGold;
    eng::Ref<eng::GuiLabel> m_TxSendGold;
    eng::Ref<eng::GuiLabel> m_TxSendCount;
    eng::Ref<eng::GuiButton> m_btnSendGold;
    eng::Ref<eng::GuiInput> m_GoldInput;
    std::uint64_t m_GuildGold = 0;
    std::uint64_t m_SendGold = 0;

    std::uint64_t ToUserSeq() const { return m_ToUserSeq; }
    void SetToUserSeq(std::uint64_t userSeq) { m_ToUserSeq = userSeq; }
    const std::string& NickName() const { return m_NickName; }
    void SetNickName(std::string nickName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildGoldSendDlg();
    // The amount, but the guild's gold when that is less; the send button is live from 1,000 to 50,000.
    void SetSendGold(std::uint64_t sendGold);
    // A step (0 clears); a negative step stops at 0.
    void OnClick_AddSendGold(std::int64_t addGold);
    void OnClick_Add1000() { OnClick_AddSendGold(1000); }
    void OnClick_Add10000() { OnClick_AddSendGold(10000); }
    void OnClick_Sub1000() { OnClick_AddSendGold(-1000); }
    void OnClick_ClearSendGold() { OnClick_AddSendGold(0); }
    // The typed amount's label: thousands separators are read through, other text changes nothing.
    void OnInput_SendGold(eng::GuiLabel& uiSendGold);
    // The input's change.
    void OnChange_GoldInput();
    void OnClick_SendGuildGold();
    void _SendGuildGold();
    // What the rule of a gold send refuses, in this order: an amount outside 1,000 to 50,000, a day's sends
    // spent, the sender as the receiver. The dialog and the stand-in's send hold to it alike.
    enum class SendRule { Allowed, Amount, Count, Self };
    static SendRule CheckSend(std::uint64_t amount, int sentToday, bool toSelf);
    // Why the amount may not go to the receiver (a message key), or empty.
    static std::string Refusal(std::uint64_t amount, std::uint64_t toUserSeq);

private:
    // The amount in its field and on its label.
    void ShowSendGold();

    std::uint64_t m_ToUserSeq = 0;
    std::string m_NickName;
};

ENG_OPERATIONS(NPanelGuildGoldSendDlg, ENG_OP(UpdateGuildGoldSendDlg), ENG_OP(OnChange_GoldInput),
               ENG_OP(OnClick_Add1000), ENG_OP(OnClick_Add10000), ENG_OP(OnClick_Sub1000),
               ENG_OP(OnClick_ClearSendGold), ENG_OP(OnClick_SendGuildGold), ENG_OP(_SendGuildGold))

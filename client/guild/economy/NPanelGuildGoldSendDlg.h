#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiInput;
class GuiLabel;
}  // namespace eng

// Sending guild gold to one member: the guild's gold, the amount typed, and the sends left today.
class NPanelGuildGoldSendDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildGoldSendDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildGoldSendDlg_Path;
    static constexpr std::uint32_t kMinGold = 1000;
    static constexpr std::uint32_t kMaxGold = 50000;
    static inline eng::Ref<NPanelGuildGoldSendDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_TxNickName;
    eng::Ref<eng::GuiLabel> m_TxGuildGold;
    eng::Ref<eng::GuiLabel> m_TxSendCount;
    eng::Ref<eng::GuiInput> m_GoldInput;

    std::uint64_t ToUserSeq() const { return m_ToUserSeq; }
    void SetToUserSeq(std::uint64_t userSeq) { m_ToUserSeq = userSeq; }
    const std::string& NickName() const { return m_NickName; }
    void SetNickName(std::string nickName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildGoldSendDlg();
    void OnClick_Send();
    void Send_Gold();
    // The amount typed (0 when it is not a whole number).
    std::uint32_t Amount() const;
    // Why the amount may not go (a message key), or empty.
    static std::string Refusal(std::uint32_t amount);

private:
    std::uint64_t m_ToUserSeq = 0;
    std::string m_NickName;
};

ENG_OPERATIONS(NPanelGuildGoldSendDlg, ENG_OP(UpdateGuildGoldSendDlg), ENG_OP(OnClick_Send),
               ENG_OP(Send_Gold))

#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {
class GuiInput;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The gold mine's gather: how much gold, gold bars, mithril and guild seals the stored ore becomes, chosen by
// steps (one of the day's gathers each) or typed, the ore this needs and leaves, and the gather request.
class NPanelInvadeGatherDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeGatherDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelInvadeGatherDlg_Path;
    static inline eng::Ref<NPanelInvadeGatherDlg> sm_Instance;

    std::int64_t m_ToGold = 0;
    std::int64_t m_ToGoldBar = 0;
    std::int64_t m_ToMithril = 0;
    std::int64_t m_ToGuildSeal = 0;

    std::vector<eng::Ref<eng::SceneObject>> m_LockContentObjs;
    eng::Ref<eng::GuiLabel> m_TxMiningCount, m_TxGather, m_TxGoldOreCount, m_TxNeedGoldOreCount;
    eng::Ref<eng::GuiLabel> m_TxToGold, m_TxToGoldBar, m_TxToMithril, m_TxToGuildSeal;
    eng::Ref<eng::GuiLabel> m_TxGoldNeedGoldOre, m_TxGoldBarNeedGoldOre, m_TxMithrilNeedGoldOre,
        m_TxGuildSealNeedGoldOre;
    eng::Ref<eng::GuiLabel> m_TxGoldExchange, m_TxGoldBarExchange, m_TxMithrilExchange, m_TxGuildSealExchange;
    eng::Ref<eng::GuiInput> m_IpGold, m_IpGoldBar, m_IpMithril, m_IpGuildSeal;
    eng::Ref<eng::SceneObject> m_BtnGather;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int TryCount() const { return m_Count; }
    // Kept within 0 and the gathers left today; nothing without the store.
    void SetTryCount(int value);
    bool RemaindCount() const;
    // The ore the plan needs, truncated.
    std::int64_t NeedGoldOre() const;

    void UpdateInvadeGatherDlg();

    void OnClick_Gold_Up();
    void OnClick_Gold_Dn();
    void OnClick_GoldBar_Up();
    void OnClick_GoldBar_Dn();
    void OnClick_Mithril_Up();
    void OnClick_Mithril_Dn();
    void OnClick_Seal_Up();
    void OnClick_Seal_Dn();
    // A typed amount, read from its input.
    void OnChange_Gold();
    void OnChange_GoldBar();
    void OnChange_Mithril();
    void OnChange_Seal();
    void OnClick_Generate();

    // A typed amount: a whole number of digits only (no sign), kept within what the request carries
    // (32 bits unsigned); none for empty, negative or other text, which leaves the plan as it was.
    static std::optional<std::int64_t> ParseTypedAmount(std::string_view text);

    static void RegisterTemplate();

private:
    void StepUp(std::int64_t& amount, std::int64_t step);
    void StepDown(std::int64_t& amount, std::int64_t step);
    void Typed(std::int64_t& amount, const eng::Ref<eng::GuiInput>& input);

    int m_Count = 0;
};

ENG_OPERATIONS(NPanelInvadeGatherDlg, ENG_OP(OnClick_Gold_Up), ENG_OP(OnClick_Gold_Dn), ENG_OP(OnClick_GoldBar_Up),
               ENG_OP(OnClick_GoldBar_Dn), ENG_OP(OnClick_Mithril_Up), ENG_OP(OnClick_Mithril_Dn),
               ENG_OP(OnClick_Seal_Up), ENG_OP(OnClick_Seal_Dn), ENG_OP(OnChange_Gold), ENG_OP(OnChange_GoldBar),
               ENG_OP(OnChange_Mithril), ENG_OP(OnChange_Seal), ENG_OP(OnClick_Generate))

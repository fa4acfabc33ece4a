#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NProductInstance;

// Asks, before a real-money purchase, whether the player will register a birthday; yes opens the date
// picker with the held purchase, close declines.
class NBirthdayAgreementDlg : public NGuiBase {
    ENG_CLASS(NBirthdayAgreementDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NBirthdayAgreementDlg.prefab";
    static inline eng::Ref<NBirthdayAgreementDlg> sm_Instance;

    std::shared_ptr<NProductInstance> m_ProdectInst;
    bool m_SerialSale = false;
    // Left through yes: closing declines nothing.
    bool m_CloseProc = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick_Yes();
    void OnClick_Close() override;

    // The decline of both birthday dialogs: the publishers that sell without a birthday register the
    // declined mark (2 January 1900, so the player is not asked again) and let the held purchase go on;
    // elsewhere the purchase is dropped.
    static void Decline(const std::shared_ptr<NProductInstance>& product, bool serialSale);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NBirthdayAgreementDlg, ENG_OP(OnClick_Yes), ENG_OP(OnClick_Close))

#pragma once

#include "client/base/OSCode.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/Coupon_platformCode.h"
#include "client/wire/PlatformCode.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"

#include <string>
#include <string_view>

// The coupon entry dialog of the options dialog: sends the typed code with the platform the account signed
// in with and shows the server's answer under the input.
class NGameOptionCouponDlg : public NGuiBase {
    ENG_CLASS(NGameOptionCouponDlg, NGuiBase)
public:
    static inline eng::Ref<NGameOptionCouponDlg> sm_Instance;

    eng::Ref<eng::GuiInput> m_UiCoupon;
    eng::Ref<eng::GuiLabel> m_TxResult;

    // Its template, under the options dialog's coupon path.
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sends the input's text unchanged; nothing for an empty text.
    void OnClick_Submit();
    // The answer in red for a failure code, in white for 0.
    void SetResultMsg(int code, std::string_view msg);

    static Coupon_platformCode CouponPlatformOf(PlatformCode login);
    static std::string PlatformTextOf(OSCode os);
};

ENG_OPERATIONS(NGameOptionCouponDlg, ENG_OP(OnClick_Submit))

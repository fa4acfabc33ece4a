/*
 * Takes a typed coupon code and hands it to the session with two facts about the player: the
 * platform the account signed in with and the system the game runs on. RegisterTemplate builds the
 * window and fills the two widget references; the submit button then runs OnClick_Submit, which
 * starts the request as a task of the session, not of the dialog. SetResultMsg shows an answer in
 * the window, and sm_Instance names the dialog that is open.
 */
#include "client/app/NGameOptionCouponDlg.h"

#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NGameOptionCouponDlg::Awake() {
    sm_Instance = this;
}

void NGameOptionCouponDlg::Start() {
    NGuiBase::Start();
    if (m_TxResult) {
        m_TxResult->SetText("");
    }
}

void NGameOptionCouponDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
}

// Several sign-in platforms can share one coupon platform: Line and Band both give withNaver. A
// platform without a case gives None, and the request is still sent with it.
Coupon_platformCode NGameOptionCouponDlg::CouponPlatformOf(PlatformCode login) {
    switch (login) {
        case PlatformCode::AOS:
            return Coupon_platformCode::GooglePlay;
        case PlatformCode::Kakao:
            return Coupon_platformCode::forKakao;
        case PlatformCode::Line:
        case PlatformCode::Band:
            return Coupon_platformCode::withNaver;
        case PlatformCode::FaceBook:
            return Coupon_platformCode::Facebook;
        case PlatformCode::Dev:
            return Coupon_platformCode::HubkitAccount;
        case PlatformCode::IOS:
            return Coupon_platformCode::GameCenter;
        default:
            return Coupon_platformCode::None;
    }
}

std::string NGameOptionCouponDlg::PlatformTextOf(OSCode os) {
    switch (os) {
        case OSCode::iOs:
            return "iOS";
        case OSCode::Android:
            return "Android";
        case OSCode::Tizen:
            return "Tizen";
        case OSCode::Windows:
            return "Windows";
        default:
            return "Etc";
    }
}

void NGameOptionCouponDlg::OnClick_Submit() {
    // A missing input field counts as an empty one: no request starts and the old result text
    // stays.
    if (!m_UiCoupon || m_UiCoupon->Value().empty()) {
        return;
    }
    Coupon_platformCode code =
        CouponPlatformOf(static_cast<PlatformCode>(NConfigManager::LoginPlatformCode()));
    std::string platform = PlatformTextOf(NApplication::GetOScode());
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_CouponReward(m_UiCoupon->Value(), code, platform));
    }
}

void NGameOptionCouponDlg::SetResultMsg(int code, std::string_view msg) {
    if (!m_TxResult) {
        return;
    }
    m_TxResult->SetText(std::string(msg));
    // Zero shows white; a negative code is as red as a positive one.
    m_TxResult->SetColor(code != 0 ? eng::Color::Red() : eng::Color::White());
}

void NGameOptionCouponDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGameOptionGui::kCouponPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGameOptionCouponDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        NMessageBoxSlots::AddLabel(root, "Label_Coupon", 110.0f)
            ->Owner()
            .AddComponent<NTermCaption>()
            ->Show("Label_Coupon");
        eng::SceneObject* field = NMessageBoxSlots::AddChild(root, "Input", 0.0f, 40.0f);
        auto* area = field->AddComponent<eng::GuiSprite>();
        // The sprite and its collider give the input a touch area of 400 by 60, one depth step up.
        area->SetDimensions(400, 60);
        area->SetDepth(1);
        area->SetCollider(true);
        dialog->m_UiCoupon = eng::Ref<eng::GuiInput>(field->AddComponent<eng::GuiInput>());
        dialog->m_TxResult = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxResult", -30.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Submit", -110.0f, -110.0f, dialog, "OnClick_Submit",
                                    "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 110.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}

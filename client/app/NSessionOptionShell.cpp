// The operations of NSession that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/app/NGameOptionCouponDlg.h"
#include "client/app/NGameOptionGui.h"
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/packets/lobby/WebPacketCouponReward.h"
#include "client/net/packets/lobby/WebPacketGetLinkedPlatform.h"
#include "client/net/packets/lobby/WebPacketLeaveGame.h"
#include "client/net/packets/lobby/WebPacketPushOption.h"
#include "client/net/platform/NNotification.h"
#include "client/net/session/NSession.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace {

// The coupon service's answer text; an answer without its code is no verdict (it is shown as it stands).
struct CouponAnswer {
    std::optional<std::int64_t> Code;
    std::string Msg;
    ENG_RECORD(CouponAnswer, ENG_FIELD(Code), ENG_FIELD(Msg))
};

bool LooksLikeObject(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

}  // namespace

eng::Task NSession::Process_GetLinkedPlatform() {
    auto packet = std::make_shared<WebPacket::GetLinkedPlatform>();
    packet->Send([packet] {
        if (NGameOptionGui* option = NGameOptionGui::sm_Instance.Get()) {
            option->RecvLeveGame(packet->RecvPacket().platformList);
        }
    });
    co_return;
}

eng::Task NSession::Process_LeaveGame() {
    auto packet = std::make_shared<WebPacket::LeaveGame>();
    auto& request = packet->SendPacket();
    request.market_type = NApplication::GetMarketType();
    request.os_type = NApplication::GetOScode();
    request.platform_type = NPlatformLoginManager::PlatformType;
    if (NNotification::DeviceToken().empty()) {
        eng::Log::Info("Process_LeaveGame DeviceToken = null");
    } else {
        request.push_token = NNotification::DeviceToken();
    }
    packet->Send([] {
        NConfigManager::SetIsUserLogined(false);
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        NConfigManager::SetLoginPlatformCode(0);
        NConfigManager::SetLinkedPlatformCode(0);
        if (NSession* session = sm_Session()) {
            session->ResetConfig();
            // The server ended the session with the account: the log-out that follows sends no logout on a
            // key it no longer knows.
            session->SetSessoinKey("");
        }
        if (NGameOptionGui* option = NGameOptionGui::sm_Instance.Get()) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("MEMBER_LEAVE_OK_MSG"), option, "UserLogout");
        }
    });
    co_return;
}

eng::Task NSession::Process_CouponReward(std::string coupon, Coupon_platformCode platformCode,
                                         std::string platform_id) {
    auto packet = std::make_shared<WebPacket::CouponReward>();
    packet->SendPacket().coupon = std::move(coupon);
    packet->SendPacket().platform_code = platformCode;
    packet->SendPacket().platform_id = std::move(platform_id);
    packet->Send([packet] {
        const std::string& text = packet->RecvPacket().OutputString;
        if (!LooksLikeObject(text)) {
            return;
        }
        CouponAnswer answer;
        if (!eng::JsonCodec::Decode(text, answer) || !answer.Code) {
            NNotice::OpenNotice(text);
            return;
        }
        NGameOptionCouponDlg* dialog = NGameOptionCouponDlg::sm_Instance.Get();
        if (*answer.Code != 0) {
            if (dialog) {
                // A code beyond 32 bits stays a refusal (red), never wrapping to 0.
                const auto code = std::clamp<std::int64_t>(*answer.Code, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max());
                dialog->SetResultMsg(static_cast<int>(code), answer.Msg);
            }
            return;
        }
        std::string success = NUtil::Localize("Label_Coupon_Success");
        NNotice::OpenNotice(success);
        if (dialog) {
            dialog->SetResultMsg(0, success);
        }
    });
    co_return;
}

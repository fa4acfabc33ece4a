// The options dialog's requests: the notification choice, the linked platforms, leaving the game and coupons.
#include "client/base/NConfigManager.h"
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

// Folds the two stored switches into one code. Only a stored 1 counts as on: day 1 with night 0
// gives OnlyDay, 0 with 1 gives OnlyNight, and 0 with 0 gives Refuse.
PushRecvCode NSession::MakePushRecvCode() {
    bool day = NConfigManager::pushDay() == 1;
    bool night = NConfigManager::pushNight() == 1;
    if (day && night) {
        return PushRecvCode::Allow;
    }
    if (day) {
        return PushRecvCode::OnlyDay;
    }
    return night ? PushRecvCode::OnlyNight : PushRecvCode::Refuse;
}

// The code sent is read from the stored settings, while nPush only picks the notice text, so the
// new choice has to be stored before this runs.
eng::Task NSession::Process_PushOption(int nPush) {
    auto packet = std::make_shared<WebPacket::PushOption>();
    PushRecvCode code = MakePushRecvCode();
    packet->SendPacket().push = code;
    packet->SendPacket().sms = code;
    // nPush is captured by value because the answer can arrive after this coroutine has ended.
    packet->Send([nPush] {
        const eng::DateTime now = ServerNow();
        std::string term = NUtil::Localize(nPush != 0 ? "Message_Push_Accept" : "Message_Push_Rejection");
        std::string date = eng::TextFormat::Format("{0}.{1}.{2}", now.Year(), now.Month(), now.Day());
        // The localized text is itself the format string and takes the date as its first argument.
        NNotice::OpenNotice(eng::TextFormat::Format(term, date));
    });
    co_return;
}

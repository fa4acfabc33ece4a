// The account requests: restore, link, first action and nickname registration.
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/login/WebPacketAccount1st.h"
#include "client/net/login/WebPacketAccountLink.h"
#include "client/net/login/WebPacketAccountRestore.h"
#include "client/net/login/WebPacketUserNickRegist.h"
#include "client/net/session/NSession.h"
#include "engine/text/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

// The target and method name what the box calls when it is closed; with the defaults the message
// has no follow-up.
void NotifyOk(std::string_view term, eng::Component* target = nullptr, std::string_view method = {}) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(term), target,
                                  method);
}

void LogLinkCodes(PlatformCode linked) {
    eng::Log::Info("PlatformType - {}", eng::EnumToString(NPlatformLoginManager::PlatformType));
    eng::Log::Info("Process_AccountLink PlatformType-{}", eng::EnumToString(linked));
}

// The success road of a link: the codes settle, then the player hears of it.
void LinkSucceeded(PlatformCode linked, bool fromReply) {
    // The platform codes settle before the box opens, so whatever the player does next already
    // sees the linked state.
    NSession::ApplyLinkedPlatform(linked, fromReply);
    NotifyOk("Label_Login_Account_Link_Success");
}

// Runs the same operation by name as the "no" answer of the re-login question, so both ways of
// giving up a link end alike.
void CancelLink() {
    if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
        login->CallOperation("AccountLinkCancel");
    }
}

}  // namespace

// Fills the login manager's two start hooks. Each lambda looks the session up when it is called
// instead of capturing this, so a hook that outlives the session does nothing rather than using a
// dead pointer.
void NSession::ConnectSignInRequests() {
    NPlatformLoginManager::sm_StartAccountRestore = [] {
        if (NSession* session = sm_Session()) {
            session->StartTask(session->Process_AccountRestore());
        }
    };
    NPlatformLoginManager::sm_StartAccountLink = [] {
        if (NSession* session = sm_Session()) {
            session->StartTask(session->Process_AccountLink());
        }
    };
}

// Asks the server to take back an account's leaving. The task ends as soon as the packet is handed
// over; the reply arrives later in the handler, whose message box leads on to UserLogin. No
// failure handler is given here.
eng::Task NSession::Process_AccountRestore() {
    auto packet = std::make_shared<WebPacket::AccountRestore>();
    packet->SendPacket().social_id = NConfigManager::UserGuid();
    packet->SendPacket().platformAuth = NPlatformLoginManager::GetPlatformAuthInfo();
    packet->Send([] {
        NotifyOk("Member_Leave_Retraction_OK", NPlatformLoginManager::sm_Instance.Get(), "UserLogin");
    });
    co_return;
}

eng::Task NSession::Process_AccountLink() {
    // Both handlers capture this shared pointer, because they run after the coroutine has finished
    // and still read the request and the reply from the packet.
    auto packet = std::make_shared<WebPacket::AccountLink>();
    auto& request = packet->SendPacket();
    request.social_id = NConfigManager::UserGuid();
    // Without a platform being linked there is no credential to send.
    if (NPlatformLoginManager::LinkedPlatformType != PlatformCode::None) {
        request.platformAuth = NPlatformLoginManager::GetLinkedPlatformAuthInfo();
    }
    packet->Send(
        [packet] {
            const auto& auth = packet->SendPacket().platformAuth;
            // An accepted request can still have carried no credential, namely when
            // LinkedPlatformType was None at sending; then there is no platform to apply and the
            // player is told so.
            if (!auth) {
                NotifyOk("Label_Login_Account_Link_NoInfo");
                return;
            }
            LogLinkCodes(auth->platform_type);
            LinkSucceeded(auth->platform_type, true);
        },
        [packet] {
            const WebResultCode code = packet->RecvPacket().ret_code;
            const auto& auth = packet->SendPacket().platformAuth;
            // The two refusals handled here differ: ALREADY_PLATFORM cancels the link at once,
            // while ALREADY_OTHER depends on whose account holds the credential. Any other code
            // leaves this handler without a message or a state change.
            if (code == WebResultCode::ERROR_ACCOUNT_LINK_ALREADY_PLATFORM) {
                NotifyOk("ERROR_ACCOUNT_LINK_ALREADY_PLATFORM");
                CancelLink();
                return;
            }
            if (code != WebResultCode::ERROR_ACCOUNT_LINK_ALREADY_OTHER) {
                return;
            }
            if (!auth) {
                NotifyOk("Label_Login_Account_Link_NoInfo");
                return;
            }
            eng::Log::Info("{}", eng::EnumToString(code));
            LogLinkCodes(auth->platform_type);
            const auto& reply = packet->RecvPacket();
            std::string ownNickname;
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                ownNickname = user->BaseInfo().nick_name;
            }
            // The nickname decides whether the credential belongs to this player. With own name
            // "Mira", a reply naming "Mira" counts as a finished link, while a reply naming "Tom"
            // at level 12 leads to the question below. Without a user instance the own name is
            // empty, so only an empty name in the reply matches.
            if (ownNickname == reply.nick_name) {
                // The credential is this account's own: as a link that went through.
                LinkSucceeded(auth->platform_type, false);
                return;
            }
            // The static and the stored code are both set before the question opens, so either
            // answer finds the platform it is about.
            NPlatformLoginManager::LinkedPlatformType = auth->platform_type;
            NConfigManager::SetLinkedPlatformCode(static_cast<int>(auth->platform_type));
            NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
            // The arguments go in as level first, then nickname; the localized text has to take
            // them in that order.
            std::string text = eng::TextFormat::Format(NUtil::Localize("ERROR_ACCOUNT_LINK_ALREADY_OTHER"),
                                                       reply.user_level, reply.nick_name);
            NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Common_Notify"), text,
                                                  NMessageBoxSlots::MakeRecord(login, "AccountLinkReLogin"),
                                                  NMessageBoxSlots::MakeRecord(login, "AccountLinkCancel"));
        });
    co_return;
}

eng::Task NSession::Process_Account1st(NAccount1st action) {
    auto packet = std::make_shared<WebPacket::Account1st>();
    packet->SendPacket().actionType = action;
    // The sender has set the milestone's flag already; the reply changes nothing.
    packet->Send({});
    co_return;
}

// The nickname is taken by value so that the coroutine owns it, then moved into the packet. From
// there on the packet holds the only copy, which is why the success handler reads it back from the
// request.
eng::Task NSession::Process_UserNickRegist(std::string nickname) {
    auto packet = std::make_shared<WebPacket::UserNickRegist>();
    packet->SendPacket().nick_name = std::move(nickname);
    packet->Send(
        [packet] {
            const std::string& sent = packet->SendPacket().nick_name;
            // The local model changes only once the server has accepted the name, and it takes the
            // name as sent, not one from the reply.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->BaseInfo().nick_name = sent;
            }
            // An accepted but empty name cannot lead to the lobby, so the player goes back to the
            // title stage.
            if (sent.empty()) {
                NManagerBase::ChangeStage(NSceneStage::SceneStage_Title);
                return;
            }
            if (NRegistManager* regist = NRegistManager::sm_Instance.Get()) {
                regist->EnterLobby();
            }
        },
        [packet] {
            const WebResultCode code = packet->RecvPacket().ret_code;
            eng::Log::Info("Process_UserNickRegist {}", eng::EnumToString(code));
            // Only the slang refusal gets a message here; other codes are just logged, and the
            // nickname in the model stays as it was.
            if (code == WebResultCode::ERROR_NICK_IS_SLANG) {
                NotifyOk("ERROR_NICK_IS_SLANG");
            }
        });
    co_return;
}

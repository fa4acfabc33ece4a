// The operations of WealthInfo that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/shop/WealthInfo.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "engine/text/TextFormat.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/session/WebPacketSyncData.h"

#include <algorithm>
#include <memory>

void WealthInfo::Request_WealthInfo() {
    NSession* session = NSession::sm_Session();
    if (!session || m_IsLock) {
        return;
    }
    m_IsLock = true;
    m_IsDirty = false;
    auto packet = std::make_shared<WebPacket::SyncData>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().eWealthType = m_WealthType;
    // The reply may come after a new login dropped this object: it finds its object again by type and
    // address, so a stale reply changes nothing.
    const ::WealthType type = m_WealthType;
    const WealthInfo* self = this;
    auto current = [type, self]() -> WealthInfo* {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        WealthInfo* info = user ? user->GetWealthInfo(type) : nullptr;
        return info == self ? info : nullptr;
    };
    packet->Send(
        [packet, current] {
            if (WealthInfo* info = current()) {
                const auto& reply = packet->RecvPacket();
                info->OnSyncReply(static_cast<std::uint32_t>(std::max(reply.SyncValue, 0)), reply.LastUpdateTime,
                                  NUserInstance::GetNow());
                sm_OnSynced.Run();
            }
        },
        [current] {
            if (WealthInfo* info = current()) {
                info->OnSyncFailed(NUserInstance::GetNow());
            }
        });
}

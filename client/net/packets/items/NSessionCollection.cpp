// Collection rewards and the rune requests. A taken reward goes to the post box, so the post box is read
// again; the rune requests exist in the server API but no screen starts them and their answers change
// nothing.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/WebPacketCollectionClear.h"
#include "client/net/packets/items/WebPacketRuneChange.h"
#include "client/net/packets/items/WebPacketRuneEquip.h"
#include "client/net/packets/items/WebPacketRuneRoulett.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <memory>

namespace {

template <class Packet>
eng::Task SendBare() {
    auto packet = std::make_shared<Packet>();
    packet->Send([packet] {});
    co_return;
}

}  // namespace

eng::Task NSession::Process_CollectionClear(std::uint32_t key, NCollect ct, NTroopsNo troop_num) {
    auto packet = std::make_shared<WebPacket::CollectionClear>();
    packet->SendPacket().collectType = ct;
    packet->SendPacket().collectionSeq = key;
    packet->SendPacket().troopNum = troop_num;
    packet->Send([packet, key] {
        if (NCollectionInven* collection = NCollectionInven::sm_Instance.Get()) {
            collection->RecvCollectionClear(key);
            collection->UpdateNewCollection();
        }
        // The post box is marked before the marks are redrawn, so the lobby shows the reward waiting there.
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            post->PostDirty = true;
            post->NewPostFromServer = true;
        }
        NSessionHooks::OnNewMarksChanged.Run();
        NItemReplyHooks::OnCollectionCleared.Run(key);
        NNotice::OpenNotice(NUtil::Localize("Tag_Collection_Reward_SendPost"));
    });
    co_return;
}

eng::Task NSession::Process_RuneChange() {
    return SendBare<WebPacket::RuneChange>();
}

eng::Task NSession::Process_RuneEquip() {
    return SendBare<WebPacket::RuneEquip>();
}

eng::Task NSession::Process_RuneRoulett() {
    return SendBare<WebPacket::RuneRoulett>();
}

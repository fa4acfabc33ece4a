// The birthday registration asked for before a real-money purchase.
#include "client/model/NUserInstance.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/shop/WebPacketBirthdayRegister.h"
#include "client/net/session/NSession.h"

#include <memory>

// Ends once the packet is handed to Send; the user's birthday changes in the reply handler, before
// the hook runs, so listeners already read the new date.
eng::Task NSession::Process_BirthdayRegister(eng::DateTime Birthday) {
    auto packet = std::make_shared<WebPacket::BirthdayRegister>();
    packet->SendPacket().Birthday = Birthday;
    packet->Send([Birthday] {
        // The user may be gone when the reply arrives.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->m_Birthday = Birthday;
        }
        NShopReplyHooks::OnBirthdayRegistered.Run();
    });
    co_return;
}

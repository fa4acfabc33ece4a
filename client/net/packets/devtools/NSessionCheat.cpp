#include "client/model/NUserInstance.h"
#include "client/net/packets/devtools/NDevtoolsReplyHooks.h"
#include "client/net/packets/devtools/WebPacketzCheat.h"
#include "client/net/session/NSession.h"

#include <memory>

eng::Task NSession::Process_Cheat(std::string cheat) {
    // Only a developer account's console sends commands; the server refuses every other account as well.
    if (cheat.empty() || !NUserInstance::IsCommander()) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::zCheat>();
    packet->SendPacket().CheatString = cheat;
    packet->Send([packet] { NDevtoolsReplyHooks::OnCheatApplied.Run(packet->RecvPacket().result); },
                 [] { NDevtoolsReplyHooks::OnCheatFailed.Run(); });
    co_await eng::NextFrame();
}

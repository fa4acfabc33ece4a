// The hero library: every hero kind the account has owned, asked for whole.
#include "client/model/NUserInstance.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketCardLibrary.h"
#include "client/net/session/NSession.h"

#include <memory>

eng::Task NSession::Process_ExistedCardList() {
    auto packet = std::make_shared<WebPacket::CardLibrary>();
    packet->Send([packet] {
        const auto& list = packet->RecvPacket().card_list;
        if (NUserInstance* user = NUserInstance::sm_Instance.Get(); list && user) {
            // A kind named twice keeps its first entry.
            auto& library = user->ExistedCardData.emplace();
            for (const NCardLIbraryInfo& entry : *list) {
                library.try_emplace(entry.card_index, entry);
            }
        }
        NHeroReplyHooks::OnHeroLibraryChanged.Run();
    });
    co_return;
}

// The skill macro and account skill requests.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketSkillMacroSave.h"
#include "client/net/packets/heroes/WebPacketUserSkillLearn.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <memory>

// Sends the macro list of one troop and, once the reply handler runs, writes that same list into
// the user's model. The reply itself is not read.
eng::Task NSession::Process_SkillMacroSave(TroopType troopType, NTroopsNo troopNo,
                                           std::vector<NetSkillMacroInfo> listSkillMacro) {
    auto packet = std::make_shared<WebPacket::SkillMacroSave>();
    auto& request = packet->SendPacket();
    request.troopType = troopType;
    request.troopsNo = troopNo;
    // Taken as the task starts: the caller's list may change, or be the model's own list, before the reply.
    request.skillmacro_info_list = std::move(listSkillMacro);
    // The captured packet keeps the request alive, and it now holds the only list left here, since
    // the parameter was moved into it.
    packet->Send([packet, troopType, troopNo] {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (!user) {
            return;
        }
        // With no macro list for this type and number the model stays as it is.
        if (NSkillMacroInven::MacroList* macro = user->GetSkillMacro(troopType, troopNo)) {
            *macro = packet->SendPacket().skillmacro_info_list;
        }
    });
    co_return;
}

// Learns one step of an account skill track; the reply is read only for the trophy amount.
eng::Task NSession::Process_UserSkillLearn(bool isRuby, std::uint8_t skill_type) {
    auto packet = std::make_shared<WebPacket::UserSkillLearn>();
    packet->SendPacket().isTrophy = isRuby;
    // Just skill_type 1 means the special track; 0, 2 or anything else goes to the ordinary one.
    packet->SendPacket().isSpecial = skill_type == 1;
    packet->Send([packet] {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user) {
            user->SetTrophy(packet->RecvPacket().after_trophy);
        }
        NSessionHooks::OnWalletChanged.Run();
        if (user) {
            // The new index is counted on here rather than taken from the reply: 4 becomes 5, on
            // the track named in the request.
            if (packet->SendPacket().isSpecial) {
                user->SetSpecialSkillIndex(user->SpecialSkillIndex() + 1);
            } else {
                user->SetSkillIndex(user->SkillIndex() + 1);
            }
        }
        NHeroReplyHooks::OnAccountSkillLearned.Run();
        NNotice::OpenNotice(NUtil::Localize("Label_Skill_Learn_Success"));
        NSessionHooks::OnNewMarksChanged.Run();
    });
    co_return;
}

// The guild store's daily attendance, reward state and gold.
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"

std::uint8_t NGuildInven::GetSendGoldCount() {
    NGuildInstance* own = MyGuildInst();
    // Zero stands for no gold authority, no own guild or no member record as well as for nothing
    // sent.
    if (!HaveAuthority(NGuildAuthority::Gold) || !own) {
        return 0;
    }
    const NetGuildMemberInfo* mine = own->FindMember(NUserInstance::sm_Instance->UserSeq());
    return mine ? mine->gold_send_cnt : 0;
}

void NGuildInven::SetSendGoldCount(std::uint8_t sendGold) {
    NGuildInstance* own = MyGuildInst();
    if (!HaveAuthority(NGuildAuthority::Gold) || !own) {
        return;
    }
    // Writes into the own guild's member record, the one GetSendGoldCount reads; without that
    // record the value is dropped.
    if (NetGuildMemberInfo* mine = own->FindMember(NUserInstance::sm_Instance->UserSeq())) {
        mine->gold_send_cnt = sendGold;
    }
}

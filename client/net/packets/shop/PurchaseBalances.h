#pragma once

#include "client/model/NUserInstance.h"

// A purchase answer's balances onto the account: the wallet after the purchase, the second and third scales
// where the answer carries them, and the attendance the purchase started.
template <typename Reply>
void ApplyPurchaseBalances(const Reply& reply) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    user->SetGold(reply.after_gold);
    user->SetRuby(reply.after_jewel);
    user->SetHonor(reply.after_honor);
    user->SetTrophy(reply.after_trophy);
    user->SetDiamond(reply.after_diamond);
    user->SetScales(reply.after_scales);
    if constexpr (requires { reply.after_scales2; }) {
        user->SetScales2(reply.after_scales2);
        user->SetScales3(reply.after_scales3);
    }
    user->SetFlag(reply.after_flag);
    user->SetMileage(reply.after_mileage);
    if (reply.attendanceInfo) {
        user->SetAttendenceInfo(&*reply.attendanceInfo);
    }
}

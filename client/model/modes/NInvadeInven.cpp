#include "client/model/modes/NInvadeInven.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <algorithm>

void NInvadeInven::Awake() {
    sm_Instance = eng::Ref<NInvadeInven>(this);
}

void NInvadeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::int64_t NInvadeInven::GetGoldOreStorageMax() const {
    return NConstantsCS::InvadeDefine::GoldOreStorageMax(m_MineEnhance);
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kInvadeInvenStore{9, "NInvadeInven",
                                                    &NSessionStores::ClearInstance<NInvadeInven>};
NInvadeInfoInstance& NInvadeInven::TargetOf(bool revenge) {
    std::shared_ptr<NInvadeInfoInstance>& target = revenge ? InvadeRevengeInfo : InvadeTargetInfo;
    if (!target) {
        target = std::make_shared<NInvadeInfoInstance>();
    }
    return *target;
}

void NInvadeInven::Clear() {
    InvadeTargetInfo.reset();
    InvadeRevengeInfo.reset();
    IsRevengeState = false;
    m_Invade_cnt = 0;
    m_Invaded_cnt = 0;
    m_Invade_state = 0;
    m_Gold_Ore = 0;
    m_InvadeTime = eng::DateTime();
    m_ShieldTime = eng::DateTime();
    m_NextGatheringTime = eng::DateTime();
    m_TotalGatherGoldOreCount = 0;
    m_MineEnhance = 1;
    m_Lp = 0;
    m_MiningCount = 0;
    m_SearchCount = 0;
    WeaponList.clear();
    WeaponTroopList.clear();
    InvadeHistoryList.clear();
}

NInvadeInfoInstance* NInvadeInven::FindInvadeInfo() const {
    return (IsRevengeState ? InvadeRevengeInfo : InvadeTargetInfo).get();
}

int NInvadeInven::GetInvadeProgress(bool enemyAllDown) {
    if (enemyAllDown) {
        return 100;
    }
    const std::optional<NEnemySideTally> enemy = sm_EnemySideQuery ? sm_EnemySideQuery() : std::nullopt;
    if (!enemy) {
        return 0;
    }
    const long long progress =
        static_cast<long long>(enemy->m_WaveIndex) * 30 + static_cast<long long>(enemy->m_DeckTotalKill) * 2;
    return static_cast<int>(std::clamp(progress, 0LL, 100LL));
}

void NInvadeInven::SetDefenceToolDeckSlot(int defenceToolIndex, std::uint8_t troopsNo, std::uint8_t slot) {
    SetDefenceToolDeckSlot(WeaponTroopList, defenceToolIndex, troopsNo, slot);
}

void NInvadeInven::SetDefenceToolDeckSlot(std::vector<NetInvadeWeaponTroop>& placed, int defenceToolIndex,
                                          std::uint8_t troopsNo, std::uint8_t slot) {
    if (defenceToolIndex < 1) {
        std::erase_if(placed, [&](const NetInvadeWeaponTroop& entry) {
            return entry.troop_num == troopsNo && entry.troop_slot == slot;
        });
        return;
    }
    const auto tool = static_cast<std::uint32_t>(defenceToolIndex);
    if (slot != 0) {
        auto held = std::find_if(placed.begin(), placed.end(), [&](const NetInvadeWeaponTroop& entry) {
            return entry.troop_num == troopsNo && entry.troop_slot == slot;
        });
        if (held == placed.end()) {
            placed.push_back({tool, troopsNo, slot});
        } else {
            held->weapon_idx = tool;
        }
        return;
    }
    auto holding = std::find_if(placed.begin(), placed.end(), [&](const NetInvadeWeaponTroop& entry) {
        return entry.troop_num == troopsNo && entry.weapon_idx == tool;
    });
    if (holding != placed.end()) {
        placed.erase(holding);
    }
}

void NInvadeInven::AutoInvadeMatch() {
    IsRevengeState = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeFindMatch(true), "Process_InvadeFindMatch");
    }
}

void NInvadeInven::AutoInvadeStart(bool auto_start) {
    if (!auto_start) {
        return;
    }
    const NInvadeInfoInstance* target = IsRevengeState ? InvadeRevengeInfo.get() : InvadeTargetInfo.get();
    if (!target || !target->ExistMatchInfo()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Invade_NeedFindMatch"), nullptr, "");
        return;
    }
    IsRevengeState = false;
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartInvadeGame();
    }
}

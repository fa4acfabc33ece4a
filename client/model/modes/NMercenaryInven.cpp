#include "client/model/modes/NMercenaryInven.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <algorithm>

void NMercenaryInven::Awake() {
    sm_Instance = eng::Ref<NMercenaryInven>(this);
}

void NMercenaryInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NMercenaryInven::IsEffectiveHire() const {
    if (!HireInfo || !HireInfo->card) {
        return false;
    }
    return NSession::ServerNow() < HireInfo->expire_date;
}

std::optional<NMercenaryInven::NMercenaryInfo> NMercenaryInven::GetMercenaryInfoForGame() const {
    const std::optional<NGameMode> battleMode =
        sm_BattleGameModeQuery ? sm_BattleGameModeQuery() : std::nullopt;
    if (!battleMode || !IsEffectiveHire()) {
        return std::nullopt;
    }
    switch (*battleMode) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DeathTemple:
        case NGameMode::Raid:
            return NMercenaryInfo{"", 0, HireInfo->card, 0};
        default:
            return std::nullopt;
    }
}

void NMercenaryInven::SetEnhance(std::uint8_t level) {
    m_Enhance = std::min<std::uint8_t>(level, NConstantsCS::Mercenary::ENHANCE_MAX);
}

bool NMercenaryInven::Request_MercenaryInfo(bool bImmediately) {
    if (bImmediately) {
        m_DirtyInfo = true;
    } else if (!m_DirtyInfo) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    // Asked once until a failed answer or a clear marks it stale again.
    m_DirtyInfo = false;
    session->StartTask(session->Process_MercenaryInfo());
    return true;
}

float NMercenaryInven::GetSpawnTime(int enhance_level) {
    return NConstants::MERCENARY_DEFUALT_SPAWN_TIME +
           static_cast<float>(enhance_level) * NConstants::MERCENARY_ENHANCE_SPAWN_TIME_FACTOR;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kMercenaryInvenStore{23, "NMercenaryInven",
                                                       &NSessionStores::ClearInstance<NMercenaryInven>};

/*
 * Keeps the hired hero, its price and its end, fetches them from the server when stale, and hands
 * the hire to the battle modes that accept one.
 */
#include "client/modes/NMercenaryInven.h"

#include "client/battle/NGameManager.h"
#include "client/data/NConstants.h"
#include "client/net/NSession.h"
#include "client/net/NSessionStores.h"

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
    // The comparison is strict: at the very moment of expire_date the hire is over.
    return NSession::ServerNow() < HireInfo->expire_date;
}

std::optional<NMercenaryInven::NMercenaryInfo> NMercenaryInven::GetMercenaryInfoForGame() const {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || !IsEffectiveHire()) {
        return std::nullopt;
    }
    switch (battle->GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DeathTemple:
        case NGameMode::Raid:
            return NMercenaryInfo{"", 0, HireInfo->card, HireInfo->downPayment};
        default:
            return std::nullopt;
    }
}

bool NMercenaryInven::Request_MercenaryInfo(bool bImmediately) {
    if (bImmediately) {
        // Marked stale before the session is looked up, so a forced request that finds no session
        // is made up for by the next plain one.
        m_DirtyInfo = true;
    } else if (!m_DirtyInfo) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    // Cleared before the task starts, so further plain requests do not ask again while the answer
    // is on its way.
    m_DirtyInfo = false;
    session->StartTask(session->Process_MercenaryInfo());
    return true;
}

void NMercenaryInven::SetHire(std::shared_ptr<NCardInstance> card, std::uint32_t price,
                              eng::DateTime expire) {
    // A record is made even when no hero came; IsEffectiveHire still refuses it, because its card
    // is null.
    NMercenaryHireInfo& hire = HireInfo ? *HireInfo : HireInfo.emplace();
    // The price changes only together with the hero, so an answer without one moves just the end
    // of the hire.
    if (card) {
        hire.card = std::move(card);
        hire.downPayment = price;
    }
    hire.expire_date = expire;
}

float NMercenaryInven::GetSpawnTime(int enhance_level) {
    return NConstants::MERCENARY_DEFUALT_SPAWN_TIME +
           static_cast<float>(enhance_level) * NConstants::MERCENARY_ENHANCE_SPAWN_TIME_FACTOR;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{23, "NMercenaryInven",
                                                &NSessionStores::ClearInstance<NMercenaryInven>};

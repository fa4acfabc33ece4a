#pragma once

#include "client/data/NGameMode.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The hired mercenary: the hero and when the hire runs out (server time).
struct NMercenaryHireInfo {
    std::shared_ptr<NCardInstance> card;
    eng::DateTime expire_date;
};

// The mercenary state: the hero hired for the player's battles.
class NMercenaryInven : public eng::Component {
    ENG_CLASS(NMercenaryInven, eng::Component)
public:
    static inline eng::Ref<NMercenaryInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the hire and the lent hero, for the next account; the information is asked again.
    void Clear() {
        HireInfo.reset();
        RegistInfo.reset();
        m_DirtyInfo = true;
    }

    // A hire is held and its time has not passed by the server's clock (the device's without a session).
    bool IsEffectiveHire() const;

    std::optional<NMercenaryHireInfo> HireInfo;
    // The hero the player lends, with its price (the hire info's expiry is not used for it).
    std::optional<NMercenaryHireInfo> RegistInfo;
    std::uint32_t RegistPrice = 0;
    std::uint32_t HirePrice = 0;
    std::uint32_t ProfitsGold = 0;
    std::uint32_t TotalHireCount = 0;
    std::uint32_t HireCount = 0;

    // Asks the server for the mercenary information when forced or when it is stale (from the start, after a
    // failed answer or a clear); true when a request went out.
    bool Request_MercenaryInfo(bool bImmediately);
    bool DirtyInfo() const { return m_DirtyInfo; }
    void SetDirtyInfo(bool dirty) { m_DirtyInfo = dirty; }

    // The hired mercenary as a battle takes it.
    struct NMercenaryInfo {
        std::string owner_nickname;
        std::uint64_t owenr_seq = 0;
        std::shared_ptr<NCardInstance> card;
        std::uint32_t downPayment = 0;
    };
    // The hire in force, in the battle modes that take a mercenary; none otherwise.
    std::optional<NMercenaryInfo> GetMercenaryInfoForGame() const;
    // The game mode of the running battle; none without one.
    static inline std::function<std::optional<NGameMode>()> sm_BattleGameModeQuery;
    // The enhance level of the mercenary slot, at most ENHANCE_MAX.
    std::uint8_t Enhance() const { return m_Enhance; }
    void SetEnhance(std::uint8_t level);
    // Seconds a mercenary of that enhance level stays in a battle.
    static float GetSpawnTime(int enhance_level);

private:
    std::uint8_t m_Enhance = 0;
    bool m_DirtyInfo = true;
};

ENG_OPERATIONS(NMercenaryInven)

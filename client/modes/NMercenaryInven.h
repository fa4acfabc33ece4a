#pragma once

#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The hired mercenary: the hero and when the hire runs out (server time).
struct NMercenaryHireInfo {
    std::shared_ptr<NCardInstance> card;
    eng::DateTime expire_date;
    // The price the hire was made for.
    std::uint32_t downPayment = 0;
};

// The mercenary state: the hero hired for the player's battles.
class NMercenaryInven : public eng::Component {
    ENG_CLASS(NMercenaryInven, eng::Component)
public:
    static inline eng::Ref<NMercenaryInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the hire, for the next account; its information is asked for again.
    void Clear() {
        HireInfo.reset();
        m_DirtyInfo = true;
    }

    // Asks the server for the mercenary information when forced or when it is stale; true when the request
    // went out. Only a failed answer or a clear makes it stale again.
    bool Request_MercenaryInfo(bool bImmediately);
    bool DirtyInfo() const { return m_DirtyInfo; }
    void SetDirtyInfo(bool dirty) { m_DirtyInfo = dirty; }
    // The information answer's hire: a hero when one came (else the hire stays), and the end, always.
    void SetHire(std::shared_ptr<NCardInstance> card, std::uint32_t price, eng::DateTime expire);

    // A hire is held and its time has not passed by the server's clock (the device's without a session).
    bool IsEffectiveHire() const;

    std::optional<NMercenaryHireInfo> HireInfo;

    // The hired mercenary as a battle takes it.
    struct NMercenaryInfo {
        std::string owner_nickname;
        std::uint64_t owenr_seq = 0;
        std::shared_ptr<NCardInstance> card;
        std::uint32_t downPayment = 0;
    };
    // The hire in force, in the battle modes that take a mercenary; none otherwise.
    std::optional<NMercenaryInfo> GetMercenaryInfoForGame() const;
    // The enhance level of the mercenary slot.
    std::uint8_t Enhance() const { return m_Enhance; }
    void SetEnhance(std::uint8_t level) { m_Enhance = level; }
    // Seconds a mercenary of that enhance level stays in a battle.
    static float GetSpawnTime(int enhance_level);

private:
    std::uint8_t m_Enhance = 0;
    bool m_DirtyInfo = true;
};

ENG_OPERATIONS(NMercenaryInven)

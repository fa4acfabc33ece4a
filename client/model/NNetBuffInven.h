#pragma once

#include "client/data/NBuffData.h"
#include "client/data/NBuffType.h"
#include "client/wire/NetBuffInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <array>
#include <memory>
#include <vector>

// The timed buffs the server grants the account; ended ones are dropped every frame.
class NNetBuffInven : public eng::Component {
    ENG_CLASS(NNetBuffInven, eng::Component)
public:
    // One account buff: the server's record and its table row (null when the table has none).
    class NNetBuffInstance {
    public:
        explicit NNetBuffInstance(std::shared_ptr<NetBuffInfo> info);
        // Alive up to and including its end date.
        bool IsAlive() const;
        bool IsAlive(const eng::DateTime& now) const { return net && now <= net->end_date; }
        // Zero once ended.
        eng::TimeSpan RemaindTime() const;
        eng::TimeSpan RemaindTime(const eng::DateTime& now) const;

        std::shared_ptr<NetBuffInfo> net;
        std::shared_ptr<const NBuffData> data;
    };

    static inline eng::Ref<NNetBuffInven> sm_Instance;
    // The buff row the account power-up gives a unit (NCardManager::SetBuff).
    static constexpr int kPowerUpBuffIndex = 201001;
    // The kinds of account buff the screens show a widget for, in their order.
    static constexpr std::array<NBuffType, 5> kShownKinds{NBuffType::AC_AccExp, NBuffType::AC_ItemGet,
                                                          NBuffType::AC_GoldGet, NBuffType::AC_ExpItemGold,
                                                          NBuffType::AC_PowerUp};

    void Awake() override;
    void OnDestroy() override;
    void Update() override { UpdateBuffInstance(); }

    // Replaces the buffs with the login's list.
    void BuildBuffInstance(const std::vector<NetBuffInfo>& recv);
    // A buff already held takes the new record's values; another one is appended.
    void AddBuffInst(const NetBuffInfo* info);
    // The first buff of that kind, alive or not.
    NNetBuffInstance* FindBuff(NBuffType type);
    // Whether the first buff of that kind is alive.
    bool ExistBuff(NBuffType type);
    void Clear() { m_NetBuffInstance.clear(); }
    void UpdateBuffInstance();

    std::vector<std::shared_ptr<NNetBuffInstance>> m_NetBuffInstance;
};

ENG_OPERATIONS(NNetBuffInven)

/*
 * Prepares a wave that has just spawned: the boss gauge, the element that some modes force on the
 * enemies, and the waits before units use skills and ultimates. OnNotify_OnEnemySpawnDeck drives
 * it all and reads both sides' current lists, so the units must be in them by then. The league
 * modes branch off to SetPvpSkillOrder, which ranks the units of both sides together, once for
 * skills and once for ultimates. Both rankings go through SortByValueThenDraw, and the other modes
 * draw plain random waits from the same generator.
 */
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffType.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NStageData.h"
#include "client/model/modes/NInfiniteInven.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using PlayerList = NCardManager::PlayerList;

// The element of every enemy of a daily dungeon, by the stage's group of four.
constexpr std::array<NAttribute, 6> kDailyDungeonAttributes{NAttribute::Earth, NAttribute::Fire,
                                                            NAttribute::Water, NAttribute::Light,
                                                            NAttribute::Wind,  NAttribute::Dark};

// Null for a missing unit, a unit without an AI or one with another kind of AI; callers skip those
// units.
NBattleBehaviourAi* BehaviourAi(const eng::Ref<NPlayer>& unit) {
    return unit ? dynamic_cast<NBattleBehaviourAi*>(unit->m_Ai.Get()) : nullptr;
}

// Every unit of both sides, the enemy side's first.
PlayerList AllUnits() {
    // The order matters beyond looks: random waits and tie-breaks are drawn while walking this
    // list, so swapping the sides would give units other values for the same seed. A side without
    // an instance adds nothing.
    PlayerList units;
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        units = enemy->GetPlayerList(nullptr);
    }
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        const PlayerList own = deck->GetPlayerList(nullptr);
        units.insert(units.end(), own.begin(), own.end());
    }
    return units;
}

// Every enemy takes the element, and its gauge shows it.
void SetEnemyAttribute(NAttribute attribute) {
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        for (const eng::Ref<NPlayer>& unit : enemy->GetPlayerList(nullptr)) {
            // Units change first and gauges after, because UpdateElement is passed no element and
            // has to find the new one already set.
            unit->SetAttribute(attribute);
        }
        for (const NCardManager::RecordPtr& record : enemy->m_PlayerList) {
            if (NVitalGauge* gauge = record ? record->m_VitalGauge.Get() : nullptr) {
                gauge->UpdateElement();
            }
        }
    }
}

}  // namespace

std::optional<NAttribute> NRealTurnGameManager::DailyDungeonAttribute(int stageIndex) {
    // Integer division puts four stages in a row into one group: offset 9 from the start index
    // gives 9 / 4 = 2, Water. Offset 24 gives group 6, one past the table, so there is no element.
    const int group = (stageIndex - NConstantsCS::DailyDungeon::START_STAGE_INDEX) / 4;
    if (group < 0 || group >= static_cast<int>(kDailyDungeonAttributes.size())) {
        return std::nullopt;
    }
    return kDailyDungeonAttributes[static_cast<std::size_t>(group)];
}

// Values 2, 1, 1 with draws 0.3, 0.8, 0.1 come out as third, second, first unit: the lower value
// wins, then the lower draw.
std::vector<eng::Ref<NPlayer>> NRealTurnGameManager::SortByValueThenDraw(std::vector<eng::Ref<NPlayer>> units,
                                                                         float (*value)(NPlayer& unit)) {
    // Equal values fall in an order of chance. Each unit draws its tie-break once, before the sort, so the
    // order is a strict weak one and repeats for the generator's seed; units gone meanwhile go last.
    struct Keyed {
        eng::Ref<NPlayer> unit;
        bool present;
        float value;
        float draw;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(units.size());
    for (eng::Ref<NPlayer>& unit : units) {
        // Presence is read once and stored, so the comparison sees the same answer throughout the
        // sort.
        NPlayer* present = unit.Get();
        const float v = present ? value(*present) : 0.0f;
        // A present unit takes a draw even when its value is unique, so the number of draws
        // depends on how many units are present and not on ties.
        const float draw = present ? eng::Random::Range(0.0f, 1.0f) : 0.0f;
        keyed.push_back(Keyed{std::move(unit), present != nullptr, v, draw});
    }
    // Missing units carry value 0 and draw 0 and compare equal, so the stable sort keeps them in
    // their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.present != b.present) {
            return a.present;
        }
        if (a.value != b.value) {
            return a.value < b.value;
        }
        return a.draw < b.draw;
    });
    std::vector<eng::Ref<NPlayer>> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed) {
        sorted.push_back(std::move(entry.unit));
    }
    return sorted;
}

void NRealTurnGameManager::OnNotify_OnEnemySpawnDeck() {
    NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    // The last wave's gauge goes before the search, so a wave without a boss shows none.
    if (screen) {
        screen->ClaerBossVitalGaugeObj();
    }
    const NStageData* row = TryStageData();
    // Without a stage row the mode is None and no element is imposed. The DailyDungeon branch
    // below can therefore read the row without a check of its own.
    const NGameMode stageMode = row ? row->m_GameMode : NGameMode::None;
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        NPlayer* boss = enemy->FindPlayerByClass(NConstantsCS::Troops::Mob_Class_Boss);
        // A raid falls back to its own class only when no unit of the boss class was found.
        if (!boss && stageMode == NGameMode::Raid) {
            boss = enemy->FindPlayerByClass(NConstantsCS::Troops::Mob_Class_Raid);
        }
        if (boss && screen) {
            screen->CreateBossVitalGauge(boss);
        }
    }

    if (stageMode == NGameMode::Infinity) {
        const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
        // Without tower data the enemies keep the element they spawned with.
        if (towers && towers->TowerData()) {
            SetEnemyAttribute(towers->TowerData()->m_Attribute);
        }
    } else if (stageMode == NGameMode::DailyDungeon) {
        if (const std::optional<NAttribute> attribute = DailyDungeonAttribute(row->m_StageIndex)) {
            SetEnemyAttribute(*attribute);
        }
    }

    const NGameMode mode = GetGameMode();
    // The league modes leave here, as the loop below would overwrite the ultimate waits that
    // follow from their order.
    if (mode == NGameMode::Challenge || mode == NGameMode::PvPFriend) {
        SetPvpSkillOrder();
        return;
    }
    for (const eng::Ref<NPlayer>& unit : AllUnits()) {
        if (NBattleBehaviourAi* ai = BehaviourAi(unit)) {
            ai->SetUseSkillWaitTime(eng::Random::Range(0.5f, 2.0f));
            ai->SetUseUltiWaitTime(eng::Random::Range(5.0f, 9.0f));
        }
    }
}

// The two maximum fields double as running counters. Only units with a battle AI take a number, so
// orders run from 0 without gaps, and each field ends as the count of ordered units.
void NRealTurnGameManager::SetPvpSkillOrder() {
    // Skills: the slowest attackers first, each after a wait of its own.
    PlayerList units = AllUnits();
    for (const eng::Ref<NPlayer>& unit : units) {
        if (NBattleBehaviourAi* ai = BehaviourAi(unit)) {
            ai->SetSkillOrder(0);
        }
    }
    m_PvpSkillOrderMax = 0;
    // The sort is ascending, and a unit without an ability counts as 0.
    units = SortByValueThenDraw(std::move(units), [](NPlayer& unit) {
        return unit.m_Ability ? unit.m_Ability->GetAttSecAdd(nullptr, 0.0f) : 0.0f;
    });
    for (const eng::Ref<NPlayer>& unit : units) {
        if (NBattleBehaviourAi* ai = BehaviourAi(unit)) {
            ai->SetSkillOrder(m_PvpSkillOrderMax);
            // The skill wait is drawn independently of the order, so a unit with a later number
            // can have the shorter wait.
            ai->SetUseSkillWaitTime(eng::Random::Range(0.5f, 2.0f));
            ++m_PvpSkillOrderMax;
        }
    }

    // Ultimates: one after another, half a second apart from 5 s on, in the order of their order buffs.
    units = AllUnits();
    for (const eng::Ref<NPlayer>& unit : units) {
        if (NBattleBehaviourAi* ai = BehaviourAi(unit)) {
            ai->SetUltiOrder(0);
        }
    }
    m_PvpUltiOrderMax = 0;
    units = SortByValueThenDraw(std::move(units), [](NPlayer& unit) {
        return unit.m_Ability
                   ? unit.m_Ability->GetBuffValue(NBuffType::IT_UltiOrder,
                                                  static_cast<const NAbilityBase::BuffList*>(nullptr), 0.0f)
                   : 0.0f;
    });
    for (const eng::Ref<NPlayer>& unit : units) {
        if (NBattleBehaviourAi* ai = BehaviourAi(unit)) {
            ai->SetUltiOrder(m_PvpUltiOrderMax);
            // The wait uses the number before it is raised: orders 0, 1 and 2 wait 5, 5.5 and 6 s,
            // and order 9 waits 9.5 s.
            ai->SetUseUltiWaitTime(static_cast<float>(m_PvpUltiOrderMax) * 0.5f + 5.0f);
            ++m_PvpUltiOrderMax;
        }
    }
}

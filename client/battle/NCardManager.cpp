/*
 * Runs one side of a battle around a roster of records, one per hero spawned onto it; traps are
 * kept in a list of their own. PrepareSpawnList turns a spawn spot and a formation into slot
 * positions, SpawnPlayer builds a unit on its position and appends its record, and EquipPlayerList
 * can then add table items and refill HP and mana. During the fight, deaths and revivals arrive
 * through OnNotify_PlayerState, hits through AddDeckDamage, and target searches sort the records
 * by a scratch distance. DeckPlayerMoveToBattleSpot walks or places the units at the next spot.
 * The sides share a static counter of reserved numbers, which starts afresh with the first side to
 * wake.
 */
#include "client/battle/NCardManager.h"

#include "client/gui/NManagerBase.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kUserGaugePath = NVitalGauge::kUserPath;
constexpr std::string_view kEnemyGaugePath = NVitalGauge::kEnemyPath;

// Gives null both for an empty record and for a record whose unit reference is empty, so callers
// need one check for either case.
NPlayer* UnitOf(const NCardManager::RecordPtr& record) {
    return record ? record->m_Player.Get() : nullptr;
}

// The unit of a record when it is present and is a hero.
NPlayer* HeroUnitOf(const NCardManager::RecordPtr& record) {
    // A unit without a hero instance counts as absent here. Callers may therefore dereference
    // CardInst() on the result without a test of their own.
    NPlayer* unit = UnitOf(record);
    return unit && unit->CardInst() ? unit : nullptr;
}

// Accepts null so that it chains as AiOf(UnitOf(record)). A non-null result also proves that the
// record and its unit exist, and several queries below rely on that before they read the record.
NAiBase* AiOf(const NPlayer* unit) {
    return unit ? unit->m_Ai.Get() : nullptr;
}

// A null list excepts nothing, which lets callers pass their optional except list straight
// through.
bool Contains(const NCardManager::ObjectList* list, const eng::SceneObject* object) {
    return list && std::any_of(list->begin(), list->end(), [object](const eng::Ref<eng::SceneObject>& entry) {
               return entry.Get() == object;
           });
}

// Living records, dead ones only, or none when both flags are set.
bool PassesDeathFilter(const NPlayerStateInfo& record, bool olnyDeath, bool includeDeath) {
    // The living-only case is the default: with neither flag, or with includeDeath alone, a record
    // passes when m_Death is false.
    if (olnyDeath && includeDeath) {
        return false;
    }
    return olnyDeath ? record.m_Death : !record.m_Death;
}

std::string_view GaugePath(const NPlayer& unit) {
    return unit.TeamFlag() == NTeamFlag::User ? kUserGaugePath : kEnemyGaugePath;
}

std::shared_ptr<const NObjectTemplate> LoadTemplate(std::string_view path) {
    return AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
}

// The battle manager's GUI camera object: the battle manager is the scene's manager while a battle runs.
eng::SceneObject* GaugeParent() {
    if (!NGameManager::sm_GameManager) {
        return nullptr;
    }
    // Looked up when the manager has not found it yet: the preview's screen stands in the scene before
    // the manager shows anything.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    return manager ? manager->UI_Cam() : nullptr;
}

// A new gauge under the parent bound to the unit, or none when the template gives no gauge widget.
NVitalGauge* AddGauge(eng::SceneObject* parent, const NObjectTemplate& gaugeTemplate, NPlayer* unit) {
    // The object comes from AddChild with false, and its shown state is left as it is; the caller
    // decides whether the gauge may stay visible.
    eng::SceneObject* object = NGuiBase::AddChild(parent, gaugeTemplate, false);
    NVitalGauge* gauge = object ? object->GetComponent<NVitalGauge>() : nullptr;
    if (gauge) {
        gauge->SetAttachPlayer(unit);
    }
    return gauge;
}

// The reference is reset even when the gauge object is already gone, so the record is left as if
// it never had a gauge and a new one can be assigned.
void DestroyGauge(NPlayerStateInfo& record) {
    if (NVitalGauge* gauge = record.m_VitalGauge.Get()) {
        eng::World::Destroy(&gauge->Owner());
    }
    record.m_VitalGauge.Reset();
}

// Reads the maxima from the ability, so it must run after the ability is built, and again after
// anything that changes the totals, as EquipPlayer does. A unit without an ability is left
// untouched.
void FillHpAndMana(NPlayer& unit) {
    if (NAbilityBase* ability = unit.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax(nullptr));
        ability->SetMana(ability->GetTotalManaMax(nullptr));
    }
}

// Offsets of the five deck slots in a spot's frame: x = a·X, z = b·Z + c·s·O.
struct SlotOffset {
    // Multiple of the X span, along the spot's own X axis: -0.5 with a span of 2 puts the slot at
    // x = -1.
    float a;
    // Multiple of the Z span; its sign decides on which side of the spot the row stands.
    float b;
    // Multiple of the stagger, added to z, so that units of one row do not stand on an exact line.
    // Its sign turns around for a flipped side.
    float c;
};
using FormationOffsets = std::array<SlotOffset, 5>;

// Rows by formation 32, 23, 41, 14 (None uses the row of 32).
constexpr std::array<FormationOffsets, 4> kFieldOffsets{{
    {{{-0.5f, 0.5f, 0.0f},
      {0.5f, 0.5f, 1.0f},
      {-1.0f, -0.5f, 0.0f},
      {0.0f, -0.5f, 1.0f},
      {1.0f, -0.5f, 2.0f}}},
    {{{-1.0f, 0.5f, 0.0f},
      {0.0f, 0.5f, 1.0f},
      {1.0f, 0.5f, 2.0f},
      {-0.5f, -0.5f, 0.0f},
      {0.5f, -0.5f, 2.0f}}},
    {{{0.0f, 0.5f, 0.0f},
      {-1.5f, -0.5f, -3.0f},
      {-0.5f, -0.5f, -2.0f},
      {0.5f, -0.5f, -1.0f},
      {1.5f, -0.5f, 0.0f}}},
    {{{-1.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 2.0f}, {1.5f, 0.5f, 3.0f}, {0.0f, -0.5f, 0.0f}}},
}};
// The invasion troops' own rows, used with spans enlarged by 1.5.
constexpr std::array<FormationOffsets, 4> kInvadeOffsets{{
    {{{0.0f, 0.5f, 0.0f},
      {-0.5f, -0.5f, 1.0f},
      {0.5f, -0.5f, 0.0f},
      {-1.0f, 0.5f, 1.0f},
      {1.0f, 0.5f, 2.0f}}},
    {{{-0.5f, 0.5f, 0.0f},
      {0.5f, 0.5f, 1.0f},
      {0.0f, -0.5f, 2.0f},
      {-1.0f, -0.5f, 0.0f},
      {1.0f, -0.5f, 2.0f}}},
    {{{-0.5f, -0.5f, 0.0f},
      {0.0f, -0.5f, -3.0f},
      {0.5f, -0.5f, -2.0f},
      {-0.5f, 0.5f, -1.0f},
      {0.5f, 0.5f, 0.0f}}},
    {{{-1.0f, 0.5f, 0.0f},
      {0.0f, 0.5f, 1.0f},
      {1.0f, 0.5f, 2.0f},
      {-0.5f, -0.5f, 3.0f},
      {0.5f, -0.5f, 0.0f}}},
}};

// The invasion target's formation of troop 1 to 3; 32 when unset or for another troop.
NFormationType InvadeTargetFormation(NTroopsNo troopsNo, NFormationType fallback) {
    // The fallback is used only when there is no invasion data to ask. Once a target is known, its
    // own setting decides, and an unset one becomes 32 instead of the fallback.
    const NInvadeInven* inven = NInvadeInven::sm_Instance.Get();
    if (!inven) {
        return fallback;
    }
    // A revenge fight and an ordinary invasion keep their targets in separate fields, so the state
    // flag must be read before either is used.
    const auto& target = inven->IsRevengeState ? inven->InvadeRevengeInfo : inven->InvadeTargetInfo;
    if (!target) {
        return fallback;
    }
    NFormationType formation = NFormationType::FormationType_None;
    switch (troopsNo) {
        case NTroopsNo::TroopsNo_1:
            formation = target->m_Fmt_1;
            break;
        case NTroopsNo::TroopsNo_2:
            formation = target->m_Fmt_2;
            break;
        case NTroopsNo::TroopsNo_3:
            formation = target->m_Fmt_3;
            break;
        default:
            break;
    }
    // For example, troop 2 with m_Fmt_2 unset gives 32, and so does a troop number beyond 3,
    // because the switch then leaves the value at None.
    return formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
}

}  // namespace

// Hands out the next number and moves on, so two items made in one battle never share one. The
// counter is static: both sides draw from the same sequence.
std::uint64_t NCardManager::NewBattleSeq() {
    return sm_NextBattleSeq++;
}

void NCardManager::Awake() {
    // The first side of a battle scene starts the battle's reserved numbers afresh, so that a battle
    // replays with the same numbers.
    if (sm_LiveSides++ == 0) {
        // With two sides, the first Awake sees a count of 0 and resets the counter, while the
        // second sees 1 and leaves it alone. Numbers already handed out to the first side
        // therefore stay unique.
        sm_NextBattleSeq = kBattleSeqBase;
    }
}

void NCardManager::Start() {}

void NCardManager::Update() {}

// Balances Awake. The count has to fall back to 0 before the next battle's first side wakes,
// otherwise that battle goes on counting from the old numbers.
void NCardManager::OnDestroy() {
    --sm_LiveSides;
}

// ---- wave control ----

void NCardManager::ForcePrepairNextWave() {
    // Lowered before the call, so that whatever PrepairNextWave sets for this flag is what
    // remains.
    m_ProcEnable = false;
    PrepairNextWave();
}

// Resets the wave counters and flags only. The roster, the traps, the spawn spots and the damage
// and kill totals keep their values.
void NCardManager::Init() {
    m_WaveIndex = 0;
    m_ProcTime = 0.0f;
    m_ProcEnable = true;
    m_ClearSlow = true;
    m_PvpSkillOrder = 0;
    m_PvpUltiOrder = 0;
}

void NCardManager::ForceGameEnd() {
    // The open pause dialog closes through its dialog base.
    if (const NGamePauseDlg* pause = NGamePauseDlg::sm_Instance.Get()) {
        if (NGuiBase* dialog = pause->Owner().GetComponent<NGuiBase>()) {
            dialog->OnClick_Close();
        }
    }
    // Raised before the wave step, so that PrepairNextWave already sees that the game is being
    // ended by force.
    m_IsForceGameEnd = true;
    ForcePrepairNextWave();
}

// ---- formation geometry and spots ----

bool NCardManager::IsFrontLine(NFormationType formation, std::uint8_t slot) {
    return NTroopData::IsFrontLine(formation, slot);
}

// Turns a deck slot into a world point: the slot's table row gives an offset in the spot's frame,
// which is rotated by the spot and added to its position. With spans of 2, a stagger of 0.5,
// formation 32 and slot 2, the offset is x = 0.5 * 2 = 1 and z = 0.5 * 2 + 1 * 0.5 = 1.5. Flipped,
// z becomes 0.5.
eng::Vector3 NCardManager::GetBattlePositionFromSpot(const eng::Vector3& spotPos,
                                                     const eng::Quaternion& spotRot, std::uint8_t deckSlotPos,
                                                     TroopType troopType, NFormationType campType,
                                                     bool flip) const {
    const bool invade = troopType == TroopType::Troop_Invade;
    // Invasion troops stand wider: a span of 2 counts as 3. The stagger is not enlarged with it.
    const float spanScale = invade ? 1.5f : 1.0f;
    const float x = m_SpotX_PosSpan * spanScale;
    const float z = m_SpotZ_PosSpan * spanScale;
    // The flip mirrors the stagger alone. The slots keep their rows and their left-to-right order
    // within the spot's frame.
    const float stagger = (flip ? -1.0f : 1.0f) * m_SpotOffset;
    const int formation = static_cast<int>(campType);
    eng::Vector3 offset{0.0f};
    // Slots run from 1 to 5. Slot 0, which a hero outside the troop has, or a formation without a
    // row leaves the offset at zero, so the unit stands on the spot itself.
    if (formation >= 0 && formation <= static_cast<int>(NFormationType::FormationType_14) &&
        deckSlotPos >= 1 && deckSlotPos <= 5) {
        const auto& rows = invade ? kInvadeOffsets : kFieldOffsets;
        // Formation values start at 1 for the first row, hence the minus one. Raising the value to
        // at least 1 lets None share that row without indexing below the table.
        const SlotOffset& slot = rows[static_cast<std::size_t>(std::max(formation, 1) - 1)][deckSlotPos - 1u];
        offset = eng::Vector3{slot.a * x, 0.0f, slot.b * z + slot.c * stagger};
    }
    eng::Vector3 position = spotPos + spotRot * offset;
    if (troopType == TroopType::Troop_Pvp) {
        // Scales the finished world position, not only the offset, so the spot moves away from the
        // world origin too: a point at x = 10 lands at x = 13.
        position = position * 1.3f;
    }
    return position;
}

// Uses the troop type and formation that the last PrepareSpawnList stored, so its result depends
// on that call. The slot is never flipped here.
eng::Vector3 NCardManager::GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos) {
    const int last = static_cast<int>(m_SpawnSpotList.size()) - 1;
    // Clamps to the list: with three spots, wave 7 uses index 2 and wave -1 uses index 0. An empty
    // list gives -1, and the slot is then laid out around the world origin without rotation.
    const int index = std::min(std::max(waveIdx, 0), last);
    eng::Vector3 spotPos{0.0f};
    eng::Quaternion spotRot = eng::Quaternion::Identity();
    if (index >= 0) {
        if (const eng::SceneObject* spot = m_SpawnSpotList[static_cast<std::size_t>(index)].Get()) {
            spotPos = spot->Position();
            spotRot = spot->Rotation();
        }
    }
    return GetBattlePositionFromSpot(spotPos, spotRot, deckSlotPos, m_PrepareTroopType,
                                     m_PrepareFormationType, false);
}

// Must run before SpawnPlayer, which takes its position and rotation from what is stored here. The
// troop type and formation are also kept for GetBattlePosition and DeckPlayerMoveToBattleSpot.
void NCardManager::PrepareSpawnList(int idx, bool flip, TroopType troopType, NFormationType campType) {
    m_PrepareTroopType = troopType;
    m_PrepareFormationType = campType;
    m_PreparePosList.clear();
    m_PrepareRot = eng::Quaternion::Identity();
    eng::Vector3 spotPos{0.0f};
    const int last = static_cast<int>(m_SpawnSpotList.size()) - 1;
    // The order of the clamps matters for an empty list: last is -1, the index ends at 0, and the
    // test below then fails, so nothing is read from the list.
    const int index = std::max(std::min(idx, last), 0);
    if (index <= last) {
        if (const eng::SceneObject* spot = m_SpawnSpotList[static_cast<std::size_t>(index)].Get()) {
            spotPos = spot->Position();
            m_PrepareRot = spot->Rotation();
        }
    }
    for (std::uint32_t slot = 1; slot <= NConstantsCS::Troops::Troop_Member_Max; ++slot) {
        // Positions are stored by slot minus one: slot 1 is entry 0. GetPreparePos expects that
        // index.
        m_PreparePosList.push_back(
            GetBattlePositionFromSpot(spotPos, m_PrepareRot, static_cast<std::uint8_t>(slot),
                                      m_PrepareTroopType, m_PrepareFormationType, flip));
    }
}

eng::Vector3 NCardManager::GetPreparePos(int idx) const {
    if (idx >= 0 && idx < static_cast<int>(m_PreparePosList.size())) {
        return m_PreparePosList[static_cast<std::size_t>(idx)];
    }
    // A hero placed in no slot of the troop stands on the spot of the enemies' current wave.
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    // Without an enemy side the index is -1, which fails the range test and leaves the world
    // origin as the answer. No clamping is done here, unlike in the other spot lookups.
    const int spot = enemy ? enemy->m_WaveIndex : -1;
    if (spot >= 0 && spot < static_cast<int>(m_SpawnSpotList.size())) {
        if (const eng::SceneObject* object = m_SpawnSpotList[static_cast<std::size_t>(spot)].Get()) {
            return object->Position();
        }
    }
    return eng::Vector3{0.0f};
}

namespace {

// A spot index outside the list names the last spot.
const eng::SceneObject* SpotAt(const NCardManager::ObjectList& spots, int idx) {
    const int count = static_cast<int>(spots.size());
    // A negative index also means the last spot, whereas GetBattlePosition sends it to the first.
    // With four spots, both 4 and -1 give spot 3; with no spots the result is -1 and the lookup
    // returns null.
    const int index = idx < 0 || idx >= count ? count - 1 : idx;
    return index >= 0 ? spots[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

eng::Vector3 NCardManager::GetSpotPos(int idx) const {
    const eng::SceneObject* spot = SpotAt(m_SpawnSpotList, idx);
    return spot ? spot->Position() : eng::Vector3{0.0f};
}

eng::Quaternion NCardManager::GetSpotRot(int idx) const {
    const eng::SceneObject* spot = SpotAt(m_SpawnSpotList, idx);
    return spot ? spot->Rotation() : eng::Quaternion::Identity();
}

// Sends the side's heroes to the spot after the given wave, either by an AI-driven move or by
// placing them at once. The troop number and formation are settled first, because the slot lookup
// of each hero and the layout both depend on them.
void NCardManager::DeckPlayerMoveToBattleSpot(NTeamFlag teamFlag, int waveIdx, bool immMove) {
    NGameManager* game = NGameManager::sm_GameManager.Get();
    if (!game) {
        return;
    }
    const NGameMode mode = game->GetGameMode();
    NTroopsNo troopsNo = NTroopsNo::TroopsNo_1;
    NFormationType formation = m_PrepareFormationType;
    switch (mode) {
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DeathTemple:
        case NGameMode::Challenge:
        case NGameMode::Raid:
        case NGameMode::PvPFriend:
        case NGameMode::Story:
        case NGameMode::RoadTrial:
            // These modes use troop 1, the starting value of troopsNo, and ask for the formation
            // again, since it may differ from the one stored when the spots were prepared.
            formation = NCardTroopInven::GetCampFormation(m_PrepareTroopType, troopsNo, 0);
            break;
        case NGameMode::Invade: {
            const NCardManager* side =
                teamFlag == NTeamFlag::User
                    ? static_cast<const NCardManager*>(NDeckManager::sm_Instance.Get())
                    : static_cast<const NCardManager*>(NEnemyManager::sm_Instance.Get());
            // An invasion fields one troop per wave, so the side's wave index picks it: index 0 is
            // troop 1, index 2 is troop 3. A missing side counts as index 0.
            troopsNo = static_cast<NTroopsNo>((side ? side->m_WaveIndex : 0) + 1);
            formation = teamFlag == NTeamFlag::User
                            ? NCardTroopInven::GetCampFormation(m_PrepareTroopType, troopsNo, 0)
                            : InvadeTargetFormation(troopsNo, m_PrepareFormationType);
            break;
        }
        default:
            // The remaining modes keep the prepared formation and choose the troop alone: the
            // enemy fields its first, the user the selected one.
            troopsNo = teamFlag == NTeamFlag::Enemy
                           ? NTroopsNo::TroopsNo_1
                           : static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
            break;
    }
    // Wave 0 moves to spot 1, since spot 0 is where the side began. After the last spot the index
    // runs past the list and GetSpotPos gives the last spot again.
    const eng::Vector3 spotPos = GetSpotPos(waveIdx + 1);
    const eng::Quaternion spotRot = GetSpotRot(waveIdx + 1);
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = HeroUnitOf(record);
        if (!unit) {
            continue;
        }
        NAiBase* ai = AiOf(unit);
        if (ai) {
            ai->SetAiState_Next(NAiState::AiState_None);
        }
        // The unit's own team decides the flip and the heading, not the teamFlag argument, which
        // only selects the troop and formation above.
        const bool enemy = unit->TeamFlag() == NTeamFlag::Enemy;
        const std::uint8_t slot = unit->CardInst()->GetDeckSlotPos(m_PrepareTroopType, troopsNo);
        const eng::Vector3 position =
            GetBattlePositionFromSpot(spotPos, spotRot, slot, m_PrepareTroopType, formation, enemy);
        const eng::Quaternion rotation = game->GetHeadingRotate(waveIdx, enemy);
        // A fallen unit cannot walk, so it is put in place directly, as every unit is when an
        // immediate move is asked for.
        if (record->m_Death || immMove) {
            // The death temple keeps its fallen heroes where they fell.
            if (mode == NGameMode::DeathTemple) {
                continue;
            }
            if (ai) {
                // Navigation is stopped before the position is written, so that a path still being
                // followed does not pull the unit away from its new place.
                ai->NavStop(true);
            }
            unit->SetPosition(position);
            unit->Owner().SetRotation(rotation);
        } else if (ai) {
            // A living unit walks there and turns to the rotation by its AI. Without an AI it
            // stays where it is unless the move is immediate.
            ai->SetAiState_Sync(position, rotation, "");
        }
    }
}

// The midpoint between the deck's spot and the enemy's spot of the wave just fought. With an enemy
// wave index of 3 the wave is 2, so the deck's spot 3 and the enemy's spot 2 are averaged. An
// index of 0 is held at wave 0.
eng::Vector3 NCardManager::VictoryCentre() {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!deck || !enemy) {
        return eng::Vector3{0.0f};
    }
    const int wave = std::max(enemy->m_WaveIndex - 1, 0);
    return (deck->GetSpotPos(wave + 1) + enemy->GetSpotPos(wave)) * 0.5f;
}

void NCardManager::SetVictorySync() {
    // The gauges go first, and they go even when no session exists and the pose is skipped.
    DestroyDeckGauge();
    const eng::Quaternion pose = eng::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const eng::Vector3 centre = VictoryCentre();
    auto poses = [](const RecordPtr& record) {
        NPlayer* unit = HeroUnitOf(record);
        // Units with a remaining life time and units that vanish on death are summons or helpers
        // of the fight, so they neither count towards the row's width nor take a pose.
        return unit && AiOf(unit) && unit->LifeTime() <= 0.0f && !unit->m_DestroyOnDeath ? unit : nullptr;
    };
    const auto count = static_cast<float>(std::count_if(m_PlayerList.begin(), m_PlayerList.end(), poses));
    if (!NSession::Existing()) {
        return;
    }
    for (std::size_t i = 0; i < m_PlayerList.size(); ++i) {
        NPlayer* unit = poses(m_PlayerList[i]);
        if (!unit) {
            continue;
        }
        // Centres the row with a step of 1.5. Three posing units in the first three places start
        // at 3 * 0.75 - 0.75 = 1.5 left of the centre and stand at -1.5, 0 and 1.5 from it.
        const float x = centre.x - (count * 1.5f * 0.5f - 0.75f) + 1.5f * static_cast<float>(i);
        unit->SetUseLOD(false);
        AiOf(unit)->SetAiState_Mecanim(eng::Vector3{x, centre.y - 2.0f, centre.z - 1.0f}, pose, "stand", 1);
    }
}

void NCardManager::BackUpRecoverTransform() {
    for (const RecordPtr& record : m_PlayerList) {
        if (NAiBase* ai = AiOf(UnitOf(record))) {
            ai->BackUpRecoverTransform();
        }
    }
}

void NCardManager::StopSync() {
    for (const RecordPtr& record : m_PlayerList) {
        if (NAiBase* ai = AiOf(UnitOf(record))) {
            ai->SyncStop();
        }
    }
}

void NCardManager::StopNave() {
    for (const RecordPtr& record : m_PlayerList) {
        if (NAiBase* ai = AiOf(UnitOf(record))) {
            ai->NavStop(true);
        }
    }
}

// ---- a unit's state ----

void NCardManager::OnNotify_PlayerState(NPlayer* nPlayer) {
    // The null test belongs in the match: a record whose unit is gone gives null from UnitOf and
    // would otherwise equal a null argument.
    auto found = std::find_if(m_PlayerList.begin(), m_PlayerList.end(), [nPlayer](const RecordPtr& record) {
        return nPlayer && UnitOf(record) == nPlayer;
    });
    if (found == m_PlayerList.end()) {
        return;
    }
    // A copy of the shared pointer, not a reference into the list, because the erase below would
    // otherwise destroy the record while it is still in use.
    const RecordPtr record = *found;
    NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
    switch (nPlayer->m_PlayerState) {
        case NPlayer::NPlayerState::Disable:
        case NPlayer::NPlayerState::Destroy: {
            record->m_Death = true;
            if (NVitalGauge* gauge = record->m_VitalGauge.Get()) {
                // A unit that stays after death keeps its gauge hidden, so that a revival can show
                // it again. One that vanishes will not need it any more.
                if (nPlayer->m_DestroyOnDeath) {
                    DestroyGauge(*record);
                } else {
                    gauge->Owner().SetActive(false);
                }
            }
            if (record->m_DeathSpawnPrefab) {
                const eng::SceneObject& object = nPlayer->Owner();
                const eng::Vector3 dropPos = object.Position() + object.Forward() * 1.5f;
                // The template and drop type are handed over by value, so the delayed drop still
                // works after the record has left the roster. The drop appears 1.5 in front of the
                // unit, half a second later.
                StartTask(SpawnDropCo(0.5f, record->m_DeathSpawnPrefab, dropPos, record->m_DeathSpawnType));
            }
            if (NAiBase* ai = AiOf(nPlayer)) {
                ai->ReserveCancel();
            }
            if (root) {
                root->EnableSkillGui(nPlayer, false);
            }
            if (nPlayer->m_DestroyOnDeath) {
                // Done last, after the steps that read the record. Units without m_DestroyOnDeath
                // stay in the roster marked as dead, which is what the death filters of the
                // searches look for.
                std::erase(m_PlayerList, record);
            }
            break;
        }
        case NPlayer::NPlayerState::Enable:
            record->m_Death = false;
            // While the screen hides its game GUI the gauge stays hidden. Without a screen, the
            // record's own flag decides alone.
            if (NVitalGauge* gauge = record->m_VitalGauge.Get(); gauge && (!root || root->ShowGameGui())) {
                gauge->Owner().SetActive(record->m_ShowVitalGauge);
            }
            if (root) {
                root->EnableSkillGui(nPlayer, true);
            }
            break;
    }
}

// ---- gauges, models and shaders ----

void NCardManager::CreateDeckGauge(bool initActive, NPlayerStateInfo* playerStateInfo) {
    if (!playerStateInfo) {
        return;
    }
    NPlayer* unit = playerStateInfo->m_Player.Get();
    const bool user = unit && unit->TeamFlag() == NTeamFlag::User;
    const std::string_view path = user ? kUserGaugePath : kEnemyGaugePath;
    const std::shared_ptr<const NObjectTemplate> gaugeTemplate = LoadTemplate(path);
    if (!gaugeTemplate) {
        eng::Log::Debug("CreateDeckGauge:: {} cant find.", path);
        return;
    }
    eng::SceneObject* parent = GaugeParent();
    // A dead unit gets no new gauge; an existing one is only hidden, so it is still there if the
    // unit comes back.
    if (playerStateInfo->m_Death) {
        if (NVitalGauge* gauge = playerStateInfo->m_VitalGauge.Get()) {
            gauge->Owner().SetActive(false);
        }
        return;
    }
    if (!unit) {
        return;
    }
    // The old gauge is removed before the new one is made, so repeated calls never leave a unit
    // with two.
    DestroyGauge(*playerStateInfo);
    eng::SceneObject* object = NGuiBase::AddChild(parent, *gaugeTemplate, false);
    if (!object) {
        return;
    }
    if (NVitalGauge* gauge = object->GetComponent<NVitalGauge>()) {
        gauge->SetAttachPlayer(unit);
        playerStateInfo->m_VitalGauge = eng::Ref<NVitalGauge>(gauge);
    }
    // Both must agree: the caller wants it shown from the start, and the record allows its gauge
    // to show.
    object->SetActive(initActive && playerStateInfo->IsGaugeVisible(true));
}

void NCardManager::CreateDeckGauge(bool initActive) {
    // The roster is copied: a unit's gauge may be made while its record leaves.
    const RecordList records = m_PlayerList;
    for (const RecordPtr& record : records) {
        CreateDeckGauge(initActive, record.get());
    }
}

void NCardManager::DestroyDeckGauge() {
    for (const RecordPtr& record : m_PlayerList) {
        if (record) {
            DestroyGauge(*record);
        }
    }
}

// Showing makes missing gauges on demand, while hiding never creates one. Dead units are passed
// over in both directions, so their gauges stay as OnNotify_PlayerState left them.
void NCardManager::ShowDeckGauge(bool show) {
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = UnitOf(record);
        if (!unit || record->m_Death) {
            continue;
        }
        NVitalGauge* gauge = record->m_VitalGauge.Get();
        if (show && !gauge) {
            // Bosses show their HP on the boss bar instead.
            const int unitClass = game ? game->GetClassPlayer(unit) : 0;
            // Without a battle manager the unit's class cannot be asked, and the gauge is made as
            // for an ordinary unit.
            if (game && (unitClass == NConstantsCS::Troops::Mob_Class_Boss ||
                         unitClass == NConstantsCS::Troops::Mob_Class_Raid)) {
                continue;
            }
            const std::shared_ptr<const NObjectTemplate> gaugeTemplate = LoadTemplate(GaugePath(*unit));
            eng::SceneObject* parent = GaugeParent();
            if (gaugeTemplate && parent) {
                if (NVitalGauge* added = AddGauge(parent, *gaugeTemplate, unit)) {
                    record->m_VitalGauge = eng::Ref<NVitalGauge>(added);
                    // The new gauge keeps the template's shown state, but never shows for a unit whose
                    // gauge may not show or while the screen hides its game GUI.
                    if (!record->IsGaugeVisible(true)) {
                        added->Owner().SetActive(false);
                    }
                }
            }
        } else if (gauge) {
            // The object is switched only when its state differs from the wanted one, and the
            // record can still refuse to show it. The gauge itself is told of the request either
            // way.
            if (show != gauge->Owner().ActiveSelf()) {
                gauge->Owner().SetActive(record->IsGaugeVisible(show));
            }
            gauge->ShowVitalGauge(show);
        }
    }
}

void NCardManager::ShowDeck(bool show) {
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = UnitOf(record)) {
            unit->SetRenderModel(show, false);
        }
    }
}

void NCardManager::SetObjActivePlayer(bool active, const NPlayer* exceptPlayer) {
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = UnitOf(record); unit && unit != exceptPlayer) {
            record->SetObjActivePlayer(active);
        }
    }
}

void NCardManager::RenderPlayerModel(bool active, const NPlayer* nPlayer) {
    for (const RecordPtr& record : m_PlayerList) {
        // The unit must be non-null as well as equal, or a null argument would match a record
        // whose unit is gone.
        if (UnitOf(record) == nPlayer && nPlayer) {
            record->ShowPlayerModel(active);
            return;
        }
    }
}

void NCardManager::ShowPlayerModel(bool active, const NPlayer* exceptPlayer) {
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = UnitOf(record); unit && unit != exceptPlayer) {
            record->ShowPlayerModel(active);
        }
    }
}

// Collects the units through the other overload and adds their objects, so both follow the same
// filters. The list is appended to, not cleared.
void NCardManager::SetPlayerObjectList(ObjectList& deckObjList, bool exceptDeath,
                                       const ObjectList* exceptObjList) const {
    PlayerList units;
    SetPlayerObjectList(units, exceptDeath, exceptObjList);
    for (const eng::Ref<NPlayer>& unit : units) {
        deckObjList.emplace_back(&unit->Owner());
    }
}

void NCardManager::SetPlayerObjectList(PlayerList& deckObjList, bool exceptDeath,
                                       const ObjectList* exceptObjList) const {
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = UnitOf(record);
        // Dead units are included unless exceptDeath is set. Entries already in the caller's list
        // are neither removed nor checked for duplicates.
        if (!unit || (exceptDeath && record->m_Death) || Contains(exceptObjList, &unit->Owner())) {
            continue;
        }
        deckObjList.emplace_back(unit);
    }
}

namespace {

// The units of the roster whose objects are not excepted.
template <class Step>
void ForEachUnitNotExcepted(const NCardManager::RecordList& records,
                            const NCardManager::ObjectList* excpetList, Step step) {
    // Walks the live roster, not a copy, so the step must not add or remove records. Steps that
    // can kill units go through ForEachAbility instead.
    for (const NCardManager::RecordPtr& record : records) {
        if (NPlayer* unit = UnitOf(record); unit && !Contains(excpetList, &unit->Owner())) {
            step(*unit);
        }
    }
}

}  // namespace

void NCardManager::SetShader(std::string_view shaderName, const ObjectList* excpetList) {
    ForEachUnitNotExcepted(m_PlayerList, excpetList, [shaderName](NPlayer& unit) {
        // A locked unit keeps its current shader. RecoverShader respects the same lock, while the
        // colour, fade and rim calls below apply to locked units too.
        if (!unit.LockShader) {
            unit.SetShader(shaderName, std::string_view{});
        }
    });
}

void NCardManager::SetShader(std::string_view shader, const ObjectList* excpetList, bool exceptTrAdd) {
    // The names handed to the unit as shaders to keep; without exceptTrAdd the list is empty. It
    // is built once and shared by reference, which is fine because the loop ends before it goes
    // out of scope.
    const std::vector<std::string> keep =
        exceptTrAdd ? std::vector<std::string>{"Particles/Additive"} : std::vector<std::string>{};
    ForEachUnitNotExcepted(m_PlayerList, excpetList, [shader, &keep](NPlayer& unit) {
        if (!unit.LockShader) {
            unit.SetShader(shader, keep);
        }
    });
}

void NCardManager::RecoverColor(const ObjectList* excpetList) {
    ForEachUnitNotExcepted(m_PlayerList, excpetList, [](NPlayer& unit) { unit.RecoverColor(); });
}

void NCardManager::ClearFade(const ObjectList* excpetList) {
    ForEachUnitNotExcepted(m_PlayerList, excpetList, [](NPlayer& unit) { unit.ClearFade(); });
}

void NCardManager::RecoverShader(const ObjectList* excpetList) {
    ForEachUnitNotExcepted(m_PlayerList, excpetList, [](NPlayer& unit) {
        if (!unit.LockShader) {
            unit.RecoverShader();
        }
    });
}

void NCardManager::SetRimColor(const eng::Color& rimColor) {
    ForEachUnitNotExcepted(m_PlayerList, nullptr,
                           [&rimColor](NPlayer& unit) { unit.SetRimColor(rimColor, false); });
}

// ---- spawning ----

NCardManager::RecordPtr NCardManager::SpawnPlayer(std::shared_ptr<NCardInstance> cardInst, bool spawnEff,
                                                  bool destroyOnDeath, NTeamFlag teamFlag,
                                                  TroopType troopType, NTroopsNo troopNo) {
    // The hero's table row is required too, since the spawn effect further down reads the grade
    // from it.
    if (!cardInst || !cardInst->CardData()) {
        return nullptr;
    }
    eng::SceneObject* object = NCardData::CreatePlayer();
    if (!object) {
        return nullptr;
    }
    NPlayer* unit = object->GetComponent<NPlayer>();
    if (!unit) {
        eng::Log::Warning("SpawnPlayer::NPlayer dosen`t compoent");
        return nullptr;
    }
    unit->SetTeamFlag(teamFlag);
    unit->BuildPlayer(cardInst, teamFlag == NTeamFlag::Enemy, nullptr, false);
    // Follows BuildPlayer because the maxima come from the built ability. Items equipped later
    // call for another fill.
    FillHpAndMana(*unit);
    const std::uint8_t slot = cardInst->GetDeckSlotPos(troopType, troopNo);
    // Slot 1 reads entry 0. A hero in no slot has slot 0 and asks for -1, which GetPreparePos
    // answers with the spot of the enemies' current wave.
    const eng::Vector3 position = GetPreparePos(static_cast<int>(slot) - 1);
    if (NAiBase* ai = AiOf(unit)) {
        ai->NavStop(true);
        // The navigation is moved along with the unit, so that both start from the same point and
        // the first path does not begin at the place where the object was created.
        ai->NavPosition(position);
    }
    unit->SetPosition(position);
    object->SetRotation(m_PrepareRot);
    unit->m_DestroyOnDeath = destroyOnDeath;
    if (teamFlag == NTeamFlag::Enemy) {
        // The layer is changed only when the name resolves to a valid index; otherwise the object
        // keeps the one it was created with.
        if (const int layer = eng::Layers::NameToLayer("EnemyPlayer"); layer >= 0) {
            object->SetLayer(layer);
        }
    }
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = eng::Ref<NPlayer>(unit);
    record->m_DeckSlot = slot;
    m_PlayerList.push_back(record);
    // Counts units spawned, not units alive: neither a death nor RemovePlayerObj lowers it here,
    // and ClearPlayerList sets it back to 0.
    ++m_WaveUnitCount;

    // Grades 4 and below, 5, and 6 and above each have their own effect.
    const int effIndex = std::clamp(cardInst->CardData()->m_InitGrade - 4, 0, 2);
    // Grade 3 gives index 0, grade 5 gives 1 and grade 7 gives 2. The size test lets a side define
    // fewer effects than three, and grades without one spawn quietly.
    if (spawnEff && effIndex < static_cast<int>(m_SpawnEffList.size())) {
        if (const auto& effect = m_SpawnEffList[static_cast<std::size_t>(effIndex)]) {
            if (eng::SceneObject* copy = effect->Instantiate()) {
                copy->SetPosition(object->Position());
                copy->SetLocalScale(object->LocalScale());
            }
        }
    }
    return record;
}

// A trap is built like a hero but recorded in m_TrapList. Roster searches, gauges, statistics and
// the wave's unit count therefore do not include it, and ClearTrapList is what removes it.
NCardManager::RecordPtr NCardManager::SpawnTrap(std::shared_ptr<NCardInstance> cardInst, NTeamFlag teamFlag,
                                                const eng::Vector3& pos, const eng::Quaternion& rot) {
    if (!cardInst || !cardInst->CardData()) {
        return nullptr;
    }
    eng::SceneObject* object = NCardData::CreatePlayer();
    if (!object) {
        return nullptr;
    }
    // Placed by local coordinates from the caller; the prepared slot positions play no part.
    object->SetLocalPosition(pos);
    object->SetLocalRotation(rot);
    NPlayer* unit = object->GetComponent<NPlayer>();
    if (!unit) {
        eng::Log::Warning("SpawnTrap::NPlayer dosen`t compoent");
        return nullptr;
    }
    unit->BuildPlayer(cardInst, false, nullptr, false);
    FillHpAndMana(*unit);
    unit->SetTeamFlag(teamFlag);
    unit->m_DestroyOnDeath = true;
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = eng::Ref<NPlayer>(unit);
    record->m_DeckSlot = cardInst->GetDeckSlotPos(TroopType::Troop_Base);
    m_TrapList.push_back(record);
    return record;
}

eng::SceneObject* NCardManager::SpawnObject(const eng::Vector3& position, const eng::Quaternion& rotation,
                                            std::string_view resPath) {
    // Table paths name bundle entries; a path that could leave the bundle is refused.
    if (!NBundlePath::IsSafe(resPath)) {
        eng::Log::Error("NCardManager::SpawnObject:: unsafe path {}", resPath);
        return nullptr;
    }
    const std::shared_ptr<const NObjectTemplate> objectTemplate = LoadTemplate(resPath);
    if (!objectTemplate) {
        eng::Log::Debug("NCardManager::SpawnObject:: {}", resPath);
        return nullptr;
    }
    // The side keeps no reference to the copy. The caller receives the pointer, and SpawnObjectCo
    // lets it go.
    eng::SceneObject* copy = objectTemplate->Instantiate();
    if (copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

// The path is taken as a string by value, because the task goes on after the wait, when a view
// into the caller's text could already be dangling. The position and rotation are copied for the
// same reason.
eng::Task NCardManager::SpawnObjectCo(float waitSec, eng::Vector3 position, eng::Quaternion rotation,
                                      std::string resPath) {
    co_await eng::Seconds(waitSec);
    SpawnObject(position, rotation, resPath);
}

eng::Task NCardManager::SpawnDropCo(float waitTime, std::optional<NObjectTemplate> deathSpawnPrefab,
                                    eng::Vector3 pos, NPlayerStateInfo::NDeathSpawnType deathSpawnType) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    if (!deathSpawnPrefab) {
        co_return;
    }
    // The same path rule as in SpawnObject, checked again because this template comes from the
    // record and does not pass through there.
    if (!NBundlePath::IsSafe(deathSpawnPrefab->path)) {
        eng::Log::Error("NCardManager::SpawnDropCo:: unsafe path {}", deathSpawnPrefab->path);
        co_return;
    }
    eng::SceneObject* copy = deathSpawnPrefab->Instantiate();
    if (!copy) {
        co_return;
    }
    copy->SetPosition(pos);
    // Looked up after the wait, since the screen may have gone in the meantime. The object is
    // dropped either way; only the GUI part needs the screen and a drop type.
    NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
    if (deathSpawnType != NPlayerStateInfo::NDeathSpawnType::None && root) {
        root->StartTask(root->SpawnDropGuiCo(3.0f, copy, deathSpawnType));
    }
}

// Gives a hero the extra items its troop row lists for the slot, then rebuilds what depends on
// equipment. atIdx is the hero's place within its line, counted from 0.
void NCardManager::EquipPlayer(const NTroopData* troopData, NCardInstance* cardInst, std::uint8_t deckSlot,
                               int atIdx, NPlayer* nPlayer) {
    if (!troopData || !cardInst) {
        return;
    }
    const bool front = IsFrontLine(troopData->m_CampType, deckSlot);
    // Table items are made for this battle only: their numbers come from the reserved range.
    auto equip = [cardInst](const std::shared_ptr<const NItemData>& row) {
        auto item = std::make_shared<NItemInstance>(row);
        item->BaseInfo().item_seq = NewBattleSeq();
        cardInst->EquipItem(item, true);
    };
    bool changed = false;
    const auto items = troopData->GetEquipItemList(deckSlot);
    if (!items.empty() &&
        atIdx < (front ? troopData->m_FrontTroopEquipCount : troopData->m_BackTroopEquipCount)) {
        // Each listed item is equipped, in contrast to the devils below, of which one is drawn at
        // random.
        for (const auto& row : items) {
            if (row) {
                equip(row);
            }
        }
        changed = true;
    }
    const auto devils = troopData->GetEquipDevilList(deckSlot);
    if (!devils.empty() &&
        atIdx < (front ? troopData->m_FrontTroopDevilCount : troopData->m_BackTroopDevilCount)) {
        const auto& row =
            devils[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(devils.size())))];
        if (row) {
            equip(row);
        }
        changed = true;
    }
    // Without a unit the items are still on the hero, but the skills and abilities are not rebuilt
    // here.
    if (!changed || !nPlayer) {
        return;
    }
    // The order matters: the hero's skills are built first, then the unit's skills and ability
    // from the hero, and last HP and mana, whose maxima come from the new ability.
    cardInst->BuildSkillInstance(nullptr);
    if (NSkillInven* skills = nPlayer->m_SkillInven.Get()) {
        skills->BuildSkill(cardInst);
    }
    if (NAbilityBase* ability = nPlayer->m_Ability.Get()) {
        ability->BuildAbility(cardInst);
    }
    FillHpAndMana(*nPlayer);
}

void NCardManager::EquipPlayerList(const NTroopData* troopData, TroopType troop, NTroopsNo troopsNo) {
    if (!troopData) {
        return;
    }
    // Each line has its own count, because the troop row limits front and back separately. The
    // numbers follow roster order.
    int frontCount = 0;
    int backCount = 0;
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = HeroUnitOf(record);
        if (!unit) {
            continue;
        }
        // The side made this hero for the battle; the unit only shows it as read-only.
        auto* hero = const_cast<NCardInstance*>(unit->CardInst());
        const std::uint8_t slot = hero->GetDeckSlotPos(troop, troopsNo);
        int& counter = IsFrontLine(troopData->m_CampType, slot) ? frontCount : backCount;
        EquipPlayer(troopData, hero, slot, counter, unit);
        // Advances for every hero of the line, including one whose slot has no items, so such a
        // hero still uses up a place under the limit.
        ++counter;
    }
}

// ---- statistics ----

void NCardManager::AddDeckDamage(NPlayer* attPlayer, NPlayer* onhitPlayer, std::int64_t adDamage,
                                 std::int64_t apDamage) {
    // Healing arrives as a negative amount. An attack of 30 physical and 20 magic gives a total of
    // 50, while -50 and 0 is a heal of 50. The sum saturates instead of wrapping on huge figures.
    const std::int64_t total = eng::SaturatingAdd(adDamage, apDamage);
    // A summoned unit's figures go to its summoner.
    NPlayer* attacker = attPlayer;
    if (attPlayer && attPlayer->m_OwnerPlayer && attPlayer->m_OwnerPlayer->CardInst()) {
        attacker = attPlayer->m_OwnerPlayer.Get();
    }
    if (attacker && attacker->CardInst()) {
        // Attacker and target are both sought in this side's roster, so a unit of the other side
        // is simply not found and its half of the call changes nothing.
        if (NPlayerStateInfo* record = FindPlayerStateInfo(attacker->CardInst()->Card_Seq())) {
            if (adDamage > 0) {
                record->m_AttAd = eng::SaturatingAdd(record->m_AttAd, adDamage);
            }
            if (apDamage > 0) {
                record->m_AttAp = eng::SaturatingAdd(record->m_AttAp, apDamage);
            }
            if (total < 0) {
                // The smallest 64-bit value has no positive counterpart, and negating it would
                // overflow, so it is counted as the largest one.
                const std::int64_t healed = total == std::numeric_limits<std::int64_t>::min()
                                                ? std::numeric_limits<std::int64_t>::max()
                                                : -total;
                record->m_Heal = eng::SaturatingAdd(record->m_Heal, healed);
            }
        }
    }
    // The deck and wave totals measure damage taken by this side. They grow only when the target
    // is found here, and never from healing.
    if (total > 0 && onhitPlayer && onhitPlayer->CardInst()) {
        if (NPlayerStateInfo* record = FindPlayerStateInfo(onhitPlayer->CardInst()->Card_Seq())) {
            record->m_OnHit = eng::SaturatingAdd(record->m_OnHit, total);
            m_DeckTotalDamage = eng::SaturatingAdd(m_DeckTotalDamage, total);
            m_WaveTotalDamage = eng::SaturatingAdd(m_WaveTotalDamage, total);
        }
    }
}

void NCardManager::AddDeckKill(int kill) {
    // Added in 64 bits, kept at 0 or above and then narrowed with saturation: 3 kills and a change
    // of -5 give 0, and a sum beyond the int range stays at its maximum.
    m_DeckTotalKill = eng::SaturateCast<int>(std::max<std::int64_t>(0, std::int64_t{m_DeckTotalKill} + kill));
}

// ---- roster upkeep ----

void NCardManager::ClearPlayerList() {
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = UnitOf(record)) {
            eng::World::Destroy(&unit->Owner());
        }
    }
    m_PlayerList.clear();
    m_WaveUnitCount = 0;
}

eng::Task NCardManager::ClearPlayerListCo(float waitTime) {
    // A time of zero or less skips the wait entirely.
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    ClearPlayerList();
}

// The object is destroyed even if no record holds it. Erasing the record first means that the
// roster no longer lists the unit when its object goes.
void NCardManager::RemovePlayerObj(eng::SceneObject* playerObj) {
    if (!playerObj) {
        return;
    }
    auto found = std::find_if(m_PlayerList.begin(), m_PlayerList.end(), [playerObj](const RecordPtr& record) {
        const NPlayer* unit = UnitOf(record);
        return unit && &unit->Owner() == playerObj;
    });
    if (found != m_PlayerList.end()) {
        m_PlayerList.erase(found);
    }
    eng::World::Destroy(playerObj);
}

void NCardManager::ClearTrapList() {
    for (const RecordPtr& record : m_TrapList) {
        if (NPlayer* unit = UnitOf(record)) {
            eng::World::Destroy(&unit->Owner());
        }
    }
    m_TrapList.clear();
}

// ---- lookups ----

namespace {

// Returns the first match in roster order. Only units with a hero are tested, so the match
// functions below can use CardInst() directly.
template <class Match>
NCardManager::RecordPtr FindRecord(const NCardManager::RecordList& records, Match match) {
    for (const NCardManager::RecordPtr& record : records) {
        if (NPlayer* unit = HeroUnitOf(record); unit && match(*unit)) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace

NPlayerStateInfo* NCardManager::FindPlayerStateInfo(std::uint64_t seq) const {
    // The shared pointer returned by the search is temporary. The raw pointer stays valid because
    // the roster holds the record, so callers must not keep it beyond the record's removal.
    return FindRecord(m_PlayerList, [seq](const NPlayer& unit) { return unit.CardInst()->Card_Seq() == seq; })
        .get();
}

NPlayer* NCardManager::FindPlayer(std::uint64_t seq) const {
    const NPlayerStateInfo* record = FindPlayerStateInfo(seq);
    return record ? record->m_Player.Get() : nullptr;
}

NPlayer* NCardManager::FindPlayerByDeckSlot(std::uint8_t deckSlot) const {
    // The slot is asked from the hero for the base troop, not read from the record's m_DeckSlot,
    // which SpawnPlayer filled for the troop type it was given.
    return UnitOf(FindRecord(m_PlayerList, [deckSlot](const NPlayer& unit) {
        return unit.CardInst()->GetDeckSlotPos(TroopType::Troop_Base) == deckSlot;
    }));
}

NPlayer* NCardManager::FindPlayerByDeckSlot(TroopType troop_type, NTroopsNo troopsNo,
                                            std::uint8_t deckSlot) const {
    return UnitOf(FindRecord(m_PlayerList, [=](const NPlayer& unit) {
        return unit.CardInst()->GetDeckSlotPos(troop_type, troopsNo) == deckSlot;
    }));
}

NPlayerStateInfo* NCardManager::FindPlayerStateInfoByDeckSlot(int deckSlot) const {
    return FindRecord(m_PlayerList,
                      [deckSlot](const NPlayer& unit) {
                          return unit.CardInst()->GetDeckSlotPos(TroopType::Troop_Base) == deckSlot;
                      })
        .get();
}

NPlayerStateInfo* NCardManager::FindPlayerStateInfoByPlayer(const NPlayer* nPlayer) const {
    // Compares units directly, so it also finds a unit that carries no hero, which the searches
    // through FindRecord pass over.
    for (const RecordPtr& record : m_PlayerList) {
        if (nPlayer && UnitOf(record) == nPlayer) {
            return record.get();
        }
    }
    return nullptr;
}

NPlayer* NCardManager::FindPlayerByCardIndex(int CardIndex) const {
    return UnitOf(FindRecord(m_PlayerList, [CardIndex](const NPlayer& unit) {
        // The row is checked because a hero can lack one; such a hero matches no index.
        const auto& row = unit.CardInst()->CardData();
        return row && row->m_CardIndex == CardIndex;
    }));
}

NPlayer* NCardManager::FindPlayerByCardGroup(int cardGroup) const {
    return UnitOf(FindRecord(m_PlayerList, [cardGroup](const NPlayer& unit) {
        const auto& row = unit.CardInst()->CardData();
        return row && row->m_CardGroup == cardGroup;
    }));
}

NPlayer* NCardManager::FindPlayerByClass(int classId) const {
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    if (!game) {
        return nullptr;
    }
    // The class comes from the battle manager, so no unit can be found outside a battle. Dead
    // units still in the roster count as well.
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = UnitOf(record); unit && game->GetClassPlayer(unit) == classId) {
            return unit;
        }
    }
    return nullptr;
}

// ---- unit lists ----

NPlayerStateInfo* NCardManager::GetPlayerList(int at) const {
    return at >= 0 && at < static_cast<int>(m_PlayerList.size())
               ? m_PlayerList[static_cast<std::size_t>(at)].get()
               : nullptr;
}

NCardManager::PlayerList NCardManager::GetPlayerList(const NPlayer* exceptPlayer) const {
    PlayerList units;
    for (const RecordPtr& record : m_PlayerList) {
        // A unit with an owner is a summon and is left out. Dead heroes remain in the result;
        // GetEnablePlayerList narrows it to enabled ones.
        if (NPlayer* unit = UnitOf(record); unit && unit != exceptPlayer && !unit->m_OwnerPlayer) {
            units.emplace_back(unit);
        }
    }
    return units;
}

NCardManager::PlayerList NCardManager::GetEnablePlayerList(const NPlayer* exceptPlayer) const {
    PlayerList units = GetPlayerList(exceptPlayer);
    std::erase_if(units, [](const eng::Ref<NPlayer>& unit) {
        return unit->m_PlayerState != NPlayer::NPlayerState::Enable;
    });
    return units;
}

namespace {

bool IsTargetEnabled(const NPlayer& unit) {
    // A unit without an ability cannot be targeted.
    const NAbilityBase* ability = unit.m_Ability.Get();
    return ability && ability->GetTargetEnableState();
}

// Sets the scratch distance of every record with a unit, then sorts the candidates by it; equal distances
// keep roster order, so that a replay picks the same targets.
void SortByDistance(const NCardManager::RecordList& records, std::vector<NCardManager::RecordPtr>& candidates,
                    const eng::Vector3& searchPos, bool ascending) {
    // Written to the shared records, so each search overwrites the distances of the one before.
    // They are meaningful only during the sort that follows.
    for (const NCardManager::RecordPtr& record : records) {
        if (NPlayer* unit = UnitOf(record)) {
            record->m_SortDist = eng::Distance(unit->Owner().Position(), searchPos);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [ascending](const NCardManager::RecordPtr& a, const NCardManager::RecordPtr& b) {
                         // The comparison returns a negative number when a goes first. Testing for
                         // strictly below zero makes equal distances count as not less, which the
                         // sort requires.
                         return (ascending ? NPlayerStateInfo::SortAscending(*a, *b)
                                           : NPlayerStateInfo::SortDescending(*a, *b)) < 0;
                     });
}

}  // namespace

NCardManager::PlayerList NCardManager::GetPlayerListSort(const eng::Vector3& searchPos, bool ascending) {
    RecordList candidates;
    // Summons are included here, unlike in GetPlayerList, as long as they are enabled and can be
    // targeted.
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = UnitOf(record);
            unit && unit->m_PlayerState == NPlayer::NPlayerState::Enable && IsTargetEnabled(*unit)) {
            candidates.push_back(record);
        }
    }
    SortByDistance(m_PlayerList, candidates, searchPos, ascending);
    PlayerList units;
    for (const RecordPtr& record : candidates) {
        units.emplace_back(record->m_Player.Get());
    }
    return units;
}

NPlayerStateInfo* NCardManager::AvailableTargetPlayerInfo(int deckSlot, bool olnyDeath,
                                                          bool includeDeath) const {
    // The slot is looked up first and the filter applied to that one record. If it does not pass,
    // no other record is tried.
    NPlayerStateInfo* record = FindPlayerStateInfoByDeckSlot(deckSlot);
    return record && PassesDeathFilter(*record, olnyDeath, includeDeath) ? record : nullptr;
}

NPlayerStateInfo* NCardManager::AvailableTargetPlayerInfoOrder(int Order, bool olnyDeath,
                                                               bool includeDeath) const {
    // Order counts only the records that pass the filter. With a roster of dead, living, living
    // and no flags set, order 0 gives the second record, whereas AvailableTargetPlayerInfoAt needs
    // position 1 for it.
    int counted = 0;
    for (const RecordPtr& record : m_PlayerList) {
        if (record && PassesDeathFilter(*record, olnyDeath, includeDeath)) {
            if (counted++ == Order) {
                return record.get();
            }
        }
    }
    return nullptr;
}

NPlayerStateInfo* NCardManager::AvailableTargetPlayerInfoAt(int at, bool olnyDeath, bool includeDeath) const {
    NPlayerStateInfo* record = GetPlayerList(at);
    return record && PassesDeathFilter(*record, olnyDeath, includeDeath) ? record : nullptr;
}

// ---- target searches ----

void NCardManager::SearchPlayer(bool olnyDeath, bool includeDeath, const eng::Vector3& searchPos,
                                float searchRange, PlayerList* targetList, int maxCount,
                                const ObjectList* exceptList, bool descending) {
    if (!targetList) {
        eng::Log::Debug("NCardManager::SearchPlayer::wrong param targetList is null.");
        return;
    }
    RecordList candidates;
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = UnitOf(record);
        if (!unit || !PassesDeathFilter(*record, olnyDeath, includeDeath)) {
            continue;
        }
        // A range of zero or less means no limit. A unit exactly at the range is still accepted.
        if (searchRange > 0.0f && eng::Distance(searchPos, unit->Owner().Position()) > searchRange) {
            continue;
        }
        if (IsTargetEnabled(*unit)) {
            candidates.push_back(record);
        }
    }
    SortByDistance(m_PlayerList, candidates, searchPos, !descending);
    for (const RecordPtr& record : candidates) {
        // Compares the whole size of the list, so entries the caller put there beforehand use up
        // part of the limit. Zero or less means no limit.
        if (maxCount > 0 && static_cast<int>(targetList->size()) >= maxCount) {
            break;
        }
        NPlayer* unit = record->m_Player.Get();
        // Excepted units are dropped after the sort and before they count, so a limit of 1 still
        // yields the nearest unit that is not excepted.
        if (!Contains(exceptList, &unit->Owner())) {
            targetList->emplace_back(unit);
        }
    }
}

// With units at x = 0, 3, 5 and 10 and a range of 4, a chain from 0 goes to 3 and then to 5. The
// unit at 10 is 5 away from there, so the result is 0, 3, 5.
void NCardManager::SearchPlayerChain(bool olnyDeath, bool includeDeath, NPlayer* searchPlayer,
                                     float searchRange, PlayerList* targetList, int /*maxCount*/,
                                     ObjectList* exceptList) {
    // The chain hops from unit to nearest unvisited unit until none is in range; the count limits nothing.
    if (!searchPlayer || !targetList) {
        return;
    }
    ObjectList visited;
    // A list passed by the caller serves as the record of visited units and has them added to it.
    // Without one, the outermost call's own list is handed down through the recursion.
    ObjectList* except = exceptList ? exceptList : &visited;
    targetList->emplace_back(searchPlayer);
    // Each step adds its unit here before searching on. This keeps the chain from turning back and
    // guarantees its end, as there are only so many units to visit.
    except->emplace_back(&searchPlayer->Owner());
    // A fresh list for each hop, because SearchPlayer measures its limit of 1 against the size of
    // the list it is given.
    PlayerList next;
    SearchPlayer(olnyDeath, includeDeath, searchPlayer->Owner().Position(), searchRange, &next, 1, except,
                 false);
    if (!next.empty()) {
        SearchPlayerChain(olnyDeath, includeDeath, next.front().Get(), searchRange, targetList, 1, except);
    }
}

// ---- queries ----

bool NCardManager::IsReadyToBattle() const {
    // True for an empty roster. Units that are dead, have no AI or have a remaining life time
    // never hold the battle up; the others must be idle, with no navigation or synced action under
    // way.
    return std::all_of(m_PlayerList.begin(), m_PlayerList.end(), [](const RecordPtr& record) {
        const NPlayer* unit = UnitOf(record);
        const NAiBase* ai = AiOf(unit);
        // The AI is tested before the life time because a non-null AI guarantees that the unit
        // exists.
        if (!record || record->m_Death || !ai || unit->LifeTime() > 0.0f) {
            return true;
        }
        return ai->AiState() == NAiState::AiState_None && !ai->IsNavActive() && !ai->IsSkillSync() &&
               !ai->IsSocialSync();
    });
}

bool NCardManager::IsQueueAction() const {
    return std::any_of(m_PlayerList.begin(), m_PlayerList.end(), [](const RecordPtr& record) {
        const NAiBase* ai = AiOf(UnitOf(record));
        // The AI test comes first, since it also covers an empty record before m_Death is read.
        return ai && !record->m_Death && ai->IsQueueAction();
    });
}

NPlayer* NCardManager::GetSkillActionPlayer() const {
    // If several units are in the skill state, the first in roster order is returned.
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = UnitOf(record);
        const NAiBase* ai = AiOf(unit);
        if (ai && !record->m_Death && ai->AiState() == NAiState::AiState_Skill) {
            return unit;
        }
    }
    return nullptr;
}

bool NCardManager::IsNaviActive() const {
    // Dead units are not left out here, so one that is still being moved counts as active.
    return std::any_of(m_PlayerList.begin(), m_PlayerList.end(), [](const RecordPtr& record) {
        const NAiBase* ai = AiOf(UnitOf(record));
        return ai && ai->IsNavActive();
    });
}

// ---- fan-outs ----

namespace {

// Clearing buffs can kill units, and a death can take a record out of the roster: walk a copy.
template <class Step>
void ForEachAbility(const NCardManager::RecordList& roster, Step step) {
    const NCardManager::RecordList records = roster;
    for (const NCardManager::RecordPtr& record : records) {
        if (NPlayer* unit = UnitOf(record)) {
            if (NAbilityBase* ability = unit->m_Ability.Get()) {
                step(*ability);
            }
        }
    }
}

}  // namespace

void NCardManager::ClearExpireBuffInst() {
    // No flush follows here, unlike in the two calls below.
    ForEachAbility(m_PlayerList, [](NAbilityBase& ability) { ability.ClearExpireBuffInst(); });
}

void NCardManager::DestroyClearAble() {
    ForEachAbility(m_PlayerList, [](NAbilityBase& ability) {
        ability.DestroyClearAble();
        // Flushed at once, so that the removed buffs end within this call instead of waiting for
        // the unit's own update. That matters most for inactive units, which do not flush by
        // themselves.
        ability.FlushBuffInst();
    });
}

void NCardManager::ClearBuffInst(bool exceptClearable) {
    // The flag is passed on to each ability. The flush can bring on deaths, which is why the walk
    // over a copy is needed.
    ForEachAbility(m_PlayerList, [exceptClearable](NAbilityBase& ability) {
        ability.ClearBuffInst(exceptClearable);
        ability.FlushBuffInst();
    });
}

void NCardManager::SetAiState_None() {
    for (const RecordPtr& record : m_PlayerList) {
        if (NAiBase* ai = AiOf(UnitOf(record))) {
            // Reserved actions are cancelled before the state is cleared, and the targets are
            // dropped last, so that the unit keeps neither a pending action nor an old target.
            ai->ReserveCancel();
            ai->SetAiState_None();
            ai->m_TargetList.clear();
        }
    }
}

void NCardManager::SetTurnQueueProcTime(float activeTime) {
    // Applied to every unit with an AI, dead ones included, so a unit that is revived later has
    // the same time as the rest.
    for (const RecordPtr& record : m_PlayerList) {
        if (NAiBase* ai = AiOf(UnitOf(record))) {
            ai->SetTurnQueueProcTime(activeTime);
        }
    }
}

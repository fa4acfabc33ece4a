/*
 * Builds units whose buffs record the events they hear, so tests can check which buffs were told
 * and in what order. SetBuffRows comes first, since it creates the data manager and fills both
 * buff tables; MakeUnit then links an actor, an ability and an AI on one object, and Apply adds a
 * buff through that ability. The ability's factory makes logging buffs that share its single log,
 * which keeps the order of events across the buffs of a unit. The buffs only borrow that log, so
 * the ability must outlive them.
 */
#pragma once

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bufftest {

// A buff that writes the events it hears into its unit's log ("Death:3001") and may run one step when it
// hears one.
class LoggingBuff : public NBuffInstance {
public:
    // Logs before the base runs, so whatever the base's ending makes other buffs hear comes later
    // in the log. The counter shows a buff that was ended twice.
    void BuffEnd(NProjectile* /*proj*/ = nullptr, NExplosion* /*exp*/ = nullptr) override {
        ++m_Ends;
        m_Log->push_back("End:" + std::to_string(BuffData()->m_BuffIndex));
        NBuffInstance::BuffEnd();
    }
    void OnBuffNotify_OnAddBuff(NBuffInstance* /*newBuffInst*/) override { Heard("OnAddBuff"); }
    void OnBuffNotify_Death(NPlayer* /*attPlayer*/,
                            const std::shared_ptr<NSkillInstance>& /*skill*/) override {
        Heard("Death");
    }
    void OnBuffNotify_OnHitDamage(int /*adDamage*/, int /*apDamage*/, NPlayer* /*attPlayer*/,
                                  const std::shared_ptr<NSkillInstance>& /*skill*/, NProjectile* /*proj*/,
                                  NExplosion* /*exp*/) override {
        Heard("OnHitDamage");
    }
    void OnBuffNotify_TryOnHitDamage(NPlayer* /*attPlayer*/, const std::shared_ptr<NSkillInstance>& /*skill*/,
                                     int adDamage, int apDamage, NVitalDealType vitalDealType,
                                     NProjectile* /*proj*/, NExplosion* /*exp*/, int& newAdDamage,
                                     int& newApDamage, NVitalDealType& newVitalDealType) override {
        Heard("TryOnHitDamage");
        // Each buff halves the AD it is given and adds its row's value to the AP.
        newAdDamage = adDamage / 2;
        // A row value of 3 turns 100 AD and 7 AP into 50 and 10. Both steps work in whole numbers:
        // 5 AD becomes 2, and a value of 3.9 adds 3.
        newApDamage = apDamage + static_cast<int>(BuffData()->m_BuffValue);
        newVitalDealType = vitalDealType;
    }
    void OnBuffNotify_AttributeRatio(bool /*advantageous*/, float ratio, float& newRatio) override {
        Heard("AttributeRatio");
        // A fixed step per buff makes the number of answers readable: if two buffs are asked in
        // turn, each fed the other's result, 1.0 becomes 1.5.
        newRatio = ratio + 0.25f;
    }
    void OnBuffNotify_AddLevel(int level, int& newLevel) override {
        Heard("AddLevel");
        newLevel = level + 2;
    }
    void OnBuffNotify_BattleBegin() override { Heard("BattleBegin"); }

    void Heard(const char* event) {
        m_Log->push_back(std::string(event) + ":" + std::to_string(BuffData()->m_BuffIndex));
        // The step is moved out and the member cleared before it runs, because the step may raise
        // events on this same buff. It therefore runs once, and it may set a new step for the next
        // event. The explicit null is needed, as a moved-from std::function is left in an
        // unspecified state.
        if (std::function<void()> step = std::move(m_OnHear)) {
            m_OnHear = nullptr;
            step();
        }
    }

    // Borrowed from the ability and set by its factory; a buff created any other way must be given
    // a log before it hears its first event.
    std::vector<std::string>* m_Log = nullptr;
    std::function<void()> m_OnHear;
    int m_Ends = 0;
};

class LoggingAbility : public NAbilityBase {
    ENG_CLASS(LoggingAbility, NAbilityBase)
public:
    std::shared_ptr<NBuffInstance> CreateBuffInstance() override {
        auto buff = std::make_shared<LoggingBuff>();
        buff->m_Log = &m_Log;
        return buff;
    }
    // Folded values answered for the given types instead of the stat fold (the chances of the awakened
    // immunities).
    float GetBuffValue(NBuffType buffType, std::span<const int> excludedBuffs,
                       float initValue) const override {
        // A listed type returns its value as it stands, ignoring the excluded buffs and the start
        // value; types not in the map go through the real fold.
        const auto found = m_BuffValues.find(buffType);
        return found != m_BuffValues.end() ? found->second
                                           : NAbilityBase::GetBuffValue(buffType, excludedBuffs, initValue);
    }
    std::vector<std::string> m_Log;
    std::map<NBuffType, float> m_BuffValues;
};

// The AI of a fixture unit: it answers skill permission as told.
class PermittingAi : public NAiBase {
    ENG_CLASS(PermittingAi, NAiBase)
public:
    // Neither the skill nor the ignore flag affects the answer; the counter lets a test check
    // whether permission was asked for at all.
    NSkillPermission SkillPermission(const NSkillData& /*skill*/, bool /*ignoreState*/) override {
        ++m_Asked;
        return m_Permission;
    }
    NSkillPermission m_Permission = NSkillPermission::SkillPermission_Success;
    int m_Asked = 0;
};

// One buff row of a fixture and its type row (id + 500).
struct BuffKind {
    // Row 3001 gets type row 3501. Of the fields below, value and persent go into the buff row and
    // the others into the type row.
    int row;
    NBuffType type;
    bool cleanAble = false;
    bool actCleanAble = false;
    NBuffUse use = NBuffUse::Duration;
    float value = 0.0f;
    float persent = 0.0f;
    int overlap = 0;
    bool hardCC = false;
    float maxValue = 0.0f;
    float cool = 0.0f;
};

// Buff rows from a list of kinds, and units on objects of their own (actor, ability and AI linked).
class BuffUnitTest : public testsupport::FrameTest {
protected:
    void SetBuffRows(const std::vector<BuffKind>& kinds) {
        // Created once and reused, so a test may call this again to load other rows while its
        // units stay in place.
        if (!m_Data) {
            m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        }
        std::vector<NBuffTypeData> types;
        std::vector<NBuffData> rows;
        for (const BuffKind& kind : kinds) {
            NBuffTypeData type;
            type.m_BuffTypeIndex = kind.row + 500;
            type.m_BuffType = kind.type;
            type.m_BuffUse = kind.use;
            type.m_CleanAble = kind.cleanAble;
            type.m_ActCleanAble = kind.actCleanAble;
            type.m_BuffOverlapCount = kind.overlap;
            type.m_HardCC = kind.hardCC;
            type.m_BuffMaxValue = kind.maxValue;
            type.m_BuffCool = kind.cool;
            types.push_back(type);
            NBuffData row;
            row.m_BuffIndex = kind.row;
            row.m_BuffTypeDataId = kind.row + 500;
            row.m_BuffValue = kind.value;
            row.m_BuffPersent = kind.persent;
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, rows,
                                  &NBuffData::m_BuffIndex);
    }

    // Plain pointers into one scene object, which owns the components; they are valid as long as
    // that object lives.
    struct Unit {
        NPlayer* player = nullptr;
        LoggingAbility* ability = nullptr;
        PermittingAi* ai = nullptr;
    };
    Unit MakeUnit(const char* name, NTeamFlag team = NTeamFlag::User) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        Unit unit;
        unit.player = object->AddComponent<NPlayer>();
        unit.ability = object->AddComponent<LoggingAbility>();
        unit.ai = object->AddComponent<PermittingAi>();
        // The links run both ways, because the actor reaches its ability and AI through them and
        // each of those reaches its unit through m_Player.
        unit.player->m_Ability = unit.ability;
        unit.player->m_Ai = unit.ai;
        unit.ability->m_Player = unit.player;
        unit.ai->m_Player = unit.player;
        unit.player->SetTeamFlag(team);
        return unit;
    }

    std::shared_ptr<NBuffInstance> Apply(const Unit& unit, int row, bool active = false,
                                         NPlayer* caster = nullptr, bool noti = false) {
        // Goes through the ability rather than InitBuffInst, so the instance comes from the
        // logging factory. m_Data must exist, which means SetBuffRows has to be called earlier.
        return unit.ability->AddBuffInstance(caster, nullptr, m_Data->FindBuffData(row), nullptr, nullptr, {},
                                             active, noti);
    }
    std::shared_ptr<const NBuffData> Row(int row) { return m_Data->FindBuffData(row); }
    // The unchecked cast holds because LoggingAbility creates nothing but LoggingBuff; the pointer
    // must not be null.
    static LoggingBuff& Log(const std::shared_ptr<NBuffInstance>& buff) {
        return static_cast<LoggingBuff&>(*buff);
    }

    NDataManager* m_Data = nullptr;
};

}  // namespace bufftest

ENG_OPERATIONS(bufftest::LoggingAbility)
ENG_OPERATIONS(bufftest::PermittingAi)

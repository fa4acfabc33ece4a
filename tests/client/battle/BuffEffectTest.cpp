// A buff's effects: its type row's begin effect lives with the buff and hides and shows with its unit's
// model, its end effect plays once, and a table path that leaves the bundles is refused.
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/World.h"
#include "tests/client/battle/TeamFixture.h"

#include <gtest/gtest.h>

namespace {

using team::Hero;

// The ids form a chain from buff to path. Buff 7301 uses type 91000, whose begin key 501 leads to
// BuffBegin.prefab and end key 502 to BuffEnd.prefab. Buff 7302 uses type 91001, whose begin key
// 503 leads to the path that climbs out with "../".
constexpr int kBeginKey = 501;
constexpr int kEndKey = 502;
constexpr int kUnsafeKey = 503;
constexpr int kShownBuff = 7301;
constexpr int kUnsafeBuff = 7302;

class BuffEffectTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        // The loader finds the registered effect templates; buffs show their effects in battle only.
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        const std::pair<int, const char*> paths[] = {{kBeginKey, "bundle/effect/BuffBegin.prefab"},
                                                     {kEndKey, "bundle/effect/BuffEnd.prefab"},
                                                     {kUnsafeKey, "../outside/BuffBegin.prefab"}};
        for (const auto& [key, path] : paths) {
            m_Data->m_StringDataMap.Insert(key, std::make_shared<std::string>(path));
        }
        // The rows were inserted by hand, so the table is flagged as loaded to match.
        m_Data->m_StringDataLoad = true;
        // Only the two bundle paths get a template. Its build function is empty because the tests
        // need nothing more than an object with a name, a position and an active state.
        for (const char* path : {"bundle/effect/BuffBegin.prefab", "bundle/effect/BuffEnd.prefab"}) {
            NObjectTemplate::Register(path, "", [](eng::SceneObject&) {});
        }
        std::vector<NBuffTypeData> types(2);
        types[0].m_BuffTypeIndex = 91000;
        types[0].m_BeginBuffPath = kBeginKey;
        types[0].m_EndBuffPath = kEndKey;
        // This type sets a begin path only, so the refused path is the sole effect in its test.
        types[1].m_BuffTypeIndex = 91001;
        types[1].m_BeginBuffPath = kUnsafeKey;
        for (NBuffTypeData& type : types) {
            type.m_BuffType = NBuffType::AD;
            type.m_BuffUse = NBuffUse::Duration;
        }
        std::vector<NBuffData> rows(2);
        rows[0].m_BuffIndex = kShownBuff;
        rows[0].m_BuffTypeDataId = 91000;
        rows[1].m_BuffIndex = kUnsafeBuff;
        rows[1].m_BuffTypeDataId = 91001;
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, std::move(types),
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, std::move(rows),
                                  &NBuffData::m_BuffIndex);
        // The unit comes last, once the tables its buffs are read from are filled, and the record
        // is pointed at it so that ShowPlayerModel acts on this unit.
        m_Unit = MakeUnit(Hero(1, 310), NTeamFlag::User);
        m_Record.m_Player = eng::Ref<NPlayer>(m_Unit);
    }
    // Puts the buff on the unit with the unit itself passed for both unit arguments, and returns
    // the instance so a test can look at its effect.
    std::shared_ptr<NBuffInstance> Add(int buff) {
        return m_Unit->m_Ability->AddBuffInstance(m_Unit, m_Unit, m_Data->FindBuffData(buff), nullptr,
                                                  nullptr, eng::Vector3{0.0f}, false, true);
    }
    // Counts world objects by exact name. An effect is named after its file without folder or
    // extension, so bundle/effect/BuffEnd.prefab is counted as "BuffEnd".
    static int Count(const char* name) {
        int count = 0;
        eng::World::Get().ForEachObject(
            [&](eng::SceneObject& object) { count += object.Name() == name ? 1 : 0; }, true);
        return count;
    }

    NPlayer* m_Unit = nullptr;
    NPlayerStateInfo m_Record;
};

TEST_F(BuffEffectTest, TheBeginEffectLivesWithTheBuffAndHidesWithTheModel) {
    const std::shared_ptr<NBuffInstance> buff = Add(kShownBuff);
    ASSERT_TRUE(buff && buff->m_InitEffect);
    eng::SceneObject* effect = buff->m_InitEffect.Get();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->Position(), m_Unit->Owner().Position());

    // Hiding goes through the state record, not the effect: it must switch off the effect object
    // and also the ability's own flag, and showing the model must bring the effect back.
    m_Record.ShowPlayerModel(false);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(m_Unit->m_Ability->ShowItemEffObj());
    m_Record.ShowPlayerModel(true);
    EXPECT_TRUE(effect->ActiveSelf());

    // A tracked reference is kept because it turns false when the object is destroyed, which the
    // plain pointer above cannot show.
    const eng::Ref<eng::SceneObject> begun = buff->m_InitEffect;
    // The test still holds the buff instance here, so the effect has to end through the buff's
    // removal from the unit, not through the instance being freed.
    m_Unit->m_Ability->ClearBuffInstALL();
    m_Unit->m_Ability->FlushBuffInst();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(begun) << "the begin effect ends with the buff";
    EXPECT_EQ(Count("BuffEnd"), 1) << "the end effect plays once";
}

TEST_F(BuffEffectTest, AnEffectPathOutsideTheBundlesIsRefused) {
    const std::shared_ptr<NBuffInstance> buff = Add(kUnsafeBuff);
    // Refusing the path costs the buff only its effect: the instance is still added to the unit.
    ASSERT_TRUE(buff);
    EXPECT_FALSE(buff->m_InitEffect);
    // No object appears even though a template with the same file name is registered under the
    // bundle path, so the refused path is not matched by name.
    EXPECT_EQ(Count("BuffBegin"), 0);
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Warning, "unsafe path ../outside/BuffBegin.prefab"));
}

}  // namespace

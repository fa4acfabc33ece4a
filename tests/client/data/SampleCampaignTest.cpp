#include "client/battle/NBattleSampleContent.h"
#include "client/battle/NGameLog.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/units/mecanim/NMecanimSyncBehaviour.h"
#include "client/content/NClientContent.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NChapterData.h"
#include "client/data/NConstants.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/data/NWorldData.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NAtlasSprites.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "tests/support/SamplePackTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The sample campaign as the screens and the battle read it: every stage of every chapter and difficulty,
// what its waves field (troops, heroes, skills, buffs), what its clear and its stars grant, and the terms the
// map, the start dialog, the battle and the result show.
namespace {

using eng::LogLevel;

constexpr int kChapters = 9;
constexpr int kChaptersPerWorld = 3;
constexpr int kSlots = 10;
constexpr int kEpicSlots = 9;
constexpr int kStarRewards = 5;
constexpr int kMaxStars = 3;

class SampleCampaignTest : public testsupport::SamplePackTest {
protected:
    // The term of the key, or the problem with it.
    static std::string MissingTerm(const std::string& key) {
        if (key.empty()) {
            return "an empty key";
        }
        return NDataManager::GetTermTranslation(key) == key ? "no term for " + key : "";
    }

    // The troops of a wave and the heroes of a troop, without the empty places.
    static std::vector<int> TroopsOf(const NSpawnTroopData& wave) {
        return Present({wave.m_Troop0, wave.m_Troop1, wave.m_Troop2, wave.m_Troop3, wave.m_Troop4});
    }
    static std::vector<int> HeroesOf(const NTroopData& troop) {
        return Present({troop.m_CardListId0, troop.m_CardListId1, troop.m_CardListId2, troop.m_CardListId3,
                        troop.m_CardListId4});
    }
    static std::vector<int> Present(std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids) {
            if (id != 0) {
                out.push_back(id);
            }
        }
        return out;
    }
    // The items a reward row grants, into the set.
    static void AddItems(const NRewardData* reward, std::set<int>& items) {
        for (const NRewardData::RewardInfo& line :
             reward ? reward->GetRewardAll() : std::vector<NRewardData::RewardInfo>{}) {
            if (line.reposit == NRewardReposit::ItemInven) {
                items.insert(line.index);
            }
        }
    }

    // The rows one stage's waves name, with what is missing among them.
    void CheckWaves(const NStageData& stage, std::vector<std::string>& missing) {
        const std::string at = "stage " + std::to_string(stage.m_StageIndex) + ": ";
        const std::vector<NSpawnTroopData> waves = stage.SpawnWaveTroopList();
        if (waves.empty() || waves.size() > 3) {
            missing.push_back(at + std::to_string(waves.size()) + " waves");
        }
        for (const NSpawnTroopData& wave : waves) {
            for (int id : TroopsOf(wave)) {
                auto troop = m_Data->FindTroopData(id);
                if (!troop) {
                    missing.push_back(at + "troop " + std::to_string(id));
                    continue;
                }
                const std::vector<int> heroes = HeroesOf(*troop);
                for (int card : heroes) {
                    CheckHero(card, at + "troop " + std::to_string(id) + ": ", missing);
                }
                if (heroes.size() < 3 || heroes.size() > 5) {
                    missing.push_back(at + "troop " + std::to_string(id) + " of " +
                                      std::to_string(heroes.size()));
                }
            }
        }
    }

    // A hero row with its ability, its skills and their buffs and buff kinds.
    void CheckHero(int card, const std::string& at, std::vector<std::string>& missing) {
        auto row = m_Data->FindCardData(card);
        if (!row) {
            missing.push_back(at + "hero " + std::to_string(card));
            return;
        }
        if (!m_Data->FindAbilityData(row->m_AbilityDataId)) {
            missing.push_back(at + "ability of hero " + std::to_string(card));
        }
        for (int skill : {row->m_BaseSkillDataId0, row->m_BaseSkillDataId1, row->m_BaseSkillDataId2,
                          row->m_ActiveSkillDataId0, row->m_ActiveSkillDataId1, row->m_ActiveSkillDataId2,
                          row->m_UltimateSkillDataId, row->m_LeaderSkillDataId, row->m_CriticalSkillDataId}) {
            if (skill == 0) {
                continue;
            }
            auto data = m_Data->FindSkillData(skill);
            if (!data) {
                missing.push_back(at + "skill " + std::to_string(skill) + " of hero " + std::to_string(card));
                continue;
            }
            for (int buff : {data->m_SelfBuffDataId, data->m_TarBuffDataId}) {
                if (buff == 0) {
                    continue;
                }
                auto found = m_Data->FindBuffData(buff);
                if (!found || !m_Data->FindBuffTypeData(found->m_BuffTypeDataId)) {
                    missing.push_back(at + "buff " + std::to_string(buff) + " of skill " +
                                      std::to_string(skill));
                }
            }
        }
    }

    // The templates a sample bundle lists, one a line.
    static std::set<std::string> Listed(const std::string& path) {
        std::set<std::string> listed;
        std::ifstream lines(path);
        for (std::string line; std::getline(lines, line);) {
            listed.insert(line);
        }
        return listed;
    }
};

TEST_F(SampleCampaignTest, EveryChapterHasItsSlotsAndEveryStageItsTroopsHeroesSkillsBuffsAndRewards) {
    eng::testing::LogCapture log;
    m_Data->LoadXmlList();
    std::vector<std::string> missing;
    bool heroDrop = false;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        std::shared_ptr<const NChapterData> row = m_Data->FindChapterData(chapter);
        ASSERT_TRUE(row);
        const int world = (chapter - 1) / kChaptersPerWorld + 1;
        ASSERT_TRUE(m_Data->FindWorldDataMap(world));
        EXPECT_EQ(m_Data->FindChapterData(static_cast<NAdvStageDepth>(world), chapter), row);
        const std::array<const std::vector<NClearStarReward>*, 3> stars = {
            &row->m_StarReward01, &row->m_StarReward02, &row->m_StarReward03};
        const int difficulties = 3;
        for (int difficulty = 0; difficulty < 4; ++difficulty) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty));
            if (difficulty >= difficulties) {
                EXPECT_FALSE(row->m_StageList[difficulty]);
                continue;
            }
            ASSERT_TRUE(row->m_StageList[difficulty]);
            const auto& stages = *row->m_StageList[difficulty];
            const int slots = difficulty == 2 ? kEpicSlots : kSlots;
            ASSERT_EQ(stages.size(), static_cast<std::size_t>(slots));
            for (int slot = 1; slot <= slots; ++slot) {
                const NStageData& stage = *stages[slot - 1];
                // Consecutive indices: a stage is playable when its index is at most the progress + 1.
                EXPECT_EQ(stage.m_StageIndex, stages.front()->m_StageIndex + slot - 1);
                EXPECT_EQ(stage.m_Slot, slot);
                EXPECT_EQ(stage.m_GameMode, NGameMode::Adventure);
                EXPECT_GT(stage.m_NeedCrystal, 0) << stage.m_StageIndex;
                CheckWaves(stage, missing);
                std::shared_ptr<const NRewardData> reward = stage.RewardData();
                if (!reward) {
                    missing.push_back("reward of stage " + std::to_string(stage.m_StageIndex));
                    continue;
                }
                for (const NRewardData::RewardInfo& line : reward->GetRewardAll()) {
                    heroDrop = heroDrop || (chapter == 1 && line.reposit == NRewardReposit::CardInven &&
                                            m_Data->FindCardData(line.index));
                    if (line.reposit == NRewardReposit::ItemInven && !m_Data->FindItemData(line.index)) {
                        missing.push_back("item " + std::to_string(line.index) + " of stage " +
                                          std::to_string(stage.m_StageIndex));
                    }
                }
            }
            // The last slot's enemies stand above the first's.
            EXPECT_GT(stages.back()->m_StageLevel, stages.front()->m_StageLevel);
            // Five star rewards, in rising need, each within the stars the difficulty's stages can give.
            ASSERT_EQ(stars[difficulty]->size(), static_cast<std::size_t>(kStarRewards));
            int need = 0;
            for (const NClearStarReward& star : *stars[difficulty]) {
                EXPECT_GT(star.star, need);
                need = star.star;
                EXPECT_TRUE(m_Data->FindRewardData(star.reward_id)) << star.reward_id;
            }
            EXPECT_LE(need, kMaxStars * slots);
        }
    }
    EXPECT_TRUE(heroDrop) << "a chapter 1 stage brings a hero";
    EXPECT_EQ(missing, std::vector<std::string>{});

    // Each chapter's crystal slot at Epic opens its crystal dungeon: its steps are crystal-dungeon stages.
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        auto epic = m_Data->FindEpicDungeonData(chapter);
        ASSERT_TRUE(epic) << chapter;
        std::set<NLevelOfDifficulty> steps;
        for (const auto& step : epic->m_DungeonDataList) {
            steps.insert(step.m_LevelOfDifficulty);
            std::shared_ptr<const NStageData> stage = m_Data->FindStageData(step.m_StageIndex);
            ASSERT_TRUE(stage) << step.m_StageIndex;
            EXPECT_EQ(stage->m_GameMode, NGameMode::CrystalDungeon);
            EXPECT_EQ(stage->m_Chapter, chapter);
            CheckWaves(*stage, missing);
        }
        EXPECT_EQ(steps, (std::set<NLevelOfDifficulty>{NLevelOfDifficulty::Easy, NLevelOfDifficulty::Normal,
                                                       NLevelOfDifficulty::Epic}));
    }
    EXPECT_EQ(missing, std::vector<std::string>{});

    // The sweep's clear ticket.
    std::shared_ptr<const NItemData> ticket = m_Data->FindItemDataByType(NItemType::AdvClearTicket);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->m_ItemIndex, 5015);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines()) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line.text);
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{}) << "the campaign's tables load without an error line";
}

// The guild war's gate battles: gate g is fought on stage 5000 + g, a guild war stage on a scene of the pack,
// and a gate without defenders is held by the gate guards (83 in front, 103 behind), whole hero rows that no
// book or hero list shows.
TEST_F(SampleCampaignTest, EveryCastleGateHasItsBattleStageAndTheGateGuardsTheirRows) {
    m_Data->LoadXmlList();
    std::vector<std::string> missing;
    for (int gate = 1; gate <= 4; ++gate) {
        std::shared_ptr<const NStageData> stage = m_Data->FindStageData(5000 + gate);
        ASSERT_TRUE(stage) << "gate " << gate;
        EXPECT_EQ(stage->m_GameMode, NGameMode::GuildWar) << "gate " << gate;
        EXPECT_EQ(m_Data->FindStringDataMap(stage->m_StageScenePath0).rfind("bundle/scene/", 0), 0u)
            << "gate " << gate;
        CheckWaves(*stage, missing);
    }
    for (const auto& [card, job] :
         {std::pair{NConstants::GUILD_WAR_DEFENCE_FRONT_CARD_INDEX, NJobType::Warrior},
          std::pair{NConstants::GUILD_WAR_DEFENCE_BACK_CARD_INDEX, NJobType::Hunter}}) {
        CheckHero(card, "gate guard: ", missing);
        std::shared_ptr<const NCardData> row = m_Data->FindCardData(card);
        ASSERT_TRUE(row) << card;
        EXPECT_EQ(row->m_JobType, job) << card;
        EXPECT_FALSE(row->IsShowCard()) << card;
        EXPECT_EQ(row->m_CardKinds, 0) << card;
        EXPECT_EQ(MissingTerm(row->m_CardNameNsId), "") << card;
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The heroes of the start account and the hero drop: the roles a troop needs, each with its skills.
TEST_F(SampleCampaignTest, TheHeroesCoverTheTroopsRolesWithAllTheirSkills) {
    m_Data->LoadXmlList();
    std::vector<std::string> missing;
    std::set<NJobType> jobs;
    bool healer = false;
    std::set<NBuffType> kinds;
    for (int card : {1001, 1002, 1003, 1004, 1005, 1006, 1007}) {
        SCOPED_TRACE(card);
        auto row = m_Data->FindCardData(card);
        ASSERT_TRUE(row);
        jobs.insert(row->m_JobType);
        EXPECT_NE(row->m_BaseSkillDataId0, 0);
        EXPECT_NE(row->m_ActiveSkillDataId0, 0);
        EXPECT_NE(row->m_UltimateSkillDataId, 0);
        CheckHero(card, "", missing);
        for (int skill : {row->m_ActiveSkillDataId0, row->m_ActiveSkillDataId1}) {
            auto data = skill ? m_Data->FindSkillData(skill) : nullptr;
            healer = healer || (data && data->m_AutoSkillFlag == NAutoSkillFlag::AS_Heal);
        }
        for (int skill : {row->m_BaseSkillDataId0, row->m_BaseSkillDataId1, row->m_ActiveSkillDataId0,
                          row->m_ActiveSkillDataId1, row->m_UltimateSkillDataId, row->m_LeaderSkillDataId,
                          row->m_CriticalSkillDataId}) {
            auto data = skill ? m_Data->FindSkillData(skill) : nullptr;
            for (int buff : {data ? data->m_SelfBuffDataId : 0, data ? data->m_TarBuffDataId : 0}) {
                auto found = buff ? m_Data->FindBuffData(buff) : nullptr;
                auto kind = found ? m_Data->FindBuffTypeData(found->m_BuffTypeDataId) : nullptr;
                if (kind) {
                    kinds.insert(kind->m_BuffType);
                }
            }
        }
    }
    EXPECT_TRUE(jobs.count(NJobType::Warrior)) << "a front fighter";
    EXPECT_TRUE(jobs.count(NJobType::Hunter) || jobs.count(NJobType::Mage)) << "a ranged hero";
    EXPECT_TRUE(healer) << "a healer";
    // The common buff families: attack up and down, armour down, stun, damage and healing over time, shield.
    for (NBuffType kind : {NBuffType::AD, NBuffType::AdDn, NBuffType::ArmorDecPersent, NBuffType::Stun,
                           NBuffType::IgnitionAD, NBuffType::Meditation, NBuffType::StormWindShield}) {
        EXPECT_TRUE(kinds.count(kind)) << eng::EnumName(kind);
    }
    EXPECT_NE(m_Data->FindCardData(1006)->m_LeaderSkillDataId, 0);
    EXPECT_NE(m_Data->FindCardData(1007)->m_LeaderSkillDataId, 0);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The campaign's troop heroes (Pip, Sela and Liora in every form their promotions give), Mirel (a league
// rival's), the monsters of its stages, the daily dungeons' guardians, the guild war's gate guards and the
// invasion's ballista carry the further buff kinds through skills of their own rows: each skill a buff of the
// kind in one of its slots, named by its term, and an active one with an animation id no other skill plays.
TEST_F(SampleCampaignTest, TheTroopAndTheMonstersCarryTheFurtherBuffKinds) {
    m_Data->LoadXmlList();
    const struct {
        int card;
        NBuffType kind;
    } cases[] = {
        {1201, NBuffType::FirstAttack},        {1201, NBuffType::WhiteShield},
        {1273, NBuffType::FirstAttack},        {1273, NBuffType::WhiteShield},
        {1005, NBuffType::SunnyDay},           {1005, NBuffType::UesEffHeal},
        {1274, NBuffType::SunnyDay},           {1274, NBuffType::UesEffHeal},
        {1106, NBuffType::CounterAttack},      {1103, NBuffType::AdSucking},
        {1102, NBuffType::AwManaRecover},      {9003, NBuffType::IH_CollectKill},
        {1002, NBuffType::AwOnSkillRecover},   {1006, NBuffType::IH_BeginArmorRegi},
        {1272, NBuffType::IH_BeginArmorRegi},  {1104, NBuffType::WindShield},
        {1105, NBuffType::OnHitDamageDecBuff}, {83, NBuffType::IR_ArmorRegiDn},
        {103, NBuffType::HitApDamageIncBuff},  {9101, NBuffType::HealingFactor},
        {9106, NBuffType::HealingFactor},      {1101, NBuffType::BloodContract},
        {9101, NBuffType::Bandage},            {9106, NBuffType::Bandage},
        // The monsters' further passives, in the active slots they are never cast from.
        {1101, NBuffType::DragonSkin},         {1101, NBuffType::HuntingMark},
        {1101, NBuffType::Dazzlement},         {1101, NBuffType::Blind},
        {1102, NBuffType::AwSuckApDmg},        {1102, NBuffType::IA_BlockCritical},
        {1102, NBuffType::IA_CriCounter},      {1102, NBuffType::ElecShock},
        {1102, NBuffType::IH_Sickle},          {1103, NBuffType::SteelWill},
        {1103, NBuffType::SoulAura},           {103, NBuffType::PainBear},
        {1103, NBuffType::Irritation},         {1104, NBuffType::IW_IgnoreBase},
        {1104, NBuffType::LightShield},        {1104, NBuffType::EnemyAssault},
        {1104, NBuffType::CircleOfSoul},       {1104, NBuffType::LifeSuckBogs},
        {1105, NBuffType::BlackBrush},         {1105, NBuffType::IH_UltimateHp},
        {1105, NBuffType::OvercomingWeight},   {1105, NBuffType::CriticalOnHit},
        {1101, NBuffType::TheBlackArt},        {1103, NBuffType::IA_AdHeal},
        {1103, NBuffType::AwThunder},          {1105, NBuffType::IW_DiableStatic},
        {83, NBuffType::IW_BloodShield},       {83, NBuffType::IW_HpShield},
        {83, NBuffType::OvercomingSituation},  {83, NBuffType::IH_RageShield},
        {83, NBuffType::IS_ManaSteal},         {103, NBuffType::IW_AngelShield},
        {103, NBuffType::IH_Flame},            {103, NBuffType::IH_RandHeal},
        {103, NBuffType::IN_RandShield},
        // The grunts' captain: aura counts and the holds of low life.
        {1106, NBuffType::IA_Advance},         {1106, NBuffType::IH_Watcher},
        {1106, NBuffType::IN_LastCri},         {1106, NBuffType::IN_LastManaShield},
        {1106, NBuffType::IN_SurvivalWill},
        // In the monsters' leader slots, which the estimate leaves out.
        {1101, NBuffType::SoulCrack},          {1102, NBuffType::IH_RichVein},
        {1103, NBuffType::IW_HealToMana},      {1104, NBuffType::AwHealShield},
        {1105, NBuffType::IA_HealAccumShield}, {1106, NBuffType::Devil_Curse},
        {83, NBuffType::Neurotoxin},           {103, NBuffType::IS_NorthGlacier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " " + std::string(eng::EnumName(c.kind)));
        auto row = m_Data->FindCardData(c.card);
        ASSERT_TRUE(row);
        std::shared_ptr<const NSkillData> carrier;
        std::shared_ptr<const NBuffData> carried;
        for (int skill : {row->m_ActiveSkillDataId0, row->m_ActiveSkillDataId1, row->m_ActiveSkillDataId2,
                          row->m_ActiveSkillDataId3, row->m_ActiveSkillDataId4, row->m_CriticalSkillDataId,
                          row->m_LeaderSkillDataId}) {
            auto data = skill ? m_Data->FindSkillData(skill) : nullptr;
            for (int buff : {data ? data->m_SelfBuffDataId : 0, data ? data->m_TarBuffDataId : 0}) {
                auto found = buff ? m_Data->FindBuffData(buff) : nullptr;
                auto kind = found ? m_Data->FindBuffTypeData(found->m_BuffTypeDataId) : nullptr;
                if (kind && kind->m_BuffType == c.kind) {
                    carrier = data;
                    carried = found;
                }
            }
        }
        ASSERT_TRUE(carrier);
        EXPECT_EQ(MissingTerm(carrier->m_SkillNSID), "");
        if (carrier->m_SkillType == NSkillType::Passive) {
            // The passive's copy laid at spawn is at rest, and a copy at rest runs out at the row's time: a
            // passive's row lasts the battle (what an active copy of it lasts is its act time).
            EXPECT_EQ(carried->m_BuffTime, 0.0f);
            continue;
        }
        // Each of the skill's animation ids plays a model state whose cinematic is the skill's own: another
        // skill's would cast that skill instead.
        const auto controller = NBattleSampleContent::ModelController();
        ASSERT_TRUE(controller);
        for (int mecanim : carrier->MecanimList()) {
            if (mecanim == 0) {
                continue;
            }
            std::string played;
            for (const eng::AnimatorLayer& layer : controller->layers) {
                const int state = layer.FindState("skill" + std::to_string(mecanim));
                for (const eng::StateBehaviourEntry& entry :
                     state < 0 ? std::vector<eng::StateBehaviourEntry>{} : layer.states[state].behaviours) {
                    const auto* sync = dynamic_cast<const NMecanimSyncBehaviour*>(entry.configured.get());
                    if (sync && sync->m_Cine) {
                        played = sync->m_Cine->path;
                    }
                }
            }
            EXPECT_EQ(played, NBattleSampleContent::CinePath(carrier->m_SkillIndex))
                << "animation " << mecanim;
        }
    }
}

// A paid continue raises the fallen troop by buff row 31050: without it the rubies went and the battle never
// resumed.
TEST_F(SampleCampaignTest, APaidContinueRaisesTheTroopByTheRevivalRow) {
    m_Data->LoadXmlList();
    auto revival = m_Data->FindBuffData(31050);
    ASSERT_TRUE(revival);
    auto kind = m_Data->FindBuffTypeData(revival->m_BuffTypeDataId);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->m_BuffType, NBuffType::Revive);
    EXPECT_EQ(revival->m_BuffTime, 0.0f);
}

// Every key the campaign's screens show has its term: worlds, chapters, difficulties, heroes and monsters,
// their skills, and the items the stages and stars grant.
TEST_F(SampleCampaignTest, EveryKeyTheCampaignScreensShowHasItsTerm) {
    m_Data->LoadXmlList();
    std::vector<std::string> missing;
    auto need = [&](const std::string& key) {
        if (std::string problem = MissingTerm(key); !problem.empty()) {
            missing.push_back(problem);
        }
    };
    std::set<int> items;
    std::set<int> heroes = {1001, 1002, 1003, 1004, 1005, 1006, 1007};
    for (int world = 1; world <= kChapters / kChaptersPerWorld; ++world) {
        need(m_Data->FindWorldDataMap(world)->m_WorldName);
    }
    for (const char* label :
         {"Label_Chapter_1", "Label_Chapter_2", "Label_Chapter_3", "Message_EpicDungeon"}) {
        need(label);
    }
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        std::shared_ptr<const NChapterData> row = m_Data->FindChapterData(chapter);
        ASSERT_TRUE(row);
        need(row->m_ChapterName);
        for (const auto& stages : row->m_StageList) {
            for (const auto& stage : stages.value_or(std::vector<std::shared_ptr<const NStageData>>{})) {
                for (const NSpawnTroopData& wave : stage->SpawnWaveTroopList()) {
                    for (int id : TroopsOf(wave)) {
                        if (auto troop = m_Data->FindTroopData(id)) {
                            const std::vector<int> cards = HeroesOf(*troop);
                            heroes.insert(cards.begin(), cards.end());
                        }
                    }
                }
                AddItems(stage->RewardData().get(), items);
            }
        }
        for (const auto* list : {&row->m_StarReward01, &row->m_StarReward02, &row->m_StarReward03}) {
            for (const NClearStarReward& star : *list) {
                AddItems(m_Data->FindRewardData(star.reward_id).get(), items);
            }
        }
    }
    for (int card : heroes) {
        auto row = m_Data->FindCardData(card);
        ASSERT_TRUE(row) << card;
        need(row->m_CardNameNsId);
        need(row->m_CardDesignationNsId);
        for (int skill : {row->m_BaseSkillDataId0, row->m_ActiveSkillDataId0, row->m_ActiveSkillDataId1,
                          row->m_UltimateSkillDataId, row->m_LeaderSkillDataId}) {
            if (auto data = skill ? m_Data->FindSkillData(skill) : nullptr) {
                need(data->m_SkillNSID);
            }
        }
    }
    EXPECT_FALSE(items.empty());
    for (int item : items) {
        auto row = m_Data->FindItemData(item);
        ASSERT_TRUE(row) << item;
        need(row->m_ItemName);
    }
    need(m_Data->FindItemDataByType(NItemType::AdvClearTicket)->m_ItemName);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// Every model a hero, its successor form or a costume names is one the model bundles list (the costumes'
// their own, below the heroes') and the sample content builds, in its battle form and its lobby form: a path
// to anything else (an icon) left the unit without a figure, and with it without the animations that time
// its skills.
TEST_F(SampleCampaignTest, EveryHeroSuccessorAndCostumeModelIsAModelOfTheModelBundle) {
    m_Data->LoadXmlList();
    NBattleSampleContent::Register();
    std::set<std::string> listed = Listed("samples/bundle/model/bundle.templates");
    ASSERT_FALSE(listed.empty());
    const std::set<std::string> costumes = Listed("samples/bundle/model/costume/bundle.templates");
    ASSERT_FALSE(costumes.empty());
    listed.insert(costumes.begin(), costumes.end());
    std::vector<std::string> missing;
    const auto check = [&](const std::string& what, const std::string& battle) {
        for (const std::string& path : {battle, NCardData::LobbyModelPath(battle)}) {
            if (!listed.count(path) || !NObjectTemplate::Find(path)) {
                missing.push_back(what + ": " + path);
            }
        }
    };
    // The tables load on their first look-up.
    ASSERT_TRUE(m_Data->FindCardData(1001));
    int heroes = 0;
    for (const auto& [index, row] : m_Data->m_CardDataMap) {
        ++heroes;
        check("hero " + std::to_string(index), row->GetModelPath(true, false));
        if (row->m_SuccessorIdx != 0) {
            check("successor of hero " + std::to_string(index), row->GetModelPath(true, true));
        }
    }
    EXPECT_GE(heroes, 7);
    ASSERT_TRUE(m_Data->FindCostumeData(1));
    for (const auto& [index, row] : m_Data->m_CostumeDataMap) {
        check("costume " + std::to_string(index), row->GetModelPath(true));
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    // The lobby and the hero screen stand their figures in this state of the models' controller.
    EXPECT_GE(NBattleSampleContent::ModelController()->layers.front().FindState("idlestand"), 0);
}

// The battle panels the asset loader opens (which finds a key only in a bundle that lists it) are listed by
// the gui bundle and built by the client's content: a panel left out logged "cant find" at every wave and
// was never shown.
TEST_F(SampleCampaignTest, EveryBattlePanelTheLoaderOpensIsListedByTheGuiBundle) {
    NClientContent::Register();
    const std::set<std::string> listed = Listed("samples/bundle/gui/bundle.templates");
    ASSERT_FALSE(listed.empty());
    for (const std::string path :
         {NWavePurposeGui::kPath, NGameLog::kPath, NConstants::InGame_BossVitalGauge_Path}) {
        EXPECT_TRUE(listed.count(path)) << path;
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
}

// Every atlas and icon the pack's tables name is in the sample atlas: listed by the atlas bundle (the loader
// looks for a key in the bundle of its folder, which must list it) and built by the sample content. An item's
// mount image named an icon that no bundle held, and every battle of a hero wearing it logged "cant find".
TEST_F(SampleCampaignTest, EveryAtlasAndIconTheTablesNameIsInTheSampleAtlas) {
    m_Data->LoadXmlList();
    NBattleSampleContent::Register();
    const std::set<std::string> listed = Listed("samples/bundle/atlas/bundle.templates");
    ASSERT_FALSE(listed.empty());
    std::vector<std::string> missing;
    int named = 0;
    const auto check = [&](const std::string& what, const std::string& path) {
        ++named;
        if (path.rfind("bundle/atlas/", 0) != 0 || !listed.count(path) || !NObjectTemplate::Find(path)) {
            missing.push_back(what + ": \"" + path + "\"");
        }
    };
    // The tables load on their first look-up.
    ASSERT_TRUE(m_Data->FindItemData(5001));
    ASSERT_TRUE(m_Data->FindCardData(1001));
    ASSERT_TRUE(m_Data->FindSkillData(2001));
    ASSERT_TRUE(m_Data->FindCostumeData(1));
    for (const auto& [index, row] : m_Data->m_ItemDataMap) {
        const std::string at = "item " + std::to_string(index);
        if (row->m_ItemImagePath && !row->m_ItemImagePath->empty()) {
            check(at + " image", *row->m_ItemImagePath);
        }
        check(at + " icon atlas", row->m_IconAtlasPath.value_or(std::string()));
    }
    for (const auto& [index, row] : m_Data->m_CardDataMap) {
        check("hero " + std::to_string(index) + " icon atlas", row->m_IconAtlasPath());
    }
    for (const auto& [index, row] : m_Data->m_SkillDataMap) {
        if (row->m_IconAtlasPath != 0) {
            check("skill " + std::to_string(index) + " icon atlas",
                  m_Data->FindStringDataMap(row->m_IconAtlasPath));
        }
    }
    for (const auto& [index, row] : m_Data->m_CostumeDataMap) {
        check("costume " + std::to_string(index) + " icon atlas",
              m_Data->FindStringDataMap(row->m_IconAtlasPath));
    }
    // And every atlas key the string table holds, whether a row names it yet or not.
    for (const auto& [id, text] : m_Data->m_StringDataMap) {
        if (text && text->rfind("bundle/atlas/", 0) == 0) {
            check("string " + std::to_string(id), *text);
        }
    }
    EXPECT_GE(named, 40);
    EXPECT_EQ(missing, std::vector<std::string>{});
    // An icon is a sprite of its own name.
    std::optional<NObjectTemplate> icon = NObjectTemplate::Find("bundle/atlas/item/i5001_icon.png");
    ASSERT_TRUE(icon);
    eng::SceneObject* made = icon->Instantiate(nullptr);
    ASSERT_NE(made, nullptr);
    const eng::GuiSprite* sprite = made->GetComponent<eng::GuiSprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteName(), "i5001_icon");
}

// The item atlas lists every sprite the item table names, so the debug item view's sprite check finds no
// sample item missing.
TEST_F(SampleCampaignTest, TheItemAtlasListsEverySpriteTheItemsName) {
    m_Data->LoadXmlList();
    NBattleSampleContent::Register();
    ASSERT_TRUE(m_Data->FindItemData(5001));
    std::vector<std::string> missing;
    for (const auto& [index, row] : m_Data->m_ItemDataMap) {
        const std::optional<NObjectTemplate> atlas =
            NObjectTemplate::Find(row->m_IconAtlasPath.value_or(std::string()));
        const std::optional<eng::SpriteNameList> sprites = atlas ? AtlasSprites(*atlas) : std::nullopt;
        if (!sprites || !sprites->Has(row->GetItemSpriteName())) {
            missing.push_back(std::to_string(index) + ": \"" + row->GetItemSpriteName() + "\"");
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The generators' runs: python3 at hand (else the case is skipped) and an empty folder of this process's own,
// removed after the case.
class SampleCampaignGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("python3 -c 1 >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "no python3 here";
        }
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The committed tables and terms, copied into the folder as the generators' --samples.
    void CopyPack() const {
        namespace fs = std::filesystem;
        const fs::path& root = m_Root.Path();
        fs::create_directories(root / "bundle");
        fs::create_directories(root / "Resources");
        fs::copy("samples/bundle/xml", root / "bundle" / "xml", fs::copy_options::recursive);
        fs::copy("samples/Resources/Language", root / "Resources" / "Language", fs::copy_options::recursive);
    }

    // The pack's other rows first, as the pack is made: the campaign's generator names their terms.
    void Generate() const {
        const std::string root = m_Root.Path().string();
        const std::string command = "python3 samples/tools/gen_pack_rows.py --samples '" + root +
                                    "' >/dev/null && python3 samples/tools/gen_campaign.py --samples '" + root +
                                    "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::filesystem::path Table(const std::string& name) const { return m_Root.Path() / "bundle" / "xml" / name; }

    const testsupport::TempFolder m_Root{"gen-campaign"};
};

// The committed tables are the generators' output: run again on a copy of them, they change nothing.
TEST_F(SampleCampaignGeneratorTest, ARunOnTheCommittedTablesChangesNothing) {
    namespace fs = std::filesystem;
    const fs::path& root = m_Root.Path();
    CopyPack();
    Generate();
    std::vector<std::string> changed;
    for (const auto& [from, to] :
         {std::pair{fs::path("samples/bundle/xml"), root / "bundle" / "xml"},
          std::pair{fs::path("samples/Resources/Language"), root / "Resources" / "Language"}}) {
        for (const fs::directory_entry& file : fs::directory_iterator(from)) {
            if (Read(file.path()) != Read(to / file.path().filename())) {
                changed.push_back(file.path().filename().string());
            }
        }
    }
    EXPECT_EQ(changed, std::vector<std::string>{});
}

// A buff, kind or skill that left the generator's tables leaves the pack with its next run, and so do the
// kind's name and description; the hand-written sample rows below the generated numbers stay.
TEST_F(SampleCampaignGeneratorTest, ARowThatLeftTheBuffTablesIsDropped) {
    struct Planted {
        const char* table;
        const char* tag;
        int id;
    };
    constexpr std::array kPlanted{Planted{"Buff.xml", "Buff", 3499}, Planted{"BuffType.xml", "BuffType", 3999},
                                  Planted{"Skill.xml", "Skill", 2299}};
    CopyPack();
    const std::filesystem::path terms = m_Root.Path() / "Resources" / "Language" / "NSimpleTermDatas.xml";
    std::string termText = Read(terms);
    termText.insert(termText.rfind("</"), "  <Term><Keys>BUFF_NS_3999</Keys><en>Gone</en></Term>\n"
                                          "  <Term><Keys>BUFF_DESC_3999</Keys><en>Gone.</en></Term>\n");
    Write(terms, termText);
    for (const Planted& row : kPlanted) {
        std::string text = Read(Table(row.table));
        const std::size_t end = text.rfind("</");
        ASSERT_NE(end, std::string::npos) << row.table;
        text.insert(end, std::string("  <") + row.tag + "><id>" + std::to_string(row.id) + "</id></" + row.tag +
                             ">\n");
        Write(Table(row.table), text);
    }
    Generate();
    for (const Planted& row : kPlanted) {
        const std::string text = Read(Table(row.table));
        EXPECT_EQ(text.find("<id>" + std::to_string(row.id) + "</id>"), std::string::npos) << row.table;
    }
    EXPECT_NE(Read(Table("Buff.xml")).find("<id>3001</id>"), std::string::npos);
    EXPECT_NE(Read(Table("BuffType.xml")).find("<id>3501</id>"), std::string::npos);
    EXPECT_NE(Read(Table("Skill.xml")).find("<id>2001</id>"), std::string::npos);
    termText = Read(terms);
    EXPECT_EQ(termText.find("<Keys>BUFF_NS_3999</Keys>"), std::string::npos);
    EXPECT_EQ(termText.find("<Keys>BUFF_DESC_3999</Keys>"), std::string::npos);
    EXPECT_NE(termText.find("<Keys>BUFF_DESC_3501</Keys>"), std::string::npos);
}

// The generators find their pack by where they lie, not by the working folder; a folder named by --samples
// that holds no tables ends the run with one line naming it, not a trace.
TEST_F(SampleCampaignGeneratorTest, AFolderWithoutTablesIsNamedOnOneLine) {
    namespace fs = std::filesystem;
    const fs::path& root = m_Root.Path();
    const fs::path tools = fs::absolute("samples/tools");
    for (const char* tool : {"gen_pack_rows", "gen_campaign"}) {
        const fs::path said = root / (std::string(tool) + ".txt");
        const std::string command = "cd '" + root.string() + "' && python3 '" + (tools / tool).string() +
                                    ".py' --samples empty >'" + said.string() + "' 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0) << tool;
        std::ifstream in(said);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), std::string(tool) + ": --samples empty holds no bundle/xml folder\n");
    }
}

}  // namespace

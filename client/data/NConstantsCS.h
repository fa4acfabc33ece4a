#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>

// The fixed rules of the game, one nested class per rule area; readers use the qualified names. Nothing
// writes them while the game runs (a few are writable so that tests can run both ways).
struct NConstantsCS {
    // A scene change starts loading while the fade-out covers the old scene (true as shipped); when false
    // the fade starts the load at the end of the fade-out. Writable so that both ways can be run.
    static inline bool USE_ASYNC_SCENE_LOAD = true;

    // Rules of the battle screen: battle speed and slow motion.
    struct GameSetting {
        // The battle's normal time scale; a battle runs faster than real time only above it.
        static inline float DefAcceleration = 1.1f;
        static constexpr float Acceleration = 1.6f;
        static constexpr float AddUltiAcceleration = 2.0f;
        static constexpr float AddWaveAcceleration = 0.8f;
        static constexpr float AccelerationQA = 0.8f;
        static constexpr float SkillMonopolyTime = 0.75f;
        static constexpr float MonopolyTimeScale = 0.32f;
    };

    // Game-server transport timing.
    struct CommunicationContract {
        // Seconds without any request after which the session sends a heartbeat.
        static constexpr double HEAR_BEAT_TIME = 60.0;
        // Times a failed request is sent again before the connection counts as lost.
        static constexpr std::uint16_t TRYSEND_MAX = 3;
        // Least seconds between two sends of the same request.
        static constexpr double SEND_WAIT_SEC = 1.0;
        // Seconds to wait for an answer before an attempt counts as failed.
        static constexpr float SERVER_WAIT_SEC = 60.0f;
    };

    struct ClientVersion {
        static constexpr std::uint64_t CODE_VERSION = 119240;
    };

    // Global limits.
    struct Restriction {
        static constexpr std::uint16_t NICK_NAME_LENGHT_MIN = 2;
        static constexpr std::uint16_t NICK_NAME_LENGHT_MAX = 7;
        static constexpr std::uint16_t SELF_INTRODUCTION_LENGHT_MIN = 2;
        static constexpr std::uint16_t SELF_INTRODUCTION_LENGHT_MAX = 64;
        static constexpr std::int32_t MaxInvenItemCount = 200;
        static constexpr std::int32_t MaxInvenCardCount = 200;
        static constexpr std::uint32_t MaxUserLevel = 200;
        static constexpr std::uint32_t MaxCardLevel = 30;
        static constexpr std::uint32_t MaxCardGrade = 6;
        static constexpr std::uint32_t MaxItemGrade = 6;
        static constexpr std::uint32_t MaxGuildLevel = 50;
        static constexpr std::uint32_t MaxGuildGateLevel = 50;
        static constexpr std::uint32_t InfinityTowerPattern = 6;
        static constexpr std::int32_t InfiniteTowerMaxStage = 30;
        static constexpr std::uint32_t InfinityTowerDefaultSeasonDays = 7;
        // Request and answer bodies of the game API are enciphered (true as shipped); writable so that the
        // plain form can be run too.
        static inline bool UsePacketEncrypt = true;
        static constexpr std::uint32_t ReadPostCount = 30;
        static constexpr std::uint32_t ReadPostCardCount = 100;
        static constexpr std::uint32_t PostUpdateTime = 5;
        static constexpr std::uint32_t HeroSellCount = 15;
        static constexpr std::uint32_t ItemSellCount = 15;
        static constexpr std::uint32_t CardDeCompose = 15;
        static constexpr std::uint32_t ItemDeCompose = 15;
        static constexpr std::uint32_t HeroDecompositionCount = 15;
        static constexpr std::uint32_t ItemDecompositionCount = 15;
        static constexpr std::int32_t CardDeComposeMinGrade = 0;
        // 1900-01-01 00:00:00, local time.
        static inline const eng::DateTime PostMinValue =
            eng::DateTime(1900, 1, 1, 0, 0, 0, 0, eng::DateTimeKind::Local);
        static constexpr std::int32_t PostMessageMax = 80;
        static constexpr std::uint32_t PostMaxCnt = 100;
        static constexpr std::uint32_t PostCardMaxCnt = 1000;
        static constexpr std::uint32_t PostCardShowMaxCnt = 50;
    };

    // Drop, troop and consumption units.
    struct QuorvDefine {
        static constexpr std::uint32_t DropNone = 0;
        static constexpr std::uint32_t StageDropItemMaxCount = 3;
        static constexpr std::uint32_t StageRewardItemMaxCount = 3;
        static constexpr std::uint8_t BaseTroopNumber = 0;
        static constexpr std::uint8_t PvpTroopNumber = 1;
        static constexpr std::int32_t PvpInitPoint = 800;
        static constexpr std::uint8_t DaggerDecreaseCount = 1;
        static constexpr std::uint8_t FlagDecreaseCount = 1;
        static constexpr std::uint8_t SkullDecreaseCount = 1;
        static constexpr std::uint8_t InfiniteTowerUseLightKey = 1;
    };

    struct CCU {
        static constexpr std::int32_t CCU_CHECK_TIME = 3;
    };

    struct Chat {
        static constexpr std::uint16_t MAX_CHAT_LENGTH = 50;
        static constexpr std::uint16_t BROADCAST_HERO_GRADE = 5;
        static constexpr std::uint16_t BROADCAST_ITEM_GRADE = 5;
    };

    // Unlock account levels.
    struct ContentsLock {
        static constexpr std::uint16_t infiTowerUserLevel = 4;
        static constexpr std::uint16_t pvpUserLevel = 5;
        static constexpr std::uint16_t dailyUserLevel = 6;
        static constexpr std::uint16_t raidUserLevel = 7;
        static constexpr std::uint16_t roadTrialLevel = 8;
        static constexpr std::uint16_t invadeUserLevel = 9;
        static constexpr std::uint16_t deathTowerUserLevel = 10;
        static constexpr std::uint16_t ArenaUserLevel = 11;
        static constexpr std::uint16_t guildCreateUserLevel = 10;
    };

    // Unlock stages: the adventure stage whose clear opens a content.
    struct ContentsLock_Tarn {
        static constexpr std::uint16_t infiTowerStage = 10;
        static constexpr std::uint16_t dragonTowerStage = 140;
        static constexpr std::uint16_t pvpStage = 20;
        static constexpr std::uint16_t dailyStage = 30;
        static constexpr std::uint16_t raidStageEasy = 40;
        static constexpr std::uint16_t raidStageNormal = 90;
        static constexpr std::uint16_t raidStageHard = 176;
        static constexpr std::uint16_t roadStage = 70;
        static constexpr std::uint16_t invadeStage = 110;
        static constexpr std::uint16_t deathTowerStage = 261;
        static constexpr std::uint16_t ArenaStage = 261;
        static constexpr std::uint16_t guildCreateStage = 30;
    };

    struct Friend {
        static constexpr std::uint32_t RequestMaxCount = 30;
        static constexpr std::uint32_t FriendMaxCount = 100;
        static constexpr std::uint32_t FriendDeleteMaxCount = 10;
        static constexpr std::uint32_t SendHonor = 10;
        static constexpr std::uint32_t SendHonorReward = 5;
        static constexpr std::uint32_t RecommandFriendMaxCount = 30;
        static constexpr std::int32_t RecommandFriendRange = 5;
    };

    struct Birthday {
        static constexpr std::int32_t BIRTHDAY_REWARDID = 2;
    };
    struct Ability {
        static constexpr float MAX_MOVE_SPEED = 5.0f;
    };
    struct DefineTactical {
        static constexpr float TACTICAL_TIME = 180.0f;
    };
    // Monster classes of a troop slot.
    struct Troops {
        static constexpr std::int32_t Mob_Class_Boss = 7;
    };
    struct InvadeDefine {
        // The highest evolution of a defence weapon.
        static constexpr std::uint8_t INVADE_WEAPON_MAX_EVOLVE = 5;
    };
    struct DailyDungeon {
        // The first daily-dungeon stage; four stages a day.
        static constexpr std::int32_t START_STAGE_INDEX = 7001;
    };
};

/*
 * Collects the game's tuning numbers as compile-time constants in nested structs, with small
 * static functions that turn them into caps, prices and yes-or-no answers. Nothing needs an
 * instance for a rule: callers pass plain values such as a level, a grade or a count and get the
 * result back, and the few small value structs here only carry inputs or results. The writable
 * settings are inline variables, so the whole program shares one copy of each, without locking.
 * The constexpr numbers are built into whatever includes them, so changing one means recompiling
 * those users. Order matters in one place: the experience caps are computed from the global limits
 * and the transcendence numbers, which must be declared first.
 */
#pragma once

#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
        // Fixed at compile time, while DefAcceleration above can be written at run time. As
        // shipped, 1.6 is about 1.45 times 1.1; nothing ties the two together, so raising the
        // writable one narrows that ratio.
        static constexpr float Acceleration = 1.6f;
        static constexpr float AddUltiAcceleration = 2.0f;
        static constexpr float AddWaveAcceleration = 0.8f;
        static constexpr float AccelerationQA = 0.8f;
        static constexpr float SkillMonopolyTime = 0.75f;
        // Below 1, so game time runs slower than real time: one real second advances the game by
        // 0.32 seconds. IsSlowed counts equality as slowed, so a battle running exactly at the
        // monopoly scale is treated as slowed, while the normal 1.1 lies far above it.
        static constexpr float MonopolyTimeScale = 0.32f;
        // Game seconds the wave intro waits for the units to reach their battle spots before the battle
        // begins without those that did not.
        static constexpr float IntroArrivalBound = 10.0f;

        // The game time scale with the speed-up option on or off; accounts above user type 4 run faster.
        static float TimeScale(bool speedUp, int userType);
        // The time scale while a skill holds the slow-motion monopoly; speed-up keeps its lead over it.
        static float MonopolyScale(bool speedUp);
        // Time scales at or below the monopoly scale count as slowed for particles and animation.
        static bool IsSlowed(float timeScale);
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
        // Held in 64 bits although the value would fit in 32; code that stores, sends or compares
        // it has to keep the same width on both sides. It does not fit in 16 bits, whose largest
        // value is 65535.
        static constexpr std::uint64_t CODE_VERSION = 119240;
    };

    // Global limits.
    struct Restriction {
        // The two bounds work as a pair and need minimum <= maximum, or no name could pass. They
        // carry no unit: size() of a UTF-8 string counts bytes, so seven three-byte letters give
        // 21, and a check has to count the same thing for both ends.
        static constexpr std::uint16_t NICK_NAME_LENGHT_MIN = 2;
        static constexpr std::uint16_t NICK_NAME_LENGHT_MAX = 7;
        static constexpr std::uint16_t SELF_INTRODUCTION_LENGHT_MIN = 2;
        static constexpr std::uint16_t SELF_INTRODUCTION_LENGHT_MAX = 64;
        // Signed, while ItemInven::CanExtend takes an unsigned size. A direct comparison converts
        // this limit to unsigned, which is harmless for 200 but would turn a negative "no limit"
        // such as -1 into 4294967295.
        static constexpr std::int32_t MaxInvenItemCount = 200;
        static constexpr std::int32_t MaxInvenCardCount = 200;
        static constexpr std::uint32_t MaxUserLevel = 200;
        // The cap before transcendence. ExpDefine::CARD_NORMAL_MAX_LEVEL is defined from it, so
        // raising it also raises CARD_MAX_LEVEL. CardPotentialDefine::MIN_CARD_LEVEL and
        // ItemLockLevel::ITEM_LOCKLEVEL_NECKLACE are separate literals of 30 and do not follow.
        static constexpr std::uint32_t MaxCardLevel = 30;
        // CARD_TRANSCENDENCE_NEED_GRADE and CARD_SUCCESSOR_NEED_GRADE repeat this 6 as their own
        // literals. Raising the highest grade here leaves both requirements at 6, so a new top
        // grade would have to be considered there as well.
        static constexpr std::uint32_t MaxCardGrade = 6;
        static constexpr std::uint32_t MaxItemGrade = 6;
        // Not the same number as GuildLevel::MAX_GUILD_LEVEL, which is 10, and neither is computed
        // from the other. Likewise MaxGuildGateLevel below is 50 and
        // GuildSetting::GuildGateMaxLevel is 21. The qualified name decides which limit a reader
        // gets.
        static constexpr std::uint32_t MaxGuildLevel = 50;
        static constexpr std::uint32_t MaxGuildGateLevel = 50;
        static constexpr std::uint32_t InfinityTowerPattern = 6;
        // Equal to InfinityDefine::MAX_FLOOR, but written separately and with another type (signed
        // 32 bits here, unsigned 16 there). A change of the tower's height has to be made in both
        // places.
        static constexpr std::int32_t InfiniteTowerMaxStage = 30;
        static constexpr std::uint32_t InfinityTowerDefaultSeasonDays = 7;
        // Request and answer bodies of the game API are enciphered (true as shipped); writable so that the
        // plain form can be run too.
        static inline bool UsePacketEncrypt = true;
        static constexpr std::uint32_t ReadPostCount = 30;
        static constexpr std::uint32_t ReadPostCardCount = 100;
        static constexpr std::uint32_t PostUpdateTime = 5;
        // The same 15 is written in six separate constants from here to ItemDecompositionCount, so
        // heroes and items, selling and decomposing, can be changed independently. Changing one
        // does not move the others.
        static constexpr std::uint32_t HeroSellCount = 15;
        static constexpr std::uint32_t ItemSellCount = 15;
        static constexpr std::uint32_t CardDeCompose = 15;
        static constexpr std::uint32_t ItemDeCompose = 15;
        static constexpr std::uint32_t HeroDecompositionCount = 15;
        static constexpr std::uint32_t ItemDecompositionCount = 15;
        // With a minimum of 0, a test of the form grade >= minimum lets through each grade that is
        // not negative. Being signed, the constant can be compared with a signed grade without
        // turning -1 into a huge unsigned number.
        static constexpr std::int32_t CardDeComposeMinGrade = 0;
        // 1900-01-01 00:00:00, local time.
        static inline const eng::DateTime PostMinValue =
            eng::DateTime(1900, 1, 1, 0, 0, 0, 0, eng::DateTimeKind::Local);
        static constexpr std::int32_t PostMessageMax = 80;
        static constexpr std::uint32_t PostMaxCnt = 100;
        static constexpr std::uint32_t PostCardMaxCnt = 1000;
        // Far below PostCardMaxCnt: 1000 entries are twenty times the 50 allowed here, so code
        // that shows entries cannot take the storage limit as its list size.
        static constexpr std::uint32_t PostCardShowMaxCnt = 50;
    };

    // Drop, troop and consumption units.
    struct QuorvDefine {
        // Zero is taken as the "no drop" marker, so it cannot also serve as the number of a real
        // drop. A zero-initialised field therefore reads as no drop.
        static constexpr std::uint32_t DropNone = 0;
        static constexpr std::uint32_t StageDropItemMaxCount = 3;
        static constexpr std::uint32_t StageRewardItemMaxCount = 3;
        // Here 0 is a real troop number, with 1 beside it for the league, so a troop number cannot
        // be tested for "missing" by comparing it with zero. An absent troop needs some other
        // marker.
        static constexpr std::uint8_t BaseTroopNumber = 0;
        static constexpr std::uint8_t PvpTroopNumber = 1;
        // The same 800 appears in Pvp as DEFUALT_MMR, DEFUALT_LP, BRONS_5_LP and MIN_MMR, each as
        // its own literal. Moving the starting point of the league means checking these five
        // constants together.
        static constexpr std::int32_t PvpInitPoint = 800;
        // A std::uint8_t is a character type on the usual platforms: streaming it prints the
        // character with code 1 and not the digit, so cast it to int before logging. In arithmetic
        // it is promoted to int by itself.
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
        // Grades run up to 6, so whether the top grade is covered depends on the comparison: hero
        // grade >= 5 takes grades 5 and 6, while == 5 would leave out the highest one. The item
        // threshold below behaves the same way.
        static constexpr std::uint16_t BROADCAST_HERO_GRADE = 5;
        static constexpr std::uint16_t BROADCAST_ITEM_GRADE = 5;
    };

    // Unlock account levels.
    struct ContentsLock {
        // The eight contents from here to ArenaUserLevel open one account level apart, from 4 to
        // 11, so within that run no two share a level. Inserting a new one means shifting the rest
        // or giving up that spacing.
        static constexpr std::uint16_t infiTowerUserLevel = 4;
        static constexpr std::uint16_t pvpUserLevel = 5;
        static constexpr std::uint16_t dailyUserLevel = 6;
        static constexpr std::uint16_t raidUserLevel = 7;
        static constexpr std::uint16_t roadTrialLevel = 8;
        static constexpr std::uint16_t invadeUserLevel = 9;
        static constexpr std::uint16_t deathTowerUserLevel = 10;
        static constexpr std::uint16_t ArenaUserLevel = 11;
        // Shares level 10 with deathTowerUserLevel, so reaching level 10 can open two things at
        // once. Code that looks up "the" content of a level must not stop at the assumption that
        // there is just one.
        static constexpr std::uint16_t guildCreateUserLevel = 10;
    };

    // Unlock stages: the adventure stage whose clear opens a content.
    struct ContentsLock_Tarn {
        // These stages are not in ascending order as declared: the dragon tower's 140 stands
        // before 20, and the road's 70 after 176. A search that relies on sorted thresholds would
        // have to order them first.
        static constexpr std::uint16_t infiTowerStage = 10;
        static constexpr std::uint16_t dragonTowerStage = 140;
        static constexpr std::uint16_t pvpStage = 20;
        static constexpr std::uint16_t dailyStage = 30;
        // The three raid stages rise with the difficulty, 40, 90 and 176, so a player who has
        // passed the hard one has also passed the numbers of the easier two. Keep that order when
        // changing one of them.
        static constexpr std::uint16_t raidStageEasy = 40;
        static constexpr std::uint16_t raidStageNormal = 90;
        static constexpr std::uint16_t raidStageHard = 176;
        static constexpr std::uint16_t roadStage = 70;
        static constexpr std::uint16_t invadeStage = 110;
        static constexpr std::uint16_t deathTowerStage = 261;
        // Equal to deathTowerStage, just as guildCreateStage below equals dailyStage at 30.
        // OpenedContentNotifyType returns a single number, so for a stage that two contents share
        // it can announce at most one of them.
        static constexpr std::uint16_t ArenaStage = 261;
        static constexpr std::uint16_t guildCreateStage = 30;

        // The lobby notification (1..6) of the content that a newly cleared stage opens; 0 when it opens
        // none.
        static int OpenedContentNotifyType(int clearedStage);
    };

    struct Friend {
        static constexpr std::uint32_t RequestMaxCount = 30;
        static constexpr std::uint32_t FriendMaxCount = 100;
        static constexpr std::uint32_t FriendDeleteMaxCount = 10;
        static constexpr std::uint32_t SendHonor = 10;
        static constexpr std::uint32_t SendHonorReward = 5;
        static constexpr std::uint32_t RecommandFriendMaxCount = 30;
        // Signed, unlike the counts above. Combined with an unsigned 32-bit value it is converted
        // to unsigned first, so 3u - 5 wraps to 4294967294; the lower end of a range has to be
        // computed in signed numbers and then limited.
        static constexpr std::int32_t RecommandFriendRange = 5;
    };

    struct Birthday {
        static constexpr std::int32_t BIRTHDAY_REWARDID = 2;
    };
    struct Ability {
        static constexpr float MAX_MOVE_SPEED = 5.0f;
    };
    struct DefineTactical {
        // Seconds of the tactical command mode's timer.
        static constexpr float TACTICAL_TIME = 180.0f;
    };

    // Wealth caps and auto-charging.
    struct WealthDefine {
        // Leaves ample room in 32 bits: a full purse plus a gain of up to 3294967296 still fits in
        // std::uint32_t, so a sum can be formed first and cut to the cap afterwards. Two full
        // purses, 1999999998, fit in a signed 32-bit number too.
        static constexpr std::uint32_t GOLD_CNT_MAX = 999999999;
        static constexpr std::uint32_t RUBY_CNT_MAX = 99999999;
        static constexpr std::uint32_t DIA_CNT_MAX = 99999;
        static constexpr std::uint32_t HONOR_CNT_MAX = 10000;
        // Two limits apply to crystals: this one stops the charging over time, and CRYSTAL_CNT_MAX
        // is the most that may be held. A stock of 500 is thus valid though far above 10.
        // CrystalAutoChargeMax returns this 10 when it is given no account level.
        static constexpr std::uint32_t CRYSTAL_AUTO_CHARGE_CNT_MAX = 10;
        static constexpr std::uint32_t CRYSTAL_CNT_MAX = 9999;
        // Ten minutes. At one crystal per interval, an empty stock needs 10 * 600 = 6000 seconds,
        // or 100 minutes, to reach the fixed limit of 10.
        static constexpr double CRYSTAL_AUTO_CHARGE_SEC = 600.0;
        // Belongs together with CRYSTAL_CHARGE_CNT_BY_RUBY below: 15 rubies against 10 crystals is
        // 1.5 rubies each. Integer division would cut that unit price to 1, so a price for part of
        // a charge cannot be worked out per crystal in whole numbers.
        static constexpr std::uint32_t CRYSTAL_CHARGE_NEED_RUBY = 15;
        static constexpr std::uint32_t CRYSTAL_CHARGE_CNT_BY_RUBY = 10;
        static constexpr std::uint32_t DAGGER_AUTO_CHARGE_CNT_MAX = 5;
        static constexpr std::uint32_t DAGGER_CNT_MAX = 9999;
        static constexpr double DAGGER_AUTO_CHARGE_SEC = 1800.0;
        // Equals DAGGER_AUTO_CHARGE_CNT_MAX times DAGGER_CHARGE_RUBY_PER_ONE, 5 * 6 = 30, but is
        // written out and not computed. Changing either of those two leaves this one at 30, so the
        // full-charge price and the unit price would no longer agree.
        static constexpr std::uint32_t DAGGER_CHARGE_NEED_RUBY = 30;
        static constexpr std::uint32_t DAGGER_CHARGE_RUBY_PER_ONE = 6;
        static constexpr std::uint32_t GCRYSTAL_AUTO_CHARGE_CNT_MAX = 10;
        static constexpr std::uint32_t GCRYSTAL_CNT_MAX = 5;
        static constexpr double GCRYSTAL_AUTO_CHARGE_SEC = 1800.0;
        static constexpr std::uint32_t GCRYSTAL_CHARGE_NEED_RUBY = 30;
        static constexpr std::uint32_t GCRYSTAL_AUTO_CHARGE_SUM_FACTOR = 60;
        static constexpr float GCRYSTAL_AUTO_CHARGE_MUL_FACTOR = 0.5f;
        static constexpr std::uint32_t LIGHTKEY_CHARGE_CNT = 100;
        // At one key per LIGHTKEY_AUTO_CHARGE_SEC, going from 0 to 5 takes 5 * 1800 = 9000
        // seconds, two and a half hours. Above 5, up to LIGHTKEY_CNT_MAX, keys can be held but do
        // not come from the timer.
        static constexpr std::uint32_t LIGHTKEY_AUTO_CHARGE_CNT_MAX = 5;
        static constexpr std::uint32_t LIGHTKEY_CNT_MAX = 9999;
        static constexpr double LIGHTKEY_AUTO_CHARGE_SEC = 1800.0;
        static constexpr std::uint32_t LIGHTKEY_CHARGE_NEED_RUBY = 30;
        static constexpr std::uint32_t SKULL_AUTO_CHARGE_CNT_MAX = 5;
        // Here the holding cap equals the auto-charge limit, unlike daggers and light keys, which
        // may be held up to 9999. A full stock of 5 therefore has no room for skulls from any
        // other source.
        static constexpr std::uint32_t SKULL_CNT_MAX = 5;
        static constexpr double SKULL_AUTO_CHARGE_SEC = 3600.0;
        static constexpr std::uint32_t SKULL_CHARGE_NEED_RUBY = 30;
        static constexpr std::uint32_t DAILY_CNT_MAX = 1;
        static constexpr std::uint32_t FLAG_CNT_MAX = 999999999;
        static constexpr std::int32_t USER_LEVEL_UP_ADD_CRYSTAL_FACTOR = 10;
        static constexpr std::uint16_t PORTAL_CNT_MAX = 5;
        static constexpr std::uint32_t SCALES_CNT_MAX = 999999999;
        static constexpr std::uint32_t SCALES2_CNT_MAX = 999999999;
        static constexpr std::uint32_t SCALES3_CNT_MAX = 999999999;
        static constexpr std::uint32_t SEAL_CNT_MAX = 9999;
        static constexpr std::uint32_t TROPHY_CNT_MAX = 999999;

        // The crystal auto-charge limit: the fixed one without an account, else growing with the account
        // level.
        static std::uint32_t CrystalAutoChargeMax(std::optional<std::uint32_t> accountLevel);
    };

    // Base exchange rates and the hero sell price.
    struct BasicExchangeRate {
        static constexpr std::uint16_t CASH = 100;
        static constexpr std::uint16_t GOLD = 4000;
        // A double, so that ONE_RUBY_TO_GOLD is a floating division: 4000 / 10.0 = 400.0. With an
        // integer here the present result would be the same, but a value of 3 would cut 1333.33
        // down to 1333 and lose gold on each conversion.
        static constexpr double RUBY = 10.0;
        static constexpr std::uint16_t HIGH_CLASS_CARD = 30;
        static constexpr std::uint16_t HIGH_CLASS_ITEM = 20;
        static constexpr double ADVENTURE_PLAY_TIME_MINUTE = 1.5;
        // Gold worth of one ruby when other wealths are converted to rubies and back.
        static constexpr double ONE_RUBY_TO_GOLD = GOLD / RUBY;
        static constexpr std::uint16_t HERO_SELL_FACTOR_01 = 100;
        static constexpr std::uint16_t HERO_SELL_FACTOR_02 = 1;
        // The one double among the four sell factors: any expression that uses it becomes a
        // double, so the price must be brought back to whole gold at the end. Doing that earlier,
        // on a part of the formula, can give a different price.
        static constexpr double HERO_SELL_FACTOR_03 = 2.0;
        static constexpr std::uint16_t HERO_SELL_FACTOR_04 = 200;
    };

    struct Exchange {
        // A different rate from BasicExchangeRate::ONE_RUBY_TO_GOLD: 10 rubies are 2000 gold by
        // this one and 4000 by the other. Converting one way with one rate and back with the other
        // doubles or halves the amount.
        static constexpr std::uint32_t GOLD_PER_RUBY = 200;
    };
    struct Trade {
        // Ten such prices add up to 1000000000, one more than GOLD_CNT_MAX, while nine stay below
        // it. The sum of several products at the top price still fits in 32 bits up to 42 of them.
        static constexpr std::uint32_t PRODUCT_PRICE_MAX = 100000000;
    };
    struct Shop {
        // Two ages cut the players into three groups: below 15, from 15 to 18, and from 19 on when
        // the bound itself belongs to the older group. There are two price maximums for these, so
        // the oldest group has none among these constants.
        static constexpr std::uint32_t AGE_REQUIREMENT1 = 15;
        static constexpr std::uint32_t AGE_REQUIREMENT2 = 19;
        static constexpr std::uint32_t MAXIMUMPRICE1 = 5000;
        static constexpr std::uint32_t MAXIMUMPRICE2 = 20000;
    };

    // Summon mileage grades: 0 (none), 1 (B), 2 (A), 3 (S), 4 (SS), 5 (R).
    struct Shop_Mileage {
        // The five thresholds must stay in falling order from R to B, because a mileage that meets
        // one of them also meets the lower ones and the highest one met decides. A mileage of 1000
        // meets 900, 360 and 255 and so counts as S, grade 3.
        static constexpr std::uint32_t R_Grade_Mileage = 3000;
        static constexpr std::uint32_t SS_Grade_Mileage = 1500;
        static constexpr std::uint32_t S_Grade_Mileage = 900;
        static constexpr std::uint32_t A_Grade_Mileage = 360;
        static constexpr std::uint32_t B_Grade_Mileage = 255;
        // The product numbers follow the grade: 50000 plus the grade, from 50001 for B (1) to
        // 50005 for R (5). Each is still a literal of its own, so a renumbered shop product is
        // changed here without touching the mileage thresholds.
        static constexpr std::int32_t R_Grade_Product = 50005;
        static constexpr std::int32_t SS_Grade_Product = 50004;
        static constexpr std::int32_t S_Grade_Product = 50003;
        static constexpr std::int32_t A_Grade_Product = 50002;
        static constexpr std::int32_t B_Grade_Product = 50001;
        static constexpr std::uint32_t Save_Mileage_Factor = 40;
        static constexpr std::uint32_t Save_Mileage = 3;

        // The counterpart of GradeMileage, which gives the lower edge of a grade: 254 is grade 0,
        // 255 is grade 1, 899 is still grade 2 and 900 is grade 3. From 3000 up the grade stays at
        // 5.
        static int MileageGrade(std::uint32_t mileage);
        // The shop product that a grade's mileage reward buys; 0 for grade 0 and unknown grades.
        static std::int32_t GradeProduct(int grade);
        // The least mileage of a grade, which its reward product costs; 0 for grade 0 and unknown grades.
        static std::uint32_t GradeMileage(int grade);
        // The five products are 50001 to 50005. The 0 that GradeProduct gives for no grade is not
        // among them, so its result can be passed on without being mistaken for a mileage
        // purchase.
        static bool IsMileageProduct(std::int32_t productIndex);
    };

    // Expiring hero and item lotteries (minutes).
    struct RemovePeriodDefine {
        static constexpr std::int16_t DIAMOND_FACTOR = 20;
        // 7 * 24 * 60 = 10080 minutes, seven days. The same period is repeated in the next four
        // constants, so each kind of lottery can be given its own length; code working in seconds
        // has to multiply by 60.
        static constexpr std::int32_t AttendenceChoiceCardLotteryPeriod = 10080;
        static constexpr std::int32_t ChoiceCardLotteryPeriod = 10080;
        static constexpr std::int32_t ChoiceItemLotteryPeriod = 10080;
        static constexpr std::int32_t CardLotteryPeriod = 10080;
        static constexpr std::int32_t ItemLotteryPeriod = 10080;
        // A marker outside the range of real periods, which is why the periods are signed. It has
        // to be tested before any date arithmetic: added to a time as minutes, -1 would give an
        // expiry one minute in the past and not an endless one.
        static constexpr std::int32_t UnLimit = -1;
    };

    // Event stages and the coin-pusher mini-game.
    struct EventGame {
        // Marks the start of a number range and says nothing about its end.
        // InvadeDefine::START_INVADE_STAGE is 91001, so a test with this lower bound alone also
        // accepts the invade stages; to separate the two, the upper end must be tested as well.
        static constexpr std::int32_t EVENT_GAME_STAGE_BEGIN = 90000;
        static constexpr std::int32_t EVENT_GAME_DOZER_ADD_RUBY_MAX = 8;
        static constexpr std::int32_t EVENT_GAME_DOZER_ADD_GOLD_BAR_MAX = 10;
        static constexpr std::int32_t EVENT_GAME_DOZER_ADD_BOX_MAX = 5;
        static constexpr std::int32_t EVENT_GAME_DOZER_COIN_MAX = 999;
        static constexpr std::int32_t EVENT_GAME_DOZER_STAR_MAX = 30;
        // An item number. The same 7001 is DailyDungeon::START_STAGE_INDEX, a stage number; the
        // two number spaces are unrelated, so an index is meaningful just together with the table
        // it is meant for.
        static constexpr std::uint32_t EVENT_EXCHANGEOBJECT_ITEM_INDEX = 7001;
        static constexpr std::uint32_t EVENT_SPECIALMERIT_ITEM_INDEX = 7002;
    };

    // Declared ahead of the experience curves, whose level caps are derived from it. A hero's stored
    // transcendence count is clamped to 0..CARD_TRANSCENDENCE_MAX_LEVEL when read and written.
    struct CardTranscendenceDefine {
        static constexpr std::uint16_t CARD_TRANSCENDENCE_MAX_LEVEL = 5;
        static constexpr std::uint32_t CARD_TRANSCENDENCE_NEED_GRADE = 6;
        static constexpr std::uint32_t CARD_TRANSCENDENCE_FACTOR_01 = 100000;
        static constexpr std::uint16_t CARD_TRANSCENDENCE_FACTOR_02 = 1;
        // Fits in 16 bits with little room to spare. Multiplying two std::uint16_t values is done
        // in signed int, and 50000 times anything above 42949 overflows that, which is undefined
        // behaviour; widen one side first if the other can be large.
        static constexpr std::uint16_t CARD_TRANSCENDENCE_FACTOR_03 = 50000;
        // Hero levels gained by one transcendence. Five of them give 2 * 5 = 10, which ExpDefine
        // computes and adds to the normal 30; a hero with three has gained 6. Changing this number
        // or the maximum count moves CARD_MAX_LEVEL with it.
        static constexpr std::uint16_t CARD_TRANSCENDENCE_ADD_LEVEL = 2;
        static constexpr std::uint32_t CARD_TRANSCENDENCE_NEED_GOLD = 300000;
        static constexpr std::uint32_t CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX = 2131;
        static constexpr std::uint32_t CARD_TRANSCENDENCE_NEED_ENHANCE = 5;
        static constexpr std::uint32_t CARD_TRANSCENDENCE_MATERIAL_ITEM_INDEX = 0;

        // Takes a signed int, so a damaged or unset count below zero is still recognisable as
        // negative: -1 becomes 0, 3 stays 3 and 7 becomes 5. LevelCap goes through the same clamp,
        // so a count of 7 cannot push a hero above the cap for 5.
        static int ClampCount(int transcendenceCount);
        // A hero's level cap with that many transcendences (the count clamped first).
        static std::uint32_t LevelCap(int transcendenceCount);
        // The highest level a hero of the grade can reach, transcending fully where its grade allows.
        static std::uint32_t MaxReachableLevel(std::uint32_t grade);
    };

    // Experience curves.
    struct ExpDefine {
        static constexpr float CARD_EXP_FACTOR = 5.5f;
        static constexpr std::int16_t CARD_EXP_TRANSCENDENCE_FACTOR = 2;
        static constexpr float CARD_EXP_GRADE_FACTOR = 1.7f;
        static constexpr std::int16_t USER_EXP_FACTOR = 64;
        static constexpr std::int16_t USER_EXP_INCREASE_LEVEL = 40;
        // The same 128 as GuildDefine::GUILD_EXP_BASE_FACTOR, which is unsigned and 32 bits wide.
        // The two are separate literals, so changing the guild curve means looking at both;
        // GUILD_GATE_EXP_FACTOR below is four times as steep.
        static constexpr std::int16_t GUILD_EXP_FACTOR = 128;
        static constexpr std::int32_t INCREASE_OF_GUILD_EXP_LEVEL = 11;
        static constexpr std::int16_t INCREASE_OF_GUILD_EXP_MUL = 5;
        static constexpr std::int16_t GUILD_GATE_EXP_FACTOR = 512;
        static constexpr std::uint32_t CARD_NORMAL_MAX_LEVEL = Restriction::MaxCardLevel;
        // The product of two std::uint16_t values has type int, so the cast brings it back to the
        // unsigned type in which the level caps are added. As shipped it is 2 * 5 = 10. The struct
        // it reads must be complete at this point, hence the order of the two structs.
        static constexpr std::uint32_t CARD_TRANSCENDENCE_ADD_LEVEL =
            static_cast<std::uint32_t>(CardTranscendenceDefine::CARD_TRANSCENDENCE_ADD_LEVEL *
                                       CardTranscendenceDefine::CARD_TRANSCENDENCE_MAX_LEVEL);
        static constexpr std::uint32_t CARD_TRANSCENDENCE_SUBTRAC_EXP = 13900;
        // 30 + 10 = 40 as shipped, the highest level of a fully transcended hero. Being computed,
        // it follows MaxCardLevel and both transcendence numbers; a table with one entry per hero
        // level should take its size from here and not from MaxCardLevel.
        static constexpr std::uint32_t CARD_MAX_LEVEL = CARD_NORMAL_MAX_LEVEL + CARD_TRANSCENDENCE_ADD_LEVEL;
        static constexpr float JP_CARD_EXP_FACTOR_01 = 0.28f;
        static constexpr float JP_CARD_EXP_FACTOR_02 = 0.00026f;
        static constexpr float JP_CARD_EXP_FACTOR_03 = 0.1f;
        static constexpr float JP_CARD_EXP_FACTOR_04 = 4.0f;
        static constexpr double JP_CARD_EXP_FACTOR_POW_01 = 3.8;
        // A double exponent keeps std::pow in double precision. At level 40 the fifth power is
        // 102400000, beyond 16777216, the point from which a float can no longer hold each whole
        // number, so rounding steps would show in a curve computed in float.
        static constexpr double JP_CARD_EXP_FACTOR_POW_02 = 5.0;
    };

    // Hero inventory; an extension is offered only below Restriction::MaxInvenCardCount.
    struct CardInven {
        static constexpr std::uint16_t DEFAULT_COUNT = 100;
        // From the default 100, steps of 10 land exactly on the maximum of 200 after ten
        // extensions. That fit matters because the offer is judged by the size before extending:
        // with steps of 15, a size of 190 would still be offered one and end at 205.
        static constexpr std::uint16_t EXTEND_COUNT = 10;
        static constexpr std::uint16_t EXTEND_RUBY_FACTOR = 50;

        // Sizes up to 199 may be extended, 200 and above may not, so the last regular offer comes
        // at 190. The caller passes the present size and not the size after the extension.
        static bool CanExtend(std::uint32_t inventorySize);
    };
    struct CardLockGrade {
        static constexpr std::int32_t CARD_LOCK_GRADE = 5;
    };
    struct CardSellDefine {
        static constexpr std::uint16_t VARIABLE_1 = 4;
        static constexpr std::uint16_t VARIABLE_2 = 8;
    };

    struct CardEnhanceDefine {
        static constexpr std::uint16_t MAX_CARD_ENHANCE_LEVEL = 5;
        static constexpr std::uint16_t CARD_ENHANCE_POINT_FACTOR = 13;
        // Grades 5 and 6 have a factor of their own here and lower grades have none. As doubles
        // they make the points fractional, for instance 13 * 1.1 = 14.3, so the result has to be
        // turned into a whole number, and in the same way wherever it is shown or charged.
        static constexpr double CARD_ENHANCE_POINT_FACTOR_5_GRADE = 1.1;
        static constexpr double CARD_ENHANCE_POINT_FACTOR_6_GRADE = 1.3;
        static constexpr std::uint16_t CARD_ENHANCE_GOLD_FACTOR = 160;
        static constexpr std::uint16_t MAX_CARD_ENHANCE_METERIAL_CNT = 12;
        static constexpr std::uint16_t JP_CARD_ENHANCE_GOLD_FACTOR_01 = 100;
        static constexpr std::uint16_t JP_CARD_ENHANCE_GOLD_FACTOR_02 = 1;
        static constexpr std::uint16_t JP_CARD_ENHANCE_GOLD_FACTOR_03 = 2;
        static constexpr std::uint16_t JP_CARD_ENHANCE_GOLD_FACTOR_04 = 50;
    };

    struct CardLevelUpDefine {
        static constexpr std::uint16_t MAX_CARD_METERIAL_CNT = 12;
        static constexpr std::uint16_t LEVELUP_POINT_FACTOR = 60;
        static constexpr std::uint16_t LEVELUP_GOLD_FACTOR = 5;
        static constexpr float SAME_CARD_GROUP_AMP = 5.0f;
        static constexpr std::uint16_t JP_LEVELUP_GOLD_FACTOR_01 = 100;
        static constexpr std::uint16_t JP_LEVELUP_GOLD_FACTOR_02 = 1;
        static constexpr double JP_LEVELUP_GOLD_FACTOR_03 = 2.0;
        static constexpr std::uint16_t JP_LEVELUP_GOLD_FACTOR_04 = 50;
    };

    struct CardPotentialDefine {
        static constexpr std::uint16_t DEFAULT_UNLOCK_LEVEL = 1;
        // Equal to the normal level cap, so a hero can reach it without any transcendence. It is a
        // literal and not an alias of MaxCardLevel: if that cap were lowered below 30,
        // untranscended heroes could no longer get here.
        static constexpr std::uint16_t MIN_CARD_LEVEL = 30;
        // The grade meant is the initial one that HasPotential receives, not one reached later.
        // Grade 4 with a potential skill in its row passes; grade 3 with such a row fails, and so
        // does grade 4 without one.
        static constexpr std::uint16_t MIN_GRADE = 4;
        static constexpr std::uint16_t MAX_CARD_POTENTIAL_METERIAL_CNT = 12;
        static constexpr std::uint32_t MATERIAL_CARD_GROUP_INDEX = 2801;
        static constexpr std::uint32_t CARD_POTENTIAL_POINT_FACTOR = 1000;
        static constexpr std::uint32_t CARD_POTENTIA_AWAKE_GOLD_FACTOR = 100000;
        static constexpr std::uint32_t CARD_POTENTIAL_ENHANCE_POINT_FACTOR_01 = 1000;
        static constexpr std::uint32_t CARD_POTENTIAL_ENHANCE_POINT_FACTOR_02 = 2;
        static constexpr std::uint32_t CARD_POTENTIAL_ENHANCE_POINT_FACTOR_03 = 50;
        static constexpr std::uint32_t CARD_POTENTIA_ENHANCE_GOLD_FACTOR = 250;
        static constexpr std::uint16_t MAX_CARD_POTENTIA_ENHANCE_GRADE_4 = 2;
        static constexpr std::uint16_t MAX_CARD_POTENTIA_ENHANCE_GRADE_5 = 3;

        // The highest potential level of a hero of that initial grade and transcendence count.
        static int MaxPotentialLevel(int initialGrade, int transcendenceCount);
        // Whether a hero has a potential: its initial grade is high enough and its row names a potential
        // skill.
        static bool HasPotential(int initialGrade, bool rowNamesPotentialSkill);
    };

    struct CardPromoteDefine {
        static constexpr std::uint16_t JP_CARD_PROMOTE_GOLD_FACTOR_01 = 1000;
        static constexpr std::uint16_t JP_CARD_PROMOTE_GOLD_FACTOR_02 = 2;
        static constexpr std::uint16_t JP_CARD_PROMOTE_GOLD_FACTOR_03 = 1100;
        // Close to the 65535 that std::uint16_t can hold. A product such as 2 * 40000 is computed
        // correctly as int, but stored back into 16 bits it would keep 80000 - 65536 = 14464, so
        // gold amounts need a wider type.
        static constexpr std::uint16_t CARD_PROMOTE_GOLD_FACTOR = 40000;
    };
    struct CardRandLevelDefine {
        static constexpr std::uint16_t CARD_RANDLEVEL_RUBY_FACTOR = 30;
        // Whether 6 can come out depends on the random call that is used.
        // std::uniform_int_distribution includes its upper end and gives five possible levels, 2
        // to 6; a half-open range needs the maximum plus one to give the same.
        static constexpr std::int16_t CARD_RANDLEVEL_MIN = 2;
        static constexpr std::int16_t CARD_RANDLEVEL_MAX = 6;
    };

    struct CardComposeDefine {
        static constexpr double CARD_COMPOSE_FACTOR_1 = 4.2;
        static constexpr std::uint16_t CARD_COMPOSE_FACTOR_2 = 40000;
        static constexpr std::uint16_t CARD_COMPOSE_FACTOR_3 = 10000;
        // An identifier kept in eight bits: 170 fits, but the type ends at 255, so a renumbering
        // to 256 or more needs a wider type here and wherever the value is stored as one byte.
        static constexpr std::uint8_t CARD_COMPOSE_CHANCE_ID = 170;
        static constexpr std::uint32_t CARD_COMPOSE_NEED_DIA = 100;
        static constexpr std::uint32_t CARD_COMPOSE_6GRADE_NEED_GOLD = 650000;
        static constexpr std::uint32_t CARD_COMPOSE_6GRADE_NEED_DIA = 150;
    };
    struct CardSpecialComposeDefine {
        static constexpr double CARD_SPECIAL_COMPOSE_FACTOR_1 = 1.75;
        static constexpr std::uint16_t CARD_SPECIAL_COMPOSE_FACTOR_2 = 30000;
        static constexpr std::uint16_t CARD_SPECIAL_COMPOSE_FACTOR_3 = 0;
    };
    struct CardDeCombineDefine {
        // Read together with the item table below: element i here is the amount of item element i
        // there, so both must keep the same length. Six elements mean the indexes 0 to 5. Grades
        // go up to 6, so a grade used directly with operator[] would read past the end for the top
        // grade.
        static constexpr std::array<std::uint32_t, 6> CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT{1,  2,   10,
                                                                                            30, 250, 250};
        // Each of the six entries names the same item, so at present the amounts alone make the
        // difference between the entries. Keeping a table lets one position give a different item
        // without changing the code that reads it.
        static constexpr std::array<std::uint32_t, 6> CARD_DECOMBINE_REWARD_ITEM_INDEX{8100, 8100, 8100,
                                                                                       8100, 8100, 8100};
    };

    struct CardSuccessorDefine {
        // The highest grade and, just below, the highest enhance level, so a hero has to be
        // complete in both before its successor level can grow. Neither is computed from its
        // maximum; raising MaxCardGrade or MAX_CARD_ENHANCE_LEVEL keeps these requirements as they
        // are.
        static constexpr std::uint8_t CARD_SUCCESSOR_NEED_GRADE = 6;
        static constexpr std::uint8_t CARD_SUCCESSOR_NEED_ENHANCE = 5;
        // Above the level cap (40), so that no hero may take a successor step: kept as the data gives it
        // until its owner says otherwise. A variable, so that a test can lower the gate.
        static inline std::uint8_t CARD_SUCCESSOR_NEED_LEVEL = 44;
        // A constant copy of the shipped gate, which lets code compare with it or restore the
        // variable above after changing it. The two are separate literals, so a new shipped value
        // must be entered in both.
        static constexpr std::uint8_t kShippedSuccessorNeedLevel = 44;
        static constexpr std::uint32_t MATERIAL_CARD_GROUP_INDEX = 2811;
        // The level at which CanTakeStep stops allowing steps: a hero at 4 may still go on if the
        // other conditions hold, a hero at 5 may not.
        static constexpr std::uint16_t MAX_CARD_SUCCESSOR_LEVEL = 5;
        static constexpr std::uint16_t CARD_SUCCESSOR_POINT_UP_NEED_GOLD = 500;
        static constexpr std::uint32_t CARD_SUCCESSOR_LEVEL_UP_NEED_GOLD = 400000;
        static constexpr std::uint8_t CARD_SUCCESSOR_LEVEL_UP_CORE_GRADE = 6;
        static constexpr std::uint16_t CARD_SUCCESSOR_POINT_MUL_FACTOR_01 = 5;
        static constexpr std::uint16_t CARD_SUCCESSOR_POINT_MUL_FACTOR_02 = 2;
        static constexpr float CARD_SUCCESSOR_POINT_MUL_FACTOR_03 = 0.1f;
        static constexpr float CARD_SUCCESSOR_POINT_MUL_FACTOR_04 = 0.01f;
        static constexpr std::uint16_t CARD_SUCCESSOR_POINT_MUL_FACTOR_05 = 160;
        static constexpr float CARD_SUCCESSOR_POINT_ADD_FACTOR_01 = 0.7f;
        static constexpr std::uint16_t CARD_SUCCESSOR_POINT_MUL_FACTOR_06 = 450;
        static constexpr std::uint16_t CARD_SUCCESSOR_POINT_MUL_FACTOR_07 = 2;

        // The grade, level and enhance thresholds that the successor screen checks before each action.
        static bool MeetsThresholds(int initialGrade, int level, int enhanceLevel);
        // Whether a hero may take a successor step: its row shows a successor, its successor level is below
        // the highest, and it meets the thresholds.
        static bool CanTakeStep(bool rowShowsSuccessor, int successorLevel, int initialGrade, int level,
                                int enhanceLevel);
    };

    struct CampEnhanceDefine {
        static constexpr std::uint16_t VARIABLE_1 = 300;
        static constexpr std::uint16_t VARIABLE_2 = 1000;
        static constexpr std::uint16_t VARIABLE_2_GUIlD = 10000;
    };

    struct SkillDefine {
        // The lowest initial grade that MayUseUltimate accepts: grade 4 passes and grade 3 is
        // refused. It happens to equal CardPotentialDefine::MIN_GRADE, but the two rules are
        // independent and can be changed one by one.
        static constexpr std::uint16_t MIN_CARD_GRADE = 4;
        // GuildSkill and GuildLaboratory each have a MAX_SKILL_LEVEL too, with 10 and 20. The
        // names differ just in the enclosing struct, so a using-declaration or a shortened name
        // can silently pick the wrong cap.
        static constexpr std::uint16_t MAX_SKILL_LEVEL = 4;
        static constexpr std::uint16_t JP_SKILL_ENHANCE_GOLD_FACTOR_01 = 2000;
        static constexpr std::uint16_t JP_SKILL_ENHANCE_GOLD_FACTOR_02 = 2;
        static constexpr float JP_SKILL_ENHANCE_GOLD_FACTOR_03 = 3.0f;
        static constexpr std::uint16_t JP_SKILL_ENHANCE_GOLD_FACTOR_04 = 200;
        static constexpr std::uint16_t JP_DEVIL_SKILL_ENHANCE_GOLD_FACTOR_01 = 1000;
        static constexpr std::uint16_t JP_DEVIL_SKILL_ENHANCE_GOLD_FACTOR_02 = 1;
        static constexpr std::uint16_t NORMAL_SKILL_ENHANCE_GOLD_FACTOR = 10000;
        // Twice the normal skill's factor, as is the devil skill's, and the stone factors below
        // keep the same ratio, 20 to 10. Changing gold alone would break the common proportion
        // between the two currencies.
        static constexpr std::uint16_t ULTIMATE_SKILL_ENHANCE_GOLD_FACTOR = 20000;
        static constexpr std::uint16_t DEVIL_SKILL_ENHANCE_GOLD_FACTOR = 20000;
        static constexpr std::uint16_t NORMAL_SKILL_ENHANCE_STONE_FACTOR = 10;
        static constexpr std::uint16_t ULTIMATE_SKILL_ENHANCE_STONE_FACTOR = 20;
        static constexpr std::uint16_t DEVIL_SKILL_ENHANCE_STONE_FACTOR = 20;

        // A hero below the lowest grade may not use its ultimate skill, whatever its mana.
        static bool MayUseUltimate(int initialGrade);
    };
    struct SkillExtraction {
        static constexpr std::uint16_t NEED_TICKET_MIN = 1;
        static constexpr std::uint32_t NEED_RUBY_PRICE = 100;
    };

    // Troop sizes and the monster classes of a troop slot.
    struct Troops {
        static constexpr std::uint16_t Base_Troop_Max = 3;
        static constexpr std::uint32_t Troop_Member_Max = 5;
        // Fewer members than the ordinary troop's five. A loop over an invade troop has to end at
        // this limit: running to Troop_Member_Max would visit two places that such a troop does
        // not have.
        static constexpr std::uint32_t Invade_Troop_Member_Max = 3;
        static constexpr std::uint16_t maxLevel = 80;
        static constexpr std::uint16_t Formationbox_Level = 40;
        // The four class numbers 0, 5, 7 and 9 have gaps, so they are labels and not indexes into
        // a list of four. Their order is usable: class >= Mob_Class_MidBoss takes the middle boss,
        // the boss and the raid monster and leaves out the normal one.
        static constexpr std::int32_t Mob_Class_Normal = 0;
        static constexpr std::int32_t Mob_Class_MidBoss = 5;
        static constexpr std::int32_t Mob_Class_Boss = 7;
        static constexpr std::int32_t Mob_Class_Raid = 9;
    };

    // Item inventory; an extension is offered only below Restriction::MaxInvenItemCount.
    struct ItemInven {
        static constexpr std::uint16_t DEFAULT_COUNT = 100;
        static constexpr std::uint16_t EXTEND_COUNT = 10;
        static constexpr std::uint16_t EXTEND_RUBY_FACTOR = 50;

        // The rule is the same as for heroes but measured against the item limit. Both limits are
        // 200 now, so calling the wrong one of the two functions goes unnoticed until one of the
        // limits changes.
        static bool CanExtend(std::uint32_t inventorySize);
    };

    // Hero levels that open equipment slots.
    struct ItemLockLevel {
        static constexpr std::uint32_t ITEM_LOCKLEVEL_RING = 25;
        // Equal to the normal level cap of 30, so the slot can be opened without transcendence,
        // but just at the very last normal level. Lowering MaxCardLevel would put it out of reach
        // for heroes that have not transcended.
        static constexpr std::uint32_t ITEM_LOCKLEVEL_NECKLACE = 30;

        static bool IsRingSlotOpen(int heroLevel);
        // Both slot checks depend on the level alone: at 24 neither slot is open, at 27 the ring's
        // is and the necklace's is not, and from 30 on both are. The parameter is signed while the
        // thresholds are unsigned; compared directly, -1 would count as 4294967295.
        static bool IsNecklaceSlotOpen(int heroLevel);
    };

    struct ItemEnhanceDefine {
        static constexpr std::uint16_t MAX_ITEM_ENHANCE_LEVEL = 5;
        static constexpr std::uint16_t ITEM_ENHANCE_POINT_FACTOR = 6;
        static constexpr double ITEM_ENHNACE_PINT_5_GRADE_FACTOR = 1.1;
        static constexpr double ITEM_ENHNACE_PINT_6_GRADE_FACTOR = 1.3;
        static constexpr std::uint16_t ITEM_ENHANCE_GOLD_FACTOR = 160;
        static constexpr std::uint16_t MAX_ITEM_ENHANCE_METERIAL_CNT = 12;
        static constexpr std::uint16_t JP_ITEM_ENHANCE_GOLD_FACTOR_01 = 500;
        static constexpr std::uint16_t JP_ITEM_ENHANCE_GOLD_FACTOR_02 = 1;
    };
    struct ItemCombineDefine {
        static constexpr std::uint32_t ITEM_COMBINE_NEED_GOLD_FACTOR = 3200;
    };
    struct ItemRuneCombineDefine {
        static constexpr std::uint32_t ITEM_RUNE_UPGRADE_MATERIAL_CNT = 5;
    };

    struct ItemDecomposition {
        static constexpr std::uint32_t ITEM_DECOMPOSITION_GOLD_FACTOR = 3000;
        static constexpr std::uint32_t ITEM_DECOMPOSITION_RUBY_FACTOR = 1;
        static constexpr std::uint32_t ITEM_DECOMPOSITION_D_GOLD_FACTOR = 3000;
        static constexpr std::uint32_t ITEM_DECOMPOSITION_D_RUBY_FACTOR = 1;

        // One chosen item: its grade and whether it is a devil crystal.
        struct Choice {
            // Multiplied by the gold factor, so items of grade 4, 6 and -1 cost 4 * 3000 + 6 *
            // 3000 + 0 = 30000 together. A default-constructed choice has grade 0 and adds nothing
            // to the sum.
            int grade = 0;
            // Lets the price use a separate factor for devil crystals. Both gold factors are 3000
            // at present, so the flag makes no difference to the sum now, but it must be filled in
            // correctly for the day the two factors differ.
            bool devilCrystal = false;
        };
        // Gold of decomposing the chosen items: each item's grade times its factor (negative grades add 0).
        static std::uint64_t GoldPrice(std::span<const Choice> items);
    };

    // Awakening (adding a buff to an item), amplification and ability conversion.
    struct ItemBuffAwaken {
        static constexpr std::uint32_t ITEM_BUFF_MAKE_FACTOR_GOLD = 50000;
        static constexpr std::uint32_t ITEM_BUFF_MAKE_FACTOR_STONE = 50;
        static constexpr std::uint32_t ITEM_BUFF_CHANGE_FACTOR_GOLD = 10000;
        static constexpr std::uint32_t ITEM_BUFF_CHANGE_FACTOR_STONE = 25;
        static constexpr std::uint32_t ITEM_BUFF_AMPLIFY_LEVEL_UP_GOLD = 20000;
        static constexpr std::uint32_t ITEM_BUFF_AMPLIFY_LEVEL_UP_STONE = 10;
        // The step count an amplification can reach. It is independent of the number of buffs:
        // AmplifyCost is asked with the amplify level, while AwakenCost and ChangeCost are asked
        // with the buff count, and all three parameters are plain ints that the compiler cannot
        // tell apart.
        static constexpr std::uint16_t ITEM_BUFF_MAX_AMPLIFY_LEVEL = 10;
        static constexpr std::uint32_t ITEM_BUFF_RESET_REWARD_COUNT_FACTOR = 50;
        static constexpr std::uint32_t ITEM_BUFF_RESET_AMP_REWARD_COUNT_FACTOR = 30;
        static constexpr std::uint32_t ITEM_BUFF_RESET_REWARD_ITEM_INDEX = 5900;

        // The price of one step of the awakening screen; a negative result counts as 0.
        struct Cost {
            // Signed and 64 bits wide, so a price computed from a negative count is still visibly
            // negative and can be raised to 0. In an unsigned type the same result would wrap to
            // an enormous price.
            std::int64_t gold = 0;
            std::int64_t stone = 0;
            // The defaulted comparison goes through both members, so two costs are equal just when
            // gold and stone both match.
            bool operator==(const Cost&) const = default;
        };
        // The count is its one argument, so a price obtained before a buff is added is out of date
        // afterwards. Ask again with the new count after each step before showing or checking the
        // next price.
        static Cost AwakenCost(int buffCount);
        static Cost AmplifyCost(int amplifyLevel);
        static Cost ChangeCost(int buffCount);
    };

    struct ItemDevilCrystalDefine {
        static constexpr std::uint16_t DEVIL_CONTRACT_GOLD_FACTOR = 40000;
        static constexpr std::uint16_t DEVIL_UNCONTRACT_DIAMOND_FACTOR = 13;
        static constexpr std::uint16_t DEVIL_UNCONTRACT_RUBY_FACTOR = 20;
    };
    struct ItemSellDefine {
        static constexpr std::uint16_t VARIABLE_1 = 8;
        static constexpr std::uint16_t VARIABLE_2 = 16;
        static constexpr std::int32_t GOLD_METERIAL = 50000;
    };
    struct ItemUnEquip {
        // The first three entries are free, then the price doubles: 25000, 50000, 100000. Valid
        // indexes are 0 to 5. An index of 6 reads past the end, so a grade that counts from 1 has
        // to be lowered by one first.
        static constexpr std::array<std::uint32_t, 6> UNEQUIP_FACTOR{0, 0, 0, 25000, 50000, 100000};
        static constexpr std::uint32_t SET_UNEQUIP_FACTOR = 100000;
        static constexpr std::uint16_t NEED_FREE_TICKET_MIN = 1;
    };

    struct AdventureDefine {
        static constexpr double CLEAR_GOLD_BASIC_GOLD = 650.0;
        static constexpr std::uint8_t MAX_CLEAR_STAR = 3;
        static constexpr std::uint8_t STAR_REWARD_DIVISION_FACTOR = 5;
        static constexpr double CLEAR_GOLD_DIFFICULTY_EASY = 1.0;
        static constexpr double CLEAR_GOLD_DIFFICULTY_NORMAL = 2.0;
        static constexpr double CLEAR_GOLD_DIFFICULTY_EPIC = 3.0;
        // From here the multipliers rise by 0.5 where the first three rise by 1.0. Halves leave
        // the base of 650 whole, as in 650 * 3.5 = 2275; an odd base would produce half a gold
        // piece and make the rounding visible.
        static constexpr double CLEAR_GOLD_DIFFICULTY_WORLD2_EASY = 3.5;
        static constexpr double CLEAR_GOLD_DIFFICULTY_WORLD2_NORMAL = 4.0;
        static constexpr double CLEAR_GOLD_DIFFICULTY_WORLD2_EPIC = 4.5;
        static constexpr double CLEAR_GOLD_DIFFICULTY_WORLD3_EASY = 5.0;
        static constexpr double CLEAR_GOLD_DIFFICULTY_WORLD3_NORMAL = 5.5;
        static constexpr double CLEAR_GOLD_DIFFICULTY_WORLD3_EPIC = 6.0;
        static constexpr double CARD_EXP_FACTOR_1 = 100.0;
        static constexpr std::uint16_t CARD_EXP_FACTOR_2 = 15;
        // Against the 0.7 for repeats, a first clear weighs almost three times as much (2.0 / 0.7
        // is about 2.86). Both are doubles, so the experience must be turned into a whole number
        // after the factor has been applied.
        static constexpr double CARD_EXP_FIRST_FACTOR = 2.0;
        static constexpr double CARD_EXP_REPEAT_FACTOR = 0.7;
        static constexpr double ACCOUNT_EXP_FACTOR_1 = 600.0;
        static constexpr double ACCOUNT_EXP_FACTOR_LOG = 1.1;
        static constexpr std::uint32_t COMMON_CONTINUE_RUBY = 50;
        static constexpr std::array<std::uint32_t, 4> CONTINUE_RUBY{10, 12, 14, 50};
        static constexpr std::array<std::uint32_t, 4> CONTINUE_DUNGEON_RUBY{20, 50, 80, 110};
        static constexpr std::array<std::uint32_t, 4> CONTINUE_DIAMOND{1, 2, 2, 4};
        // Each entry is a tenth of the ruby price at the same position: 2 for 20, 5 for 50, 8 for
        // 80, 11 for 110. The ordinary pair of tables, 10, 12, 14, 50 against 1, 2, 2, 4, has no
        // such fixed ratio, so neither can be computed from the other.
        static constexpr std::array<std::uint32_t, 4> CONTINUE_DUNGEON_DIAMOND{2, 5, 8, 11};
        static constexpr std::uint32_t NADVENTURE_LIMIT_TIME = 3600;
        static constexpr std::uint32_t AUTO_CONTINUE_GAME_PRICE = 200;
        // Clear-star time limits in seconds: elements 2d and 2d+1 for difficulty d = 0..3.
        static constexpr std::array<std::uint32_t, 8> ADVENTURE_CLEARTIME{60, 90, 90, 120, 120, 150, 90, 120};
        static constexpr std::uint32_t EPIC_MONSERT_CHARGE_EASY = 5;
        static constexpr std::uint32_t EPIC_MONSERT_CHARGE_NORMAL = 2;
        static constexpr std::uint32_t EPIC_MONSERT_CHARGE_EPIC = 1;
        static constexpr std::uint32_t ACHIEVEMENT_CARD_LEVEL_MAX_COUNT = 200;
        static constexpr std::uint16_t MAX_USE_ADV_CLEAR_TICKET_COUNT = 10;

        // What decides the clear stars of an adventure or story battle (NStageInstance::CalculationGameClear
        // reads them off the battle).
        struct ClearRecord {
            // Adventure and story battles are scored by time; every other mode scores 1.
            bool scoredByTime = true;
            // The difficulty scored at, 0 easy .. 3: its two time limits, 0 each past the limits table.
            int difficulty = 0;
            // Measured against the two limits of the difficulty. For difficulty 1 these are
            // elements 2 and 3 of the table, 90 and 120 seconds. Past the table both limits are 0,
            // so any battle that took time misses them.
            double playSeconds = 0.0;
            bool heroLost = false;
            // An easy stage of the first chapter below slot 5: every star, so that a beginner is not held back.
            bool beginnerStage = false;
        };
        // The record has a default for each field, and the defaults describe an easy battle scored
        // by time, finished in 0 seconds without a loss. A caller that forgets to set playSeconds
        // thus reports the fastest time possible, so the record should be filled completely before
        // the call.
        static int ClearStars(const ClearRecord& clear);
    };

    // Entering the daily dungeon again costs rubies by difficulty 0..3 (easy, normal, epic, hell).
    struct DailyDungeon {
        static constexpr std::int32_t START_STAGE_INDEX = 7001;
        // Five entries, one more than CONTINUE_DIAMOND below. Index 4 exists here and not there,
        // so an index must be checked against the size() of the table it is used with and not
        // against the other one.
        static constexpr std::array<std::uint32_t, 5> CONTINUE_RUBY{2, 6, 30, 50, 80};
        static constexpr std::array<std::uint32_t, 4> CONTINUE_DIAMOND{1, 4, 31, 43};
        static constexpr std::uint8_t DAILY_MAX_START_COUNT = 3;
        static constexpr std::uint32_t NEED_TICKET = 1;

        // Rubies of entering again: from the weekday table on the dungeon's own weekday, else from the other
        // table; difficulty 4 and above (and negative ones) cost nothing.
        static std::uint32_t StartAgainRuby(int difficulty, bool onDungeonWeekday);
    };
    struct DailyDungeonStartAgainRuby {
        // Prices on the dungeon's own weekday rise by 40 per difficulty: 40, 80, 120, 160.
        // StartAgainRuby reads them for difficulties 0 to 3, so an epic dungeon (2) entered on its
        // own weekday costs 120.
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_EASY = 40;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_NORMAL = 80;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_EPIC = 120;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_HELL = 160;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_FIRE_HELL = 200;
    };
    struct DailyDungeonStartOtherDayRuby {
        // The member names are the same as in the struct above, so the struct name alone decides
        // which day's price is read. The first four prices are three times those above, 120 for 40
        // up to 480 for 160, but the last is not (900 for 200), so a single factor cannot replace
        // this table.
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_EASY = 120;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_NORMAL = 240;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_EPIC = 360;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_HELL = 480;
        static constexpr std::uint32_t DAILY_DUNGEON_START_AGAIN_RUBY_FIRE_HELL = 900;
    };

    struct InfinityDefine {
        static constexpr std::uint16_t MAX_FLOOR = 30;
        static constexpr std::uint8_t MAX_PATTERN = 3;
        static constexpr std::uint16_t CHARGE_KEY_RUBY_FACTOR = 30;
        static constexpr std::uint32_t CONTINUE_RUBY = 20;
        static constexpr std::uint16_t CONTINUE_RUBY_FACTOR = 2;
        static constexpr std::uint32_t CONTINUE_DIAMOND = 3;
        // The number of the first stage itself and not of a place before it. Counting floors from
        // 1, floor f is 40001 + f - 1, so the thirtieth is 40030. The dragon tower begins 10000
        // numbers later, which leaves far more room than thirty floors need.
        static constexpr std::int32_t START_INFI_STAGE_OFFSET = 40001;
        static constexpr std::int32_t START_DRAGON_STAGE_OFFSET = 50001;
    };

    struct Raid {
        static constexpr std::uint8_t MAX_ATTACK_COUNT = 3;
        static constexpr std::uint8_t MAX_RANK_LIST_COUNT = 50;
        static constexpr std::uint32_t NEED_RUBY = 100;
        static constexpr std::uint32_t NEED_TICKET = 1;
        static constexpr std::uint8_t NEXT_RAID_TIME_MIN = 1;
        static constexpr std::uint8_t NEXT_RAID_TIME_MAX = 3;
        static constexpr std::uint8_t MAX_RAID_LEVEL = 50;
        static constexpr std::uint8_t DEFAULT_RAID_COUNT = 4;
        static constexpr double RAID_GAME_LIMIT_TIME = 300.0;
        static constexpr std::int32_t START_RAID_STAGE_OFFSET = 8001;
        static constexpr std::uint8_t RAID_END_TIME = 4;
        static constexpr std::uint8_t NEXT_RAID_TIME = 1;
        static constexpr std::uint8_t RESTART_RAID_TIME = 3;
        static constexpr std::uint32_t RAID_END_COUNT_MAX = 10;
        static constexpr std::uint8_t NEXT_RAID_ATTRIBUTE_MAX = 7;
        static constexpr double RESTART_RAID_TIMEOUT_TIME_FACTOR = 0.5;
        // Difficulty 0 asks for no battle power, so these two thresholds concern the harder raids.
        // EntranceBattlePoint hides that case: comparing the troop's power with its result needs
        // no special branch for the easiest raid.
        static constexpr std::uint32_t RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_01 = 5000;
        static constexpr std::uint32_t RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_02 = 10000;
        // The clear pair, 6 and 4, is exactly twice the join pair, 3 and 2. As a multiplier and an
        // addend, a factor of 5 gives 34 for clearing and 17 for joining. Changing one of the four
        // numbers ends that two-to-one relation.
        static constexpr std::uint32_t CLEAR_REWARD_MUL_FACTOR = 6;
        static constexpr std::uint32_t CLEAR_REWARD_ADD_FACTOR = 4;
        static constexpr std::uint32_t JOIN_REWARD_MUL_FACTOR = 3;
        static constexpr std::uint32_t JOIN_REWARD_ADD_FACTOR = 2;
        static constexpr float DEFAULT_REWARD_MUL_FACTOR = 0.2f;
        static constexpr std::uint32_t DEFAULT_REWARD_ADD_FACTOR = 1;
        static constexpr float EASY_MUL_FACTOR = 0.7f;
        static constexpr float HARD_MUL_FACTOR = 1.2f;

        // The troop battle power a raid of that difficulty asks for (none on difficulty 0).
        static std::uint32_t EntranceBattlePoint(int difficulty);
    };

    // The death temple.
    struct Survival {
        static constexpr std::int32_t MaxSuvivalWave = 20;
        static constexpr std::int32_t SuvivalInterval = 1;
        // Spread over the 20 waves of MaxSuvivalWave this is 60 per wave. The two are independent
        // literals, so more waves without a longer limit leave less time for each.
        static constexpr std::uint32_t DEATH_TEMPLE_LIMIT_TIME = 1200;
    };

    struct RoadTrialDefine {
        static constexpr std::int32_t START_STAGE_INDEX = 71000;
        static constexpr std::uint32_t INIT_RUBY_NUM = 500;
        // No free reset, and one paid reset below, so the two together allow one: CanReset(0) is
        // true and CanReset(1) is false. Raising either number gives players one more reset.
        static constexpr std::uint8_t MAX_INIT_COUNT = 0;
        static constexpr std::uint8_t MAX_INIT_RUBY_COUNT = 1;
        // The trial has ten gates. For CanSkipTo, a run that reached gate 6, was then reset and
        // has cleared nothing since may skip to any gate up to 6 but not to 7; once gate 1 has
        // been cleared again, no skip is allowed.
        static constexpr std::uint8_t MAX_STAGE_INDEX = 10;
        static constexpr std::uint8_t MAX_DIFFICULTY = 10;

        // A reset is allowed while the trial's reset count is below the free and paid resets together.
        static bool CanReset(int resetCount);
        // A skip goes from a run reset and not fought since (resets used, no gate cleared) to a gate up to
        // the one the run had reached before the reset.
        static bool CanSkipTo(int gate, int cleared, int resetCount, int reachedBeforeReset);
    };

    struct StoryDefine {
        // The next range of stage numbers, the event stages, begins at 90000, so story stages have
        // 9000 numbers before the two ranges meet. A story stage numbered beyond that would be
        // taken for an event stage.
        static constexpr std::int32_t StageOffset = 81000;
    };
    struct QuestClear {
        // Zero stands for "not clear", so a freshly zeroed quest record starts out as unfinished.
        // The values are full bytes and not bools; a byte holding neither 0 nor 1 matches neither
        // constant.
        static constexpr std::uint8_t QUEST_NOT_CLEAR = 0;
        static constexpr std::uint8_t QUEST_CLEAR = 1;
    };
    struct QuestStageRewardDefine {
        static constexpr std::uint8_t SEL_QUEST_NONE = 0;
        static constexpr std::uint8_t SEL_QUEST_REWARD_EXP = 1;
        static constexpr std::uint8_t SEL_QUEST_REWARD_JEWEL = 2;
        static constexpr std::uint8_t SEL_QUEST_REWARD_GOLD = 3;
        static constexpr std::uint8_t SEL_QUEST_REWARD_ITEM = 4;
        static constexpr std::uint8_t SEL_QUEST_REWARD_CARD = 5;
    };

    // The player-versus-player league.
    struct Pvp {
        // The starting value is also the floor, MIN_MMR. A new player who loses therefore has
        // nothing below to fall to if the result is held within 800 to 9999, while a win moves the
        // value up normally.
        static constexpr std::uint32_t DEFUALT_MMR = 800;
        static constexpr std::uint32_t DEFUALT_LP = 800;
        static constexpr std::uint32_t BRONS_5_LP = 800;
        // A win and a loss together give 1.0 + 0.0, the same as two draws, 0.5 + 0.5. Each match
        // thus hands out one point in total; changing one of the three would make some results
        // worth more overall than others.
        static constexpr double WIN_POINT = 1.0;
        static constexpr double DRAW_POINT = 0.5;
        static constexpr double LOSE_POINT = 0.0;
        static constexpr double MMR_RANGE = 400.0;
        static constexpr double COEFFICIENT_VALUE = 10.0;
        static constexpr double UNRANK_COEFFICIENT_VALUE = 10.0;
        static constexpr std::uint32_t MIN_MMR = 800;
        static constexpr std::uint32_t MAX_MMR = 9999;
        static constexpr std::int32_t PVP_SEASON_CALCULATE_HOUR = 5;
        // Wins, losses and draws count alike for IsNewbie: 4 + 3 + 2 = 9 battles is still a
        // newbie, and the tenth battle ends it whatever its result.
        static constexpr std::int32_t NewbieDuelMaxCount = 10;
        static constexpr double PVP_GAME_LIMIT_TIME = 600.0;
        static constexpr std::uint16_t WIN_HONOR = 5;
        static constexpr std::uint16_t LOSE_HONOR = 3;
        static constexpr std::uint16_t WIN_TROPHY = 5;
        static constexpr std::uint16_t LOSE_TROPHY = 1;
        static constexpr std::uint16_t SUCCESSIVEWIN_BONUS_TROPHY = 1;
        static constexpr std::uint16_t SUCCESSIVEWIN_BONUS_COUNT = 3;
        static constexpr std::uint16_t SEASON_FIRST_WIN_TROPHY = 10;
        static constexpr std::uint16_t SEASON_FIRST_LOSE_TROPHY = 5;
        static constexpr std::uint32_t GAP_50 = 50;
        static constexpr std::uint32_t GAP_25 = 25;
        static constexpr std::uint32_t GAP_0 = 0;
        // The win and lose values mirror each other. WIN_GAP_LOW_50 and LOSE_GAP_HIGH_50 are both
        // 3, WIN_GAP_HIGH_50 and LOSE_GAP_LOW_50 both 7, so when the two players see the gap from
        // opposite sides, the winner gains what the loser gives up. Change these values in pairs
        // to keep that balance.
        static constexpr std::uint32_t WIN_GAP_LOW_50 = 3;
        static constexpr std::uint32_t WIN_GAP_LOW_25 = 4;
        static constexpr std::uint32_t WIN_GAP_0 = 5;
        static constexpr std::uint32_t WIN_GAP_HIGH_25 = 6;
        static constexpr std::uint32_t WIN_GAP_HIGH_50 = 7;
        static constexpr std::uint32_t LOSE_GAP_LOW_50 = 7;
        static constexpr std::uint32_t LOSE_GAP_LOW_25 = 6;
        static constexpr std::uint32_t LOSE_GAP_0 = 5;
        static constexpr std::uint32_t LOSE_GAP_HIGH_25 = 4;
        static constexpr std::uint32_t LOSE_GAP_HIGH_50 = 3;
        static constexpr std::uint32_t TIER_DOWN_LOSE_COUNT = 5;
        static constexpr std::uint32_t GET_RANK_COUNT = 50;
        // The four ranges widen from 30 to 300 and need to stay in rising order: trying them one
        // after another adds candidates at each step, while a smaller range after a larger one
        // could find nobody new.
        static constexpr std::uint32_t GET_MATCH_MMR_RANGE_1 = 30;
        static constexpr std::uint32_t GET_MATCH_MMR_RANGE_2 = 60;
        static constexpr std::uint32_t GET_MATCH_MMR_RANGE_3 = 150;
        static constexpr std::uint32_t GET_MATCH_MMR_RANGE_4 = 300;
        // InvadeDefine has a constant of the same name with the value 50. The type is a signed
        // 64-bit integer, so comparing it with an unsigned size() on a 64-bit platform mixes signs
        // and needs a cast.
        static constexpr std::int64_t MAX_GET_MATCH_TAKE_CNT = 10;
        static constexpr float PVP_SKILL_WAIT_MIN = 0.5f;
        static constexpr std::uint32_t PVP_SELECTMATCH_LIST = 10;
        static constexpr std::uint32_t PVP_SELECTMATCH_COUNT = 5;
        static constexpr std::uint32_t PVP_SELECTMATCH_DECREASERUBY = 30;

        // A league player is a newbie while the battles of its record are fewer than the newbie count.
        static bool IsNewbie(std::int64_t wins, std::int64_t losses, std::int64_t draws);
    };

    // Invading other players' bases: the gold mine, its storage and the defence weapons.
    struct InvadeDefine {
        // With MINING_MINUTE at 60, ten minings cover 10 * 60 = 600 minutes, ten hours of a day.
        // Changing either number changes how long the mine is at work.
        static constexpr std::uint32_t MAX_MINING_PER_DAY = 10;
        static constexpr std::uint32_t MINING_MINUTE = 60;
        static constexpr std::uint32_t UPDATE_GOLD = 1000;
        static constexpr std::uint32_t UPDATE_GOLD_BAR = 1;
        static constexpr std::uint32_t UPDATE_MITHRIL = 1;
        static constexpr std::uint32_t UPDATE_SEAL = 1;
        static constexpr double GOLD_EXCHANGE = 0.2;
        static constexpr double GOLD_BAR_EXCHANGE = 1000.0;
        static constexpr double MITHRIL_EXCHANGE = 5000.0;
        static constexpr double SEAL_EXCHANGE = 5000.0;
        static constexpr std::uint32_t DEFAULT_SHEILD_TIME = 3;
        static constexpr std::uint32_t INVADED_SHEILD_TIME = 3;
        static constexpr std::uint32_t BASE_MINING_ENHANCE_GOLD = 6000;
        static constexpr std::uint32_t CHANGE_MINING_ENHANCE_GOLD = 40000;
        static constexpr std::uint32_t BASE_MINING_COUNT = 50;
        static constexpr double MINING_ENHANCE_FACTOR = 0.1;
        static constexpr std::uint32_t MINING_ENHANCE_CHANGE_FACTOR = 15;
        static constexpr std::uint32_t CHANGE_MINING_ENHANCE = 20;
        static constexpr std::uint32_t MAX_MINING_ENHANCE = 40;
        static constexpr double GOLD_ORE_STORAGE_FATOR = 0.1;
        static constexpr std::uint32_t GOLD_ORE_STORAGE_CHANGE_FATOR = 1500;
        static constexpr std::uint32_t START_GOLD_ORE_STORAGE_MAX = 5000;
        static constexpr std::uint8_t MAX_WEAPON_ENHANCE = 5;
        static constexpr std::uint32_t WEAPON_ENHANCE_FACTOR = 0;
        static constexpr std::int32_t START_INVADE_STAGE = 91001;
        static constexpr std::uint32_t MATCH_NEED_GOLD_ORE = 1429;
        static constexpr std::uint8_t INVADE_WEAPON_MAX_LEVEL = 30;
        static constexpr std::uint8_t INVADE_WEAPON_MAX_ENHANCE = 5;
        // The highest evolution of a defence weapon.
        static constexpr std::uint8_t INVADE_WEAPON_MAX_EVOLVE = 5;
        static constexpr std::uint32_t INVADE_WEAPON_LEVEL_UP_RUBY = 10;
        static constexpr std::uint32_t INVADE_WEAPON_LEVEL_UP_GOLD = 40000;
        // Ten times the level-up price in rubies, and the gold below is ten times as well, 400000
        // against 40000. Both actions therefore keep the same relation of 4000 gold to one ruby.
        static constexpr std::uint32_t INVADE_WEAPON_ENHANCE_RUBY = 100;
        static constexpr std::uint32_t INVADE_WEAPON_ENHANCE_GOLD = 400000;
        static constexpr std::uint32_t INVADE_WEAPON_EVOLVE_RUBY = 200;
        static constexpr std::uint32_t INVADE_WEAPON_EVOLVE_MITHRIL = 6;
        static constexpr std::int32_t INVADE_EXCEPT_FIND_USER_CNT = 10;
        static constexpr std::int64_t MAX_GET_MATCH_TAKE_CNT = 50;
        static constexpr double INVADE_GOLDORE_USER = 0.7;
        static constexpr double INVADE_GOLDORE_SYSTEM = 0.0;
        static constexpr double INVADE_GAME_LIMIT_TIME = 600.0;
        static constexpr std::uint16_t INVADE_CONTINUITY_MAX_COUNT = 15;

        // The gold mine's mining count at an enhance level.
        static std::int64_t MiningCount(int enhanceLevel);
        // The gold-ore storage limit at an enhance level.
        static std::int64_t GoldOreStorageMax(int enhanceLevel);
        // The gold ore of one mining of a mine at that enhance level.
        static std::int64_t MiningGoldOre(int mineEnhance);
        // The gold of raising the mine from enhance level `current` to `target` (0 when target <= current).
        static std::int32_t MineEnhanceGold(int current, int target);
        // Rubies and mithril of the next evolution of a defence weapon.
        static std::uint32_t EvolveRuby(int evolutionCount);
        // Takes the same evolution count as EvolveRuby, and the two together are the price of one
        // step. Ask both with the count before the step; using the new count for the second would
        // mix the prices of two different steps.
        static std::uint32_t EvolveMithril(int evolutionCount);
    };

    struct InvadeStealPenalty {
        static constexpr double STEAL_PENALTY_1 = 0.05;
        static constexpr double STEAL_PENALTY_2 = 0.1;
        static constexpr double STEAL_PENALTY_3 = 0.25;
        static constexpr double STEAL_PENALTY_4 = 0.5;
        static constexpr double STEAL_PENALTY_5 = 0.75;
        static constexpr double STEAL_PENALTY_6 = 0.95;
        // STEAL_GOLD_MAX_n is repeated as element n - 1 of MaxStealGoldByLevel below, so
        // STEAL_GOLD_MAX_1 is element 0 and STEAL_GOLD_MAX_10 is element 9. Both forms are
        // literals, and a changed limit has to be entered twice.
        static constexpr std::uint32_t STEAL_GOLD_MAX_1 = 5000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_2 = 10000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_3 = 25000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_4 = 50000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_5 = 75000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_6 = 100000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_7 = 150000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_8 = 200000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_9 = 250000;
        static constexpr std::uint32_t STEAL_GOLD_MAX_10 = 300000;
        // Ten entries with indexes 0 to 9, so a level that counts from 1 must be lowered by one,
        // and a level above 10 needs limiting before the lookup. The values are signed here and
        // unsigned in the named constants.
        static constexpr std::array<std::int32_t, 10> MaxStealGoldByLevel{
            5000, 10000, 25000, 50000, 75000, 100000, 150000, 200000, 250000, 300000};
    };

    struct Mercenary {
        // An unsigned lower bound of 0 cannot catch a negative entry: -1 converted to
        // std::uint32_t is 4294967295, which fails the maximum of 5000 instead. The check of the
        // upper bound is therefore the one that matters.
        static constexpr std::uint32_t DOWNPAYMENT_MIN = 0;
        static constexpr std::uint32_t DOWNPAYMENT_MAX = 5000;
        static constexpr std::uint32_t REGIST_PRICE = 1000;
        static constexpr std::uint32_t HIRE_PRICE = 500;
        static constexpr std::uint32_t ENHANCE_RUBY_FACTOR = 200;
        static constexpr std::uint8_t ENHANCE_MAX = 10;
        static constexpr float PROFITS_TAX = 0.2f;
        static constexpr double HIRE_TIME_HOUR = 72.0;
    };

    // Guild founding, membership, ranking, tax and research prices.
    struct GuildDefine {
        static constexpr std::uint32_t GUILD_EXP_BASE_FACTOR = 128;
        static constexpr std::int32_t GUILD_MEMBER_GRADE_OVER_DAY = 20;
        // Inclusive at both ends: IsTaxRatio accepts 0 and 50 and refuses -1 and 51. It takes 64
        // bits, so a large number is judged before it is narrowed; 4294967306 cut to 32 bits would
        // be 10 and would pass.
        static constexpr std::int32_t TAX_RATIO_MAX = 50;
        // A tax ratio the tax dialog can set: 0 to TAX_RATIO_MAX per cent.
        static constexpr bool IsTaxRatio(std::int64_t ratio) { return ratio >= 0 && ratio <= TAX_RATIO_MAX; }
        static constexpr std::int32_t RANK_PAGE_MAX = 10;
        // Both rank limits are whole multiples of RANK_PAGE_MAX: 50 is 5 * 10 and 100 is 10 * 10.
        // Keep them so, or the last page is only partly filled.
        static constexpr std::int32_t RANK_COUNT_MAX_NONE_GUILD = 50;
        static constexpr std::int32_t RANK_COUNT_MAX = 100;
        static constexpr std::uint8_t SEND_GOLD_DAILY_MAX_CNT = 5;
        static constexpr std::uint8_t GUILD_DEFAULT_MEMBER_COUNT = 10;
        // A byte holds at most 255, and 10 + 5 * 49 is exactly that. The sum is computed as int,
        // so it is the storing of a member count into eight bits that would wrap after more than
        // 49 increases.
        static constexpr std::uint8_t GUILD_INCREASE_MEMBER_COUNT = 5;
        static constexpr std::uint8_t GUILD_SUB_MASTER_MAX = 2;
        static constexpr std::uint8_t GUILD_JOIN_RECV_USER_MAX = 100;
        static constexpr std::uint8_t GUILD_JOIN_REQ_USER_DAILY_MAX = 10;
        static constexpr std::uint8_t GUILD_LEAVE_INTERVAL = 1;
        static constexpr std::uint16_t INCREASE_OF_DEVELOP_LEVEL = 10;
        // The castle laboratory's set, matched name by name by the DEVELOP_ set for the others.
        // The castle's minute multiplier is higher, 800 against 300, and its gold multiplier
        // double, 10000 against 5000, while the increase factors are equal.
        static constexpr std::int32_t CASTLE_DEVELOP_MUL_MIN = 800;
        static constexpr std::int32_t CASTLE_DEVELOP_BASE_MIN = 0;
        static constexpr float CASTLE_DEVELOP_INCREASE_MIN_FACTOR = 10.0f;
        static constexpr std::int32_t DEVELOP_MUL_MIN = 300;
        static constexpr std::int32_t DEVELOP_BASE_MIN = 0;
        static constexpr float DEVELOP_INCREASE_MIN_FACTOR = 10.0f;
        static constexpr std::int32_t CASTLE_DEVELOP_MUL_GOLD = 10000;
        static constexpr std::int32_t CASTLE_DEVELOP_BASE_GOLD = 15000;
        static constexpr float CASTLE_DEVELOP_INCREASE_GOLD_FACTOR = 5.0f;
        static constexpr std::int32_t DEVELOP_MUL_GOLD = 5000;
        static constexpr std::int32_t DEVELOP_BASE_GOLD = 10000;
        static constexpr float DEVELOP_INCREASE_GOLD_FACTOR = 5.0f;
        static constexpr std::int32_t DEVELOP_SKILL_MUL_MIN = 720;
        static constexpr std::int32_t DEVELOP_SKILL_BASE_MIN = 300;
        static constexpr float DEVELOP_SKILL_MIN_FACTOR = 5.0f;
        static constexpr std::int32_t DEVELOP_SKILL_MUL_GOLD = 5000;
        static constexpr std::int32_t DEVELOP_SKILL_BASE_GOLD = 50000;
        static constexpr float DEVELOP_SKILL_INCREASE_GOLD_FACTOR = 5.0f;

        // The time and gold of one research step to a level.
        struct Research {
            // Zero minutes and zero gold by default, so an empty result reads as a free step that
            // takes no time. The minutes are signed and the gold is unsigned, so the two should
            // not be mixed in one comparison.
            std::int32_t minutes = 0;
            std::uint32_t gold = 0;
            bool operator==(const Research&) const = default;
        };
        // A laboratory research step: the castle laboratory has its own factors.
        static Research LaboratoryResearch(int level, bool castle);
        // Has no castle flag because skills have one set of factors, the DEVELOP_SKILL_ constants.
        // That set has a base of 300 minutes where both laboratory sets have 0.
        static Research SkillResearch(int level);
    };

    struct GuildCreateDefine {
        static constexpr std::uint32_t NEED_GOLD_GUILD_CREATE = 200000;
    };
    struct GuildLevel {
        static constexpr std::uint32_t MAX_GUILD_LEVEL = 10;
        static constexpr std::uint32_t BASE_GUILD_EXP = 2500;
    };
    struct GuildInven {
        static constexpr std::uint8_t MAX_RECV_ITEM_COUNT = 2;
        static constexpr std::uint32_t MAX_INVEN_SLOT = 30;
        static constexpr std::uint32_t TO_GUILD_GOLD = 50000;
        static constexpr std::uint32_t TO_MEMBER_GOLD = 50000;
    };
    struct GuildTraining {
        static constexpr std::uint32_t NEED_FLAG_FACTOR_01 = 120;
        static constexpr float NEED_FLAG_FACTOR_02 = 0.1f;
        // The limit itself still counts as too late: CanStop refuses at 10.0 minutes and allows at
        // 10.5. The refusal covers positive times, so a remaining time of zero or less is a
        // separate case from the last ten minutes.
        static constexpr std::uint32_t TRAIN_STOP_MIN_TIME = 10;

        // Training with a positive remaining time of at most the least stop time cannot be stopped.
        static bool CanStop(double remainingMinutes);
    };

    // Guild troops, gates, war timing and the guild mark sprites.
    struct GuildSetting {
        static constexpr std::uint16_t SendTroopInvenMax = 40;
        static constexpr std::int32_t SendTroopList_Max = 10;
        // Three by default against five in UpgradeSendTroop_Max below. Lists of sent troops should
        // be sized by the larger limit, since an array of three would be too short after the
        // upgrade.
        static constexpr std::int32_t SendTroop_Max = 3;
        static constexpr std::int32_t UpgradeSendTroop_Max = 5;
        static constexpr std::int32_t GuildTroopMax = 4;
        static constexpr std::int32_t GuildGateMax = 4;
        static constexpr std::int32_t RecommendRefreshTime = 30;
        static constexpr std::int32_t SupportGoldTime = 10;
        static constexpr std::int32_t SupportGoldPerTime = 1000;
        static constexpr std::int32_t AutoMatchingTimeMax = 300;
        static constexpr std::int32_t WarWaitTimeMax = 300;
        static constexpr std::int32_t WarTimeMax = 600;
        static constexpr std::int32_t PeaceTimeMax = 300;
        static constexpr std::int32_t RepairCoolTimeMax = 600;
        static constexpr std::int32_t EngineerSendCoolTimeMax = 600;
        // Below 100, so the two digits of a mark sprite name are enough for each index. With a
        // hundred or more marks the names would grow to three digits and no longer have one fixed
        // length.
        static constexpr std::int32_t GuildMarkFrameCount = 18;
        static constexpr std::int32_t GuildMarkSymbolCount = 18;
        // Views of string literals, which live as long as the program, so they can be stored
        // without copying. MarkIndex needs the matching prefix: "GuildFrame05" with this one gives
        // 5, with the symbol prefix none. A number such as 99 also carries the prefix, so checking
        // it against the mark count is a separate step.
        static constexpr std::string_view GuildMarkFramePrefix = "GuildFrame";
        static constexpr std::string_view GuildMarkSymbolPrefix = "GuildSymbol";
        static constexpr double WarSimpleInfoTime_Max = 60.0;
        static constexpr std::int32_t Guild_Name_Length_Min = 2;
        static constexpr std::int32_t Guild_Name_Length_Max = 14;
        static constexpr std::int32_t Guild_Intro_Length_Max = 50;
        static constexpr std::int32_t Guild_Attendence_Reward_Id = 120100;
        static constexpr std::int32_t GUILD_GOLD_SEND_MAX = 100000;
        static constexpr std::int32_t GuildReqExpireDay = 1;
        static constexpr std::int32_t MAX_GUILD_CARD_SEND_CNT = 4;
        static constexpr std::uint32_t GuildGateMaxLevel = 21;
        static constexpr std::uint32_t GuildGateBaseHP = 30000;
        // A tenth of GuildGateBaseHP, so ten times this factor equals the whole base of 30000. The
        // two and GuildGateMaxLevel are independent literals; raising the level cap does not
        // rescale them.
        static constexpr std::uint32_t GuildGateHPFactor = 3000;
        static constexpr std::uint32_t GuildWarMatchingCost = 10000;

        // A guild mark sprite: the prefix and the index in two digits ("GuildFrame05").
        static std::string MarkSpriteName(std::string_view prefix, int index);
        // The index of a mark sprite name without its prefix; none when the name does not carry the prefix
        // followed by a number.
        static std::optional<int> MarkIndex(std::string_view prefix, std::string_view spriteName);
    };

    // Guild-skill levels and ability curves.
    struct GuildSkill {
        static constexpr std::uint32_t MAX_SKILL_LEVEL = 10;
        static constexpr std::int32_t ASSIST_MIN_PER_GOLD = 30000;
        static constexpr std::int32_t ASSIST_MIN_PER_RUBY = 10;
        static constexpr std::int32_t ASSIST_ABLE_MIN = 10;
        // In a line of the form level * MUL + BASE, 0.2 and 2.0 run from 2.2 at level 1 to 4.0 at
        // level 10, the highest guild-skill level. The PLUS pair, 4.0 and 5.0, runs from 9 to 45
        // in the same form, so the two pairs are on very different scales and must not be swapped.
        static constexpr float ABILITY_SKILL_AD_MUL = 0.2f;
        static constexpr float ABILITY_SKILL_AD_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_AD_PLUS_MUL = 4.0f;
        static constexpr float ABILITY_SKILL_AD_PLUS_BASE = 5.0f;
        static constexpr float ABILITY_SKILL_ARMOR_MUL = 0.2f;
        static constexpr float ABILITY_SKILL_ARMOR_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_ARMOR_PLUS_MUL = 4.0f;
        static constexpr float ABILITY_SKILL_ARMOR_PLUS_BASE = 5.0f;
        static constexpr float ABILITY_SKILL_CARD_MUL = 1.0f;
        static constexpr float ABILITY_SKILL_CARD_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_GOLD_MUL = 1.0f;
        static constexpr float ABILITY_SKILL_GOLD_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_AP_MUL = 0.2f;
        static constexpr float ABILITY_SKILL_AP_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_AP_PLUS_MUL = 4.0f;
        static constexpr float ABILITY_SKILL_AP_PLUS_BASE = 5.0f;
        static constexpr float ABILITY_SKILL_RESIST_MUL = 0.2f;
        static constexpr float ABILITY_SKILL_RESIST_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_RESIST_PLUS_MUL = 4.0f;
        static constexpr float ABILITY_SKILL_RESIST_PLUS_BASE = 5.0f;
        static constexpr float ABILITY_SKILL_ITEM_MUL = 1.0f;
        static constexpr float ABILITY_SKILL_ITEM_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_LIFE_MUL = 0.2f;
        static constexpr float ABILITY_SKILL_LIFE_BASE = 2.0f;
        static constexpr float ABILITY_SKILL_LIFE_PLUS_MUL = 5.0f;
        static constexpr float ABILITY_SKILL_LIFE_PLUS_BASE = 45.0f;
        static constexpr std::int32_t ABILITY_SKILL_ITEM_RATE = 2;
    };

    // Laboratory levels, research assists and ability curves.
    struct GuildLaboratory {
        static constexpr std::uint32_t MAX_LABORATORY_LEVEL = 20;
        static constexpr std::uint32_t MAX_SKILL_LEVEL = 20;
        // One assist step: ASSIST_ABLE_MIN times the price per minute, 10 * 3000 = 30000 gold or
        // 10 * 1 = 10 rubies. With that step a rest of 25 minutes holds two whole ones, 60000
        // gold, and the last 5 minutes add nothing.
        static constexpr std::uint32_t BASE_RESEARCH_ASSIST_GOLD = 30000;
        static constexpr std::uint32_t BASE_RESEARCH_ASSIST_RUBY = 10;
        static constexpr std::int32_t ASSIST_MIN_PER_GOLD = 3000;
        static constexpr std::int32_t ASSIST_MIN_PER_RUBY = 1;
        // Serves as an inclusive bound: CanAssist refuses at 10.0 minutes and below, zero
        // included, and allows above. That differs from GuildTraining::CanStop, whose refusal is
        // limited to positive times.
        static constexpr std::int32_t ASSIST_ABLE_MIN = 10;
        static constexpr float ABILITY_CASTLE_MEMBER_MUL = 5.0f;
        static constexpr float ABILITY_CASTLE_MEMBER_BASE = 5.0f;
        static constexpr float ABILITY_CASTLE_SUPPORT_MUL = 5.0f;
        static constexpr float ABILITY_CASTLE_SUPPORT_BASE = 10.0f;
        static constexpr float ABILITY_CASTLE_MAX_SUPPORT_MUL = 10000.0f;
        static constexpr float ABILITY_CASTLE_MAX_SUPPORT_BASE = 10000.0f;
        static constexpr float ABILITY_CASTLE_BUILDING_MUL = 1.0f;
        static constexpr float ABILITY_CASTLE_BUILDING_BASE = 1.0f;
        static constexpr float ABILITY_DUNGEON_DIFFICULT_MUL = 1.0f;
        static constexpr float ABILITY_DUNGEON_DIFFICULT_BASE = 1.0f;
        // A fractional slope, so a count computed from it is not whole: 3.3 * 2 + 1.0 = 7.6. It
        // has to be made an integer in one agreed way, or the number shown and the number granted
        // could differ by one.
        static constexpr float ABILITY_DUNGEON_COUNT_MUL = 3.3f;
        static constexpr float ABILITY_DUNGEON_COUNT_BASE = 1.0f;
        static constexpr float ABILITY_DUNGEON_USE_MUL = 1.6f;
        static constexpr float ABILITY_DUNGEON_USE_BASE = 3.0f;
        static constexpr std::int32_t ABILITY_TRAINING_SLOT_MIN = 1;
        static constexpr std::int32_t ABILITY_TRAINING_SLOT_FACTOR = 3;
        static constexpr std::int32_t ABILITY_TRAINING_INCREASE_SLOT_FACTOR = 5;
        static constexpr std::int32_t ABILITY_TRAINING_SLOT_MAX = 5;
        // With the base of 1.0, level 20 gives 0.2 * 20 + 1.0 = 5, which is
        // ABILITY_TRAINING_SLOT_MAX. Raising MAX_LABORATORY_LEVEL without raising that maximum
        // would add levels that open no further slot.
        static constexpr float ABILITY_TRAINING_SLOT_SUM = 0.2f;
        static constexpr float ABILITY_TRAINING_SLOT_BASE = 1.0f;
        static constexpr float ABILITY_TRAINING_EXP_MIN = 10.0f;
        static constexpr float ABILITY_TRAINING_DECREASE_EXP_MUL = 25.0f;
        static constexpr float ABILITY_TRAINING_EXP_BASE = 35.0f;
        static constexpr float ABILITY_TRAINING_EXP_MUL = 0.1f;
        static constexpr float ABILITY_SHOP_SLOT_MUL = 0.9f;
        static constexpr float ABILITY_SHOP_SLOT_BASE = 1.0f;
        static constexpr float ABILITY_SHOP_COUNT_MUL = 0.9f;
        static constexpr float ABILITY_SHOP_COUNT_BASE = 1.0f;
        static constexpr float ABILITY_SKILL_LEVEL_MUL = 1.0f;
        static constexpr float ABILITY_SKILL_LEVEL_BASE = 1.0f;
        static constexpr float ABILITY_GATE_LEVEL_MUL = 1.0f;
        static constexpr float ABILITY_GATE_LEVEL_BASE = 2.0f;

        // The gold an assist for the whole remaining time costs, rounded down to a whole assist step.
        static std::int64_t AssistGoldForMinutes(std::int64_t remainingMinutes);
        // Once the remaining research time is at most the least assist time, an assist is impossible.
        static bool CanAssist(double remainingMinutes);
    };

    struct GuildWarDefine {
        // A separate price from GuildSetting::GuildWarMatchingCost, which is 10000. Neither is
        // computed from the other, so code that shows a price and code that charges it must name
        // the same constant.
        static constexpr std::int32_t GUILD_WAR_MATCHING_PRICE = 50000;
        static constexpr std::int32_t GUILD_WAR_MATCHING = 5;
        static constexpr std::int32_t GUILD_WAR_READY = 5;
        static constexpr std::int32_t GUILD_WAR_END = 10;
        static constexpr std::int32_t GUILD_WAR_REST = 5;
        static constexpr float GUILD_STATE_WAR_DELAYTIME = 10.0f;
        static constexpr float GUILD_STATE_NOMAL_DELAYTIME = 60.0f;
        static constexpr float GUILD_STATE_TOGGLE_DELAYTIME = 5.0f;
        static constexpr std::int32_t GUILD_WAR_NEED_SEAL_CNT = 1;
        static constexpr std::uint32_t GUILD_WAR_REWARD_GOLD = 100000;
        static constexpr std::uint32_t GUILD_WAR_REWARD_RUBY = 100;
        static constexpr std::uint32_t GUILD_WAR_LIMIT_TIME = 120;
    };
    struct CastleRepairDefine {
        // The points double from grade to grade, 10 * 2^(g - 1): grade 4 gives 80 and grade 6
        // gives 320. Two cards of one grade are thus worth one of the next, and a change to a
        // single value breaks that equivalence.
        static constexpr std::int32_t CASTLE_REPAIR_POINT_GRADE_1 = 10;
        static constexpr std::int32_t CASTLE_REPAIR_POINT_GRADE_2 = 20;
        static constexpr std::int32_t CASTLE_REPAIR_POINT_GRADE_3 = 40;
        static constexpr std::int32_t CASTLE_REPAIR_POINT_GRADE_4 = 80;
        static constexpr std::int32_t CASTLE_REPAIR_POINT_GRADE_5 = 160;
        static constexpr std::int32_t CASTLE_REPAIR_POINT_GRADE_6 = 320;
    };
};

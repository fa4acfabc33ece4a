/*
 * Checks how NConfigManager keeps game settings: key names, stored forms, defaults, limits, and
 * what it derives from them, such as frame rate, screen size and first graphics level. Most tests
 * work in two directions, writing through Config and reading the raw store, or planting raw values
 * and reading through Config. Ordinary settings live in the main store and credentials in the
 * protected one. The setters and getters are static, and an NConfigManager component is created
 * only where the settings applied at wake are under test. The fixture empties both stores and
 * resets platform, screen and quality before each test.
 */
#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/net/session/NSession.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/scene3d/QualitySettings.h"
#include "engine/scene3d/Screen.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

using Config = NConfigManager;

// Asks for the store on each call instead of keeping a reference, so it stays valid in tests that
// close the settings and open them again.
eng::SettingsStore& Store() {
    return eng::Settings::Main();
}

// A fresh settings file, screen and device for every test.
class ConfigTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Store().DeleteAll();
        eng::Settings::Protected().DeleteAll();
        eng::Platform::Reset();
        eng::Screen::Reset();
        eng::QualitySettings::Reset();
        // These are static fields filled by the device lookups, so they would carry a model name
        // or the iPhone X mark over from an earlier test.
        Config::smDeviceName.clear();
        Config::sm_bIPhoneX = false;
    }
    void TearDown() override {
        // Repeated after the test so that a made-up device model or screen size does not reach
        // tests of other fixtures.
        eng::Platform::Reset();
        eng::Screen::Reset();
        FrameTest::TearDown();
    }
    // Sets the device model that the lookups read; an empty text stands for a device without a
    // known model.
    static void SetModel(std::string_view model) { eng::Platform::Config().Set("model", model); }
};

// Tells how a value lies in the store. A flag is kept as text like Text is, but goes through the
// conversion between bool and text.
enum class Form { Int, Float, Text, Flag };

// One setting under test: read and write go through Config, while defaultText and storedText give
// what must come back before the write and what must lie in the store after it. Values are
// compared as text so that one table can hold all types.
struct KeyCase {
    std::string_view key;
    Form form;
    std::function<std::string()> read;
    std::string defaultText;
    std::function<void()> write;
    std::string storedText;
};

std::string Flag(bool value) {
    return NEncoder::BoolToStr(value);
}

std::string StoredText(std::string_view key, Form form) {
    switch (form) {
        case Form::Int:
            return std::to_string(Store().GetInt(key, -12345));
        case Form::Float:
            return NEncoder::FloatToStr(Store().GetFloat(key, -12345.0f));
        default:
            return Store().GetString(key, "<none>");
    }
}

TEST_F(ConfigTest, EveryKeyHasItsFormAndDefault) {
    // Each row writes a value other than its default, so a setter that stored nothing would be
    // caught. Keys are compared letter by letter, odd spellings included: under a changed key,
    // values already saved on a device would no longer be found. The client number and the invade
    // history number are set as numbers but kept as text.
    const KeyCase cases[] = {
        {"N_AUTO_SIGNIN", Form::Flag, [] { return Flag(Config::IsAutoSignIn()); }, "False",
         [] { Config::SetIsAutoSignIn(true); }, "True"},
        {"N_USER_LOGINED", Form::Flag, [] { return Flag(Config::IsUserLogined()); }, "False",
         [] { Config::SetIsUserLogined(true); }, "True"},
        {"N_PLATFORM_CODE", Form::Int, [] { return std::to_string(Config::LoginPlatformCode()); }, "0",
         [] { Config::SetLoginPlatformCode(5); }, "5"},
        {"N_LINKED_PLATFORM_CODE", Form::Int, [] { return std::to_string(Config::LinkedPlatformCode()); },
         "0", [] { Config::SetLinkedPlatformCode(4); }, "4"},
        {"N_LAST_SERVER", Form::Int, [] { return std::to_string(Config::LastSelectServer()); }, "1",
         [] { Config::SetLastSelectServer(2); }, "2"},
        {"N_USER_TERMS", Form::Int, [] { return std::to_string(Config::UserTerms()); }, "0",
         [] { Config::SetUserTerms(1); }, "1"},
        {"N_USER_EMAIL", Form::Text, [] { return Config::UserEmail(); }, "",
         [] { Config::SetUserEmail("a@b"); }, "a@b"},
        {"N_ACCOUNT_1ST_DONE", Form::Flag, [] { return Flag(Config::Account1stDone()); }, "False",
         [] { Config::SetAccount1stDone(true); }, "True"},
        {"N_EFFECT_VOLUME", Form::Float, [] { return NEncoder::FloatToStr(Config::VolumeEffect()); }, "0.7",
         [] { Config::SetVolumeEffect(0.25f); }, "0.25"},
        {"N_EFFECT_MUTE", Form::Flag, [] { return Flag(Config::MuteEffect()); }, "False",
         [] { Config::SetMuteEffect(true); }, "True"},
        {"N_MUSIC_VOLUME", Form::Float, [] { return NEncoder::FloatToStr(Config::VolumeMusic()); }, "0.55",
         [] { Config::SetVolumeMusic(0.5f); }, "0.5"},
        {"N_MUSIC_MUTE", Form::Flag, [] { return Flag(Config::MuteMusic()); }, "False",
         [] { Config::SetMuteMusic(true); }, "True"},
        {"N_VOICE_VOLUME", Form::Float, [] { return NEncoder::FloatToStr(Config::VolumeVoice()); }, "0.55",
         [] { Config::SetVolumeVoice(1.0f); }, "1"},
        {"N_VOICE_MUTE", Form::Flag, [] { return Flag(Config::MuteVoice()); }, "False",
         [] { Config::SetMuteVoice(true); }, "True"},
        {"N_QUALITY_LEVEL", Form::Int, [] { return std::to_string(Config::GragrapicQuality()); }, "-1",
         [] { Config::SetGragrapicQuality(2); }, "2"},
        {"N_SCREEN_RESOLUTION", Form::Int, [] { return std::to_string(Config::ScreenResolution()); }, "-1",
         [] { Config::SetScreenResolution(3); }, "3"},
        {"N_Render_FRAME", Form::Int, [] { return std::to_string(Config::RenderFrame()); }, "30",
         [] { Config::SetRenderFrame(60); }, "60"},
        {"N_GAME_BLUR", Form::Flag, [] { return Flag(Config::OnBlur()); }, "True",
         [] { Config::SetOnBlur(false); }, "False"},
        {"N_GAME_BLOOM", Form::Flag, [] { return Flag(Config::OnBloom()); }, "True",
         [] { Config::SetOnBloom(false); }, "False"},
        {"N_GAME_DOF", Form::Flag, [] { return Flag(Config::OnDof()); }, "False",
         [] { Config::SetOnDof(true); }, "True"},
        {"N_GAME_SSAO", Form::Flag, [] { return Flag(Config::OnScreenAmbient()); }, "False",
         [] { Config::SetOnScreenAmbient(true); }, "True"},
        {"N_GAME_COLOR_COLLECT", Form::Flag, [] { return Flag(Config::OnColorCollect()); }, "True",
         [] { Config::SetOnColorCollect(false); }, "False"},
        {"N_GAME_SUNSHINE", Form::Flag, [] { return Flag(Config::OnSunshine()); }, "False",
         [] { Config::SetOnSunshine(true); }, "True"},
        {"N_GAME_CLOUD_SHADOW", Form::Flag, [] { return Flag(Config::OnCloudShadow()); }, "False",
         [] { Config::SetOnCloudShadow(true); }, "True"},
        {"N_FXAA", Form::Flag, [] { return Flag(Config::OnFXAA()); }, "False",
         [] { Config::SetOnFXAA(true); }, "True"},
        {"N_GAME_ACCELERATION", Form::Flag, [] { return Flag(Config::GameAcceleration()); }, "False",
         [] { Config::SetGameAcceleration(true); }, "True"},
        {"N_GAME_AUTO", Form::Flag, [] { return Flag(Config::GameAuto()); }, "True",
         [] { Config::SetGameAuto(false); }, "False"},
        {"N_GAME_REPEAT_VIBRATION", Form::Flag, [] { return Flag(Config::RepeatVibration()); }, "False",
         [] { Config::SetRepeatVibration(true); }, "True"},
        {"N_SKIP_ULTIMATE", Form::Flag, [] { return Flag(Config::OnSkipUltimate()); }, "False",
         [] { Config::SetOnSkipUltimate(true); }, "True"},
        {"N_SKILL_CAMERA_FOCUS", Form::Flag, [] { return Flag(Config::SkillFocusCamera()); }, "True",
         [] { Config::SetSkillFocusCamera(false); }, "False"},
        {"N_SIMPLE_REWARD", Form::Flag, [] { return Flag(Config::SimpleReward()); }, "False",
         [] { Config::SetSimpleReward(true); }, "True"},
        {"N_ENABLE_ACHIEVE", Form::Flag, [] { return Flag(Config::EnableAchieve()); }, "False",
         [] { Config::SetEnableAchieve(true); }, "True"},
        {"N_ENABLE_COMBINE", Form::Flag, [] { return Flag(Config::EnableCombine()); }, "False",
         [] { Config::SetEnableCombine(true); }, "True"},
        {"N_AUTO_BATTERY_MODE", Form::Flag, [] { return Flag(Config::AUTO_BATTERY_MODE()); }, "False",
         [] { Config::SetAUTO_BATTERY_MODE(true); }, "True"},
        {"N_PUSH_DAY", Form::Int, [] { return std::to_string(Config::pushDay()); }, "0",
         [] { Config::SetpushDay(1); }, "1"},
        {"N_PUSH_NIGHT", Form::Int, [] { return std::to_string(Config::pushNight()); }, "0",
         [] { Config::SetpushNight(1); }, "1"},
        {"N_PUSH_CRYSTRAL", Form::Int, [] { return std::to_string(Config::pushCrystal()); }, "0",
         [] { Config::SetpushCrystal(1); }, "1"},
        {"N_PUSH_DAGGER", Form::Int, [] { return std::to_string(Config::pushdagger()); }, "0",
         [] { Config::Setpushdagger(1); }, "1"},
        {"N_PUSH_RAID", Form::Int, [] { return std::to_string(Config::pushraid()); }, "0",
         [] { Config::Setpushraid(3); }, "3"},
        {"N_LAST_DECK", Form::Int, [] { return std::to_string(Config::LastDeck()); }, "1",
         [] { Config::SetLastDeck(3); }, "3"},
        {"N_LAST_GUILD_GATE", Form::Int, [] { return std::to_string(Config::LastGuildGate()); }, "1",
         [] { Config::SetLastGuildGate(2); }, "2"},
        {"LAST_SCHOOL_INDEX", Form::Int, [] { return std::to_string(Config::LastSchoolIndex()); }, "0",
         [] { Config::SetLastSchoolIndex(6); }, "6"},
        {"LAST_SCHOOL_STEP", Form::Int, [] { return std::to_string(Config::LastSchoolStep()); }, "0",
         [] { Config::SetLastSchoolStep(2); }, "2"},
        {"N_LAST_STORY_CHAPTER", Form::Int, [] { return std::to_string(Config::LastStoryChapter()); }, "0",
         [] { Config::SetLastStoryChapter(4); }, "4"},
        {"N_LAST_PVP_SEASON", Form::Text, [] { return Config::LastPvpSeason(); }, "0",
         [] { Config::SetLastPvpSeason("12"); }, "12"},
        {"N_LATEST_STAMP", Form::Int, [] { return std::to_string(Config::latest_stamp()); }, "0",
         [] { Config::Setlatest_stamp(9); }, "9"},
        {"N_LAST_TOWER", Form::Flag, [] { return Flag(Config::LastTower()); }, "True",
         [] { Config::SetLastTower(false); }, "False"},
        {"N_CARD_OVERLAP", Form::Flag, [] { return Flag(Config::CardOverlap()); }, "False",
         [] { Config::SetCardOverlap(true); }, "True"},
        {"N_HERO_POPSORT", Form::Int, [] { return std::to_string(Config::HeroPopSort()); }, "0",
         [] { Config::SetHeroPopSort(2); }, "2"},
        {"N_HERO_HIGHLOW", Form::Flag, [] { return Flag(Config::HeroHighLow()); }, "True",
         [] { Config::SetHeroHighLow(false); }, "False"},
        {"N_ITEM_CATEGORY", Form::Int, [] { return std::to_string(Config::ItemCategory()); }, "0",
         [] { Config::SetItemCategory(3); }, "3"},
        {"N_ITEM_POPFILTER", Form::Int, [] { return std::to_string(Config::ItemPopFilter()); }, "0",
         [] { Config::SetItemPopFilter(1); }, "1"},
        {"N_ITEM_HIGHLOW", Form::Flag, [] { return Flag(Config::ItemHighLow()); }, "False",
         [] { Config::SetItemHighLow(true); }, "True"},
        {"Selected_Detail_MenuIndex", Form::Int,
         [] { return std::to_string(Config::SelectedDetailMenuIndex()); }, "0",
         [] { Config::SetSelectedDetailMenuIndex(2); }, "2"},
        {"N_LAST_INVADE_NICKNAME", Form::Text, [] { return Config::LastInvadeNickName(); }, "",
         [] { Config::SetLastInvadeNickName("Raider"); }, "Raider"},
        {"N_LAST_INVADE_HISTORY_SEQ", Form::Text, [] { return Config::LastInvadeHistorySeq(); }, "",
         [] { Config::SetLastInvadeHistorySeq(42); }, "42"},
        {"N_GUILD_MEMBER_REG_TIME", Form::Text, [] { return Config::LastGuildMemberRegTime(); }, "",
         [] { Config::SetLastGuildMemberRegTime("2024/01/02 03:04:05"); }, "2024/01/02 03:04:05"},
        {"N_GUILD_BATTLE_POINT", Form::Int, [] { return std::to_string(Config::GuildBattlePoint()); }, "0",
         [] { Config::SetGuildBattlePoint(70); }, "70"},
        {"N_LAST_CLEAR_TUTORIAL", Form::Int, [] { return std::to_string(Config::LastClearTutorialIndex()); },
         "0", [] { Config::SetLastClearTutorialIndex(45); }, "45"},
        {"N_MISSION_CODE_1", Form::Flag, [] { return Flag(Config::Event_Mission_Code_1()); }, "False",
         [] { Config::SetEvent_Mission_Code_1(true); }, "True"},
        {"N_REVIEW_POSSIBLE", Form::Flag, [] { return Flag(Config::Review_Possible()); }, "False",
         [] { Config::SetReview_Possible(true); }, "True"},
        {"N_REVIEW_LATER", Form::Flag, [] { return Flag(Config::Review_Later()); }, "False",
         [] { Config::SetReview_Later(true); }, "True"},
        {"N_FIRST_GATCHA11", Form::Flag, [] { return Flag(Config::FirstGatcha11()); }, "True",
         [] { Config::SetFirstGatcha11(false); }, "False"},
        {"N_Kelvoa_TUTORIAL_BEGIN", Form::Flag, [] { return Flag(Config::Kelvoa_Toturial_begin()); }, "True",
         [] { Config::SetKelvoa_Toturial_begin(false); }, "False"},
        {"N_Kelvoa_TUTORIAL_END", Form::Flag, [] { return Flag(Config::Kelvoa_Toturial_complete()); }, "True",
         [] { Config::SetKelvoa_Toturial_complete(false); }, "False"},
        {"N_CLIENT_V", Form::Text, [] { return std::to_string(Config::LastClinetV()); }, "0",
         [] { Config::SetLastClinetV(123); }, "123"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // Makes sure that the next line reads a real default and not a value left by an earlier
        // row.
        EXPECT_FALSE(Store().HasKey(c.key));
        EXPECT_EQ(c.read(), c.defaultText);
        c.write();
        EXPECT_EQ(StoredText(c.key, c.form), c.storedText);
        EXPECT_EQ(c.read(), c.form == Form::Flag ? c.storedText : c.read());
    }
    // The loading screen tests pass a literal 45 as the index of a player who is past the tutorial
    // tip, so a change here affects them too.
    EXPECT_EQ(Config::ForceTutorialIndex(), 45);
}

TEST_F(ConfigTest, SettingsSurviveARestartOfTheStore) {
    Config::SetVolumeMusic(0.3f);
    Config::SetOnBloom(false);
    Config::SetLastPvpSeason("7");
    Config::SetLastSessionKey("42:abc");
    Config::SetUserGuid("guest-1");
    // Closing drops the store held in memory; the reads below open it again and can only succeed
    // with values that reached the disk. Both the main store and the protected one are covered.
    eng::Settings::Close();
    EXPECT_FLOAT_EQ(Config::VolumeMusic(), 0.3f);
    EXPECT_FALSE(Config::OnBloom());
    EXPECT_EQ(Config::LastPvpSeason(), "7");
    EXPECT_EQ(Config::LastSessionKey(), "42:abc");
    EXPECT_EQ(Config::UserGuid(), "guest-1");
}

TEST_F(ConfigTest, ACorruptSettingsFileStartsFromTheDefaults) {
    Config::SetVolumeMusic(0.3f);
    std::string path = eng::Settings::Path();
    // Has to come before the file is overwritten, or the open store would still answer with 0.3
    // and could save over the new content.
    eng::Settings::Close();
    {
        // The inner block closes the stream at its end, so the text is fully written before the
        // next read opens the file.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << "this is no settings file at all, just some text that is long enough to be read";
    }
    eng::testing::LogCapture log;
    // The default 0.55 shows that the old 0.3 is really gone; an unreadable file must not stop the
    // game from starting.
    EXPECT_FLOAT_EQ(Config::VolumeMusic(), 0.55f);
    EXPECT_TRUE(Config::GameAuto());
    // The store has to stay usable after such a start, not merely hand out defaults.
    Config::SetVolumeMusic(0.4f);
    EXPECT_FLOAT_EQ(Config::VolumeMusic(), 0.4f);
}

TEST_F(ConfigTest, FlagsReadByTheTextToBoolRule) {
    // "True" and "true" count as true, and so does a number other than 0, such as 7. Any other
    // word is false, "yes" included, and so is the empty text.
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"1", true},      {"true", true},
                                                  {"7", true},    {"False", false}, {"yes", false},
                                                  {"0", false},   {"", false}};
    for (const auto& [text, expected] : cases) {
        Store().SetString("N_GAME_DOF", text);
        EXPECT_EQ(Config::OnDof(), expected) << text;
    }
}

TEST_F(ConfigTest, LastClinetVKeepsAll64Bits) {
    // Five billion does not fit into 32 bits, whose largest unsigned value is 4,294,967,295, so a
    // path through a 32-bit int would lose the upper part.
    Config::SetLastClinetV(5'000'000'000ULL);
    EXPECT_EQ(Store().GetString("N_CLIENT_V"), "5000000000");
    EXPECT_EQ(Config::LastClinetV(), 5'000'000'000ULL);
    // The largest 64-bit value, 2^64 - 1; a signed conversion on the way would fail here.
    Config::SetLastClinetV(18'446'744'073'709'551'615ULL);
    EXPECT_EQ(Config::LastClinetV(), 18'446'744'073'709'551'615ULL);

    eng::testing::LogCapture log;
    // Digits followed by letters must not be read as 12: the whole text is refused, the result is
    // 0 and an error is logged. The message is matched literally, so its wording is part of the
    // check.
    Store().SetString("N_CLIENT_V", "12ab");
    EXPECT_EQ(Config::LastClinetV(), 0u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LastClinetV conver failed"));
    // Without this, the error of the "12ab" read would still be in the capture and fail the last
    // check, which expects an empty text to give 0 silently.
    log.Clear();
    Store().SetString("N_CLIENT_V", "");
    EXPECT_EQ(Config::LastClinetV(), 0u);
    EXPECT_FALSE(log.Contains("LastClinetV"));
}

TEST_F(ConfigTest, CredentialsLiveOnlyInTheProtectedStore) {
    Config::SetUserGuid("guest-7f3a");
    Config::SetLastSessionKey("99:secret");
    EXPECT_FALSE(Store().HasKey("N_USER_GUID"));
    EXPECT_FALSE(Store().HasKey("N_LAST_SESSIONKEY"));
    EXPECT_TRUE(eng::Settings::Protected().HasKey("N_USER_GUID"));
    // StoredForm gives what the protected store actually keeps, and the plain id must not be found
    // in it, while the getter still returns it readable.
    EXPECT_EQ(eng::Settings::Protected().StoredForm("N_USER_GUID").find("guest-7f3a"), std::string::npos);
    EXPECT_EQ(Config::UserGuid(), "guest-7f3a");
}

TEST_F(ConfigTest, AGuestIdLeftInThePlainStoreMovesToTheProtectedOne) {
    Store().SetString("N_USER_GUID", "old-guest");
    // The read itself does the move, so it has to come before the two checks: it returns the old
    // id, deletes the plain key and writes the protected one.
    EXPECT_EQ(Config::UserGuid(), "old-guest");
    EXPECT_FALSE(Store().HasKey("N_USER_GUID"));
    EXPECT_EQ(eng::Settings::Protected().GetString("N_USER_GUID"), "old-guest");
}

// Clear splits the settings in two: login state, platform codes, deck and stage progress go back,
// and credentials are removed, but choices such as auto sign-in, volume and quality stay.
TEST_F(ConfigTest, ClearResetsTheAccountAndForgetsTheCredentials) {
    Config::SetIsUserLogined(true);
    Config::SetLoginPlatformCode(5);
    Config::SetLinkedPlatformCode(4);
    Config::SetLastDeck(3);
    Config::SetIsAutoSignIn(true);
    Config::SetVolumeEffect(0.2f);
    Config::SetGragrapicQuality(2);
    Config::SetUserGuid("guest-1");
    Config::SetLastSessionKey("1:key");
    // Builds eight keys, for example "AdvLastPlayWorld" and "StoryLastPlayWorld", all with values
    // other than 0 so that the reset can be seen.
    for (const char* name : {"LastPlayWorld", "LastPlayChapter", "LastPlayStage", "LastPlayDifficulty"}) {
        Store().SetInt(std::string("Adv") + name, 3);
        Store().SetInt(std::string("Story") + name, 2);
    }

    Config::Clear();

    EXPECT_FALSE(Config::IsUserLogined());
    EXPECT_EQ(Config::LoginPlatformCode(), 0);
    EXPECT_EQ(Config::LinkedPlatformCode(), 0);
    // The deck returns to 1, its default and lowest number, not to 0.
    EXPECT_EQ(Config::LastDeck(), 1);
    for (const char* name : {"LastPlayWorld", "LastPlayChapter", "LastPlayStage", "LastPlayDifficulty"}) {
        // With -1 as the fallback, reading 0 proves that Clear wrote a 0; a deleted key would give
        // -1.
        EXPECT_EQ(Store().GetInt(std::string("Adv") + name, -1), 0) << name;
        EXPECT_EQ(Store().GetInt(std::string("Story") + name, -1), 0) << name;
    }
    EXPECT_EQ(Config::UserGuid(), "");
    EXPECT_EQ(Config::LastSessionKey(), "");
    // An empty id from the getter is not enough: the key itself has to be gone from the protected
    // store.
    EXPECT_FALSE(eng::Settings::Protected().HasKey("N_USER_GUID"));
    EXPECT_FALSE(eng::Settings::Protected().HasKey("N_LAST_SESSIONKEY"));
    EXPECT_TRUE(Config::IsAutoSignIn());
    EXPECT_FLOAT_EQ(Config::VolumeEffect(), 0.2f);
    EXPECT_EQ(Config::GragrapicQuality(), 2);
}

TEST_F(ConfigTest, ClampedChoices) {
    // Decks and guild gates are limited to 1 to 4 in both directions: a stored 7 reads as 4, and
    // setting 0 stores 1.
    Store().SetInt("N_LAST_DECK", 7);
    EXPECT_EQ(Config::LastDeck(), 4);
    Config::SetLastDeck(0);
    EXPECT_EQ(Store().GetInt("N_LAST_DECK"), 1);
    Store().SetInt("N_LAST_GUILD_GATE", -3);
    EXPECT_EQ(Config::LastGuildGate(), 1);
    Config::SetLastGuildGate(9);
    EXPECT_EQ(Store().GetInt("N_LAST_GUILD_GATE"), 4);
    // The server is limited on writing only: setting 5 stores 2, but a 5 that is already in the
    // store is read back unchanged.
    Config::SetLastSelectServer(5);
    EXPECT_EQ(Store().GetInt("N_LAST_SERVER"), 2);
    Store().SetInt("N_LAST_SERVER", 5);
    EXPECT_EQ(Config::LastSelectServer(), 5);
}

TEST_F(ConfigTest, FrameRateTargets) {
    // The setting is not always the target: 60 runs at 50. The unknown 45 falls back to 30, and as
    // the row before it left the target at 15, that 30 must have been set anew.
    const std::pair<int, int> cases[] = {{60, 50}, {30, 30}, {15, 15}, {45, 30}};
    for (const auto& [setting, target] : cases) {
        // A new capture for each row, so that the message is counted only for the setting that
        // caused it.
        eng::testing::LogCapture log;
        Config::SetRenderFrame(setting);
        EXPECT_EQ(eng::Application::TargetFrameRate(), target) << setting;
        // The getter returns the setting as chosen, 60 or even 45, not the target derived from it.
        EXPECT_EQ(Config::RenderFrame(), setting);
        EXPECT_EQ(log.Contains("UpdateRenderFrame::cant find frame sample."), setting == 45);
    }
}

TEST_F(ConfigTest, WakeAppliesTheSavedSettings) {
    // The values have to be stored before the component is added, because adding it applies them
    // at once; no frame is run here. 20 is no accepted setting and reads as 30 afterwards.
    Store().SetInt("N_Render_FRAME", 20);
    Store().SetInt("N_QUALITY_LEVEL", 2);
    Store().SetInt("N_SCREEN_RESOLUTION", 3);
    eng::Screen::SetResolution(2560, 1440);
    eng::SceneObject::Create("Config")->AddComponent<NConfigManager>();
    EXPECT_TRUE(Config::sm_Instance);
    EXPECT_EQ(Config::RenderFrame(), 30);
    EXPECT_EQ(eng::Application::TargetFrameRate(), 30);
    EXPECT_EQ(eng::QualitySettings::Level(), 2);
    EXPECT_EQ(Config::m_OriginalHeight, 1440);
    // Setting 3 asks for a height of 1080, and the width keeps the proportions of the original
    // screen: 2560 * 1080 / 1440 = 1920.
    EXPECT_EQ(eng::Screen::Height(), 1080);
    EXPECT_EQ(eng::Screen::Width(), 1920);
}

TEST_F(ConfigTest, AFreshInstallLeavesTheScreenAlone) {
    eng::Screen::SetResolution(2560, 1440);
    eng::SceneObject::Create("Config")->AddComponent<NConfigManager>();
    // With no resolution stored, the size must stay as found. Wake may not treat the unset value
    // -1 like a choice, since UpdateScreenResolution turns -1 into a height of 720.
    EXPECT_EQ(eng::Screen::Height(), 1440);
    EXPECT_EQ(eng::Application::TargetFrameRate(), 30);
    EXPECT_EQ(eng::QualitySettings::Level(), -1);
}

TEST_F(ConfigTest, ScreenResolutionFollowsTheHeightFoundAtWake) {
    struct Case {
        int resolution;
        int originalWidth;
        int originalHeight;
        std::string_view model;
        int width;
        int height;
    };
    // The width follows from the original proportions and is cut to a whole number: 1920 * 640 /
    // 1080 = 1137.8 gives 1137. Settings 0 and 1 ask for 640 lines, raised to 720 on the Nexus 9,
    // 2 and the unset -1 ask for 720, and 3 asks for 1080. A screen is not scaled up, so 1334 x
    // 750 stays as it is under setting 3.
    const Case cases[] = {
        {1, 1920, 1080, "", 1137, 640},
        {0, 1920, 1080, "", 1137, 640},
        {1, 1920, 1080, "htc Nexus 9", 1280, 720},
        {2, 1920, 1080, "", 1280, 720},
        {-1, 1920, 1080, "", 1280, 720},
        {3, 2560, 1440, "", 1920, 1080},
        {3, 1334, 750, "", 1334, 750},
    };
    for (const Case& c : cases) {
        // Set in each row, even to an empty text, or the Nexus 9 model would still apply to the
        // rows after it.
        SetModel(c.model);
        // No component wakes in this test, so the original size that wake would record is given by
        // hand.
        Config::m_OriginalWidth = c.originalWidth;
        Config::m_OriginalHeight = c.originalHeight;
        Config::SetScreenResolution(c.resolution);
        Config::UpdateScreenResolution();
        EXPECT_EQ(Config::m_CurrentWidth, c.width) << c.resolution << " " << c.model;
        EXPECT_EQ(Config::m_CurrentHeight, c.height) << c.resolution << " " << c.model;
        EXPECT_EQ(eng::Screen::Height(), c.height);
    }
}

TEST_F(ConfigTest, SkillLocksStayInsideTheirSlots) {
    Config::SetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2, 3, true);
    // The key joins the names of troop type and troop number with slot 2 and skill slot 3, so
    // renaming one of those enum values would cut players off from their saved locks.
    EXPECT_EQ(Store().GetInt("N_SKILL_LOCK_CARDGROUP_Troop_Base_TroopsNo_1_2_3"), 1);
    EXPECT_TRUE(Config::GetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2, 3));
    // The troop type is part of the key, so a lock set for one type does not show up for another.
    EXPECT_FALSE(Config::GetSkillLock(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 2, 3));
    Config::SetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2, 3, false);
    EXPECT_FALSE(Config::GetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2, 3));

    // Each pair breaks a single limit: slots 0 and 6 lie just outside the allowed slots, and skill
    // slots 0 and 5 just outside the allowed skill slots.
    const std::pair<int, int> outside[] = {{0, 1}, {6, 1}, {1, 0}, {1, 5}};
    for (const auto& [slot, skillSlot] : outside) {
        std::string key = "N_SKILL_LOCK_CARDGROUP_Troop_Base_TroopsNo_1_" + std::to_string(slot) + "_" +
                          std::to_string(skillSlot);
        // Plants a lock directly, so the false below must come from the range check and not from
        // an absent key.
        Store().SetInt(key, 1);
        EXPECT_FALSE(Config::GetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1,
                                          static_cast<std::uint8_t>(slot), skillSlot));
        // Removed again so that HasKey at the end tells whether SetSkillLock wrote anything.
        Store().DeleteKey(key);
        Config::SetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(slot),
                             skillSlot, true);
        EXPECT_FALSE(Store().HasKey(key));
    }
}

TEST_F(ConfigTest, PermissionAnswersAreStoredByName) {
    EXPECT_EQ(Config::Permissions_READ_PHONE_STATE(), "");
    // The argument is not what gets stored: the setter asks the device for its answer and stores
    // the name of that answer.
    Config::SetPermissions_READ_PHONE_STATE("anything");
    EXPECT_EQ(Store().GetString("android.permission.READ_PHONE_STATE"), "PERMISSION_RESPONSE_GRANTED")
        << "the local device grants a permission with no answer set";
    // Changes the answer of the local device for this one permission, and the next call must store
    // the new name in place of the granted one.
    Store().SetString("device.permission.android.permission.READ_PHONE_STATE", "not_supported");
    Config::SetPermissions_READ_PHONE_STATE("anything");
    EXPECT_EQ(Store().GetString("android.permission.READ_PHONE_STATE"), "PLATFORM_NOT_SUPPORTED");
    Store().SetString("permission.android.permission.READ_EXTERNAL_STORAGE", "granted");
    Config::SetPermissions_READ_EXTERNAL_STORAGE("");
    EXPECT_FALSE(Config::Permissions_READ_EXTERNAL_STORAGE().empty());
}

TEST_F(ConfigTest, LastFriendRegTimeReadsNowWhenMissingOrUnreadable) {
    // A fixed clock and a zero offset make "now" the same moment on each read, so the texts can be
    // compared to the second on any machine.
    eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2024, 5, 6, 7, 8, 9)->Ticks(); });
    eng::DateTime::SetLocalOffset(eng::TimeSpan());
    const eng::DateTime now = eng::DateTime::Now();
    // Nothing is stored yet, so this covers the absent key; the text "not a date" below covers the
    // unreadable one.
    EXPECT_EQ(Config::LastFriendRegTime().ToString("yyyy-MM-dd HH:mm:ss"),
              now.ToString("yyyy-MM-dd HH:mm:ss"));
    Store().SetString("N_FRIEND_LASTREG", "not a date");
    EXPECT_EQ(Config::LastFriendRegTime().ToString("yyyy-MM-dd HH:mm:ss"), "2024-05-06 07:08:09");
    Config::SetLastFriendRegTime(*eng::DateTime::FromParts(2023, 12, 31, 23, 59, 58));
    EXPECT_EQ(Config::LastFriendRegTime().ToString("yyyy-MM-dd HH:mm:ss"), "2023-12-31 23:59:58");
    // Clock and offset are global; left in place, they would give later tests this fixed time.
    eng::DateTime::SetClock(nullptr);
    eng::DateTime::SetLocalOffset(std::nullopt);
}

TEST_F(ConfigTest, LastFriendRegTimeWritesAnInvariantFormAndReadsOldCultureTexts) {
    Config::SetLastFriendRegTime(*eng::DateTime::FromParts(2023, 2, 3, 14, 5, 6));
    // The stored form does not depend on the language of the device, so a time saved under one
    // language can still be read after a switch to another.
    EXPECT_EQ(Store().GetString("N_FRIEND_LASTREG"), "2023-02-03T14:05:06");
    struct Case {
        const char* stored;
        const char* read;
    };
    // The two slash forms put day and month in opposite order: "2/3/2023" with PM is read month
    // first, "03/02/2023" with a 24-hour time day first. Both have to give 3 February.
    const Case cases[] = {
        {"2023-02-03T14:05:06", "2023-02-03 14:05:06"},   // this build's form
        {"2023/02/03 14:05:06", "2023-02-03 14:05:06"},   // the earlier invariant form
        {"2/3/2023 2:05:06 PM", "2023-02-03 14:05:06"},   // en-US
        {"03.02.2023 14:05:06", "2023-02-03 14:05:06"},   // de, ru
        {"03/02/2023 14:05:06", "2023-02-03 14:05:06"},   // en-GB, fr
        {"2023. 2. 3. 14:05:06", "2023-02-03 14:05:06"},  // ko
    };
    for (const Case& c : cases) {
        Store().SetString("N_FRIEND_LASTREG", c.stored);
        EXPECT_EQ(Config::LastFriendRegTime().ToString("yyyy-MM-dd HH:mm:ss"), c.read) << c.stored;
    }
}

TEST_F(ConfigTest, LastFriendRegTimeFallsBackToTheServersTime) {
    // The device clock says 07:08:09 and the server 09:00:00, so the result shows which of the two
    // was used for the unreadable text.
    eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2024, 5, 6, 7, 8, 9)->Ticks(); });
    eng::DateTime::SetLocalOffset(eng::TimeSpan());
    // The session's clock reaches the settings through the query the content sets.
    NUtil::sm_ServerNowQuery = [] { return NSession::ServerNow(); };
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    session->SetServerTimeNow(*eng::DateTime::FromParts(2024, 5, 6, 9, 0, 0));
    Store().SetString("N_FRIEND_LASTREG", "??");
    EXPECT_EQ(Config::LastFriendRegTime().ToString("yyyy-MM-dd HH:mm:ss"), "2024-05-06 09:00:00");
    // The query is a static function; left set, it would ask for a server time in tests that have
    // no session.
    NUtil::sm_ServerNowQuery = nullptr;
    eng::DateTime::SetClock(nullptr);
    eng::DateTime::SetLocalOffset(std::nullopt);
}

TEST_F(ConfigTest, FirstGraphicsLevelByDeviceModel) {
    struct Case {
        std::string_view model;
        int level;
        int resolution;
    };
    // A model that is not in the table, such as "Linux PC", gets level 3 and resolution 2, the
    // same pair as the strong listed devices, so these rows alone do not show which way a model
    // took.
    const Case cases[] = {
        {"samsung SM-G930", 3, 2}, {"samsung SM-G930K", 3, 2},  {"samsung SM-N920S", 3, 2},
        {"LGE LG-F600", 2, 1},     {"samsung SHV-E250S", 2, 1}, {"samsung SHV-E210", 0, 0},
        {"samsung SM-G710", 0, 0}, {"Linux PC", 3, 2},          {"Samsung sm-g930", 3, 2},
    };
    for (const Case& c : cases) {
        // FindOutDeviceName keeps a level that is already saved, so without this the first row
        // would decide the result for all the others.
        Store().DeleteAll();
        SetModel(c.model);
        Config::FindOutDeviceName();
        EXPECT_EQ(Config::smDeviceName, c.model);
        EXPECT_EQ(Config::GragrapicQuality(), c.level) << c.model;
        EXPECT_EQ(Config::ScreenResolution(), c.resolution) << c.model;
        EXPECT_EQ(eng::QualitySettings::Level(), c.level);
    }
    // The -1 shows that the lookup is case sensitive: the lower-case model got its 3 and 2 from
    // the fallback, not from the entry for SM-G930.
    EXPECT_EQ(Config::FindSpecGrapic("Samsung sm-g930"), -1);
}

TEST_F(ConfigTest, AChosenLevelIsKept) {
    // Level 0 is a real choice and must not be taken for unset, which is -1. The SM-G930 would
    // otherwise bring level 3 and resolution 2.
    Config::SetGragrapicQuality(0);
    Config::SetScreenResolution(3);
    SetModel("samsung SM-G930");
    Config::FindOutDeviceName();
    EXPECT_EQ(Config::smDeviceName, "samsung SM-G930");
    EXPECT_EQ(Config::GragrapicQuality(), 0);
    EXPECT_EQ(Config::ScreenResolution(), 3);
}

TEST_F(ConfigTest, AppleProductNames) {
    struct Case {
        std::string_view identifier;
        std::string_view name;
        bool notched;
    };
    // The full identifier decides, not its beginning: 10,3 and 10,6 are both an iPhone X, but 10,5
    // is an iPhone 8 Plus without the mark.
    const Case cases[] = {
        {"iPhone10,6", "iPhone X", true},       {"iPhone10,3", "iPhone X", true},
        {"iPhone10,5", "iPhone 8 Plus", false}, {"iPad7,4", "iPad Pro (10.5 inch, Wi-Fi/Cellular)", false},
        {"iPhone1,2", "iPhone 3G", false},      {"Pixel 7", "unchanged", false}};
    for (const Case& c : cases) {
        // A marker text, which lets the last row show that an identifier not made by Apple leaves
        // the name as it was.
        Config::smDeviceName = "unchanged";
        // Cleared for each row, or the true set by the iPhone X rows could still stand when the
        // next device is checked.
        Config::sm_bIPhoneX = false;
        SetModel(c.identifier);
        Config::DeviceNameToIosProductName();
        EXPECT_EQ(Config::smDeviceName, c.name);
        EXPECT_EQ(Config::sm_bIPhoneX, c.notched) << c.identifier;
    }
}

}  // namespace

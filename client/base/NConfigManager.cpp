/*
 * Reads and writes the player's settings and pushes some of them into the engine. Getters go to
 * the store on every call and supply the default for a missing entry, so no setting is cached
 * here. Simple values pass through the small typed helpers, while the session key and the user's
 * guid take the protected route. Setters of volume, quality and frame rate also apply the value,
 * whereas the screen resolution needs a separate call. Awake applies what is stored and measures
 * the screen; FindOutDeviceName then picks a graphics level if none has been chosen yet.
 */
#include "client/base/NConfigManager.h"

#include "client/base/NConfigVarName.h"
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/base/NSaveData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/scene3d/QualitySettings.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Keys = NConfigVarName;

// These two keys are spelled out here and not in NConfigVarName. Changing either text orphans the
// value already stored on devices.
constexpr std::string_view kLastSchoolIndex = "LAST_SCHOOL_INDEX";
constexpr std::string_view kLastSchoolStep = "LAST_SCHOOL_STEP";
// Each permission name serves twice: as the name whose status is asked for and as the settings key
// under which the answer is stored.
constexpr std::string_view kReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";
constexpr std::string_view kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr std::string_view kReadPhoneState = "android.permission.READ_PHONE_STATE";
// The date settings' text form: a short date and a long time that the general date parse reads back.
constexpr std::string_view kDateTimeForm = "yyyy/MM/dd HH:mm:ss";
// LastFriendRegTime tries these in order and takes the first that reads. The month-first slash
// form needs an AM/PM mark and the day-first one has none, so the two are told apart.
constexpr std::string_view kOldCultureDateForms[] = {"M/d/yyyy h:mm:ss tt", "dd.MM.yyyy HH:mm:ss",
                                                     "dd/MM/yyyy HH:mm:ss", "yyyy. M. d. H:mm:ss"};

eng::SettingsStore& Store() {
    return eng::Settings::Main();
}

// Flags are kept as text, so the default is given as text as well and goes through the same
// conversion as a stored value.
bool ReadFlag(std::string_view key, std::string_view defaultText) {
    return NEncoder::StrToBool(Store().GetString(key, defaultText));
}

void WriteFlag(std::string_view key, bool value) {
    Store().SetString(key, NEncoder::BoolToStr(value));
}

int ReadInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void WriteInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

float ReadFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void WriteFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

std::string ReadText(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
}

void WriteText(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

// Entries that must never lie in the plain store. One written there by an older client moves over on first
// read, so that an update does not lose the player's login.
std::string ReadProtected(std::string_view key) {
    eng::ProtectedSettingsStore& secure = eng::Settings::Protected();
    // A protected value wins: the plain entry is moved only when the protected store has none.
    if (!secure.HasKey(key) && Store().HasKey(key)) {
        // Copied before the plain entry is deleted, so the value is in at least one store at each
        // step.
        secure.SetString(key, Store().GetString(key));
        Store().DeleteKey(key);
    }
    return secure.GetString(key);
}

// Drops the plain copy as well, so a new value does not leave an outdated one behind in the other
// store.
void WriteProtected(std::string_view key, std::string_view value) {
    eng::Settings::Protected().SetString(key, value);
    Store().DeleteKey(key);
}

// Both stores must be cleared. If the plain entry stayed, the next ReadProtected would find no
// protected value and move the old one back in.
void DeleteProtected(std::string_view key) {
    eng::Settings::Protected().DeleteKey(key);
    Store().DeleteKey(key);
}

// Builds one key per troop type, troop, slot and skill slot; slot 2 with skill slot 3 ends in
// "_2_3". The enum names are part of the key, so renaming an enumerator loses the locks saved
// under its old name.
std::string SkillLockKey(TroopType troop, NTroopsNo troopNo, std::uint8_t slot, int skillSlot) {
    return eng::TextFormat::Format("N_SKILL_LOCK_CARDGROUP_{0}_{1}_{2}_{3}", eng::EnumToString(troop),
                                   eng::EnumToString(troopNo), static_cast<int>(slot), skillSlot);
}

// Both positions count from 1: skill slots 1 to 4 and slots 1 to 5. The lock getter and setter
// share this check, so neither touches a key outside the range.
bool SkillLockInRange(std::uint8_t slot, int skillSlot) {
    return skillSlot >= 1 && skillSlot <= 4 && slot >= 1 && slot <= 5;
}

// The server's clock, not the device's, which the player can change.
eng::DateTime CurrentTime() {
    return NUtil::ServerNow();
}

}  // namespace

void NConfigManager::Awake() {
    sm_Instance = this;
    // The object has to outlive scene changes, since sm_Instance keeps pointing at it.
    Owner().DontDestroyOnLoad();
    UpdateVolumeEffect();
    UpdateVolumeMusic();
    UpdateGragrapicQuality();
    UpdateRenderFrame();
    // Must be measured before UpdateScreenResolution changes the screen. That method scales from
    // these two values, so a later measurement would shrink an already reduced size.
    m_OriginalWidth = eng::Screen::Width();
    m_OriginalHeight = eng::Screen::Height();
    // A negative quality means that no level was chosen yet. The resolution is then left to
    // FindOutDeviceName, which sets both.
    if (GragrapicQuality() >= 0) {
        UpdateScreenResolution();
    }
    // Raises a stored rate below 30 at start-up, and SetRenderFrame saves the 30 as well as
    // applying it. A choice of 15 therefore lasts only until the next start.
    if (RenderFrame() <= 29) {
        SetRenderFrame(30);
    }
}

void NConfigManager::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a second one does not
    // unregister the one in use.
    if (sm_Instance == this) {
        sm_Instance = nullptr;
    }
}

// Login and account.

std::uint64_t NConfigManager::LastClinetV() {
    std::string text = ReadText(Keys::var_client_v);
    // Nothing stored is an ordinary case and gives 0 without an error in the log.
    if (text.empty()) {
        return 0;
    }
    // Written as a full 64-bit number, so it is read back as one.
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number. "123abc" stops early, "-1" does not start with a digit
    // and a value beyond 64 bits reports an error; all three are logged and read as 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        eng::Log::Error("LastClinetV conver failed");
        return 0;
    }
    return value;
}

// Saved as text because the store's integer entries are written as int, which is too narrow for a
// 64-bit value.
void NConfigManager::SetLastClinetV(std::uint64_t value) {
    WriteText(Keys::var_client_v, NEncoder::ULongToStr(value));
}

// Off until something is stored. Clear leaves this entry alone, so it outlives a sign-out.
bool NConfigManager::IsAutoSignIn() {
    return ReadFlag(Keys::var_auto_signin, "False");
}

void NConfigManager::SetIsAutoSignIn(bool value) {
    WriteFlag(Keys::var_auto_signin, value);
}

bool NConfigManager::IsUserLogined() {
    return ReadFlag(Keys::var_user_logined, "False");
}

void NConfigManager::SetIsUserLogined(bool value) {
    WriteFlag(Keys::var_user_logined, value);
}

// 0 is both the default and what Clear writes, so a signed-out device reads the same as one that
// never signed in.
int NConfigManager::LoginPlatformCode() {
    return ReadInt(Keys::var_platform_code, 0);
}

void NConfigManager::SetLoginPlatformCode(int value) {
    WriteInt(Keys::var_platform_code, value);
}

int NConfigManager::LinkedPlatformCode() {
    return ReadInt(Keys::var_linked_platform_code, 0);
}

void NConfigManager::SetLinkedPlatformCode(int value) {
    WriteInt(Keys::var_linked_platform_code, value);
}

// Reading can also write: an entry still in the plain store is moved to the protected one on the
// way.
std::string NConfigManager::UserGuid() {
    return ReadProtected(Keys::var_user_guid);
}

void NConfigManager::SetUserGuid(std::string_view value) {
    WriteProtected(Keys::var_user_guid, value);
}

int NConfigManager::LastSelectServer() {
    return ReadInt(Keys::var_last_server, 1);
}

// Only servers 1 and 2 can be stored: 0 becomes 1 and 5 becomes 2. The getter does not clamp, it
// only defaults to 1.
void NConfigManager::SetLastSelectServer(int value) {
    WriteInt(Keys::var_last_server, std::clamp(value, 1, 2));
}

// Empty after Clear, which removes the key from both stores.
std::string NConfigManager::LastSessionKey() {
    return ReadProtected(Keys::var_last_sessionKey);
}

void NConfigManager::SetLastSessionKey(std::string_view value) {
    WriteProtected(Keys::var_last_sessionKey, value);
}

int NConfigManager::UserTerms() {
    return ReadInt(Keys::var_user_terms, 0);
}

void NConfigManager::SetUserTerms(int value) {
    WriteInt(Keys::var_user_terms, value);
}

std::string NConfigManager::UserEmail() {
    return ReadText(Keys::var_User_Email);
}

void NConfigManager::SetUserEmail(std::string_view value) {
    WriteText(Keys::var_User_Email, value);
}

bool NConfigManager::Account1stDone() {
    return ReadFlag(Keys::var_account1st_done, "False");
}

void NConfigManager::SetAccount1stDone(bool value) {
    WriteFlag(Keys::var_account1st_done, value);
}

// Sound.

float NConfigManager::VolumeEffect() {
    return ReadFloat(Keys::var_effect_volume, 0.7f);
}

// The value is stored before UpdateVolumeEffect runs, because that call is handed no value. The
// number is saved as given, without a range check.
void NConfigManager::SetVolumeEffect(float value) {
    WriteFloat(Keys::var_effect_volume, value);
    UpdateVolumeEffect();
}

bool NConfigManager::MuteEffect() {
    return ReadFlag(Keys::var_effect_mute, "False");
}

// The mute has an entry of its own, so the stored volume survives it and is back in force once the
// mute is lifted.
void NConfigManager::SetMuteEffect(bool value) {
    WriteFlag(Keys::var_effect_mute, value);
    UpdateVolumeEffect();
}

float NConfigManager::VolumeMusic() {
    return ReadFloat(Keys::var_music_volume, 0.55f);
}

void NConfigManager::SetVolumeMusic(float value) {
    WriteFloat(Keys::var_music_volume, value);
    UpdateVolumeMusic();
}

bool NConfigManager::MuteMusic() {
    return ReadFlag(Keys::var_music_mute, "False");
}

// Also felt outside the music itself: NVideo reads this flag when it starts a clip on a camera.
void NConfigManager::SetMuteMusic(bool value) {
    WriteFlag(Keys::var_music_mute, value);
    UpdateVolumeMusic();
}

float NConfigManager::VolumeVoice() {
    return ReadFloat(Keys::var_voice_volume, 0.55f);
}

// Stores first and applies second, as the effect and music setters do.
void NConfigManager::SetVolumeVoice(float value) {
    WriteFloat(Keys::var_voice_volume, value);
    UpdateVolumeVoice();
}

bool NConfigManager::MuteVoice() {
    return ReadFlag(Keys::var_voice_mute, "False");
}

void NConfigManager::SetMuteVoice(bool value) {
    WriteFlag(Keys::var_voice_mute, value);
    UpdateVolumeVoice();
}

// Graphics and frame rate.

int NConfigManager::GragrapicQuality() {
    return ReadInt(Keys::var_quality_level, -1);
}

// Takes effect at once. Storing a level of 0 or more also ends the automatic choice, because
// FindOutDeviceName then leaves the graphics settings as they are.
void NConfigManager::SetGragrapicQuality(int value) {
    WriteInt(Keys::var_quality_level, value);
    UpdateGragrapicQuality();
}

// The default of -1 has no case of its own in UpdateScreenResolution and so gets the middle
// setting, 0.8 of the original height.
int NConfigManager::ScreenResolution() {
    return ReadInt(Keys::var_screen_resolution, -1);
}

// Only stores. The screen keeps its size until UpdateScreenResolution is called, either by the
// caller or at the next start.
void NConfigManager::SetScreenResolution(int value) {
    WriteInt(Keys::var_screen_resolution, value);
}

int NConfigManager::RenderFrame() {
    return ReadInt(Keys::var_render_frame, 30);
}

// The store keeps the number as chosen, while the rate handed to the engine comes from the table
// in UpdateRenderFrame. A stored 60 still reads back as 60.
void NConfigManager::SetRenderFrame(int value) {
    WriteInt(Keys::var_render_frame, value);
    UpdateRenderFrame();
}

// Blur, bloom and colour collect are on by default, the other picture effects in this group off.
// Their setters only store; whoever draws the effect has to read the flag again.
bool NConfigManager::OnBlur() {
    return ReadFlag(Keys::var_game_blur, "True");
}

void NConfigManager::SetOnBlur(bool value) {
    WriteFlag(Keys::var_game_blur, value);
}

bool NConfigManager::OnBloom() {
    return ReadFlag(Keys::var_game_bloom, "True");
}

void NConfigManager::SetOnBloom(bool value) {
    WriteFlag(Keys::var_game_bloom, value);
}

bool NConfigManager::OnDof() {
    return ReadFlag(Keys::var_game_dof, "False");
}

void NConfigManager::SetOnDof(bool value) {
    WriteFlag(Keys::var_game_dof, value);
}

bool NConfigManager::OnScreenAmbient() {
    return ReadFlag(Keys::var_game_ssao, "False");
}

void NConfigManager::SetOnScreenAmbient(bool value) {
    WriteFlag(Keys::var_game_ssao, value);
}

bool NConfigManager::OnColorCollect() {
    return ReadFlag(Keys::var_game_color_collect, "True");
}

void NConfigManager::SetOnColorCollect(bool value) {
    WriteFlag(Keys::var_game_color_collect, value);
}

bool NConfigManager::OnSunshine() {
    return ReadFlag(Keys::var_game_sunshine, "False");
}

void NConfigManager::SetOnSunshine(bool value) {
    WriteFlag(Keys::var_game_sunshine, value);
}

bool NConfigManager::OnCloudShadow() {
    return ReadFlag(Keys::var_game_cloud_shadow, "False");
}

void NConfigManager::SetOnCloudShadow(bool value) {
    WriteFlag(Keys::var_game_cloud_shadow, value);
}

bool NConfigManager::OnFXAA() {
    return ReadFlag(Keys::var_fxaa, "False");
}

void NConfigManager::SetOnFXAA(bool value) {
    WriteFlag(Keys::var_fxaa, value);
}

// Battle and presentation.

bool NConfigManager::GameAcceleration() {
    return ReadFlag(Keys::var_game_acceleration, "False");
}

void NConfigManager::SetGameAcceleration(bool value) {
    WriteFlag(Keys::var_game_acceleration, value);
}

// On by default, unlike the acceleration flag above, so a new player begins with it set.
bool NConfigManager::GameAuto() {
    return ReadFlag(Keys::var_game_auto, "True");
}

void NConfigManager::SetGameAuto(bool value) {
    WriteFlag(Keys::var_game_auto, value);
}

bool NConfigManager::RepeatVibration() {
    return ReadFlag(Keys::var_game_repeat_vibration, "False");
}

void NConfigManager::SetRepeatVibration(bool value) {
    WriteFlag(Keys::var_game_repeat_vibration, value);
}

bool NConfigManager::OnSkipUltimate() {
    return ReadFlag(Keys::var_skip_ultimate, "False");
}

void NConfigManager::SetOnSkipUltimate(bool value) {
    WriteFlag(Keys::var_skip_ultimate, value);
}

// On until switched off. The key's spelling comes from NConfigVarName and has to stay as stored.
bool NConfigManager::SkillFocusCamera() {
    return ReadFlag(Keys::var_skill_foucs_Camera, "True");
}

void NConfigManager::SetSkillFocusCamera(bool value) {
    WriteFlag(Keys::var_skill_foucs_Camera, value);
}

bool NConfigManager::SimpleReward() {
    return ReadFlag(Keys::var_simple_reward, "False");
}

void NConfigManager::SetSimpleReward(bool value) {
    WriteFlag(Keys::var_simple_reward, value);
}

bool NConfigManager::EnableAchieve() {
    return ReadFlag(Keys::var_enable_Achieve, "False");
}

void NConfigManager::SetEnableAchieve(bool value) {
    WriteFlag(Keys::var_enable_Achieve, value);
}

bool NConfigManager::EnableCombine() {
    return ReadFlag(Keys::var_enable_Combine, "False");
}

void NConfigManager::SetEnableCombine(bool value) {
    WriteFlag(Keys::var_enable_Combine, value);
}

bool NConfigManager::AUTO_BATTERY_MODE() {
    return ReadFlag(Keys::var_auto_batterymode, "False");
}

void NConfigManager::SetAUTO_BATTERY_MODE(bool value) {
    WriteFlag(Keys::var_auto_batterymode, value);
}

// Notifications.

int NConfigManager::pushDay() {
    return ReadInt(Keys::var_push_day, 0);
}

void NConfigManager::SetpushDay(int value) {
    WriteInt(Keys::var_push_day, value);
}

int NConfigManager::pushNight() {
    return ReadInt(Keys::var_push_night, 0);
}

void NConfigManager::SetpushNight(int value) {
    WriteInt(Keys::var_push_night, value);
}

int NConfigManager::pushCrystal() {
    return ReadInt(Keys::var_push_crystal, 0);
}

void NConfigManager::SetpushCrystal(int value) {
    WriteInt(Keys::var_push_crystal, value);
}

int NConfigManager::pushdagger() {
    return ReadInt(Keys::var_push_dagger, 0);
}

void NConfigManager::Setpushdagger(int value) {
    WriteInt(Keys::var_push_dagger, value);
}

int NConfigManager::pushraid() {
    return ReadInt(Keys::var_push_raid, 0);
}

void NConfigManager::Setpushraid(int value) {
    WriteInt(Keys::var_push_raid, value);
}

// Remembered choices.

int NConfigManager::LastDeck() {
    // Clamped on reading as well as on writing, so a value saved outside 1 to 4 by other means
    // still gives a usable deck: 0 reads as 1 and 9 as 4.
    return std::clamp(ReadInt(Keys::var_last_deck, 1), 1, 4);
}

void NConfigManager::SetLastDeck(int value) {
    // Flicked through on the troop toggles: committed with the frame, not at every tap.
    Store().SetIntDeferred(Keys::var_last_deck, std::clamp(value, 1, 4));
}

int NConfigManager::LastGuildGate() {
    // The same 1 to 4 range as the deck, again enforced on both sides.
    return std::clamp(ReadInt(Keys::var_last_guildGate, 1), 1, 4);
}

void NConfigManager::SetLastGuildGate(int value) {
    WriteInt(Keys::var_last_guildGate, std::clamp(value, 1, 4));
}

int NConfigManager::LastSchoolIndex() {
    return ReadInt(kLastSchoolIndex, 0);
}

void NConfigManager::SetLastSchoolIndex(int value) {
    WriteInt(kLastSchoolIndex, value);
}

int NConfigManager::LastSchoolStep() {
    return ReadInt(kLastSchoolStep, 0);
}

void NConfigManager::SetLastSchoolStep(int value) {
    WriteInt(kLastSchoolStep, value);
}

int NConfigManager::LastStoryChapter() {
    return ReadInt(Keys::var_last_story_chapter, 0);
}

void NConfigManager::SetLastStoryChapter(int value) {
    WriteInt(Keys::var_last_story_chapter, value);
}

// A text, not a number, and "0" when nothing is stored. Callers compare or parse it themselves.
std::string NConfigManager::LastPvpSeason() {
    return ReadText(Keys::var_last_pvp_season, "0");
}

void NConfigManager::SetLastPvpSeason(std::string_view value) {
    WriteText(Keys::var_last_pvp_season, value);
}

std::string NConfigManager::PvpEnterTime() {
    return ReadText(Keys::var_pvp_enter_time, "");
}

void NConfigManager::SetPvpEnterTime(std::string_view value) {
    WriteText(Keys::var_pvp_enter_time, value);
}

int NConfigManager::latest_stamp() {
    return ReadInt(Keys::var_latest_stamp, 0);
}

void NConfigManager::Setlatest_stamp(int value) {
    WriteInt(Keys::var_latest_stamp, value);
}

// True until stored otherwise, so a missing entry and a stored "True" cannot be told apart.
bool NConfigManager::LastTower() {
    return ReadFlag(Keys::var_last_tower, "True");
}

void NConfigManager::SetLastTower(bool value) {
    WriteFlag(Keys::var_last_tower, value);
}

bool NConfigManager::CardOverlap() {
    return ReadFlag(Keys::var_card_overlap, "False");
}

void NConfigManager::SetCardOverlap(bool value) {
    WriteFlag(Keys::var_card_overlap, value);
}

int NConfigManager::HeroPopSort() {
    return ReadInt(Keys::var_hero_popsort, 0);
}

void NConfigManager::SetHeroPopSort(int value) {
    WriteInt(Keys::var_hero_popsort, value);
}

// The hero list's flag defaults to true and the item list's to false; the two are independent
// entries.
bool NConfigManager::HeroHighLow() {
    return ReadFlag(Keys::var_hero_highlow, "True");
}

void NConfigManager::SetHeroHighLow(bool value) {
    WriteFlag(Keys::var_hero_highlow, value);
}

int NConfigManager::ItemCategory() {
    return ReadInt(Keys::var_item_category, 0);
}

void NConfigManager::SetItemCategory(int value) {
    WriteInt(Keys::var_item_category, value);
}

int NConfigManager::ItemPopFilter() {
    return ReadInt(Keys::var_item_popfilter, 0);
}

void NConfigManager::SetItemPopFilter(int value) {
    WriteInt(Keys::var_item_popfilter, value);
}

bool NConfigManager::ItemHighLow() {
    return ReadFlag(Keys::var_item_highlow, "False");
}

void NConfigManager::SetItemHighLow(bool value) {
    WriteFlag(Keys::var_item_highlow, value);
}

int NConfigManager::SelectedDetailMenuIndex() {
    return ReadInt(Keys::var_SelectedDetailMenuIndex, 0);
}

void NConfigManager::SetSelectedDetailMenuIndex(int value) {
    WriteInt(Keys::var_SelectedDetailMenuIndex, value);
}

std::string NConfigManager::LastInvadeNickName() {
    return ReadText(Keys::var_last_invade_nickname);
}

void NConfigManager::SetLastInvadeNickName(std::string_view value) {
    WriteText(Keys::var_last_invade_nickname, value);
}

std::string NConfigManager::LastInvadeHistorySeq() {
    return ReadText(Keys::var_last_invade_history_seq);
}

// The 64-bit number is turned into decimal text, 42 into "42", because an int entry could not hold
// it. The getter hands back that text, not a number.
void NConfigManager::SetLastInvadeHistorySeq(std::uint64_t value) {
    WriteText(Keys::var_last_invade_history_seq, std::to_string(value));
}

std::string NConfigManager::LastGuildMemberRegTime() {
    return ReadText(Keys::var_last_guild_member_reg_time);
}

void NConfigManager::SetLastGuildMemberRegTime(std::string_view value) {
    WriteText(Keys::var_last_guild_member_reg_time, value);
}

int NConfigManager::GuildBattlePoint() {
    return ReadInt(Keys::var_guild_battle_point, 0);
}

void NConfigManager::SetGuildBattlePoint(int value) {
    WriteInt(Keys::var_guild_battle_point, value);
}

// Tries the general parse first, then the older culture forms, and finally falls back to the
// server's current time. The fallback is not written back, so each call with an unreadable entry
// returns a newer time.
eng::DateTime NConfigManager::LastFriendRegTime() {
    eng::DateTime now = CurrentTime();
    std::string text = ReadText(Keys::var_friend_lastreg, "");
    if (std::optional<eng::DateTime> parsed = eng::DateTime::Parse(text)) {
        return *parsed;
    }
    // Older builds wrote the device culture's general date text; the commonest of those still read.
    for (std::string_view form : kOldCultureDateForms) {
        if (std::optional<eng::DateTime> parsed = eng::DateTime::ParseExact(text, form)) {
            return *parsed;
        }
    }
    // Reached when no form reads the text; the caller then sees a registration that happened just
    // now.
    return now;
}

void NConfigManager::SetLastFriendRegTime(eng::DateTime value) {
    // The invariant round-trip form, the same on every device whatever its culture.
    WriteText(Keys::var_friend_lastreg, value.ToString("yyyy-MM-ddTHH:mm:ss"));
}

// One-time and progress flags.

int NConfigManager::LastClearTutorialIndex() {
    return ReadInt(Keys::var_last_clear_tutorial, 0);
}

void NConfigManager::SetLastClearTutorialIndex(int value) {
    WriteInt(Keys::var_last_clear_tutorial, value);
}

bool NConfigManager::Event_Mission_Code_1() {
    return ReadFlag(Keys::var_mission_code_1, "False");
}

void NConfigManager::SetEvent_Mission_Code_1(bool value) {
    WriteFlag(Keys::var_mission_code_1, value);
}

bool NConfigManager::Review_Possible() {
    return ReadFlag(Keys::var_review_possible, "False");
}

void NConfigManager::SetReview_Possible(bool value) {
    WriteFlag(Keys::var_review_possible, value);
}

bool NConfigManager::Review_Later() {
    return ReadFlag(Keys::var_review_later, "False");
}

void NConfigManager::SetReview_Later(bool value) {
    WriteFlag(Keys::var_review_later, value);
}

// Starts as true and stays so until false is stored, which makes the missing entry mean "still the
// first time".
bool NConfigManager::FirstGatcha11() {
    return ReadFlag(Keys::var_first_gatcha11, "True");
}

void NConfigManager::SetFirstGatcha11(bool value) {
    WriteFlag(Keys::var_first_gatcha11, value);
}

// True when nothing is stored, as is the matching completion flag below. Code that needs false has
// to store it first.
bool NConfigManager::Kelvoa_Toturial_begin() {
    return ReadFlag(Keys::var_kelvoa_tutorial_begin, "True");
}

void NConfigManager::SetKelvoa_Toturial_begin(bool value) {
    WriteFlag(Keys::var_kelvoa_tutorial_begin, value);
}

bool NConfigManager::Kelvoa_Toturial_complete() {
    return ReadFlag(Keys::var_kelvoa_tutorial_end, "True");
}

void NConfigManager::SetKelvoa_Toturial_complete(bool value) {
    WriteFlag(Keys::var_kelvoa_tutorial_end, value);
}

// Device permission answers.

void NConfigManager::SetPermissionStatus(std::string_view permission) {
    WriteText(permission, PermissionStatusName(permission));
}

std::string NConfigManager::Permissions_READ_EXTERNAL_STORAGE() {
    return ReadText(kReadExternalStorage);
}

// The argument has no effect; what is stored is the current status of the permission. The other
// two permission setters work the same way.
void NConfigManager::SetPermissions_READ_EXTERNAL_STORAGE(std::string_view /*ignored*/) {
    SetPermissionStatus(kReadExternalStorage);
}

std::string NConfigManager::Permissions_WRITE_EXTERNAL_STORAGE() {
    return ReadText(kWriteExternalStorage);
}

void NConfigManager::SetPermissions_WRITE_EXTERNAL_STORAGE(std::string_view /*ignored*/) {
    SetPermissionStatus(kWriteExternalStorage);
}

std::string NConfigManager::Permissions_READ_PHONE_STATE() {
    return ReadText(kReadPhoneState);
}

void NConfigManager::SetPermissions_READ_PHONE_STATE(std::string_view /*ignored*/) {
    SetPermissionStatus(kReadPhoneState);
}

// Applying what is stored.

void NConfigManager::UpdateGragrapicQuality() {
    eng::QualitySettings::SetLevel(GragrapicQuality());
}

// Maps the stored choice to the engine's target rate: 60 gives 50, 30 gives 30 and 15 gives 15.
void NConfigManager::UpdateRenderFrame() {
    int target = 30;
    switch (RenderFrame()) {
        case 60:
            // 50, not 60: the phones this runs on throttle at a full 60.
            target = 50;
            break;
        case 30:
            target = 30;
            break;
        case 15:
            target = 15;
            break;
        // An unknown choice such as 45 keeps the 30 set above. It is only logged, and the stored
        // value is not corrected.
        default:
            eng::Log::Info("UpdateRenderFrame::cant find frame sample.");
            break;
    }
    eng::Application::SetTargetFrameRate(target);
}

// Derives the render size from the size measured in Awake, so it must not run before that: the
// original height is a divisor below. With a 2560x1440 screen, setting 3 limits 1440 to 1080 and
// gives 1920x1080, while setting 2 limits 1152 to 720 and gives 1280x720. Working from the
// original size makes repeated calls give the same result.
void NConfigManager::UpdateScreenResolution() {
    const float originalHeight = static_cast<float>(m_OriginalHeight);
    int height = 0;
    switch (ScreenResolution()) {
        case 0:
        case 1:
            // Both bounds are 640, so these two settings give a height of 640 on every screen.
            height = std::clamp(static_cast<int>(std::floor(originalHeight * 0.6f)), 640, 640);
            break;
        case 3:
            // Full height, but at least 640 and at most 1080; a 900 high screen stays at 900.
            height = std::clamp(static_cast<int>(std::floor(originalHeight * 1.0f)), 640, 1080);
            break;
        // Setting 2 and the unset -1 both land here. A 720 high screen gives 576, which is raised
        // to 640, and a 1080 high one gives 864, which is cut to 720.
        default:
            height = std::clamp(static_cast<int>(std::floor(originalHeight * 0.8f)), 640, 720);
            break;
    }
    eng::Log::Info("Screen Resolution Height = {0}", height);
    // This model does not go below 720, whatever the setting. The line logged above still shows
    // the height before this correction.
    if (eng::Platform::GetDevice().DeviceModel().find("htc Nexus 9") != std::string::npos && height < 720) {
        height = 720;
    }
    // A phone build: the width follows the aspect found at wake, and the game runs full screen.
    const float width = static_cast<float>(m_OriginalWidth) / originalHeight * static_cast<float>(height);
    // The fraction is cut off, so the width may be up to one pixel narrower than the exact aspect.
    // Both values are kept in members as the size last requested.
    m_CurrentWidth = static_cast<int>(width);
    m_CurrentHeight = height;
    eng::Screen::SetResolution(m_CurrentWidth, m_CurrentHeight, true);
}

// Skill locks.

bool NConfigManager::GetSkillLock(TroopType troop_Base, NTroopsNo troopNo, std::uint8_t slot, int skillSlot) {
    if (!SkillLockInRange(slot, skillSlot)) {
        return false;
    }
    return ReadInt(SkillLockKey(troop_Base, troopNo, slot, skillSlot), 0) > 0;
}

void NConfigManager::SetSkillLock(TroopType troop_Base, NTroopsNo troopNo, std::uint8_t slot, int skillSlot,
                                  bool skillLock) {
    // Out-of-range positions are dropped silently, so no key is created that the getter would
    // refuse to read.
    if (!SkillLockInRange(slot, skillSlot)) {
        return;
    }
    // Unlocking writes 0 and keeps the entry; the getter treats 0 and a missing entry alike.
    WriteInt(SkillLockKey(troop_Base, troopNo, slot, skillSlot), skillLock ? 1 : 0);
}

// Resets what belongs to the signed-in player: login state, platform codes, deck, last played
// stages and the protected login entries. Device choices such as sound, graphics and notifications
// stay, as do the skill locks.
void NConfigManager::Clear() {
    SetIsUserLogined(false);
    SetLoginPlatformCode(0);
    SetLinkedPlatformCode(0);
    SetLastDeck(1);
    // Walks the enumerators by number, both ends included, so they must stay consecutive. One
    // inserted between the two is reset as well, while one added after LastPlayDifficulty is not.
    for (int i = static_cast<int>(NSaveData::LastPlayWorld);
         i <= static_cast<int>(NSaveData::LastPlayDifficulty); ++i) {
        std::string name = eng::EnumToString(static_cast<NSaveData>(i));
        // Each name has two entries, one under "Adv" and one under "Story". The prefixes must
        // match those used where the values are saved, or the old progress would remain.
        WriteInt("Adv" + name, 0);
        WriteInt("Story" + name, 0);
    }
    // A signed-out device keeps no way back into the account.
    DeleteProtected(Keys::var_last_sessionKey);
    DeleteProtected(Keys::var_user_guid);
}

// Device graphics profile.

namespace {

// One group of device models that share a graphics level.
struct SpecRow {
    // Parts of model texts, not whole ones, so one entry covers the regional variants that only
    // add a suffix.
    std::initializer_list<std::string_view> models;
    // Handed to SetGragrapicQuality as it is; FindOutDeviceName also derives the resolution
    // setting from it.
    int level;
};

// Tested in order; a row matches when the device's model text contains one of its texts.
const SpecRow kSpecRows[] = {
    {{"samsung SM-G930", "samsung SM-N930", "samsung SM-G920", "samsung SM-G928", "samsung SM-N920"}, 3},
    {{"samsung SHV-E250", "LGE LG-F600"}, 2},
    {{"samsung SHV-E210"}, 0},
    {{"samsung SM-G710"}, 0},
};

// Pairs a hardware identifier with its readable name. Here the identifier must match completely,
// unlike the model parts in SpecRow.
struct ProductRow {
    std::string_view identifier;
    std::string_view productName;
};

// "iPhone1,2" is the identifier Apple gave the iPhone 3G.
constexpr ProductRow kProductRows[] = {
    {"iPhone1,1", "iPhone"},
    {"iPhone1,2", "iPhone 3G"},
    {"iPhone2,1", "iPhone 3GS"},
    {"iPhone3,1", "iPhone 4 (GSM)"},
    {"iPhone3,3", "iPhone 4 (CDMA)"},
    {"iPhone4,1", "iPhone 4S"},
    {"iPhone5,1", "iPhone 5 (A1428)"},
    {"iPhone5,2", "iPhone 5 (A1429)"},
    {"iPhone5,3", "iPhone 5c (A1456/A1532)"},
    {"iPhone5,4", "iPhone 5c (A1507/A1516/A1529)"},
    {"iPhone6,1", "iPhone 5s (A1433/A1453)"},
    {"iPhone6,2", "iPhone 5s (A1457/A1518/A1530)"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone7,2", "iPhone 6"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPhone8,4", "iPhone SE"},
    {"iPhone9,1", "iPhone 7 (A1660/A1779/A1780)"},
    {"iPhone9,2", "iPhone 7 Plus (A1661/A1785/A1786)"},
    {"iPhone9,3", "iPhone 7 (A1778)"},
    {"iPhone9,4", "iPhone 7 Plus (A1784)"},
    {"iPhone10,1", "iPhone 8"},
    {"iPhone10,4", "iPhone 8"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPhone10,5", "iPhone 8 Plus"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPad1,1", "iPad"},
    {"iPad2,1", "iPad 2 (Wi-Fi)"},
    {"iPad2,2", "iPad 2 (GSM)"},
    {"iPad2,3", "iPad 2 (CDMA)"},
    {"iPad2,4", "iPad 2 (Wi-Fi, revised)"},
    {"iPad2,5", "iPad mini (Wi-Fi)"},
    {"iPad2,6", "iPad mini (A1454)"},
    {"iPad2,7", "iPad mini (A1455)"},
    {"iPad3,1", "iPad (3rd gen, Wi-Fi)"},
    {"iPad3,2", "iPad (3rd gen, Wi-Fi+LTE Verizon)"},
    {"iPad3,3", "iPad (3rd gen, Wi-Fi+LTE AT&T)"},
    {"iPad3,4", "iPad (4th gen, Wi-Fi)"},
    {"iPad3,5", "iPad (4th gen, A1459)"},
    {"iPad3,6", "iPad (4th gen, A1460)"},
    {"iPad4,1", "iPad Air (Wi-Fi)"},
    {"iPad4,2", "iPad Air (Wi-Fi+LTE)"},
    {"iPad4,3", "iPad Air (Rev)"},
    {"iPad4,4", "iPad mini 2 (Wi-Fi)"},
    {"iPad4,5", "iPad mini 2 (Wi-Fi+LTE)"},
    {"iPad4,6", "iPad mini 2 (Rev)"},
    {"iPad4,7", "iPad mini 3 (Wi-Fi)"},
    {"iPad4,8", "iPad mini 3 (A1600)"},
    {"iPad4,9", "iPad mini 3 (A1601)"},
    {"iPad5,1", "iPad mini 4 (Wi-Fi)"},
    {"iPad5,2", "iPad mini 4 (Wi-Fi+LTE)"},
    {"iPad5,3", "iPad Air 2 (Wi-Fi)"},
    {"iPad5,4", "iPad Air 2 (Wi-Fi+LTE)"},
    {"iPad6,3", "iPad Pro (9.7 inch) (Wi-Fi)"},
    {"iPad6,4", "iPad Pro (9.7 inch) (Wi-Fi+LTE)"},
    {"iPad6,7", "iPad Pro (12.9 inch, Wi-Fi)"},
    {"iPad6,8", "iPad Pro (12.9 inch, Wi-Fi+LTE)"},
    {"iPad7,1", "iPad Pro (12.9-inch, Wi-Fi Only - 2nd Gen)"},
    {"iPad7,2", "iPad Pro (12.9-inch, Wi-Fi/Cell - 2nd Gen)"},
    {"iPad7,3", "iPad Pro (10.5 inch, Wi-Fi Only)"},
    {"iPad7,4", "iPad Pro (10.5 inch, Wi-Fi/Cellular)"},
    {"iPod1,1", "iPod touch"},
    {"iPod2,1", "iPod touch (2nd gen)"},
    {"iPod3,1", "iPod touch (3rd gen)"},
    {"iPod4,1", "iPod touch (4th gen)"},
    {"iPod5,1", "iPod touch (5th gen)"},
    {"iPod7,1", "iPod touch (6th gen)"},
};

}  // namespace

// Records the model text on every call but picks a graphics level only when none is stored, so a
// player's own choice is kept. Awake has to run first, because the resolution step needs the
// original screen size.
void NConfigManager::FindOutDeviceName() {
    smDeviceName = eng::Platform::GetDevice().DeviceModel();
    if (GragrapicQuality() >= 0) {
        return;
    }
    int level = FindSpecGrapic(smDeviceName);
    // A model that is in no row gets level 3, the same as the strongest rows of the table.
    if (level < 0) {
        level = 3;
    }
    SetGragrapicQuality(level);
    // The resolution setting is one below the level and never negative: level 3 gives 2, level 2
    // gives 1 and level 0 gives 0.
    SetScreenResolution(std::clamp(level - 1, 0, 3));
    UpdateGragrapicQuality();
    // Needed here because SetScreenResolution only stores, and Awake skipped this step while no
    // quality was set.
    UpdateScreenResolution();
}

// Returns the level of the first row with a matching text, or -1 when none matches. "samsung
// SM-G930S" contains "samsung SM-G930" and gives 3. The search is case-sensitive, and the row
// order decides if a model fits more than one row.
int NConfigManager::FindSpecGrapic(std::string_view keyValue) {
    for (const SpecRow& row : kSpecRows) {
        for (std::string_view model : row.models) {
            if (keyValue.find(model) != std::string_view::npos) {
                return row.level;
            }
        }
    }
    return -1;
}

// Replaces the recorded device name with the product name. It reads the identifier afresh, so it
// does not depend on FindOutDeviceName, but calling that method afterwards puts the raw model text
// back. An identifier that is not in the table leaves the name unchanged.
void NConfigManager::DeviceNameToIosProductName() {
    const std::string identifier = eng::Platform::GetDevice().DeviceModel();
    for (const ProductRow& row : kProductRows) {
        if (identifier == row.identifier) {
            smDeviceName = row.productName;
            // Two identifiers share this product, so both are tested. The flag is only ever raised
            // here, never lowered.
            if (identifier == "iPhone10,3" || identifier == "iPhone10,6") {
                sm_bIPhoneX = true;
            }
            return;
        }
    }
}

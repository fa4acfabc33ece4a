#pragma once

#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the client remembers on the device between runs. Every property reads and writes one entry of the
// saved settings at once (nothing is cached here); a few apply their value to the running application. The
// component, on the persistent start-up object, applies the saved sound, graphics and frame rate when it
// wakes.
class NConfigManager : public eng::Component {
    ENG_CLASS(NConfigManager, eng::Component)
public:
    static inline eng::Ref<NConfigManager> sm_Instance;

    static constexpr int m_MaxScreenWidth = 1920;
    static constexpr int m_MaxScreenHeight = 1080;
    static inline int m_OriginalWidth = 960;
    static inline int m_OriginalHeight = 640;
    static inline int m_CurrentWidth = 960;
    static inline int m_CurrentHeight = 640;
    static inline bool sm_bIPhoneX = false;
    static inline std::string smDeviceName;

    void Awake() override;
    void OnDestroy() override;

    // Login and account.
    static std::uint64_t LastClinetV();
    static void SetLastClinetV(std::uint64_t value);
    static bool IsAutoSignIn();
    static void SetIsAutoSignIn(bool value);
    static bool IsUserLogined();
    static void SetIsUserLogined(bool value);
    static int LoginPlatformCode();
    static void SetLoginPlatformCode(int value);
    static int LinkedPlatformCode();
    static void SetLinkedPlatformCode(int value);
    // The guest account's id is its only credential, so it lives in the protected store like the session key.
    static std::string UserGuid();
    static void SetUserGuid(std::string_view value);
    // Clamped to 1..2 on write only.
    static int LastSelectServer();
    static void SetLastSelectServer(int value);
    static std::string LastSessionKey();
    static void SetLastSessionKey(std::string_view value);
    static int UserTerms();
    static void SetUserTerms(int value);
    static std::string UserEmail();
    static void SetUserEmail(std::string_view value);
    // One flag for every first-use kind: only the first screen opened after the milestone is reported.
    static bool Account1stDone();
    static void SetAccount1stDone(bool value);

    // Sound: every write applies to the sounds already playing.
    static float VolumeEffect();
    static void SetVolumeEffect(float value);
    static bool MuteEffect();
    static void SetMuteEffect(bool value);
    static float VolumeMusic();
    static void SetVolumeMusic(float value);
    static bool MuteMusic();
    static void SetMuteMusic(bool value);
    static float VolumeVoice();
    static void SetVolumeVoice(float value);
    static bool MuteVoice();
    static void SetMuteVoice(bool value);

    // Graphics and frame rate. -1 means no level (or resolution) has been chosen yet.
    static int GragrapicQuality();
    static void SetGragrapicQuality(int value);
    // Stored only; the caller applies it with UpdateScreenResolution.
    static int ScreenResolution();
    static void SetScreenResolution(int value);
    static int RenderFrame();
    static void SetRenderFrame(int value);
    static bool OnBlur();
    static void SetOnBlur(bool value);
    static bool OnBloom();
    static void SetOnBloom(bool value);
    static bool OnDof();
    static void SetOnDof(bool value);
    static bool OnScreenAmbient();
    static void SetOnScreenAmbient(bool value);
    static bool OnColorCollect();
    static void SetOnColorCollect(bool value);
    static bool OnSunshine();
    static void SetOnSunshine(bool value);
    static bool OnCloudShadow();
    static void SetOnCloudShadow(bool value);
    static bool OnFXAA();
    static void SetOnFXAA(bool value);

    // Battle and presentation.
    static bool GameAcceleration();
    static void SetGameAcceleration(bool value);
    static bool GameAuto();
    static void SetGameAuto(bool value);
    static bool RepeatVibration();
    static void SetRepeatVibration(bool value);
    static bool OnSkipUltimate();
    static void SetOnSkipUltimate(bool value);
    static bool SkillFocusCamera();
    static void SetSkillFocusCamera(bool value);
    static bool SimpleReward();
    static void SetSimpleReward(bool value);
    static bool EnableAchieve();
    static void SetEnableAchieve(bool value);
    static bool EnableCombine();
    static void SetEnableCombine(bool value);
    static bool AUTO_BATTERY_MODE();
    static void SetAUTO_BATTERY_MODE(bool value);

    // Notifications.
    static int pushDay();
    static void SetpushDay(int value);
    static int pushNight();
    static void SetpushNight(int value);
    static int pushCrystal();
    static void SetpushCrystal(int value);
    static int pushdagger();
    static void Setpushdagger(int value);
    static int pushraid();
    static void Setpushraid(int value);

    // Remembered choices. LastDeck and LastGuildGate are clamped to 1..4 on read and on write.
    static int LastDeck();
    static void SetLastDeck(int value);
    static int LastGuildGate();
    static void SetLastGuildGate(int value);
    static int LastSchoolIndex();
    static void SetLastSchoolIndex(int value);
    static int LastSchoolStep();
    static void SetLastSchoolStep(int value);
    static int LastStoryChapter();
    static void SetLastStoryChapter(int value);
    static std::string LastPvpSeason();
    static void SetLastPvpSeason(std::string_view value);
    // The day the league's tier presentation last played; empty when it never did.
    static std::string PvpEnterTime();
    static void SetPvpEnterTime(std::string_view value);
    static int latest_stamp();
    static void Setlatest_stamp(int value);
    static bool LastTower();
    static void SetLastTower(bool value);
    static bool CardOverlap();
    static void SetCardOverlap(bool value);
    static int HeroPopSort();
    static void SetHeroPopSort(int value);
    static bool HeroHighLow();
    static void SetHeroHighLow(bool value);
    static int ItemCategory();
    static void SetItemCategory(int value);
    static int ItemPopFilter();
    static void SetItemPopFilter(int value);
    static bool ItemHighLow();
    static void SetItemHighLow(bool value);
    static int SelectedDetailMenuIndex();
    static void SetSelectedDetailMenuIndex(int value);
    static std::string LastInvadeNickName();
    static void SetLastInvadeNickName(std::string_view value);
    // The history number of the last invasion popup shown; empty when none was.
    static std::string LastInvadeHistorySeq();
    static void SetLastInvadeHistorySeq(std::uint64_t value);
    static std::string LastGuildMemberRegTime();
    static void SetLastGuildMemberRegTime(std::string_view value);
    static int GuildBattlePoint();
    static void SetGuildBattlePoint(int value);
    // Missing or unreadable reads as now: the server's time while a session exists, else the device's.
    static eng::DateTime LastFriendRegTime();
    static void SetLastFriendRegTime(eng::DateTime value);

    // One-time and progress flags.
    static int LastClearTutorialIndex();
    static void SetLastClearTutorialIndex(int value);
    static int ForceTutorialIndex() { return 45; }
    static bool Event_Mission_Code_1();
    static void SetEvent_Mission_Code_1(bool value);
    static bool Review_Possible();
    static void SetReview_Possible(bool value);
    static bool Review_Later();
    static void SetReview_Later(bool value);
    static bool FirstGatcha11();
    static void SetFirstGatcha11(bool value);
    static bool Kelvoa_Toturial_begin();
    static void SetKelvoa_Toturial_begin(bool value);
    static bool Kelvoa_Toturial_complete();
    static void SetKelvoa_Toturial_complete(bool value);

    // Device permission answers: a write ignores its value and stores the device's current answer's name.
    static std::string Permissions_READ_EXTERNAL_STORAGE();
    static void SetPermissions_READ_EXTERNAL_STORAGE(std::string_view ignored);
    static std::string Permissions_WRITE_EXTERNAL_STORAGE();
    static void SetPermissions_WRITE_EXTERNAL_STORAGE(std::string_view ignored);
    static std::string Permissions_READ_PHONE_STATE();
    static void SetPermissions_READ_PHONE_STATE(std::string_view ignored);

    // Applying what is stored. The volumes reach the shell's audio manager, so these three and the permission
    // answer are defined in client/app (NConfigManagerShell.cpp).
    static void UpdateVolumeEffect();
    static void UpdateVolumeMusic();
    static void UpdateVolumeVoice();
    static void UpdateGragrapicQuality();
    static void UpdateRenderFrame();
    static void UpdateScreenResolution();

    // Skill locks per troop kind, troop, slot (1..5) and skill slot (1..4); outside those nothing is read or
    // written.
    static bool GetSkillLock(TroopType troop_Base, NTroopsNo troopNo, std::uint8_t slot, int skillSlot);
    static void SetSkillLock(TroopType troop_Base, NTroopsNo troopNo, std::uint8_t slot, int skillSlot,
                             bool skillLock);

    // The logout and account-deletion reset: login state, last deck, the saved campaign positions, and the
    // device's credentials (session key and guest id).
    static void Clear();

    // Device graphics profile.
    static void FindOutDeviceName();
    static int FindSpecGrapic(std::string_view keyValue);
    static void DeviceNameToIosProductName();

    // Stores the device's answer about the permission under its own name (the permission screen's answer).
    static void SetPermissionStatus(std::string_view permission);

private:
    static std::string PermissionStatusName(std::string_view permission);
};

ENG_OPERATIONS(NConfigManager)

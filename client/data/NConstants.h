/*
 * Gathers shared settings in three layers: values fixed at compile time, static helper functions,
 * and fields that belong to one scene component. The constants and static functions can be used
 * with no component alive, while the fields need an object, which other code reaches through the
 * static reference. The helpers turn a currency or reward repository into an item id, a table row
 * or a sprite name, and they answer an unknown value with 0, null, an empty string or None, so
 * callers have to test the result before using it. The template paths are plain text in two
 * groups, those rooted in Resources/Prefabs and those rooted in bundle, and the last long run of
 * them is set apart as unopened.
 */
#pragma once

#include "client/base/MarketType.h"
#include "client/data/NSKillInstType.h"
#include "client/data/WealthType.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NRewardReposit.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/scene3d/Material.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forward declaration is enough here because the methods below only return shared_ptr<const
// NItemData>, and a shared_ptr may be declared over an incomplete type. A source file that reads a
// field of the returned row has to include the full definition itself.
class NItemData;

// The client's own settings on a persistent scene object: tuning values, service-info defaults, the screen
// templates, and the few checks and mappings that other screens share.
class NConstants : public eng::Component {
    // The macro is given the class and its base as plain arguments and cannot read them from the
    // class head, so a rename or a change of base has to be made in both places. The public: after
    // it sets the access again whatever the macro expands to; a class starts out private.
    ENG_CLASS(NConstants, eng::Component)
public:
    // Being static and inline, this is one variable for the whole program, though many source
    // files include the header. It exists before any scene does, so a reader has to allow for the
    // time when no component has been put in it. Only the non-static fields and
    // GetAttendenceDayMax and GetDailyRubyDayMax need it; the constants and static checks are
    // reached by the class name.
    static inline eng::Ref<NConstants> sm_Instance;

    // Grace seconds at server-time boundaries: a day change counts only once this much of the new day passed.
    static constexpr float SERVER_SYNC_WAIT_TIME = 5.0f;
    // Least seconds between two pause packets.
    static constexpr float PAUSE_PACKET_WAIT_TIME = 300.0f;
    // The lower bound is 2 because a count of 1 would be a single battle and no repeat. A count
    // that comes from an input field or a saved setting has to be brought into the range 2..100
    // before use: 0 or 1 lies below it and 101 above it.
    static constexpr std::int32_t ADVENTURE_REPEAT_COUNT_MIN = 2;
    // The three repeat modes have separate ceilings, 100 here, 5 for the challenge and 15 for the
    // invade, so a count that is valid in one mode may be too high in another. Only the adventure
    // has a named minimum.
    static constexpr std::int32_t ADVENTURE_REPEAT_COUNT_MAX = 100;
    // Defeats that stop an adventure repeat.
    static constexpr std::int32_t ADVENTURE_REPEAT_FAILED_COUNT = 3;
    // This ceiling is far lower than the adventure's, so a count picker shared between the modes
    // must take its limit from the current mode and not keep the last value: an adventure count of
    // 20 carried over would be four times this limit.
    static constexpr std::int32_t CHALLENGE_REPEAT_COUNT_MAX = 5;
    // With 1 as the number of failures, the first defeat already reaches the limit, whereas the
    // adventure value of 3 lets two defeats pass. A counter compared with it must be raised before
    // the comparison, or one more battle would start.
    static constexpr std::int32_t CHALLENGE_REPEAT_FAILED_COUNT = 1;
    // The invade mode has no failure count of its own among these constants. Code that handles all
    // the repeat modes in one place cannot assume that each one has the full set of minimum,
    // maximum and failure limit.
    static constexpr std::int32_t INVADE_REPEAT_COUNT_MAX = 15;
    // Grade thresholds of the ten-draw lottery presentation.
    static constexpr std::int32_t GOLD_CARD_HERO_GRADE = 5;
    // Heroes and items have separate thresholds, so one can be tuned without moving the other,
    // even while both are 5. Neither is tied to ITEM_WARNING_GRADE: an item of grade 4 reaches the
    // sale warning, since 4 >= 4, but stays below the 5 used here.
    static constexpr std::int32_t GOLD_CARD_ITEM_GRADE = 5;
    // Total gate damage of a guild-war result: destroyed share x factor, plus the bonus when every gate fell.
    static constexpr std::int32_t GUILD_WAR_GATE_DAMAGE_FACTOR = 500;
    // With the destroyed share written as a fraction, half of the gates gives 0.5 x 500 = 250 and
    // all of them give 1 x 500 + 100 = 600. Both constants are integers, so the share has to be
    // worked out in floating point first: integer division of 1 by 2 is 0 and would lose the whole
    // damage. The bonus makes a jump at the end, as a share just under 1 stays below 500.
    static constexpr std::int32_t GUILD_WAR_GATE_DAMAGE_BONUS = 100;
    // Integer division by this value drops a remainder. The default 28 days of attendenceDayMax
    // split evenly, 28 / 7 = 4, but with the 5 days of attendenceDayDelay added, 33 / 7 is also 4
    // and leaves 5 days over, so code that groups days by it has to round up.
    static constexpr std::int32_t ATTENDANCE_PAGE_COUNT = 7;
    // Seconds the continue panel waits before the next repeated battle.
    static constexpr float REPEAT_WAIT_TIME = 3.0f;
    // Items of at least this grade make selling ask first.
    static constexpr std::int32_t ITEM_WARNING_GRADE = 4;
    // A float, like the other durations in this class, so it can be compared with accumulated
    // frame time without a conversion. A larger value means staler figures on screen, a smaller
    // one more requests.
    static constexpr float PVP_INFO_REFRESH_TIME = 10.0f;
    // Kept apart from the PvP interval although both are 10 seconds, so that either screen can be
    // slowed down or sped up alone. Code for one mode should not borrow the constant of the other.
    static constexpr float SURVIVAL_INFO_REFRESH_TIME = 10.0f;
    // A hired mercenary enters a battle after the base seconds plus its enhance level x the factor.
    static constexpr float MERCENARY_DEFUALT_SPAWN_TIME = 10.0f;
    // At enhance level 0 the wait is the base of 10 seconds, and at level 3 it is 10 + 3 x 1 = 13
    // seconds. The positive factor therefore makes a more enhanced mercenary arrive later, and a
    // negative one would need a lower bound of zero on the result.
    static constexpr float MERCENARY_ENHANCE_SPAWN_TIME_FACTOR = 1.0f;
    // Audio source priorities (lower wins): music and ambience, every one-shot effect, voices.
    static inline int SOUND_PRIORITY_MUSIC = 0;
    // The three priorities are plain inline variables and not constexpr, so they can be changed
    // while the program runs, and a change is seen by every file that includes the header. What
    // matters is their order, 0 < 126 < 250: when sources compete, an effect gives way to music
    // but not to a voice.
    static inline int SOUND_PRIORITY_EFFECT = 126;
    // Voices have the highest number and so the weakest claim on a channel, and are the first of
    // the three kinds to be dropped. Raising their importance means lowering this below
    // SOUND_PRIORITY_EFFECT, not raising it.
    static inline int SOUND_PRIORITY_VOICE = 250;
    // Item ids of the free tickets.
    static constexpr std::int32_t ITEM_UNEQUIP_FREE_DATA_INDEX = 5934;
    // The four ticket ids, 5934 to 5937, happen to be consecutive, but each is a key of its own
    // into the item data. Code should name the constant it needs and not count up from the first,
    // since a new ticket need not get the next number.
    static constexpr std::int32_t DEVIL_UnContract_FREE_DATA_INDEX = 5935;
    // These ids have to agree with the item rows of the game data. A mismatch would not show at
    // compile time, because any int32 is accepted as an item id; it would only show as a ticket
    // that is not found or is the wrong one.
    static constexpr std::int32_t SKILL_STONE_EXTRACTION_PERFECT_DATA_INDEX = 5936;
    static constexpr std::int32_t ITEM_AMP_INIT_DATA_INDEX = 5937;
    static constexpr std::int32_t LIMIT_CHAT_ACCOUNT_LEVEL = 12;
    // The skill slots from which skill stones can be extracted, in this order.
    static constexpr std::array<NSKillInstType, 5> ExtractionTypes{
        NSKillInstType::Skill_Leader, NSKillInstType::Skill_Active1, NSKillInstType::Skill_Active2,
        NSKillInstType::Skill_Ultimate, NSKillInstType::Skill_Successor};
    // The heroes that stand in for an enemy guild gate without defenders.
    static constexpr int GUILD_WAR_DEFENCE_FRONT_CARD_INDEX = 83;
    static constexpr int GUILD_WAR_DEFENCE_BACK_CARD_INDEX = 103;

    // The package identifier of the ONE store build, a setting of the build; empty when there is none.
    static inline std::string sm_OneStoreBundleIdentifier;

    // The template paths of the screens and effects.
    static constexpr const char* NScreenFadeGui_Path = "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab.prefab";
    // These constants are pointers to characters, not string objects. Comparing two of them with
    // == compares addresses, which need not be equal for equal text, so a comparison has to go
    // through std::string_view or std::string. The text lives for the whole run of the program, so
    // a pointer or view to it can be kept without a copy.
    static constexpr const char* NScreenBlockGui_Path =
        "Resources/Prefabs/UI/Etc/NScreenBlockGuiPrefab.prefab";
    static constexpr const char* NAdTuto_Path = "Resources/Prefabs/UI/Adv/NAdvTuto001.prefab";
    static constexpr const char* NAdTuto_Path_Tarn = "Resources/Prefabs/UI/Adv/NAdvTuto001_Tarn.prefab";
    // The suffix of this constant differs from that of its file, which ends in _TW like the file
    // of NAd_Path_TW. Someone who looks for all uses of the _TW templates has to search the path
    // text, as a search by constant name would pass over this one.
    static constexpr const char* NAdTuto_Path_Kelvoa = "Resources/Prefabs/UI/Adv/NAdvTuto001_TW.prefab";
    static constexpr const char* NAd_Path = "Resources/Prefabs/UI/Adv/NAdv001.prefab";
    // In the constant the suffix follows _Path, while in the file it stands before .prefab. A
    // variant therefore cannot be made by appending the suffix to NAd_Path, which would give
    // NAdv001.prefab_TW; the code has to choose between whole constants.
    static constexpr const char* NAd_Path_TW = "Resources/Prefabs/UI/Adv/NAdv001_TW.prefab";
    static constexpr const char* NAd_Path_Tarn = "Resources/Prefabs/UI/Adv/NAdv001_Tarn.prefab";
    static constexpr const char* SLVBoxOk_Path = "Resources/Prefabs/UI/MsgBox/NOkSLVBoxPreFab.prefab";
    static constexpr const char* MessageBoxOk_Path = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxPreFab.prefab";
    // Each numbered version is a template file of its own, and the plain one stays in the list
    // beside V2, V3 and V4. A change to the layout or to a child name that shared message-box code
    // relies on has to be made in every version that this code opens.
    static constexpr const char* MessageBoxOkV2_Path =
        "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV2PreFab.prefab";
    static constexpr const char* MessageBoxOkV3_Path =
        "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV3PreFab.prefab";
    static constexpr const char* MessageBoxOkV4_Path =
        "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV4PreFab.prefab";
    static constexpr const char* NMessageBoxYN_Path =
        "Resources/Prefabs/UI/MsgBox/NYNMessageBoxPreFab.prefab";
    static constexpr const char* NMessageBoxYNV2_Path =
        "Resources/Prefabs/UI/MsgBox/NYNMessageBoxV2PreFab.prefab";
    static constexpr const char* NPopupMessageBox_Path =
        "Resources/Prefabs/UI/MsgBox/NPopupMessageBoxPreFab.prefab";
    static constexpr const char* NPopupMessageBoxScreenCover_Path =
        "Resources/Prefabs/UI/MsgBox/NPopupMessageScreenCoverBoxPreFab.prefab";
    static constexpr const char* NPopupNoTouchBox_Path =
        "Resources/Prefabs/UI/MsgBox/NPopupNoTouchBoxPreFab.prefab";
    static constexpr const char* NPopupNoTouchBoxV2_Path =
        "Resources/Prefabs/UI/MsgBox/NPopupNoTouchBoxV2PreFab.prefab";
    static constexpr const char* NLoadingBlockGui_Path =
        "Resources/Prefabs/UI/Etc/NLoadingBlockGuiPreFab.prefab";
    // The number comes after PreFab in the loading templates, NLoadingBlockGuiPreFab2, but before
    // it in the message boxes, NOkMessageBoxV2PreFab. There is no single rule for forming the name
    // of a version, so a new one needs its own constant with the full path.
    static constexpr const char* NLoadingBlockGui2_Path =
        "Resources/Prefabs/UI/Etc/NLoadingBlockGuiPreFab2.prefab";
    static constexpr const char* NLoadingBlockGui3_Path =
        "Resources/Prefabs/UI/Etc/NLoadingBlockGuiPreFab3.prefab";
    // From here on the paths start with bundle/ and no longer with Resources/Prefabs/. Code that
    // tells the two groups apart by their prefix depends on this spelling, so moving a template
    // from one root to the other changes more than its folder. The paths are lower case up to the
    // file name, and the case matters wherever they are compared as text.
    static constexpr const char* NMessageBoxYNRuby_Path = "bundle/gui/msg/NYNRubyMessageBoxPreFab.prefab";
    static constexpr const char* NCeleMessageBox_Path = "bundle/gui/msg/NOkCelebrationBoxPreFab.prefab";
    static constexpr const char* NCeleMessageItemBox_Path =
        "bundle/gui/msg/NOkCelebrationItemBoxPreFab.prefab";
    static constexpr const char* NOkPriceDlg_Path = "bundle/gui/shop/NOkPriceDlgPreFab.prefab";
    static constexpr const char* WealthChargeMsgBoxGui_Path =
        "bundle/gui/shop/NWealthChargeMsgBoxGuiPreFab.prefab";
    static constexpr const char* NWealthBuyGui_Path = "bundle/gui/shop/NWealthBuyGuiPreFab.prefab";
    static constexpr const char* NExchangeWealthDlg_Path = "bundle/gui/shop/NExchangeWealthDlgPreFab.prefab";
    static constexpr const char* NSkipWealthDlg_Path = "bundle/gui/shop/NSkipWealthDlgPreFab.prefab";
    static constexpr const char* InGame_RewardBattleGameClearGui_Path =
        "bundle/gui/ingame/NPanelBattleGameClearGuiPreFab.prefab";
    static constexpr const char* InGame_BossAppear_Path =
        "bundle/gui/ingame/NPanelBossAppearGuiPreFab.prefab";
    // This one and some other battle effects lie under bundle/shape/effect/sceneEff and not under
    // bundle/gui. The InGame_ prefix thus says nothing about the folder, and work on everything
    // under bundle/gui does not reach them.
    static constexpr const char* InGame_LevelUp_Path = "bundle/shape/effect/sceneEff/fx_levelUp.prefab";
    static constexpr const char* InGame_RewardViewDirect_Path =
        "bundle/gui/ingame/NPanelRewardDirectGui.prefab";
    static constexpr const char* InGame_SimpleRewardViewDirect_Path =
        "bundle/gui/ingame/NPanelSimpleRewardDirectGui.prefab";
    static constexpr const char* NPanelEpicDungeonRewardGui_Path =
        "bundle/gui/adventure/NPanelEpicDungeonRewardGui.prefab";
    static constexpr const char* NPanelInvadeOver_Path = "bundle/gui/invade/NPanelInvadeOver.prefab";
    static constexpr const char* NPanelInvadeIntroGui_Path = "bundle/gui/invade/NPanelInvadeIntroGui.prefab";
    static constexpr const char* NPanelInvadeClearGui_Path = "bundle/gui/invade/NPanelInvadeClearGui.prefab";
    static constexpr const char* NPanelInvadeGatherDlg_Path =
        "bundle/gui/invade/NPanelInvadeGatherDlg.prefab";
    static constexpr const char* NPanelInvadeTroopDlg_Path = "bundle/gui/invade/NPanelInvadeTroopDlg.prefab";
    static constexpr const char* NPanelInvadeDefenceToolDlg_Path =
        "bundle/gui/invade/NPanelInvadeDefenceToolDlg.prefab";
    static constexpr const char* NPanelInvadeStartDlg_Path = "bundle/gui/invade/NPanelInvadeStartDlg.prefab";
    static constexpr const char* NPanelInvadeRewardGui_Path =
        "bundle/gui/invade/NPanelInvadeRewardGui.prefab";
    static constexpr const char* NPanelInvadeDefenceEnchantDlg_Path =
        "bundle/gui/invade/NPanelInvadeDefenceEnchantDlg.prefab";
    static constexpr const char* NPanelInvadeDefenceEvolveDlg_Path =
        "bundle/gui/invade/NPanelInvadeDefenceEvolveDlg.prefab";
    static constexpr const char* NPanelInvadeNotifyPopup_Path =
        "bundle/gui/invade/NPanelInvadeNotifyPopup.prefab";
    static constexpr const char* NStartChallengeDlgPrefab_Path =
        "bundle/gui/challenge/NStartChallengeDlgPrefab.prefab";
    static constexpr const char* InGame_BossVitalGauge_Path =
        "bundle/gui/ingame/InGame_BossVitalGauge.prefab";
    // The name ends in Path without the underscore that most of its neighbours have, and its file
    // is called NCardEffectPreFab. A search for names ending in _Path does not find it, nor does a
    // search for the file by the constant's name.
    static constexpr const char* InGame_RewardCardPath =
        "bundle/shape/effect/sceneEff/NCardEffectPreFab.prefab";
    static constexpr const char* InGame_RewardItem_Path =
        "bundle/shape/effect/sceneEff/fx_reward_item_chestBox.prefab";
    static constexpr const char* InGame_RewardGold_Path =
        "bundle/shape/effect/sceneEff/fx_reward_gold_chestBox.prefab";
    static constexpr const char* NPanelAdvForceClearResultDlg_Path =
        "bundle/gui/adventure/NPanelAdvForceClearResultDlg.prefab";
    static constexpr const char* NPanelFriendItemInfoDlg_Path =
        "bundle/gui/item/NPanelFriendItemInfoDlg.prefab";
    static constexpr const char* NPanelEquipSelectGui_Path = "bundle/gui/item/NPanelEquipSelectGui.prefab";
    static constexpr const char* NUpdateItemInfo_Path = "bundle/gui/item/NUpdateItemInfo.prefab";
    // One option line of an item slot's option table.
    static constexpr const char* NItemOptDescGui_Path = "bundle/gui/item/NItemOptDescGui.prefab";
    static constexpr const char* NItemGradeSelectDlg_Path = "bundle/gui/item/NItemGradeSelectDlg.prefab";
    static constexpr const char* NPanelItemUnEquipPopup_Path =
        "bundle/gui/item/NPanelItemUnEquipPopup.prefab";
    static constexpr const char* NPanelItemSellCountGui_Path =
        "bundle/gui/item/NPanelItemSellCountGui.prefab";
    static constexpr const char* NAwakenItemGui_Path = "bundle/gui/item/NAwakenItemGui.prefab";
    static constexpr const char* NProductConfirmGui_Path = "bundle/gui/shop/NProductConfirmGui.prefab";
    static constexpr const char* NPanelShopMileageRewardHelpDlg_Path =
        "bundle/gui/shop/NPanelShopMileageRewardHelpDlg.prefab";
    static constexpr const char* NPanelShopMileageRewardTableDlg_Path =
        "bundle/gui/shop/NPanelShopMileageRewardTableDlg.prefab";
    static constexpr const char* NPanelShopMileageChangeDlg_Path =
        "bundle/gui/shop/NPanelShopMileageChangeDlg.prefab";
    static constexpr const char* NPanelAutoDeckDlg_Path = "bundle/gui/hero/NPanelAutoDeckDlg.prefab";
    static constexpr const char* NPanelAutoRolDlg_Path = "bundle/gui/hero/NPanelAutoRolDlg.prefab";
    // The text ends without .prefab, as do NPanelRaidRewardDlg_Path and
    // NPanelSkillEnhanceBoxYesNo_Path, while the other template paths carry the extension.
    // Whatever finds templates by path has to use each string exactly as written; code that cuts
    // off seven characters as the extension would damage these three.
    static constexpr const char* NPanelHeroSkillStoneExtractionDlg_Path =
        "bundle/gui/hero/NPanelHeroSkillStoneExtractionDlg";
    static constexpr const char* NPanelHeroOverlapDlg_Path = "bundle/gui/hero/NPanelHeroOverlapDlg.prefab";
    static constexpr const char* NPanelChallengeSelectMatchGui_Path =
        "bundle/gui/challenge/NPanelChallengeSelectMatchGui.prefab";
    static constexpr const char* NPanelChallengeSelectMatchDetailGui_Path =
        "bundle/gui/challenge/NPanelChallengeSelectMatchDetailGui.prefab";
    static constexpr const char* NPanelChallengeSeasonRankGui_Path =
        "bundle/gui/challenge/NPanelChallengeSeasonRankGui.prefab";
    // The tiers have one scene template each, six in all from here to
    // NSceneChallengeTierChell_Path. They are separate constants and no array, so choosing one by
    // tier number takes an explicit mapping, and a further tier needs both a new constant and a
    // new case there.
    static constexpr const char* NSceneChallengeTierBronze_Path =
        "bundle/gui/challenge/NSceneChallengeTierBronze.prefab";
    static constexpr const char* NSceneChallengeTierSilver_Path =
        "bundle/gui/challenge/NSceneChallengeTierSilver.prefab";
    static constexpr const char* NSceneChallengeTierGold_Path =
        "bundle/gui/challenge/NSceneChallengeTierGold.prefab";
    static constexpr const char* NSceneChallengeTierPlat_Path =
        "bundle/gui/challenge/NSceneChallengeTierPlat.prefab";
    static constexpr const char* NSceneChallengeTierDia_Path =
        "bundle/gui/challenge/NSceneChallengeTierDia.prefab";
    // The last of the tier scenes. A mapping from tier to path should also decide what a tier
    // outside these six gives, because a null const char* passed on to a std::string is undefined
    // behaviour and not an empty path.
    static constexpr const char* NSceneChallengeTierChell_Path =
        "bundle/gui/challenge/NSceneChallengeTierChell.prefab";
    static constexpr const char* NPanelChatSimpleNoticeGui_Path =
        "bundle/gui/chat/NPanelChatSimpleNoticeGui.prefab";
    static constexpr const char* NPanelChatGMNoticeGui_Path = "bundle/gui/chat/NPanelChatGMNoticeGui.prefab";
    static constexpr const char* NPanelChatCardInfoDlgGui_Path =
        "bundle/gui/chat/NPanelChatCardInfoDlgGui.prefab";
    static constexpr const char* OptionDlg_Path = "bundle/gui/etc/NGameOptionDlgPreFab.prefab";
    static constexpr const char* NYSPriceDlg_Path = "bundle/gui/msg/NYSPriceDlgPreFab.prefab";
    // The constant says Dlg, but the file is a Popup: NGameOptionCouponPopupPreFab. The name of
    // the constant is not a reliable guide to the file in this group, and OptionDlg_Path, whose
    // file is NGameOptionDlgPreFab, is another such case.
    static constexpr const char* NGameOptionCouponDlg_Path =
        "bundle/gui/etc/NGameOptionCouponPopupPreFab.prefab";
    static constexpr const char* NPanelEnterGameUseFreeTicketGui_Path =
        "bundle/gui/etc/NPanelEnterGameUseFreeTicketGui.prefab";
    // The spelling with a double b is part of the path text as well as of the constant. Changing
    // it in the string means renaming the template too, while a rename of the constant alone is
    // caught by the compiler wherever it is used.
    static constexpr const char* NPanelCheckRubbyDlg_Path = "bundle/gui/etc/NPanelCheckRubbyDlg.prefab";
    static constexpr const char* NEventDiceRewardGui_Path = "bundle/gui/event/NEventDiceRewardGui.prefab";
    static constexpr const char* NEventDiceHelp_Path = "bundle/gui/event/NEventDiceHelp.prefab";
    static constexpr const char* NEventRouletteHelp_Path = "bundle/gui/event/NEventRouletteHelp.prefab";
    static constexpr const char* NEventWeekAttributeTableGui_Path =
        "bundle/gui/event/NEventWeekAttributeTableGui.prefab";
    static constexpr const char* NPanelMyGuildRankDlg_Path = "bundle/gui/guild/NPanelMyGuildRankDlg.prefab";
    static constexpr const char* NPanelGuildLobbyDlg_Path = "bundle/gui/guild/NPanelGuildLobbyDlg.prefab";
    static constexpr const char* NPanelGuildMemberDlg_Path = "bundle/gui/guild/NPanelGuildMemberDlg.prefab";
    static constexpr const char* NPanelGuildAttendDlg_Path = "bundle/gui/guild/NPanelGuildAttendDlg.prefab";
    static constexpr const char* NPanelGuildTexHelpDlg_Path = "bundle/gui/guild/NPanelGuildTexHelpDlg.prefab";
    static constexpr const char* NPanelGuildTexDlg_Path = "bundle/gui/guild/NPanelGuildTexDlg.prefab";
    static constexpr const char* NPanelGuildMemberOptDlg_Path =
        "bundle/gui/guild/NPanelGuildMemberOptDlg.prefab";
    static constexpr const char* NPanelGuildNoticeDlg_Path = "bundle/gui/guild/NPanelGuildNoticeDlg.prefab";
    static constexpr const char* NPanelGuildAttendHelpDlg_Path =
        "bundle/gui/guild/NPanelGuildAttendHelpDlg.prefab";
    static constexpr const char* NPanelGuildCommonRewardHelpDlg_Path =
        "bundle/gui/guild/NPanelGuildCommonRewardHelpDlg.prefab";
    static constexpr const char* NPanelGuildCommonRewardDlg_Path =
        "bundle/gui/guild/NPanelGuildCommonRewardDlg.prefab";
    static constexpr const char* NPanelGuildManagementDlg_Path =
        "bundle/gui/guild/NPanelGuildManagementDlg.prefab";
    static constexpr const char* NPanelGuildGoldSendDlg_Path =
        "bundle/gui/guild/NPanelGuildGoldSendDlg.prefab";
    static constexpr const char* NPanelGuildCastleDlg_Path = "bundle/gui/guild/NPanelGuildCastleDlg.prefab";
    static constexpr const char* NPanelGuildSendDeckTroopDlg_Path =
        "bundle/gui/guild/NPanelGuildSendDeckTroopDlg.prefab";
    static constexpr const char* NPanelGuildGateManagementDlg_Path =
        "bundle/gui/guild/NPanelGuildGateManagementDlg.prefab";
    static constexpr const char* NPanelGuildHeroDetailDlg_Path =
        "bundle/gui/guild/NPanelGuildHeroDetailDlg.prefab";
    static constexpr const char* NGuildTroopInGui_Path = "bundle/gui/guild/NGuildTroopInGui.prefab";
    static constexpr const char* NPanelGuildDungeonDlg_Path = "bundle/gui/guild/NPanelGuildDungeonDlg.prefab";
    static constexpr const char* NPanelGuildLaboratoryDlg_Path =
        "bundle/gui/guild/NPanelGuildLaboratoryDlg.prefab";
    static constexpr const char* NPanelGuildShopDlg_Path = "bundle/gui/guild/NPanelGuildShopDlg.prefab";
    static constexpr const char* NPanelGuildWarHelpDlg_Path = "bundle/gui/guild/NPanelGuildWarHelpDlg.prefab";
    static constexpr const char* NPanelGuildTroopSendHelpDlg_Path =
        "bundle/gui/guild/NPanelGuildTroopSendHelpDlg.prefab";
    static constexpr const char* NPanelGuildWarMatchingDlg_Path =
        "bundle/gui/guild/NPanelGuildWarMatchingDlg.prefab";
    static constexpr const char* NPanelGuildWarDlg_Path = "bundle/gui/guild/NPanelGuildWarDlg.prefab";
    static constexpr const char* NPanelGuildDungeonCreateDlg_Path =
        "bundle/gui/guild/NPanelGuildDungeonCreateDlg.prefab";
    static constexpr const char* NGuildWarAttackDlg_Path = "bundle/gui/guild/NGuildWarAttackDlg.prefab";
    static constexpr const char* NPanelGuildTechDevelopDlg_Path =
        "bundle/gui/guild/NPanelGuildTechDevelopDlg.prefab";
    static constexpr const char* NPanelGuildRewardGui_Path = "bundle/gui/guild/NPanelGuildRewardGui.prefab";
    // This guild path has no _Path ending, and its file name repeats the same l before Dlg. A tool
    // or search that collects the paths by their suffix leaves it out, and the string has to keep
    // its letters for as long as the template has them.
    static constexpr const char* NPanelGuildWarResultlDlg =
        "bundle/gui/guild/NPanelGuildWarResultlDlg.prefab";
    static constexpr const char* NPanelGuildLabAssistDlg_Path =
        "bundle/gui/guild/NPanelGuildLabAssistDlg.prefab";
    static constexpr const char* NPanelGuildSkillDevelopDlg_Path =
        "bundle/gui/guild/NPanelGuildSkillDevelopDlg.prefab";
    static constexpr const char* NPanelGuildSkillAssistDlg_Path =
        "bundle/gui/guild/NPanelGuildSkillAssistDlg.prefab";
    static constexpr const char* NPanelGuildTrainStopDlg_Path =
        "bundle/gui/guild/NPanelGuildTrainStopDlg.prefab";
    static constexpr const char* NPanelGuildSkillLabDlg_Path =
        "bundle/gui/guild/NPanelGuildSkillLabDlg.prefab";
    // The opener and the storage itself are two templates, NGuildStorageOpnerDlg and
    // NGuildStorageDlg. Their names differ by a few letters in the middle and both compile in
    // either place, so a mix-up would only be seen when the screen opens.
    static constexpr const char* NGuildStorageOpnerDlg_Path = "bundle/gui/guild/NGuildStorageOpnerDlg.prefab";
    static constexpr const char* NGuildStorageDlg_Path = "bundle/gui/guild/NGuildStorageDlg.prefab";
    static constexpr const char* NPanelGuildMemberSelectDlg_Path =
        "bundle/gui/guild/NPanelGuildMemberSelectDlg.prefab";
    static constexpr const char* NPanelGuildWarContributivenessRankDlg_Path =
        "bundle/gui/guild/NPanelGuildWarContributivenessRankDlg.prefab";
    static constexpr const char* NPanelGuildWarRankDlg_Path = "bundle/gui/guild/NPanelGuildWarRankDlg.prefab";
    static constexpr const char* NPanelGuildWarRewardTableDlg_Path =
        "bundle/gui/guild/NPanelGuildWarRewardTableDlg.prefab";
    static constexpr const char* NPanelGuildGateManagementHelpDlg_Path =
        "bundle/gui/guild/NPanelGuildGateManagementHelpDlg.prefab";
    static constexpr const char* NPanelSurvivalRewardGui_Path =
        "bundle/gui/survival/NPanelSurvivalRewardGui.prefab";
    static constexpr const char* NTutoRewardDlg_Path = "bundle/gui/tutorial/NTutoRewardDlg.prefab";
    static constexpr const char* NPanelSkipTutorialDlg_Path =
        "bundle/gui/tutorial/NPanelSkipTutorialDlg.prefab";
    static constexpr const char* Post_HeroChoice_Path = "bundle/gui/post/Post_HeroChoice.prefab";
    static constexpr const char* Post_ItemChoice_Path = "bundle/gui/post/Post_ItemChoice.prefab";
    // NPanelRaidRewardGui_Path, further down among the unopened paths, differs from this name only
    // in Gui for Dlg. Completing the wrong one in an editor gives valid code that asks for a
    // template the sample pack does not have.
    static constexpr const char* NPanelRaidRewardDlg_Path = "bundle/gui/raid/NPanelRaidRewardDlgPrefab";
    static constexpr const char* NNotice_Path = "bundle/gui/notice/NPanelNoticePreFab.prefab";
    static constexpr const char* NRewardNotice_Path = "bundle/gui/notice/NPanelRewardNoticePreFab.prefab";
    static constexpr const char* NToolTip_Path = "bundle/gui/etc/NPanelToolTip.prefab";
    static constexpr const char* NToolTipV2_Path = "bundle/gui/etc/NPanelToolTipV2.prefab";
    static constexpr const char* NAdventureGameContinueCountDlg_Path =
        "bundle/gui/adventure/NAdventureGameContinueCountDlg.prefab";
    static constexpr const char* NPanelAdvClearTicketPopup_Path =
        "bundle/gui/adventure/NPanelAdvClearTicketPopup.prefab";
    // Only this first small card template is outside the unopened block; V2 and V3 of it are
    // inside. Switching a screen to a later version therefore takes a template as well as the
    // changed constant.
    static constexpr const char* Hero_CardInfoSmall_Path = "bundle/gui/hero/Hero_CardInfoSmall.prefab";
    static constexpr const char* NPanelHeroDetailDlg_Path = "bundle/gui/hero/NPanelHeroDetailDlg.prefab";
    static constexpr const char* NPanelSkillEnhanceBoxYesNo_Path =
        "bundle/gui/skillenhance/NPanelSkillEnhanceBoxYesNo";
    static constexpr const char* NTranscendCheckGui_Path = "bundle/gui/hero/NTranscendCheckGui.prefab";
    static constexpr const char* NPanelItemCombineCountGui_Path =
        "bundle/gui/item/NPanelItemCombineCountGui.prefab";
    // The folder here is itemmake, although NPanelItemCombineCountGui, its neighbour by subject,
    // is in item. The folders do not follow the subject strictly, so the full path has to be taken
    // from the constant.
    static constexpr const char* NPanelCombineRewardGui_Path =
        "bundle/gui/itemmake/NPanelCombineRewardGui.prefab";
    static constexpr const char* NComposeChoice_Path = "bundle/gui/hero/NComposeChoice.prefab";
    static constexpr const char* NSpecialComposeUseMaterialGui_Path =
        "bundle/gui/hero/NSpecialComposeUseMaterialGui.prefab";
    static constexpr const char* NShopChoiceDlg_Path = "bundle/gui/shop/NShopChoiceDlg.prefab";
    static constexpr const char* NItemDecompositionGui_Path = "bundle/gui/item/NItemDecompositionGui.prefab";
    static constexpr const char* NItemDecompositionChoisePreFab_Path =
        "bundle/gui/item/NItemDecompositionChoisePreFab.prefab";
    static constexpr const char* NItemDecompositionResultDlg_Path =
        "bundle/gui/item/NItemDecompositionResultDlg.prefab";
    static constexpr const char* NPanelHeroCamp_Path = "bundle/gui/hero/NPanelHeroCamp.prefab";
    static constexpr const char* NPanelMercenaryDlg_Path = "bundle/gui/mercenary/NPanelMercenaryDlg.prefab";
    static constexpr const char* NPanelMercenaryDownPaymentDlg_Path =
        "bundle/gui/mercenary/NPanelMercenaryDownPaymentDlg.prefab";
    static constexpr const char* MercenarySpawnEff_Path =
        "bundle/shape/effect/sceneEff/fxSpawnMercenary.prefab";
    // This template has a near twin in the unopened block, NSellRewardDlg_Path, in the same
    // folder. The ending Gui or Dlg is the whole difference between a path with a template behind
    // it and one without.
    static constexpr const char* NSellRewardGui_Path = "bundle/gui/etc/NSellRewardGui.prefab";
    static constexpr const char* NQuickMenuDlg_Path = "bundle/gui/etc/NQuickMenuDlg.prefab";
    static constexpr const char* NPanelSkillMacroDlg_Path = "bundle/gui/hero/NPanelSkillMacroDlg.prefab";
    static constexpr const char* NPanelSkillMacroTimeDlg_Path =
        "bundle/gui/hero/NPanelSkillMacroTimeDlg.prefab";
    static constexpr const char* NPanelSkillMacroHelpDlg_Path =
        "bundle/gui/hero/NPanelSkillMacroHelpDlg.prefab";
    // ---- Unopened template paths: the data names these templates, but no screen of this client opens
    // them (each screen opens the template its own code registers), so the sample pack builds none of
    // them. A path a screen comes to open leaves this block and gets its template.
    static constexpr const char* NPopupBlackMessageBox_Path = "bundle/gui/msg/NPopupBlackMessageBox.prefab";
    // In this block the file name is the constant's name without its path ending, unlike above,
    // where names such as OptionDlg_Path lead to a differently named file. Keeping to this pattern
    // when a path moves out of the block lets the template be found from the constant.
    static constexpr const char* NPushMessageBox_Path = "bundle/gui/msg/NPushMessageBox.prefab";
    static constexpr const char* NAdWebPageGui_Path = "bundle/gui/etc/NAdWebPageGui.prefab";
    // The gauge of a boss, InGame_BossVitalGauge_Path, is in the opened part, while the ordinary
    // and the enemy gauge are here. Shared gauge code that picks a path by the kind of unit would
    // thus find a template for one kind only.
    static constexpr const char* InGame_VitalGauge_Path = "bundle/gui/ingame/InGame_VitalGauge.prefab";
    static constexpr const char* InGame_EnemyVitalGauge_Path =
        "bundle/gui/ingame/InGame_EnemyVitalGauge.prefab";
    static constexpr const char* InGame_VitalNorDamage_Path =
        "bundle/gui/ingame/InGame_VitalNorDamage.prefab";
    static constexpr const char* InGame_VitalApDamage_Path = "bundle/gui/ingame/InGame_VitalApDamage.prefab";
    static constexpr const char* InGame_VitalCriDamage_Path =
        "bundle/gui/ingame/InGame_VitalCriDamage.prefab";
    static constexpr const char* InGame_VitalRecover_Path = "bundle/gui/ingame/InGame_VitalRecover.prefab";
    static constexpr const char* InGame_BuffIcon_Path = "bundle/gui/ingame/InGame_BuffIcon.prefab";
    static constexpr const char* InGame_BuffDesc_Path = "bundle/gui/ingame/InGame_BuffDesc.prefab";
    static constexpr const char* InGame_WavePurpose_Path = "bundle/gui/ingame/InGame_WavePurpose.prefab";
    static constexpr const char* InGame_GameOverGui_Path = "bundle/gui/ingame/InGame_GameOverGui.prefab";
    static constexpr const char* InGame_QuestRewardSelectGui_Path =
        "bundle/gui/ingame/InGame_QuestRewardSelectGui.prefab";
    // Easily taken for InGame_RewardBattleGameClearGui_Path, which is outside this block and leads
    // to NPanelBattleGameClearGuiPreFab. The two differ by the word Battle.
    static constexpr const char* InGame_RewardGameClearGui_Path =
        "bundle/gui/ingame/InGame_RewardGameClearGui.prefab";
    static constexpr const char* InGame_RewardGui_Path = "bundle/gui/ingame/InGame_RewardGui.prefab";
    static constexpr const char* NPanelBattleStatisticDlg_Path =
        "bundle/gui/adventure/NPanelBattleStatisticDlg.prefab";
    static constexpr const char* NPanelRepeatRewardGui_Path =
        "bundle/gui/adventure/NPanelRepeatRewardGui.prefab";
    static constexpr const char* NBatteryModeGui_Path = "bundle/gui/etc/NBatteryModeGui.prefab";
    static constexpr const char* NPanelRoadTrialRewardDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialRewardDlg.prefab";
    static constexpr const char* NPanelRoadTrialResetDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialResetDlg.prefab";
    static constexpr const char* NPanelRoadTrialResetConfirmDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialResetConfirmDlg.prefab";
    static constexpr const char* NPanelRoadTrialStartDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialStartDlg.prefab";
    static constexpr const char* NPanelRoadTrialRewardGui_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialRewardGui.prefab";
    static constexpr const char* NPanelRoadTrialSkipDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialSkipDlg.prefab";
    static constexpr const char* NPanelRoadTrialSkipConfirmDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialSkipConfirmDlg.prefab";
    static constexpr const char* NPanelRoadTrialSkipRewardDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialSkipRewardDlg.prefab";
    static constexpr const char* NPanelRoadTrialSelectLODDlg_Path =
        "bundle/gui/roadtrial/NPanelRoadTrialSelectLODDlg.prefab";
    static constexpr const char* NPanelPvpGameGui_Path = "bundle/gui/challenge/NPanelPvpGameGui.prefab";
    static constexpr const char* NPanelTroopIntroGui_Path = "bundle/gui/etc/NPanelTroopIntroGui.prefab";
    static constexpr const char* NPanelInvadeGatherEnhanceDlg_Path =
        "bundle/gui/invade/NPanelInvadeGatherEnhanceDlg.prefab";
    static constexpr const char* NPanelInvadeNotifyEff_Path =
        "bundle/gui/invade/NPanelInvadeNotifyEff.prefab";
    static constexpr const char* NPanelChallengeIntroGui_Path =
        "bundle/gui/challenge/NPanelChallengeIntroGui.prefab";
    static constexpr const char* NPanelChallengeClearGui_Path =
        "bundle/gui/challenge/NPanelChallengeClearGui.prefab";
    static constexpr const char* NPanelChallengeRewardGui_Path =
        "bundle/gui/challenge/NPanelChallengeRewardGui.prefab";
    static constexpr const char* NGameLog_Path = "bundle/gui/etc/NGameLog.prefab";
    static constexpr const char* NPlayerDebugInfoDlg_Path = "bundle/gui/etc/NPlayerDebugInfoDlg.prefab";
    static constexpr const char* NInGameSkillInfoPopup_Path =
        "bundle/gui/ingame/NInGameSkillInfoPopup.prefab";
    // Ruby, honor and crystal are in this block, but the item and gold rewards are not; their
    // chest effects also lie in another folder. A drop effect chosen by reward kind needs a
    // fallback for these three as long as they stay here.
    static constexpr const char* InGame_RewardRuby_Path = "bundle/gui/ingame/InGame_RewardRuby.prefab";
    static constexpr const char* InGame_RewardHonor_Path = "bundle/gui/ingame/InGame_RewardHonor.prefab";
    static constexpr const char* InGame_RewardCrystal_Path = "bundle/gui/ingame/InGame_RewardCrystal.prefab";
    static constexpr const char* NAchieveWindow_Path = "bundle/gui/achieve/NAchieveWindow.prefab";
    static constexpr const char* NAchieveNoticeDlg_Path = "bundle/gui/achieve/NAchieveNoticeDlg.prefab";
    static constexpr const char* NAchieveRewardDlg_Path = "bundle/gui/achieve/NAchieveRewardDlg.prefab";
    static constexpr const char* NAdvSchoolDlg_Path = "bundle/gui/achieve/NAdvSchoolDlg.prefab";
    static constexpr const char* NAchieveDetailDlg_Path = "bundle/gui/achieve/NAchieveDetailDlg.prefab";
    static constexpr const char* NAchieveDetailDlgV2_Path = "bundle/gui/achieve/NAchieveDetailDlgV2.prefab";
    static constexpr const char* NAttendanceWindow_Path = "bundle/gui/attendance/NAttendanceWindow.prefab";
    static constexpr const char* NEventAttendanceWindow_Path =
        "bundle/gui/event/NEventAttendanceWindow.prefab";
    static constexpr const char* AccountSkillListDlg_Path = "bundle/gui/hero/AccountSkillListDlg.prefab";
    static constexpr const char* AccountSkillDetailDlg_Path = "bundle/gui/hero/AccountSkillDetailDlg.prefab";
    static constexpr const char* PostDlg_Path = "bundle/gui/post/PostDlg.prefab";
    static constexpr const char* NBattleSelectDlgGui_Path = "bundle/gui/adventure/NBattleSelectDlgGui.prefab";
    static constexpr const char* NPlayerHeadUpGui_Path = "bundle/gui/etc/NPlayerHeadUpGui.prefab";
    static constexpr const char* NNPlayerDetailHeadUpGui_Path =
        "bundle/gui/etc/NNPlayerDetailHeadUpGui.prefab";
    static constexpr const char* NLobbyNotify_Path = "bundle/gui/etc/NLobbyNotify.prefab";
    static constexpr const char* NLobbyCardNotify_Path = "bundle/gui/hero/NLobbyCardNotify.prefab";
    static constexpr const char* NStartAdventureGameDlg_Path =
        "bundle/gui/adventure/NStartAdventureGameDlg.prefab";
    static constexpr const char* NAdvWorldDepthMenuGui_Path =
        "bundle/gui/adventure/NAdvWorldDepthMenuGui.prefab";
    static constexpr const char* NAdvWorldGui001_Path = "bundle/gui/adventure/NAdvWorldGui001.prefab";
    static constexpr const char* NAdvWorldGui002_Path = "bundle/gui/adventure/NAdvWorldGui002.prefab";
    static constexpr const char* NStartDailyGameDlgPreFab_Path =
        "bundle/gui/adventure/NStartDailyGameDlgPreFab.prefab";
    static constexpr const char* NStartInfiGameDlgPreFab_Path =
        "bundle/gui/adventure/NStartInfiGameDlgPreFab.prefab";
    static constexpr const char* NTowerRewardInfoDlg_Path = "bundle/gui/adventure/NTowerRewardInfoDlg.prefab";
    static constexpr const char* NPanelCardEmotionDlg_Path = "bundle/gui/hero/NPanelCardEmotionDlg.prefab";
    static constexpr const char* NSimpleItemInfoGui_Path = "bundle/gui/item/NSimpleItemInfoGui.prefab";
    static constexpr const char* NPanelItemInfoDlgGui_Path = "bundle/gui/item/NPanelItemInfoDlgGui.prefab";
    static constexpr const char* NPanelSimpleItemInfoDlg_Path =
        "bundle/gui/item/NPanelSimpleItemInfoDlg.prefab";
    static constexpr const char* NEquipItemInfoDlgGui_Path = "bundle/gui/item/NEquipItemInfoDlgGui.prefab";
    static constexpr const char* NCompareItemInfoDlgGui_Path =
        "bundle/gui/item/NCompareItemInfoDlgGui.prefab";
    static constexpr const char* NCompareItemInfoDlgCenterGui_Path =
        "bundle/gui/item/NCompareItemInfoDlgCenterGui.prefab";
    static constexpr const char* NItemFilterMenuGui_Path = "bundle/gui/item/NItemFilterMenuGui.prefab";
    static constexpr const char* NItemSortMenuGui_Path = "bundle/gui/item/NItemSortMenuGui.prefab";
    static constexpr const char* NItemEnhanceResult_Path = "bundle/gui/item/NItemEnhanceResult.prefab";
    static constexpr const char* NPanelGuildStorageItemInfoDlg_Path =
        "bundle/gui/guild/NPanelGuildStorageItemInfoDlg.prefab";
    static constexpr const char* NPanelChanceTableDlg_Path = "bundle/gui/shop/NPanelChanceTableDlg.prefab";
    // A chance table of its own, beside NPanelChanceTableDlg_Path and not a suffix version after
    // _Path as with the _TW constants. The marker stands inside the name in both the constant and
    // the file.
    static constexpr const char* NPanelChanceTableJPDlg_Path =
        "bundle/gui/shop/NPanelChanceTableJPDlg.prefab";
    static constexpr const char* NPanelSummonChanceTableDlg_Path =
        "bundle/gui/shop/NPanelSummonChanceTableDlg.prefab";
    static constexpr const char* NPanelItemTableDlg_Path = "bundle/gui/shop/NPanelItemTableDlg.prefab";
    static constexpr const char* NPanelProductTableDlgGui_Path =
        "bundle/gui/shop/NPanelProductTableDlgGui.prefab";
    static constexpr const char* NPanelLotteryTableGui_Path = "bundle/gui/shop/NPanelLotteryTableGui.prefab";
    static constexpr const char* NBirthdayAgreementDlg_Path =
        "bundle/gui/attendance/NBirthdayAgreementDlg.prefab";
    static constexpr const char* NBirthdaySetDlg_Path = "bundle/gui/attendance/NBirthdaySetDlg.prefab";
    static constexpr const char* NBirthdayRewardDlg_Path = "bundle/gui/attendance/NBirthdayRewardDlg.prefab";
    static constexpr const char* NItemCombineDlg_Path = "bundle/gui/item/NItemCombineDlg.prefab";
    static constexpr const char* NCollectDlg_Path = "bundle/gui/event/NCollectDlg.prefab";
    static constexpr const char* NUpdateSkillInfoDlg_Path = "bundle/gui/hero/NUpdateSkillInfoDlg.prefab";
    static constexpr const char* NPanelHeroSealRewardDlg_Path =
        "bundle/gui/hero/NPanelHeroSealRewardDlg.prefab";
    static constexpr const char* NHeroGradeSelectDlg_Path = "bundle/gui/hero/NHeroGradeSelectDlg.prefab";
    static constexpr const char* NChallengeRewardNoticeGui_Path =
        "bundle/gui/challenge/NChallengeRewardNoticeGui.prefab";
    static constexpr const char* NChallengeContinueDlg_Path =
        "bundle/gui/challenge/NChallengeContinueDlg.prefab";
    static constexpr const char* NChallengeContinueEndDlg_Path =
        "bundle/gui/challenge/NChallengeContinueEndDlg.prefab";
    static constexpr const char* NSurvivalRewardNoticeGui_Path =
        "bundle/gui/survival/NSurvivalRewardNoticeGui.prefab";
    static constexpr const char* NPanelSurvivalIntervalGui_Path =
        "bundle/gui/survival/NPanelSurvivalIntervalGui.prefab";
    static constexpr const char* NChatWindow_Path = "bundle/gui/chat/NChatWindow.prefab";
    static constexpr const char* NChatItem_Path = "bundle/gui/chat/NChatItem.prefab";
    static constexpr const char* NPanelChatItemInfoDlgGui_Path =
        "bundle/gui/chat/NPanelChatItemInfoDlgGui.prefab";
    static constexpr const char* NPanelChatUserInfoDlgGui_Path =
        "bundle/gui/chat/NPanelChatUserInfoDlgGui.prefab";
    static constexpr const char* NPanelChannelWindowGui_Path =
        "bundle/gui/chat/NPanelChannelWindowGui.prefab";
    static constexpr const char* VipDlg_Path = "bundle/gui/shop/VipDlg.prefab";
    static constexpr const char* NSellRewardDlg_Path = "bundle/gui/etc/NSellRewardDlg.prefab";
    static constexpr const char* NForumDlg_Path = "bundle/gui/etc/NForumDlg.prefab";
    static constexpr const char* NReviewDlg_Path = "bundle/gui/etc/NReviewDlg.prefab";
    static constexpr const char* NWebPageDlg_Path = "bundle/gui/etc/NWebPageDlg.prefab";
    static constexpr const char* NEventWebPage_Path = "bundle/gui/event/NEventWebPage.prefab";
    static constexpr const char* NEventPromotionWebPage_Path =
        "bundle/gui/event/NEventPromotionWebPage.prefab";
    static constexpr const char* NCollectionDlg_Path = "bundle/gui/event/NCollectionDlg.prefab";
    static constexpr const char* NSpecialEventDlg_Path = "bundle/gui/event/NSpecialEventDlg.prefab";
    static constexpr const char* NEventBinggoDlg_Path = "bundle/gui/event/NEventBinggoDlg.prefab";
    static constexpr const char* NPackage7DayDlg_Path = "bundle/gui/shop/NPackage7DayDlg.prefab";
    static constexpr const char* NPackage7DayRubyDlg_Path = "bundle/gui/shop/NPackage7DayRubyDlg.prefab";
    static constexpr const char* NPackageDlg_Path = "bundle/gui/shop/NPackageDlg.prefab";
    static constexpr const char* NGuildCreateDlg_Path = "bundle/gui/guild/NGuildCreateDlg.prefab";
    static constexpr const char* NGuildRankDlg_Path = "bundle/gui/guild/NGuildRankDlg.prefab";
    static constexpr const char* NGuildJoinDlg_Path = "bundle/gui/guild/NGuildJoinDlg.prefab";
    static constexpr const char* NGuildRequestDlg_Path = "bundle/gui/guild/NGuildRequestDlg.prefab";
    static constexpr const char* NGuildDetailDlg_Path = "bundle/gui/guild/NGuildDetailDlg.prefab";
    static constexpr const char* NGuildMemberDetailDlg_Path = "bundle/gui/guild/NGuildMemberDetailDlg.prefab";
    static constexpr const char* NGuildUserLevelConditionDlg_Path =
        "bundle/gui/guild/NGuildUserLevelConditionDlg.prefab";
    static constexpr const char* NGuildBattleConditionDlg_Path =
        "bundle/gui/guild/NGuildBattleConditionDlg.prefab";
    static constexpr const char* NPanelSupportGoldDlg_Path = "bundle/gui/etc/NPanelSupportGoldDlg.prefab";
    static constexpr const char* NGuildPurchaseGui_Path = "bundle/gui/guild/NGuildPurchaseGui.prefab";
    static constexpr const char* NGuildPurchaseGuiV2_Path = "bundle/gui/guild/NGuildPurchaseGuiV2.prefab";
    static constexpr const char* NPanelGuildTrainDlg_Path = "bundle/gui/guild/NPanelGuildTrainDlg.prefab";
    static constexpr const char* Post_Send_Path = "bundle/gui/post/Post_Send.prefab";
    static constexpr const char* Post_Send_Select_Path = "bundle/gui/post/Post_Send_Select.prefab";
    static constexpr const char* Post_Read_Path = "bundle/gui/post/Post_Read.prefab";
    static constexpr const char* Post_ItemOpen_Path = "bundle/gui/post/Post_ItemOpen.prefab";
    static constexpr const char* Period_UnLockPopup_Path = "bundle/gui/post/Period_UnLockPopup.prefab";
    static constexpr const char* NPanelRaidRewardGui_Path = "bundle/gui/raid/NPanelRaidRewardGui.prefab";
    static constexpr const char* NPanelGameReadyGui_Path = "bundle/gui/adventure/NPanelGameReadyGui.prefab";
    static constexpr const char* NStoryInfomationDlg_Path = "bundle/gui/adventure/NStoryInfomationDlg.prefab";
    // One of the few paths written without the underscore before Path. It belongs to the unopened
    // block all the same, so a check of the block that goes by the _Path ending would miss it.
    static constexpr const char* NNotifyPrefabPath = "bundle/gui/etc/NNotifyPrefab.prefab";
    static constexpr const char* NAdventureContinue_Path = "bundle/gui/adventure/NAdventureContinue.prefab";
    static constexpr const char* NAdventureDropItemDlg_Path = "bundle/gui/item/NAdventureDropItemDlg.prefab";
    static constexpr const char* Drop_Gold_Path = "bundle/gui/drop/Drop_Gold.prefab";
    static constexpr const char* Drop_Nor_Card_Path = "bundle/gui/drop/Drop_Nor_Card.prefab";
    static constexpr const char* Drop_High_Card_Path = "bundle/gui/drop/Drop_High_Card.prefab";
    static constexpr const char* Drop_Nor_Item_Path = "bundle/gui/drop/Drop_Nor_Item.prefab";
    static constexpr const char* Drop_High_Item_Path = "bundle/gui/drop/Drop_High_Item.prefab";
    static constexpr const char* Hero_CardInfoGui_Path = "bundle/gui/hero/Hero_CardInfoGui.prefab";
    static constexpr const char* Hero_CardInfoSmallV2_Path = "bundle/gui/hero/Hero_CardInfoSmallV2.prefab";
    static constexpr const char* Hero_CardInfoSmallV3_Path = "bundle/gui/hero/Hero_CardInfoSmallV3.prefab";
    static constexpr const char* NPanelGrowStrongGuiPrefab_Path =
        "bundle/gui/hero/NPanelGrowStrongGuiPrefab.prefab";
    static constexpr const char* NPanelGrowStrongImgGuiPrefab_Path =
        "bundle/gui/hero/NPanelGrowStrongImgGuiPrefab.prefab";
    // The _TW version is a whole second path, with the suffix at the end of the constant but
    // before .prefab in the file. When either of the two gets a template, the other one has to be
    // considered with it, since the choice between them is made by constant.
    static constexpr const char* NPanelGrowStrongImgGuiPrefab_Path_TW =
        "bundle/gui/hero/NPanelGrowStrongImgGuiPrefab_TW.prefab";
    static constexpr const char* NGameContentsUnLockEffect_Path =
        "bundle/gui/etc/NGameContentsUnLockEffect.prefab";
    static constexpr const char* NItemCombineUseMaterialGui_Path =
        "bundle/gui/item/NItemCombineUseMaterialGui.prefab";
    static constexpr const char* NPanelItemMakeInfoDlg_Path = "bundle/gui/item/NPanelItemMakeInfoDlg.prefab";
    static constexpr const char* NUpdateHeroSkillInfoDlg_Path =
        "bundle/gui/hero/NUpdateHeroSkillInfoDlg.prefab";
    static constexpr const char* NComposeResultDlgPreFab_Path =
        "bundle/gui/hero/NComposeResultDlgPreFab.prefab";
    static constexpr const char* NBookChoiceDlg_Path = "bundle/gui/hero/NBookChoiceDlg.prefab";
    static constexpr const char* NPanelBackStoryDlg_Path = "bundle/gui/hero/NPanelBackStoryDlg.prefab";
    static constexpr const char* NPanelDeckAbilityGuiDlg_Path =
        "bundle/gui/hero/NPanelDeckAbilityGuiDlg.prefab";
    static constexpr const char* NPanelPlayerAbilityGuiDlg_Path =
        "bundle/gui/etc/NPanelPlayerAbilityGuiDlg.prefab";
    static constexpr const char* NPanelMercenaryHelpDlg_Path =
        "bundle/gui/mercenary/NPanelMercenaryHelpDlg.prefab";
    static constexpr const char* NPanelSuccessorHelpDlg_Path =
        "bundle/gui/hero/NPanelSuccessorHelpDlg.prefab";
    static constexpr const char* NSuccessorResultDlg_Path = "bundle/gui/hero/NSuccessorResultDlg.prefab";
    static constexpr const char* NSuccessorProgressResultDlg_Path =
        "bundle/gui/hero/NSuccessorProgressResultDlg.prefab";
    static constexpr const char* NPanelSelfIntroductionDlg_Path =
        "bundle/gui/etc/NPanelSelfIntroductionDlg.prefab";
    static constexpr const char* NPotentialResultDlg_Path = "bundle/gui/hero/NPotentialResultDlg.prefab";
    static constexpr const char* NCardLevelUpResultDlg_Path = "bundle/gui/hero/NCardLevelUpResultDlg.prefab";
    static constexpr const char* NStartCrystalDungeonDlgPreFab_Path =
        "bundle/gui/adventure/NStartCrystalDungeonDlgPreFab.prefab";
    // ---- End of the unopened template paths.
    void Awake() override;
    // The lifecycle methods are overrides without parameters or results, so they cannot hand a
    // failure back to their caller. The override keyword makes a mismatch with the base class a
    // compile error; without it, a changed signature would quietly become a new function that the
    // engine does not call.
    void Start() override;
    void OnDestroy() override;

    // The two fields involved are attendenceDayMax and attendenceDayDelay, 28 and 5 by default,
    // which add up to 33. Two uint8_t values are added as int, but the result type holds at most
    // 255: settings of 250 and 10 would make 260 and come back as 4. Not static, because the day
    // counts belong to the component.
    std::uint8_t GetAttendenceDayMax(bool addDelay) const;
    // Returns the field as it is now, so a value set with the scene wins over the initial 30.
    // Unlike the attendance getter it has no option for extra days.
    std::uint8_t GetDailyRubyDayMax() const { return dailyRubyDayMax; }
    // Lengths count UTF-16 units, as the servers do; text that is not UTF-8 fails.
    static bool CheckSelfIntroductionLength(std::string_view registerIntro);
    // A nickname of 2..7 characters passes; a longer one only when it is 2..14 ASCII letters and digits.
    static bool CheckNicknameLength(std::string_view registerID);
    // Every character must be an assigned ASCII letter or digit, kana, or CJK ideograph, and the first no
    // combining mark; an empty name passes.
    static bool CheckNicknamePossibleChar(std::string_view registerID);
    // The item id that stands for a currency or a reward repository; 0 for the others.
    static std::int32_t GetWealthDataIndex(WealthType type);
    // The compiler picks the overload by the enum type of the argument, so a currency and a
    // repository with the same underlying number do not get mixed up. Since 0 means that there is
    // no such item, callers should test for it before they look the id up or send it on.
    static std::int32_t GetWealthDataIndex(NRewardReposit reposit);
    // The item row of a currency, or of a repository's currency; null without the tables or the row.
    static std::shared_ptr<const NItemData> GetWealthData(WealthType type);
    // The row is shared and const: a caller may keep it as long as it likes, but cannot alter the
    // table through it. The null case has to be checked on each call, because dereferencing an
    // empty shared_ptr is undefined behaviour; GetWealthSpriteName spares callers who only want
    // the picture this check.
    static std::shared_ptr<const NItemData> GetWealthData(NRewardReposit reposit);
    // A currency's picture: its item row's icon sprite; empty without one (a store price has no currency).
    static std::string GetWealthSpriteName(WealthType type);
    // The currency that a repository's wealth row stands for; None for the others.
    static WealthType WealthOfReposit(NRewardReposit reposit);
    // The localised name of a formation; empty for other values.
    static std::string GetCampName(NFormationType type);
    // The term of a formation's name; null for none.
    static const char* CampNameKey(NFormationType type);
    // The price of continuing an adventure battle while a stage attempt exists, else 0.
    static std::int32_t GetAdventureCost();
    // The answer is a constant and looks at neither the stage nor the player's means. Code that
    // must know whether continuing can be paid for has to compare the price from GetAdventureCost
    // itself, and has to remember that 0 there also stands for having no stage attempt.
    static bool AdventureContinueCheck() { return true; }
    // Also always true, and there is no matching price function for the challenge here. It stays
    // separate from the adventure check, so a condition can be added to one mode without touching
    // callers of the other.
    static bool ChallengeContinueCheck() { return true; }
    // The application's package identifier.
    static std::string GetBundleIdentifier();
    // The market a build on this platform is for; the scene's value stays on other platforms.
    static MarketType ChooseMarket(MarketType sceneMarket);

    // From here on the settings are ordinary members, one set per component. The initialisers are
    // only starting values, which the scene or other code may replace, so readers should take the
    // value from the live object and not copy the number written here into their own code.
    bool PlayGamesDebugLogsEnabled = false;
    // The game's ids at the publisher's services and at the help desk; settings of the build.
    int SLV_ssn = 51;
    // Called a name but stored as an int, so it has to be formatted as a number where it goes into
    // text. The same holds for the other ids of this group.
    int Helpdesk_game_name = 0;
    // The market this build is made for.
    MarketType SLV_market = MarketType::AndroidMarket;
    // An int like the ids around it, and one of the settings that differ between builds. Changing
    // the initial value here has no effect on a component whose value is set elsewhere.
    int SLV_filesetno = 0;
    // Seconds to wait for a service-info or notice-board answer.
    float SLV_TimeOUT = 3.0f;
    // The material limits are run-time values and no constant expressions, so they cannot size a
    // std::array or be used as case labels, unlike the constexpr values at the top. Containers for
    // the chosen materials have to take their size from the component.
    int Card_Enhance_Mat_Max = 1;
    // Items take up to 6 materials where cards take 1 by default. A screen used for both must read
    // the limit that belongs to its kind, or six slots would be offered for a card.
    int Item_Enhance_Mat_Max = 6;
    int Castle_Level_Offering_Max = 30;
    int Raid_Attack_Max = 3;
    // A single byte, so no day count above 255 can be stored, and assigning 256 leaves 0.
    // Streaming a uint8_t into text prints a character and not a number, so it has to be converted
    // to int first.
    std::uint8_t attendenceDayMax = 28;
    std::uint8_t dailyRubyDayMax = 30;
    // Counts only when the caller asks GetAttendenceDayMax for it with addDelay; reading
    // attendenceDayMax directly leaves it out. Screens that must agree on the last day therefore
    // have to pass the same flag.
    std::uint8_t attendenceDayDelay = 5;
    // The frame rates the options dialog offers, in toggle order.
    std::vector<int> m_GameFrameValue{30, 60};
    // RAND_MAX is the C library's macro, so the value keeps its meaning under this name.
    int RandMax = 30000;
    int Guild_Invade_Prepare_Min = 30;
    int Guild_Invade_Battle_Min = 60;
    // Named in minutes, whereas SLV_TimeOUT and the constants at the top count seconds. Before it
    // is compared with a time in seconds it has to be multiplied by 60, which turns 10 into 600.
    int Guild_GateUpgrade_Minute = 10;
    // Separate from the gate upgrade time though both start at 10, so each can be set alone. It
    // has the same unit in its name and needs the same conversion.
    int Guild_Support_Minute = 10;
    int Guild_Support_Gold = 1;
    int Guild_Public_Support_Gold = 3;
    int Guild_Support_Gold_Max = 10000;
    int Guild_Init_Hp = 1000;
    int Guild_gate_hp_by_Level = 1024;
    int Rune_Upgrade_Mat_Max = 5;
    int Rune_EquipType_Slot = 3;
    // Social animation states a hero plays on level-up, when presented and on victory.
    int Social_LevelUp = 0;
    // The three social states all start at 0, so the three occasions share one animation state
    // until the scene gives them different values. 0 is an ordinary int here and cannot be told
    // apart from a state that was never set.
    int Social_Intro = 0;
    int Social_Victory = 0;
    // The fixed default, kept apart from the member that starts with it. It stays available after
    // atlas_common has been changed, so code can compare against it or go back to it. Unlike most
    // template paths it has no extension.
    static constexpr const char* kCommonAtlasPath = "bundle/gui/core/atlas_common/pfAtlas_Common00";
    // A std::string with its own copy of the text, so assigning another atlas path here changes
    // this component alone and leaves kCommonAtlasPath as it was.
    std::string atlas_common = kCommonAtlasPath;

    // Set with the scene: the unit template, the click effect, materials, shader names and the top menus.
    std::optional<NObjectTemplate> NPlayerPrefab;
    // An optional with no value is how a template that was not set shows itself; it has to be
    // tested before use, as reading an empty optional with * is undefined behaviour. The optional
    // keeps the NObjectTemplate inside the component, which needs its full definition and explains
    // the include at the top.
    std::optional<NObjectTemplate> m_GlobalClickEffect;
    std::shared_ptr<eng::Material> FadeMaterial;
    // Each material pointer starts null until it is set. Ownership is shared, so a copy of the
    // pointer keeps the material alive, but all holders see the same object: a parameter changed
    // for one effect shows in every other one that uses it, unless that effect works on its own
    // copy.
    std::shared_ptr<eng::Material> BloomMaterial;
    std::string InGame_HighRimSpec;
    // The names below form a grid of three sets, High, plain and HighGray, with three members
    // each: the base one, one ending in Cut and one with Tr. They are names and not shader
    // objects, and they are empty until set, so a lookup by name has to cope with an empty string.
    std::string InGame_HighRimSpecCut;
    // Only the Tr members of the three sets end in Shader, yet their type is the same std::string.
    // The suffix marks no difference in kind, and code that goes through a set has to use this
    // irregular name.
    std::string InGame_HighTrRimSpecShader;
    std::string InGame_RimSpec;
    std::string InGame_RimSpecCut;
    std::string InGame_TrRimSpecShader;
    // The gray set exists only with High; there is no gray counterpart to the plain set. Code that
    // chooses between High and plain for the normal look has no such choice for the gray one and
    // needs a rule for it.
    std::string InGame_HighGrayRimSpec;
    std::string InGame_HighGrayRimSpecCut;
    std::string InGame_HighGrayTrRimSpecShader;
    // Stands outside the three sets, with no High, Cut or Tr companion, so the choice made for the
    // unit shaders does not carry over to it.
    std::string InGame_RadialBlur;
    // Starts empty, so code that takes an entry by index has to check the size first: operator[]
    // past the end of a vector is undefined behaviour. When entries are addressed by position,
    // their order is part of the setting, and inserting one in the middle shifts all that follow.
    std::vector<std::string> NPanelTopMenuList;
};

// Stands after the closing brace, where NConstants is a complete type, and has to name the same
// class as ENG_CLASS above. As it is in a header, its expansion appears in each source file that
// includes it, so it must stay at namespace scope and not be repeated in a source file.
ENG_OPERATIONS(NConstants)

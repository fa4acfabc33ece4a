/*
 * Maps C++ identifiers to the text under which single settings are kept on the device. It is
 * compile-time data with no functions and no mutable state, so it needs no set-up and has no order
 * of calls. The identifier can be renamed freely along with its users, but the quoted text cannot,
 * because values already saved stay under the old text. Each text must also be unique: two
 * constants with equal text would share one entry and overwrite each other, and the compiler would
 * not object.
 */
#pragma once

#include <string_view>

// The saved-settings key names. The spellings are the keys on every installed device: never correct them.
struct NConfigVarName {
    // A static constexpr member is implicitly inline, so the header can be included in many source
    // files without a separate definition. Each view points at a string literal, which lives as
    // long as the program, so copying a view and keeping it is fine.
    static constexpr std::string_view var_client_v = "N_CLIENT_V";
    static constexpr std::string_view var_auto_signin = "N_AUTO_SIGNIN";
    static constexpr std::string_view var_user_logined = "N_USER_LOGINED";
    static constexpr std::string_view var_platform_code = "N_PLATFORM_CODE";
    static constexpr std::string_view var_linked_platform_code = "N_LINKED_PLATFORM_CODE";
    // Changing this text would strand the guest id under the old name, and with it the only way
    // back into that guest account.
    static constexpr std::string_view var_user_guid = "N_USER_GUID";
    // Volume and mute are separate entries for effects, music and voice, so storing a mute leaves
    // the chosen volume intact for when the sound is turned on again.
    static constexpr std::string_view var_effect_volume = "N_EFFECT_VOLUME";
    static constexpr std::string_view var_effect_mute = "N_EFFECT_MUTE";
    static constexpr std::string_view var_music_volume = "N_MUSIC_VOLUME";
    static constexpr std::string_view var_music_mute = "N_MUSIC_MUTE";
    static constexpr std::string_view var_voice_volume = "N_VOICE_VOLUME";
    static constexpr std::string_view var_voice_mute = "N_VOICE_MUTE";
    static constexpr std::string_view var_quality_level = "N_QUALITY_LEVEL";
    static constexpr std::string_view var_screen_resolution = "N_SCREEN_RESOLUTION";
    // The lower-case letters are part of the key; a case-sensitive lookup for N_RENDER_FRAME would
    // not find it.
    static constexpr std::string_view var_render_frame = "N_Render_FRAME";
    static constexpr std::string_view var_game_acceleration = "N_GAME_ACCELERATION";
    static constexpr std::string_view var_game_auto = "N_GAME_AUTO";
    static constexpr std::string_view var_game_repeat_vibration = "N_GAME_REPEAT_VIBRATION";
    static constexpr std::string_view var_game_blur = "N_GAME_BLUR";
    static constexpr std::string_view var_game_bloom = "N_GAME_BLOOM";
    static constexpr std::string_view var_game_dof = "N_GAME_DOF";
    static constexpr std::string_view var_game_ssao = "N_GAME_SSAO";
    static constexpr std::string_view var_game_color_collect = "N_GAME_COLOR_COLLECT";
    static constexpr std::string_view var_game_sunshine = "N_GAME_SUNSHINE";
    static constexpr std::string_view var_game_cloud_shadow = "N_GAME_CLOUD_SHADOW";
    static constexpr std::string_view var_fxaa = "N_FXAA";
    static constexpr std::string_view var_skip_ultimate = "N_SKIP_ULTIMATE";
    // Identifier and key differ in spelling and word order, so a text search for one does not find
    // the other.
    static constexpr std::string_view var_skill_foucs_Camera = "N_SKILL_CAMERA_FOCUS";
    static constexpr std::string_view var_simple_reward = "N_SIMPLE_REWARD";
    static constexpr std::string_view var_enable_Achieve = "N_ENABLE_ACHIEVE";
    static constexpr std::string_view var_enable_Combine = "N_ENABLE_COMBINE";
    static constexpr std::string_view var_last_guild_member_reg_time = "N_GUILD_MEMBER_REG_TIME";
    static constexpr std::string_view var_last_guild_join_reg_time = "N_GUILD_JOIN_REG_TIME";
    static constexpr std::string_view var_guild_battle_point = "N_GUILD_BATTLE_POINT";
    // The deck and guild gate numbers are clamped again when read, so a stray stored 0 comes back
    // as 1 and a stored 7 as 4.
    static constexpr std::string_view var_last_deck = "N_LAST_DECK";
    static constexpr std::string_view var_last_guildGate = "N_LAST_GUILD_GATE";
    static constexpr std::string_view var_last_story_chapter = "N_LAST_STORY_CHAPTER";
    static constexpr std::string_view var_User_Email = "N_USER_EMAIL";
    static constexpr std::string_view var_user_terms = "N_USER_TERMS";
    static constexpr std::string_view var_last_pvp_season = "N_LAST_PVP_SEASON";
    static constexpr std::string_view var_pvp_enter_time = "N_PVP_ENTER_TIME";
    static constexpr std::string_view var_push_day = "N_PUSH_DAY";
    static constexpr std::string_view var_push_night = "N_PUSH_NIGHT";
    // The key's spelling differs from the identifier's, and the key's is the one that counts on
    // the device.
    static constexpr std::string_view var_push_crystal = "N_PUSH_CRYSTRAL";
    static constexpr std::string_view var_push_dagger = "N_PUSH_DAGGER";
    static constexpr std::string_view var_push_raid = "N_PUSH_RAID";
    static constexpr std::string_view var_push_lightkey = "N_PUSH_LIGHTKEY";
    static constexpr std::string_view var_latest_stamp = "N_LATEST_STAMP";
    // The range is enforced only when writing: setting 5 stores 2, but an entry that already holds
    // 5 is read back as 5.
    static constexpr std::string_view var_last_server = "N_LAST_SERVER";
    static constexpr std::string_view var_last_sessionKey = "N_LAST_SESSIONKEY";
    static constexpr std::string_view var_last_tower = "N_LAST_TOWER";
    static constexpr std::string_view var_card_overlap = "N_CARD_OVERLAP";
    static constexpr std::string_view var_mission_code_1 = "N_MISSION_CODE_1";
    static constexpr std::string_view var_review_possible = "N_REVIEW_POSSIBLE";
    static constexpr std::string_view var_review_later = "N_REVIEW_LATER";
    static constexpr std::string_view var_account1st_done = "N_ACCOUNT_1ST_DONE";
    static constexpr std::string_view var_last_invade_nickname = "N_LAST_INVADE_NICKNAME";
    // The history entry of the last invasion popup shown, so that a second attack by the same player is told.
    static constexpr std::string_view var_last_invade_history_seq = "N_LAST_INVADE_HISTORY_SEQ";
    static constexpr std::string_view var_last_clear_tutorial = "N_LAST_CLEAR_TUTORIAL";
    static constexpr std::string_view var_hero_popsort = "N_HERO_POPSORT";
    static constexpr std::string_view var_hero_highlow = "N_HERO_HIGHLOW";
    static constexpr std::string_view var_item_category = "N_ITEM_CATEGORY";
    static constexpr std::string_view var_item_popfilter = "N_ITEM_POPFILTER";
    static constexpr std::string_view var_item_highlow = "N_ITEM_HIGHLOW";
    static constexpr std::string_view var_googlesigncheck = "N_GOOGLE_SIGN_CHECK";
    static constexpr std::string_view var_first_gatcha11 = "N_FIRST_GATCHA11";
    static constexpr std::string_view var_friend_lastreg = "N_FRIEND_LASTREG";
    static constexpr std::string_view var_kelvoa_tutorial_begin = "N_Kelvoa_TUTORIAL_BEGIN";
    static constexpr std::string_view var_kelvoa_tutorial_end = "N_Kelvoa_TUTORIAL_END";
    static constexpr std::string_view var_event_firstpurchase_begine_date =
        "N_EVENT_FIRST_PURCHASE_BEGINE_DATE";
    // This is the only key without the N_ prefix, so code that picks out these settings by that
    // prefix would miss it.
    static constexpr std::string_view var_SelectedDetailMenuIndex = "Selected_Detail_MenuIndex";
    static constexpr std::string_view var_auto_batterymode = "N_AUTO_BATTERY_MODE";
};

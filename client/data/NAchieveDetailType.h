#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What an achievement step counts.
ENG_ENUM(
    NAchieveDetailType, std::int32_t,
    (
        None)(Hero_Get)(Hero_Get_Grade)(Hero_Enhance)(Hero_Enhance_Level)(Hero_Transcend)(Hero_Transcend_Target)(Hero_Promote)(Hero_Promote_Grade)(Hero_SystemFirstMaxLevel)(Hero_SystemMaxLevel)(Hero_MaxLevel)(Hero_Get_Lottery)(Deck_Strength)(Skill_Enhance)(Item_Get)(Item_Equip)(Item_Enhance)(Item_Enhance_Level)(Item_Combine)(Item_Combine_Count)(Item_DevilContract)(Item_Amplify)(Item_RunEnhance)(Item_Get_Lottery)(Item_Combine_Grade)(Item_BuffAttach)(Item_Sell)(Adven_StageClear)(Adven_PerfectChapterClear_Easy)(Adven_PerfectChapterClear_Normal)(Adven_PerfectChapterClear_Epic)(Adven_MobKill)(Adven_BossKill)(Adven_GoldGet)(Adven_Fail_Difficulty)(Epic_StageClear)(Infi_StageClear)(Dragon_StageClear)(Pvp_Complete)(Pvp_Win)(Invade_Complete)(Invade_GoldSteal)(Daily_StageClear)(Account_Interlock)(Account_LevelUp)(Account_First)(Achieve_Clear)(Achieve_Rewarded)(Shop_Buy)(Login_Daily)(Survey)(Hero_Enhance_Grade)(Hero_Compose)(Hero_Compose_Special)(Troop_Arrange)(Troop_Enhance)(Troop_Enhance_Level)(Troop_Change)(Raid_StageClear)(Guild_Join)(Guild_Send_Troop)(Item_Decomposition)(Hero_Enhance_Job)(Hero_MaxLevel_Job)(DeathTemple_Clear)(Trial_Road)(Guild_Training)(Troop_Death)(Hero_Change_Leader)(Charm_Equip)(Charm_Grade_Equip)(Potential_Grade_Equip)(Potential_TRavi_Use)(Successor_PRavi_Use))

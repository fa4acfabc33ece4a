/*
 * Rebuilds the list from the enemy guild's castle as the guild inventory holds it, taking the
 * enemy from the current war.
 */
#include "client/guild/war/NGuildGateDefenceDeckGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/guild/NGuildInven.h"

void NGuildGateDefenceDeckGui::UpdateGateDefenceDeckGui(NGuildGate guildGate) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const std::uint64_t enemySeq =
        guilds && guilds->GuildWarInst() ? guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_seq : 0;
    // Runs before the lookup result is checked, so a missing enemy or castle does not leave the
    // previous gate's heroes on show.
    ClearScrollView();
    const std::shared_ptr<NGuildInstance> enemy = guilds ? guilds->Find_GuildInst(enemySeq) : nullptr;
    if (enemy && enemy->GuildCastleInst) {
        for (const NTroopDic::CardPtr& hero : enemy->GuildCastleInst->TroopDic.GetDeckCardArray(
                 TroopType::Troop_GuildGate, static_cast<int>(guildGate))) {
            if (auto* card = AddItemSelf<NUpdateCardInstInfo>()) {
                card->SetCard_Inst(hero);
            }
        }
    }
    RePosition(true);
}

// The invasion's requests: finding, avenging, starting and clearing an invasion, and the player's own base
// (counts, shield, mine, extraction, defence tools and their placement, history).
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInfo.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketInvadeClear.h"
#include "client/net/packets/modes/WebPacketInvadeFindMatch.h"
#include "client/net/packets/modes/WebPacketInvadeHistoryList.h"
#include "client/net/packets/modes/WebPacketInvadeInfo.h"
#include "client/net/packets/modes/WebPacketInvadeMineEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeResourceExtraction.h"
#include "client/net/packets/modes/WebPacketInvadeRevenge.h"
#include "client/net/packets/modes/WebPacketInvadeStart.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponTroopChange.h"
#include "client/net/session/NSession.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>

namespace {

// A found or avenged base into its target record.
template <class Reply>
void FillTarget(NInvadeInfoInstance& target, const Reply& reply) {
    // The record is reused from one target to the next, and the master card and the troop below
    // are written only when the reply has them. Emptying it first keeps the previous opponent's
    // from staying behind.
    target.Clear();
    target.m_Nick_name = reply.nick_name;
    // The name is kept twice because the answer to a start clears m_Nick_name of an ordinary
    // target, while m_Last_Nick_name is left alone there.
    target.m_Last_Nick_name = reply.nick_name;
    target.m_UserExp = reply.userExp;
    target.m_UserSkill = reply.user_skill;
    target.m_UserSpecialSkill = reply.user_special_skill;
    target.m_Guild_name = reply.guild_name;
    target.m_GoldOreCount = reply.gold_ore;
    target.m_GuildSkillInfoList = reply.rivalGuildSkillInfoList;
    target.m_Fmt_1 = reply.fmt_1;
    target.m_Fmt_2 = reply.fmt_2;
    target.m_Fmt_3 = reply.fmt_3;
    target.m_Fmt_32_level = reply.fmt_32_level;
    target.m_Fmt_23_level = reply.fmt_23_level;
    target.m_Fmt_41_level = reply.fmt_41_level;
    target.m_Fmt_14_level = reply.fmt_14_level;
    target.WeaponList = reply.weaponList;
    target.WeaponTroopList = reply.weaponTroopList;
    // The master card is optional; without one no instance is built here.
    if (reply.master_card) {
        target.m_MasterInst =
            std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(*reply.master_card));
    }
    if (reply.invade_deck) {
        target.m_TroopDic.PlacementCard(*reply.invade_deck);
    }
}

// The invasion's start dialog, pushed on the screen manager that is current (the invasion screen's when
// it is open); none is pushed when no manager exists or the one pushed before is still open.
void OpenStartDialog() {
    // The reference is static, so it lasts between calls and is shared by the search and the
    // revenge: whichever opens the dialog first keeps the other from pushing a second one.
    static eng::Ref<eng::SceneObject> open;
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager || open.Get()) {
        return;
    }
    eng::SceneObject* dialog = manager->PushDialog("bundle/gui/invade/NPanelInvadeStartDlg.prefab",
                                                   GameLoad::CachingType::Mortality_LoadStep);
    // A failed push stores an empty reference, so the next call may try again.
    open = dialog ? eng::Ref<eng::SceneObject>(dialog) : eng::Ref<eng::SceneObject>();
}

}  // namespace

// Searches for an opponent. A manual search opens the start dialog and shows a notice with the
// opponent's level and name, while an automatic one skips both and goes on through
// AutoInvadeStart.
eng::Task NSession::Process_InvadeFindMatch(bool auto_start) {
    auto packet = std::make_shared<WebPacket::InvadeFindMatch>();
    packet->Send(
        [packet, auto_start] {
            const auto& reply = packet->RecvPacket();
            NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
            if (invade) {
                // The target is filled before the dialog opens and the hooks run, so what they
                // draw comes from this reply.
                FillTarget(invade->TargetOf(false), reply);
                invade->m_SearchCount = reply.po_search_cnt;
            }
            if (!auto_start) {
                OpenStartDialog();
                NDataManager* data = NDataManager::sm_Instance.Get();
                // The reply carries experience, not a level, so the level is looked up from it;
                // without the data manager the notice shows 0.
                NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Fomat_RoadTrial_MatchInfo"),
                                                            data ? data->GetUserLevel(reply.userExp) : 0,
                                                            reply.nick_name));
            }
            NModeReply::WealthWriteBack();
            NModeReplyHooks::OnInvadeTargetFound.Run(false);
            NModeReplyHooks::OnInvadeChanged.Run();
            if (invade) {
                // This comes last, when the target and the search count are stored and the screens
                // have been told. It is called for a manual search too, with false.
                invade->AutoInvadeStart(auto_start);
            }
        },
        // A failed search during an automatic series ends the series.
        [] { NRepeatGameInven::StopRepeatOf(NGameMode::Invade); });
    co_return;
}

eng::Task NSession::Process_InvadeRevenge(std::uint64_t history_req) {
    // Without the invasion store there is no record to hold the target, so the request is not sent
    // at all.
    if (!NInvadeInven::sm_Instance.Get()) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::InvadeRevenge>();
    packet->SendPacket().history_seq = history_req;
    packet->Send([packet] {
        NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
        if (invade) {
            // The revenge target has its own record, chosen by true; a target found by
            // Process_InvadeFindMatch goes to the one chosen by false.
            FillTarget(invade->TargetOf(true), packet->RecvPacket());
        }
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (invade && manager) {
            // The flag is set before the dialog is opened and the hook runs. The answer to
            // Process_InvadeStart reads it as well, to leave the ordinary target's name alone
            // during a revenge.
            invade->IsRevengeState = true;
            // One start dialog: an open one shows the revenge target too.
            OpenStartDialog();
            NModeReplyHooks::OnInvadeTargetFound.Run(true);
        }
    });
    co_return;
}

// Starts the battle against the chosen target. The answer ends the player's shield, stores the
// search count and hands the game key to the stage; a failed start ends an automatic series, as a
// failed search does.
eng::Task NSession::Process_InvadeStart(NInvadeType invadeType) {
    auto packet = std::make_shared<WebPacket::InvadeStart>();
    packet->SendPacket().invadeType = invadeType;
    // The place of this battle in an automatic series; 0 outside one.
    if (const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
        repeat && repeat->IsRepeatGame(NGameMode::Invade)) {
        // The counter holds the rounds already counted, so the battle being started is one
        // further: after 3 counted rounds, 4 is sent. The clamp keeps a long series at the allowed
        // maximum and the value within the 16-bit field.
        const int next = repeat->GetStopOptionCurrent(NRepeatGameInven::StopOption::RepeatCount) + 1;
        packet->SendPacket().continuity_count = static_cast<std::uint16_t>(
            std::clamp(next, 0, static_cast<int>(NConstantsCS::InvadeDefine::INVADE_CONTINUITY_MAX_COUNT)));
    }
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
            if (invade) {
                const eng::DateTime now = NSession::ServerNow();
                // Attacking ends the player's own shield at once.
                if (invade->m_ShieldTime > now) {
                    invade->m_ShieldTime = now;
                    invade->m_InvadeTime = now;
                }
                invade->m_SearchCount = reply.po_search_cnt;
                // An ordinary target loses its name once the battle against it has started. In a
                // revenge this record is not the one being fought, so it stays untouched.
                if (!invade->IsRevengeState && invade->InvadeTargetInfo) {
                    invade->InvadeTargetInfo->m_Nick_name.clear();
                }
            }
            if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                // The key goes in before OnProcess_InvadeStart, and Process_InvadeClear later
                // sends the attempt's key back.
                stage->TryGameData().m_GameKey = reply.game_key;
                stage->OnProcess_InvadeStart();
            }
        },
        [] { NRepeatGameInven::StopRepeatOf(NGameMode::Invade); });
    co_return;
}

// Reports the end of an invasion. The ore balance and the shield are taken from the answer for all
// results, a left battle included; the result record and the hand-over follow only when the battle
// was not left.
eng::Task NSession::Process_InvadeClear(float waitTime, int invadeProgress, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::InvadeClear>();
    packet->SendPacket().game_key = NModeReply::TriedGameKey();
    // The progress is held between 0 and 100, so 120 is sent as 100 and -5 as 0.
    packet->SendPacket().clear_step = static_cast<std::uint8_t>(std::clamp(invadeProgress, 0, 100));
    packet->Send(
        [packet, waitTime, gameResult] {
            const auto& reply = packet->RecvPacket();
            NStageInstance* stage = NStageInstance::sm_Instance.Get();
            if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
                if (stage) {
                    // The ore won is noted before the check for a left battle, so it is stored for
                    // that result too.
                    stage->ResultGameData().InvadeLastPoint = static_cast<std::int32_t>(reply.get_gold_ore);
                }
                invade->m_Gold_Ore = reply.po_gold_ore;
                invade->m_ShieldTime = reply.shield_dt;
                invade->m_InvadeTime = NSession::ServerNow();
            }
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            // The value is taken out before ResetResult resets the record that holds it, and is
            // put back right after. Reading it after the reset would lose the ore won.
            const std::int32_t goldOre = stage ? stage->ResultGameData().InvadeLastPoint : 0;
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            if (result) {
                result->InvadeLastPoint = goldOre;
                // The step is read from the request, so the result screen gets the clamped value
                // that was sent.
                result->InvadeClearStep = packet->SendPacket().clear_step;
            }
            if (stage) {
                stage->Deck_Lives.clear();
            }
            // A lost invasion takes this path as well: unlike the daily dungeon's clear, nothing
            // here sends a loss to the fail state. The success flag given to ResetResult is what
            // tells the two apart.
            NModeReply::HandOverClear(waitTime);
            // The round is counted only after an answered battle that was not left, which is the
            // count the next Process_InvadeStart adds 1 to.
            NRepeatGameInven::CountRoundOf(0);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// Replaces the player's own base figures with the server's. Nothing is merged with the old values,
// so a repeated request does no harm to the counts.
eng::Task NSession::Process_InvadeInfo() {
    if (!NInvadeInven::sm_Instance.Get()) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::InvadeInfo>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
        if (!invade) {
            return;
        }
        invade->m_Invade_cnt = reply.invade_cnt;
        invade->m_Invaded_cnt = reply.invaded_cnt;
        invade->m_Invade_state = reply.invade_state;
        invade->m_Gold_Ore = reply.gold_ore;
        invade->m_InvadeTime = reply.invade_dt;
        invade->m_ShieldTime = reply.shield_end_dt;
        invade->m_SearchCount = reply.search_cnt;
        // The reply gives the last ore update, and the next gathering is MINING_MINUTE minutes
        // later. If that constant were 10, an update at 12:00 would give 12:10.
        invade->m_NextGatheringTime = reply.gold_ore_update_time.Add(
            eng::TimeSpan::FromMinutes(NConstantsCS::InvadeDefine::MINING_MINUTE));
        invade->m_TotalGatherGoldOreCount = reply.consume_gold_ore;
        invade->m_Lp = reply.lp;
        invade->m_MiningCount = reply.mining_cnt;
        // The mine's level is never stored below 1; a reply of 0 counts as level 1.
        // Process_InvadeMineEnhance keeps the same floor.
        invade->m_MineEnhance = std::max<std::uint8_t>(reply.mine_enhance, 1);
        invade->WeaponList = reply.weapon_list;
        // A base without tools owns the first grade of each.
        if (invade->WeaponList.empty()) {
            invade->WeaponList = NInvadeInven::DefaultWeapons();
        }
        invade->WeaponTroopList = reply.weapon_troop_list;
        NModeReplyHooks::OnInvadeChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_InvadeHistoryList() {
    auto packet = std::make_shared<WebPacket::InvadeHistoryList>();
    packet->Send([packet] {
        if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
            invade->ApplyHistoryList(packet->RecvPacket().invade_history_list);
        }
        // The hook runs even without the store, so an open list is told that the answer has
        // arrived.
        NModeReplyHooks::OnInvadeHistoryChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_InvadeResourceExtraction(std::uint32_t use_cnt, std::uint32_t toGold,
                                                     std::uint32_t toGoldBar, std::uint32_t toMithril,
                                                     std::uint32_t toSeal) {
    using D = NConstantsCS::InvadeDefine;
    auto packet = std::make_shared<WebPacket::InvadeResourceExtraction>();
    auto& request = packet->SendPacket();
    // The gold ore each product costs, truncated on its own and kept within the field's width.
    const auto oreFor = [](std::uint32_t amount, double rate) {
        // The product is formed as a double, so a large amount cannot wrap before the cap is
        // applied. With a rate of 2.5, an amount of 3 costs 7.5 and is sent as 7; a product above
        // 4294967295 is sent as that limit.
        return static_cast<std::uint32_t>(std::min(static_cast<double>(amount) * rate, 4294967295.0));
    };
    request.consume_to_gold = oreFor(toGold, D::GOLD_EXCHANGE);
    request.consume_to_goldbar = oreFor(toGoldBar, D::GOLD_BAR_EXCHANGE);
    request.consume_to_mithril = oreFor(toMithril, D::MITHRIL_EXCHANGE);
    request.consume_to_seal = oreFor(toSeal, D::SEAL_EXCHANGE);
    request.use_cnt = use_cnt;
    // The four amounts are captured because the request keeps only their ore costs, while the
    // closing notice names the products.
    packet->Send([packet, toGold, toGoldBar, toMithril, toSeal] {
        const auto& reply = packet->RecvPacket();
        const auto& sent = packet->SendPacket();
        if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
            // The ore and the mining count are balances from the server and replace the old ones,
            // whereas the total below is added up on this side.
            invade->m_Gold_Ore = reply.po_gold_ore;
            invade->m_MiningCount = reply.po_mining_cnt;
            // The total gathered is the gold ore the server was asked to spend, so it never drifts from it.
            invade->m_TotalGatherGoldOreCount += sent.consume_to_gold + sent.consume_to_goldbar +
                                                 sent.consume_to_mithril + sent.consume_to_seal;
        }
        // The products reach the player model before WealthWriteBack, so the top menu redraws with
        // the new amounts.
        NModeReply::ApplyRewards(reply.packages);
        NModeReply::WealthWriteBack();
        NModeReplyHooks::OnInvadeGathered.Run();
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Invade_ResourceExtraction"), toGold,
                                                    toGoldBar, toMithril, toSeal));
    });
    co_return;
}

eng::Task NSession::Process_InvadeMineEnhance(int enchant_num) {
    auto packet = std::make_shared<WebPacket::InvadeMineEnhance>();
    packet->SendPacket().enhance_num = static_cast<std::uint8_t>(std::clamp(enchant_num, 0, 255));
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // The gold is the balance after the payment, not the price, so it is set rather than
            // subtracted. It has to be stored before WealthWriteBack redraws the top menu.
            user->SetGold(reply.po_gold);
        }
        if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
            invade->m_MineEnhance = std::max<std::uint8_t>(reply.po_mine_enhance, 1);
        }
        NModeReply::WealthWriteBack();
        NModeReplyHooks::OnInvadeMineEnhanced.Run();
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Fomat_Invade_Mine_Study_Complete"),
                                                    static_cast<int>(reply.po_mine_enhance)));
    });
    co_return;
}

// Raises a defence tool's level, enchant or evolve. The price and the tool's new values come from
// the reply, while the tool's index, the kind of growth and the materials are read back from the
// request.
eng::Task NSession::Process_InvadeWeaponEnhance(std::uint32_t weaponIndex, int enchant_type, int enchant_num,
                                                int is_ruby, std::vector<NetUseMaterial> matList) {
    auto packet = std::make_shared<WebPacket::InvadeWeaponEnhance>();
    auto& request = packet->SendPacket();
    request.weapon_index = weaponIndex;
    request.enhance_type = static_cast<std::uint8_t>(std::clamp(enchant_type, 0, 255));
    request.enhance_num = static_cast<std::uint8_t>(std::clamp(enchant_num, 0, 255));
    // The list is moved into the request, which then holds the only copy; the handler removes the
    // spent items from there.
    request.matList = std::move(matList);
    request.is_ruby = static_cast<std::uint8_t>(std::clamp(is_ruby, 0, 255));
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        const auto& sent = packet->SendPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetRuby(reply.po_ruby);
            user->SetGold(reply.po_gold);
        }
        if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
            for (NetInvadeWeapon& weapon : invade->WeaponList) {
                // Only the first entry with this index is changed. If the list has none, nothing
                // grows in the store, but the materials are still removed and the hook still runs.
                if (weapon.weapon_idx == sent.weapon_index) {
                    weapon.lv = reply.po_lv;
                    weapon.enhance = reply.po_weapon_enhance;
                    weapon.evolve = reply.po_evolve;
                    break;
                }
            }
        }
        // The materials leave the inventory only once the answer is in, so a refused request takes
        // none of them away here.
        for (const NetUseMaterial& material : sent.matList) {
            NItemInven::Instance().RemoveItem(material.ItemSeq, static_cast<int>(material.UseCount));
        }
        NModeReply::WealthWriteBack();
        NModeReplyHooks::OnInvadeWeaponEnhanced.Run(reply.po_lv, reply.po_weapon_enhance, reply.po_evolve);
        NDataManager* data = NDataManager::sm_Instance.Get();
        // The lookup takes a signed index. One above 0x7fffffff would turn negative in the cast,
        // so it is treated as a tool without data and no notice appears.
        const auto tool = data && sent.weapon_index <= 0x7fffffffu
                              ? data->FindInvadeDefenceToolData(static_cast<int>(sent.weapon_index))
                              : nullptr;
        if (auto hero = tool ? tool->CardData() : nullptr) {
            // Type 0 reports a level, type 1 an enchant, and other values an evolution.
            const char* key = sent.enhance_type == 0   ? "Format_Invade_Defence_LevelUp"
                              : sent.enhance_type == 1 ? "Format_Invade_Defence_Enchant"
                                                       : "Format_Invade_Defence_Evolution";
            NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize(key), hero->GetCardNameNS()));
        }
    });
    co_return;
}

eng::Task NSession::Process_InvadeWeaponTroopChange(int weapon_index, NTroopsNo troop_num,
                                                    std::uint8_t slot) {
    auto packet = std::make_shared<WebPacket::InvadeWeaponTroopChange>();
    // A negative index is sent as 0 instead of wrapping to a huge unsigned number.
    packet->SendPacket().weapon_index = static_cast<std::uint32_t>(std::max(weapon_index, 0));
    packet->SendPacket().troop_num = static_cast<std::uint8_t>(troop_num);
    packet->SendPacket().troop_slot = slot;
    packet->Send([packet] {
        NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
        if (!invade) {
            return;
        }
        const auto& sent = packet->SendPacket();
        // The answer's content is not read: its arrival confirms the request, so the values that
        // were sent are the ones written to the store. The hook follows, so the redrawn screen
        // shows the new placement.
        invade->SetDefenceToolDeckSlot(static_cast<int>(sent.weapon_index), sent.troop_num, sent.troop_slot);
        NModeReplyHooks::OnInvadeWeaponPlaced.Run();
    });
    co_return;
}

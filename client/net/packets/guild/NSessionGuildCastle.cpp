// The castle and troop families: castles, lending heroes to the guild, the gate troops, the gates'
// formations and the engineer send.
#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildCastle.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/text/TextFormat.h"

#include <array>
#include <memory>

namespace {

// Sends castle and troop requests and, in the callback handed to Send, brings the guild model up
// to date before asking the screens to redraw. The handlers do not wait for the answer, so a
// callback looks up the guild singleton afresh and copes with its absence. Some callbacks read the
// captured packet, others store the values that were sent or request fresh data. The shared state
// is the player's own castle, reached through OwnCastle, which gives null without a model, a guild
// or a castle: it holds the placed heroes, the gates' formations and the formation levels.
NGuildCastleInstance* OwnCastle(NGuildInven* guilds) {
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    return own ? own->GuildCastleInst.get() : nullptr;
}

// Takes a localization key, not finished text; the title is the common notify label for both of
// its callers, the refused placement and the confirmed hero send.
void CastleNotify(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

// The gates' placement after a hero moved in or out.
void ApplyTroopList(const std::optional<std::vector<NetGuildTroopInfo>>& list) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The list is optional in the answer. Without one the known placement stays as it was, while
    // an empty list is still handed on.
    if (guilds && list) {
        guilds->RefreshTroopDicByInOut(*list);
    }
}

}  // namespace

// Works for the player's castle and for another guild's. The castle data is stored for whichever
// guild was asked about, but the war window and the war state are taken over for the own guild
// alone.
eng::Task NSession::Process_GuildCastleInfo(std::uint64_t guildSeq) {
    auto packet = std::make_shared<WebPacket::GuildCastleInfo>();
    packet->SendPacket().guild_seq = guildSeq;
    // Turns the screen cover off for this packet; the other requests here leave that setting
    // alone.
    packet->SetIsScreenCover(false);
    packet->Send([packet, guildSeq] {
        const auto& reply = packet->RecvPacket();
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // Compared when the answer arrives, so a guild change in between is judged by the
            // current guild number.
            const bool own = guildSeq == guilds->GuildSeq();
            if (own) {
                guilds->SetGuildWarWindow(NSession::ServerNow(), reply.guild_war_start_hour,
                                          reply.guild_war_start_minute, reply.guild_war_end_hour,
                                          reply.guild_war_end_minute);
            }
            // A guild that is not held locally, or is held without a castle, is passed over; the
            // redraws below still run.
            if (auto guild = guilds->Find_GuildInst(guildSeq); guild && guild->GuildCastleInst) {
                guild->GuildCastleInst->SetNetGuildCastleInfo(reply.guild_castle);
            }
            // Reacts to a change of state, not to the state itself. With War held locally, an
            // answer of War does nothing; with Ready held and War answered, the war info and the
            // enemy castle are both requested. None never triggers a request. The new state is not
            // written here, so the condition holds again on the next answer until the local state
            // has caught up.
            if (own && reply.state != NGuildWarState::None && reply.state != guilds->WarState()) {
                guilds->Request_GuildWarInfo(true);
                if (reply.state == NGuildWarState::Ready || reply.state == NGuildWarState::War) {
                    guilds->RefreshEnemyCastleInfo(true);
                    // Both windows are closed on entering Ready or War, since what they show
                    // belongs to the state before.
                    NGuildReplyHooks::Close(NGuildWarClose::WarAttack);
                    NGuildReplyHooks::Close(NGuildWarClose::GuildTroopIn);
                }
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
        NGuildReplyHooks::Redraw(NGuildRedraw::WarAttack);
    });
    co_return;
}

eng::Task NSession::Process_CastleTroopList(std::uint64_t /*guild_seq*/, std::uint64_t /*castle_seq*/) {
    co_return;
}

eng::Task NSession::Process_GuildCastleEngineerSend(NGuildGate guildGate,
                                                    std::vector<std::uint64_t> matCardSeqList) {
    auto packet = std::make_shared<WebPacket::GuildCastleEngineerSend>();
    packet->SendPacket().castle_gate = static_cast<std::uint8_t>(guildGate);
    packet->SendPacket().matCardSeqList = std::move(matCardSeqList);
    packet->Send([] {
        // The heroes given up are gone and the gate grew: without asking again the screens keep showing both
        // as they were.
        NSession* session = NSession::sm_Session();
        // The callback captures nothing, so it goes through the session singleton instead of the
        // object that sent the packet. The hero list is fetched by a task of its own, and the
        // castle refresh below does not wait for it.
        if (session) {
            session->StartTask(session->Process_CardInvenInfo(), "Process_CardInvenInfo");
        }
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->RefreshCastleInfo(true);
        }
    });
    co_return;
}

// Fetches the heroes lent to the guild and puts those with a slot back into the own castle. An
// answer without a list changes nothing in the model, whereas an empty list clears the lent
// heroes.
eng::Task NSession::Process_GuildCardList() {
    auto packet = std::make_shared<WebPacket::GuildCardList>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (guilds && reply.card_list) {
            // Cleared before the push so that heroes no longer lent do not linger, and filled
            // before the loop because the loop looks its heroes up in this very list.
            guilds->ClearSendTroops();
            guilds->Push_GuildSendTroopsList(*reply.card_list);
            if (NGuildCastleInstance* castle = OwnCastle(guilds)) {
                for (const NetGuildCardInfo& card : *reply.card_list) {
                    // Slot 0 means lent but not placed at a gate. From cards with slots 0 and 3,
                    // the first stays in the lent list only and the second also joins the castle's
                    // troops.
                    if (card.troop_slot_pos == 0) {
                        continue;
                    }
                    if (NTroopDic::CardPtr hero = guilds->Find_CardInst_InSendTroops(card.card_seq)) {
                        // The hero leaves its old place before joining, so the castle ends up with
                        // the instance from the list just pushed and not with an earlier one.
                        castle->TroopDic.Withdraw(card.card_seq);
                        castle->TroopDic.TroopJoin(hero);
                    }
                }
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::SendTroopList);
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
    });
    co_return;
}

// Replaces the player's whole selection of lent heroes. The answer is not read: once it succeeds,
// the list that was sent becomes the local truth, which is why the callback keeps its own copy.
eng::Task NSession::Process_GuildCardSend(std::vector<std::uint64_t> card_seqs) {
    auto packet = std::make_shared<WebPacket::GuildCardSend>();
    packet->SendPacket().card_seq_list = card_seqs;
    packet->Send([card_seqs] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->Clear_MySendTroops();
            guilds->Push_MySendTroops(card_seqs);
            // Marks the guild-wide list as stale, because only the player's own part of it has
            // been rebuilt here.
            guilds->m_Dirty_GuildSendTroopsList = true;
        }
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        // Old marks are cleared before the new ones are set. With heroes 5 and 7 marked and 7 and
        // 9 sent, 5 and 7 lose the mark, then 7 and 9 get it. An empty send leaves no deck hero
        // marked, and a number without a matching hero is skipped.
        for (const NTroopDic::CardPtr& hero : heroes.GetDeckCardList()) {
            if (hero && hero->IsSendTroop()) {
                hero->SetIsSendTroop(false);
            }
        }
        for (const std::uint64_t seq : card_seqs) {
            if (NTroopDic::CardPtr hero = heroes.FindCardInst(seq)) {
                hero->SetIsSendTroop(true);
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::SendDeckCards);
        NGuildReplyHooks::Redraw(NGuildRedraw::HeroDeckInven);
        CastleNotify("TroopSend_Desc");
        NGuildReplyHooks::Redraw(NGuildRedraw::SendTroopListBySession);
    });
    co_return;
}

eng::Task NSession::Process_GuildCardDetailInfo(std::uint64_t user_seq, std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::GuildCardDetailInfo>();
    packet->SendPacket().user_seq = user_seq;
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet, card_seq] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // Looked up on arrival, as the lists may have been rebuilt since the request. If the hero
        // is gone, the answer is dropped and the detail hook does not run.
        NTroopDic::CardPtr hero = guilds ? guilds->Find_CardInst(card_seq) : nullptr;
        if (!hero) {
            return;
        }
        const auto& reply = packet->RecvPacket();
        // Equipment and skills are both set before the hook runs, so its listeners get a complete
        // hero.
        hero->EquipItem(NItemInfo::ConverToNItemInfoList(reply.items));
        hero->SetSkillInfo(NCardInfo::ConvertToList(reply.skills));
        NGuildReplyHooks::OnGuildHeroDetail.Run(hero);
    });
    co_return;
}

// The slot is the only parameter. The hero comes from the session's selected card and the gate
// from the last one kept in the configuration, so both must be set before this is called.
eng::Task NSession::Process_GuildTroopIn(std::uint8_t troop_slot_pos) {
    const std::uint64_t cardSeq = NEncoder::StrToULong(SelectCardGuid());
    // Without a chosen hero the request would place card 0: refuse here and send nothing.
    if (cardSeq == 0) {
        CastleNotify("ERROR_CASTLE_TROOP_IN_CARD_INFO");
        co_return;
    }
    auto packet = std::make_shared<WebPacket::GuildTroopIn>();
    packet->SendPacket().card_seq = cardSeq;
    packet->SendPacket().troop_num = static_cast<NTroopsNo>(NConfigManager::LastGuildGate());
    packet->SendPacket().troop_slot_pos = troop_slot_pos;
    packet->Send([packet] {
        ApplyTroopList(packet->RecvPacket().guild_troop_list);
        NGuildReplyHooks::Close(NGuildWarClose::GuildTroopIn);
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
    });
    co_return;
}

// The counterpart of Process_GuildTroopIn: it takes the hero by number, not from the selection,
// and applies the returned placement the same way, but closes no window.
eng::Task NSession::Process_GuildTroopOut(std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::GuildTroopOut>();
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet] {
        ApplyTroopList(packet->RecvPacket().guild_troop_list);
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
        NGuildReplyHooks::Redraw(NGuildRedraw::CastleRefresh);
    });
    co_return;
}

eng::Task NSession::Process_GuildTroopsFormationChange(NGuildGate gate, NFormationType fmt) {
    auto packet = std::make_shared<WebPacket::GuildTroopsFormationChange>();
    packet->SendPacket().gate = gate;
    packet->SendPacket().troops_fmt = static_cast<std::uint8_t>(fmt);
    packet->Send([gate, fmt] {
        // The answer carries nothing that is used, so the gate and formation that were sent are
        // stored. Without an own castle the screens are still redrawn.
        if (NGuildCastleInstance* castle = OwnCastle(NGuildInven::sm_Instance.Get())) {
            castle->SetDeckCampType(gate, fmt);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Camp);
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
    });
    co_return;
}

eng::Task NSession::Process_GuildTroopFormationEnhance(NFormationType troops_fmt) {
    auto packet = std::make_shared<WebPacket::GuildTroopFormationEnhance>();
    packet->SendPacket().formationType = troops_fmt;
    packet->Send([packet, troops_fmt] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
            // The level belongs to the castle and the gold to the guild, so the gold is updated
            // even if no castle is held. Both figures come from the answer and are not calculated
            // here.
            if (own->GuildCastleInst) {
                own->GuildCastleInst->SetDeckCampLevel(troops_fmt, reply.formationEnhanceLevel);
            }
            own->SetGold(reply.afterGold);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Camp);
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
        NSessionHooks::OnWalletChanged.Run();
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Hero_FormationEnhance"),
                                                    NConstants::GetCampName(troops_fmt),
                                                    std::to_string(reply.formationEnhanceLevel)));
    });
    co_return;
}

eng::Task NSession::Process_GuildTroopFormationInfo(std::uint64_t guildSeq) {
    auto packet = std::make_shared<WebPacket::GuildTroopFormationInfo>();
    packet->SendPacket().guild_seq = guildSeq;
    packet->Send([packet, guildSeq] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds) {
            return;
        }
        // Cleared as soon as an answer is in, even if the guild turns out to be unknown, so the
        // flag records that the fetch was done and not that something was stored.
        guilds->m_Dirty_MyGuildTroopFormationInfo = false;
        const std::shared_ptr<NGuildInstance> guild = guilds->Find_GuildInst(guildSeq);
        if (guild && guild->GuildCastleInst) {
            const NetCastleFormationInfo& fmt = packet->RecvPacket().formation;
            NGuildCastleInstance& castle = *guild->GuildCastleInst;
            using G = NGuildGate;
            using F = NFormationType;
            const std::array<std::uint8_t, 4> gates{fmt.formation_1, fmt.formation_2, fmt.formation_3,
                                                    fmt.formation_4};
            for (int gate = 1; gate <= 4; ++gate) {
                // Gates count from 1 and the array from 0: gate 3 reads gates[2], which is
                // formation_3.
                const std::uint8_t formation = gates[static_cast<std::size_t>(gate - 1)];
                // A formation the client does not know is not stored.
                if (formation < static_cast<std::uint8_t>(F::FormationType_Max)) {
                    castle.SetDeckCampType(static_cast<G>(gate), static_cast<F>(formation));
                }
            }
            // Levels are kept per formation, not per gate, so two gates with the same formation
            // share one level.
            castle.SetDeckCampLevel(F::FormationType_32, fmt.fmt_32_level);
            castle.SetDeckCampLevel(F::FormationType_23, fmt.fmt_23_level);
            castle.SetDeckCampLevel(F::FormationType_41, fmt.fmt_41_level);
            castle.SetDeckCampLevel(F::FormationType_14, fmt.fmt_14_level);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
    });
    co_return;
}

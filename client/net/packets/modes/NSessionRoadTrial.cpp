// The road trial's requests: a gate's start and end with both sides' remaining hit points and mana, the
// run's progress, gate opponents, paid skips, the run's reward and its paid reset.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketRoadTrialClearGame.h"
#include "client/net/packets/modes/WebPacketRoadTrialInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialInit.h"
#include "client/net/packets/modes/WebPacketRoadTrialMatchInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialReward.h"
#include "client/net/packets/modes/WebPacketRoadTrialSkip.h"
#include "client/net/packets/modes/WebPacketRoadTrialStageInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialStartGame.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>

namespace {

// The hero list of one side as the clear reports it, with each hero's remaining hit points and mana in
// percent of its maxima from its own unit on that side (a summoned unit is not the hero's); a hero without a
// unit on the field has both at 0.
std::vector<NetCardStateInfo> CardStates(const std::vector<NTroopDic::CardPtr>& heroes,
                                         const std::vector<NBattleHeroUnit>& units, NGameResult gameResult) {
    // The list follows the deck's order but skips empty slots, so it can be shorter than the deck
    // and an index does not match a slot.
    std::vector<NetCardStateInfo> states;
    for (const auto& hero : heroes) {
        if (!hero) {
            continue;
        }
        NetCardStateInfo& state = states.emplace_back();
        state.cardSeq = hero->Card_Seq();
        // On an exit the hero is still listed by its card number, but no rates are worked out and
        // the ones stored on the hero stay as they were.
        if (gameResult == NGameResult::EXIT) {
            continue;
        }
        auto unit = std::ranges::find_if(units, [&](const NBattleHeroUnit& candidate) {
            return !candidate.summoned && candidate.cardSeq == hero->Card_Seq();
        });
        // A unit without an ability has no figures to read, so its hero keeps the same rates as
        // one with no unit.
        if (unit != units.end() && unit->hasAbility) {
            state.cardHpRate = NRoadTrialInven::CardStateRate(unit->hp, unit->lifeMax);
            state.cardMpRate = NRoadTrialInven::CardStateRate(unit->mana, unit->manaMax);
        }
        // The rates also go onto the hero itself while the request is being built, so they change
        // before any answer comes and stay changed if the request fails.
        hero->BaseInfo().road_trial_hp_rate = state.cardHpRate;
        hero->BaseInfo().road_trial_mp_rate = state.cardMpRate;
    }
    return states;
}

// A match or gate answer into the store's opponent record.
template <class Reply>
void FillMatch(NRoadTrialInven& store, std::uint16_t gate, const Reply& reply) {
    // The record is created once and then reused. After this call it is never null, which is why
    // the callers use it unchecked. The deck is left to them, because the gate request alters the
    // heroes' rates before placing them.
    if (!store.RoadTrialMatchInfo) {
        store.RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    }
    NRoadTrialMatchInfo& match = *store.RoadTrialMatchInfo;
    // Cleared before filling, since the master card below is copied only when the reply has one
    // and an earlier opponent's could otherwise remain.
    match.Clear();
    match.m_Gate = gate;
    match.m_Season = reply.season_number;
    match.m_User_seq = reply.user_seq;
    match.m_Nick_name = reply.nick_name;
    match.m_User_exp = reply.user_exp;
    match.m_UserSkill = reply.user_skill;
    match.m_UserSpecialSkill = reply.user_special_skill;
    match.m_GuildSkillInfoList = reply.rivalGuildSkillInfoList;
    if (reply.master_card) {
        match.m_Master_card = NCardInfo::ConverToNCardInfo(*reply.master_card);
    }
    match.m_Fmt = reply.fmt;
    match.m_Fmt_lv = reply.fmt_lv;
}

}  // namespace

eng::Task NSession::Process_RoadTrialStart(bool useRubyEnter) {
    auto packet = std::make_shared<WebPacket::RoadTrialStartGame>();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // Without a store the run is taken to be at its first gate; the clear falls back to the same
    // number.
    packet->SendPacket().stageIndex = store ? store->NextGate() : 1;
    packet->Send([packet, useRubyEnter] {
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (!stage) {
            return;
        }
        // The attempt's key is stored and the old trap list dropped before
        // OnProcess_RoadTrialStart takes over.
        stage->TryGameData().m_GameKey = packet->RecvPacket().game_key;
        stage->TryGameData().m_WaveTrapList.reset();
        // The flag is not part of the request; it only decides whether the wealth is written back
        // after a paid entry.
        if (useRubyEnter) {
            NModeReply::WealthWriteBack();
        }
        stage->OnProcess_RoadTrialStart();
    });
    co_return;
}

eng::Task NSession::Process_RoadTrialClearGame(float waitTime, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::RoadTrialClearGame>();
    auto& request = packet->SendPacket();
    NModeReply::FillResult(request.gameResult, gameResult, false);
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // Read while the request is built, before the answer replaces the run record and with it the
    // progress.
    request.gameResult.stageIndex = store ? store->NextGate() : 1;
    // The field's units are read now, not in the callback. If the player's side gives no list, no
    // hero states are filled in and the heroes keep their old rates.
    if (const auto deck = NBattleStartHooks::HeroUnits(NBattleSide::Player)) {
        request.cardStateList = CardStates(
            NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1),
            *deck, gameResult);
    }
    // The opponents come from the record that a match or gate answer filled. Their rates are
    // written onto those heroes too, so the record shows the damage done to them.
    if (store && store->RoadTrialMatchInfo) {
        // Without the enemy's side every opponent counts as beaten.
        request.matchCardStateList = CardStates(
            store->RoadTrialMatchInfo->m_TroopDic.GetDeckCardList(TroopType::Troop_Pvp,
                                                                  NTroopsNo::TroopsNo_1),
            NBattleStartHooks::HeroUnits(NBattleSide::Enemy).value_or(std::vector<NBattleHeroUnit>{}),
            gameResult);
    }
    packet->Send(
        [packet, gameResult, waitTime] {
            // A left battle changes nothing here: no result, no progress and no hand-over.
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && result) {
                // Taken before ProcWaveLevelUp, so that the result keeps the experience from
                // before that step.
                result->m_LastUserExp = user->UserExp();
            }
            if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                stage->ProcWaveLevelUp();
            }
            if (NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get()) {
                // A lost battle updates the run too; only the notice below is kept for a clear.
                store->RoadTrialInfo = reply.roadTrialInfo;
            }
            NModeReply::HandOverClear(waitTime);
            // The number shown is the reply's last cleared gate: a stageClearIndex of 7 puts 7
            // into the text.
            if (gameResult == NGameResult::CLEAR) {
                NNotice::OpenNotice(
                    eng::TextFormat::Format(NUtil::Localize("Fomat_RoadTrial_RoundClear"),
                                            static_cast<int>(reply.roadTrialInfo.stageClearIndex)));
            }
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

eng::Task NSession::Process_RoadTrialInfo() {
    auto packet = std::make_shared<WebPacket::RoadTrialInfo>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // The run and its season's dates are replaced together, so that the dates always belong to
        // the stored run.
        if (NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get()) {
            store->RoadTrialInfo = reply.roadTrialInfo;
            store->SeasonId = reply.SeasonId;
            store->StartDT = reply.StartDT;
            store->EndDT = reply.EndDT;
            store->CalculateEndDT = reply.CalculateEndDT;
        }
        // Runs even when there is no store to update, so listeners have to cope with unchanged
        // data.
        NModeReplyHooks::OnRoadTrialChanged.Run(true);
    });
    co_return;
}

eng::Task NSession::Process_RoadTrialMatchInfo() {
    auto packet = std::make_shared<WebPacket::RoadTrialMatchInfo>();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // Before the run has been loaded the gate and difficulty keep the packet's defaults.
    if (store && store->RoadTrialInfo) {
        packet->SendPacket().stageIndex = store->NextGate();
        packet->SendPacket().difficulty = store->LevelOfDifficulty();
    }
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // The store is looked up again, not captured, because the pointer from before the request
        // may no longer be valid when the answer arrives.
        NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
        if (!store) {
            return;
        }
        // Having an opponent moves the run to state 1; the reset puts it back to 0.
        if (store->RoadTrialInfo) {
            store->RoadTrialInfo->roadTrialState = 1;
        }
        // This has to come before the deck is placed, since it creates and clears the record that
        // holds the deck.
        FillMatch(*store, store->NextGate(), reply);
        if (reply.pvp_deck) {
            store->RoadTrialMatchInfo->m_TroopDic.PlacementCard(*reply.pvp_deck);
        }
        // Raised before the hooks run, so that a listener already finds it set.
        store->DirtyFlag_Info = true;
        NModeReplyHooks::OnRoadTrialChanged.Run(false);
        NModeReplyHooks::OnRoadTrialOpponent.Run();
        NModeReply::WealthWriteBack();
    });
    co_return;
}

eng::Task NSession::Process_RoadTrialStageInfo(std::uint16_t gate_num) {
    auto packet = std::make_shared<WebPacket::RoadTrialStageInfo>();
    packet->SendPacket().stageIndex = gate_num;
    packet->Send([packet, gate_num] {
        // A copy, not a reference, because the heroes' rates are overwritten below and the
        // packet's own reply should stay as received.
        auto reply = packet->RecvPacket();
        NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
        if (!store) {
            return;
        }
        // This is the same record that a match answer fills, so looking at a gate replaces the
        // opponent held there; m_Gate tells which gate it now describes.
        FillMatch(*store, gate_num, reply);
        if (reply.pvp_deck) {
            // A gate beyond the next one shows its opponents whole, a cleared one beaten.
            const std::uint8_t shown = store->NextGate() < gate_num ? 100 : 0;
            // With gate 5 next, gate 8 gets 100 for every hero and gate 3 gets 0. The rates are
            // set before PlacementCard, so that the placed heroes carry them.
            for (NetCardInfo& hero : *reply.pvp_deck) {
                hero.road_trial_hp_rate = shown;
                hero.road_trial_mp_rate = shown;
            }
            store->RoadTrialMatchInfo->m_TroopDic.PlacementCard(*reply.pvp_deck);
        }
        NModeReplyHooks::OnRoadTrialOpponent.Run();
        NModeReply::WealthWriteBack();
    });
    co_return;
}

eng::Task NSession::Process_RoadTrialSkip(int skipStageIndex) {
    auto packet = std::make_shared<WebPacket::RoadTrialSkip>();
    // The field is 16 bits wide, so only the low 16 bits are sent: 12 stays 12, while 65537 would
    // become 1.
    packet->SendPacket().skipStageIndex = static_cast<std::uint16_t>(skipStageIndex & 0xFFFF);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // The reply holds the ruby balance after the payment, so it is set, not subtracted, and
        // this happens before the write-back.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetRuby(reply.userRuby);
        }
        NModeReply::WealthWriteBack();
        // The run in the reply is optional; without one the stored run stays and only the ruby
        // changes.
        if (NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get(); store && reply.roadTrialInfo) {
            store->RoadTrialInfo = *reply.roadTrialInfo;
        }
        NModeReplyHooks::OnRoadTrialChanged.Run(true);
    });
    co_return;
}

eng::Task NSession::Process_RoadTrialReward() {
    auto packet = std::make_shared<WebPacket::RoadTrialReward>();
    packet->Send([packet] {
        // Only a run that is already loaded is replaced. The hook and the notice follow in either
        // case.
        if (NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get(); store && store->RoadTrialInfo) {
            store->RoadTrialInfo = packet->RecvPacket().roadTrialInfo;
        }
        NModeReplyHooks::OnRoadTrialChanged.Run(true);
        NNotice::OpenNotice(NUtil::Localize("Message_RoadTrial_RewardToPost"));
    });
    co_return;
}

eng::Task NSession::Process_RoadTrialInit() {
    auto packet = std::make_shared<WebPacket::RoadTrialInit>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetRuby(reply.userRuby);
        }
        NModeReply::WealthWriteBack();
        NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
        if (store && store->RoadTrialInfo) {
            // The loaded run is reset field by field through this reference: progress, state and
            // reward mark go back to the start, the entry date and reset count come from the
            // reply, and every other field keeps its value.
            NetRoadTrialInfo& run = *store->RoadTrialInfo;
            run.isReward = false;
            run.roadTrialState = 0;
            run.stageClearIndex = 0;
            run.roadTrialEnterDate = reply.roadTrialInfo.roadTrialEnterDate;
            run.initCount = reply.roadTrialInfo.initCount;
        }
        NModeReplyHooks::OnRoadTrialChanged.Run(true);
        // No hero counts as entered in the new run; their hit points and mana stay.
        for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
            // A deck list can hold empty slots, as in CardStates.
            if (hero) {
                hero->BaseInfo().ClearRoadTrialEntered();
            }
        }
        NNotice::OpenNotice(NUtil::Localize("Message_RoadTrial_Init"));
        // Needs only the store, so the flag is raised even when no run was loaded to reset.
        if (store) {
            store->RoadTrialInit = true;
        }
    });
    co_return;
}

// The operations of NCardTroopInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/NCardTroopInven.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

namespace {

// Modes not listed here, including any added to the enum later, fall to the default and use the
// full deck count in SelectedTroopsNo.
bool SingleTroopMode(NGameMode mode) {
    switch (mode) {
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::GuildWar:
        case NGameMode::Challenge:
        case NGameMode::Raid:
        case NGameMode::PvPFriend:
        case NGameMode::RoadTrial:
            return true;
        default:
            return false;
    }
}

// Why the hero may not join a troop in the screen now open; nothing when it may.
const char* TroopInRefusal(const NCardInstance& hero) {
    // The first check that fails decides the message. This one needs no session, so a hero whose
    // period has ended is refused even when none exists.
    if (hero.GetPeriodEndCheck()) {
        return "Period_MSG_CantParticipate";
    }
    const NSession* session = NSession::Existing();
    // Without a session there is no open screen to judge by, so the hero is let through.
    if (!session) {
        return nullptr;
    }
    const NSceneStage stage = session->CurrentStage();
    // A zero rate bars the hero on the road trial deck alone; other screens ignore it.
    if (stage == NSceneStage::SceneStage_RoadTrialDeck && hero.BaseInfo().road_trial_hp_rate == 0) {
        return "Message_RoadTrial_DeathHero_NextDay";
    }
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    // The attribute rule applies to the tower that is not the angel tower. With no tower inventory
    // the check is skipped and the hero passes.
    if (stage == NSceneStage::SceneStage_InfinityDeck && towers && !towers->IsAngelTower &&
        !towers->CheckTowerAttribute(&hero)) {
        return "Message_Dragon_NotMatchAtt";
    }
    const NSessionAction action = session->SessionAction();
    if (action == NSessionAction::SessionAction_GuildCastleEdit ||
        action == NSessionAction::SessionAction_GuildWatch) {
        // Only the guild master arranges the castle's troops, and not while the guild is at war.
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // A missing guild inventory is answered like a player who is not master, which also keeps
        // the war check below from using a null pointer.
        if (!guilds || !guilds->IsMaster()) {
            return "Guild_Troop_Auth_Master";
        }
        if (guilds->MyGuildInst()->BaseInfo().guild_war_state == NGuildWarState::War) {
            return "Guild_Troop_Impossible_GuildWar";
        }
    }
    return nullptr;
}

}  // namespace

// Asks three sources in turn, and the first with an answer decides: the hero screen's troop type,
// the battle's game mode, then the session's scene stage. The result is 1 for single-troop play
// and the configured last deck otherwise.
int NCardTroopInven::SelectedTroopsNo() {
    const int lastDeck = NConfigManager::LastDeck();
    // A query that was never set counts the same as one that answers nullopt, so the next source
    // is tried.
    if (std::optional<TroopType> heroScreen =
            sm_HeroScreenTroopTypeQuery ? sm_HeroScreenTroopTypeQuery() : std::nullopt) {
        return NCardTroopInven::IsSingleTroopType(*heroScreen) ? 1 : lastDeck;
    }
    NSession* session = NSession::sm_Session();
    if (std::optional<NGameMode> battleMode =
            sm_BattleGameModeQuery ? sm_BattleGameModeQuery() : std::nullopt) {
        NGameMode mode = *battleMode;
        // A replay counts as a challenge unless it was entered from a base-troop screen.
        if (mode == NGameMode::GameView && session &&
            session->GetPreStageTroopType(1) != TroopType::Troop_Base) {
            // A replay reached from a screen of another troop type thus gives 1. One reached from
            // Troop_Base, or with no session, stays GameView and gives lastDeck.
            mode = NGameMode::Challenge;
        }
        return SingleTroopMode(mode) ? 1 : lastDeck;
    }
    if (session) {
        NSceneStage stage = session->GetSceneStage(0);
        bool single = stage == NSceneStage::SceneStage_Challenge || stage == NSceneStage::SceneStage_Raid ||
                      stage == NSceneStage::SceneStage_RoadTrial;
        return single ? 1 : lastDeck;
    }
    return lastDeck;
}

TroopType NCardTroopInven::SelectedTroopType() {
    NSession* session = NSession::sm_Session();
    return session ? session->GetStageTroopType() : TroopType::Troop_Base;
}

// The troop number follows the troop type of the current stage; without a session the answer is
// TroopsNo_None.
NTroopsNo NCardTroopInven::GetTroopsNo() {
    NSession* session = NSession::sm_Session();
    return session ? GetTroopsNo(session->GetStageTroopType()) : NTroopsNo::TroopsNo_None;
}

bool NCardTroopInven::Request_TroopsInfo(TroopType type) {
    std::optional<NTroopsNo> no = TroopInUse(type);
    // False means there is nothing to fetch: no troop is in use for this type, or the one in use
    // is not dirty.
    if (!no || !GetDirty(type, *no)) {
        return false;
    }
    SetDirty(type, *no);
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_TroopsInfo(type, *no));
    }
    return true;
}

bool NCardTroopInven::Request_TroopsDetailInfo(TroopType type) {
    NTroopsNo no = NTroopsNo::TroopsNo_None;
    const NTroopDic::CardList troop = GetTroop(type, no);
    // One hero with DirtyFlag set is enough to request the whole troop. An empty troop gives
    // false, so nothing is asked. Entries are dereferenced unchecked, so the list must hold no
    // null.
    const bool lacking = std::any_of(troop.begin(), troop.end(),
                                     [](const NTroopDic::CardPtr& hero) { return hero->DirtyFlag; });
    NSession* session = NSession::Existing();
    // True is returned only when a request task was really started.
    if (!lacking || !session) {
        return false;
    }
    session->StartTask(session->Process_TroopsDetailInfo(type, no));
    return true;
}

NFormationType NCardTroopInven::GetCampFormation() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return NFormationType::FormationType_None;
    }
    return GetCampFormation(session->GetStageTroopType(), GetTroopsNo(), 0);
}

NTroopDic::CardPtr NCardTroopInven::FindSelectCardInst() {
    const NSession* session = NSession::Existing();
    return session ? TroopDic().FindCardInst(std::string_view(session->SelectCardGuid())) : nullptr;
}

// Not a silent query: each refusal also opens a message box, so call it when the player tries to
// place a hero, not while merely filtering a list. A null hero is refused without a message.
bool NCardTroopInven::CheckTroopIn(const NCardInstance* hero) {
    if (!hero) {
        return false;
    }
    const char* refusal = TroopInRefusal(*hero);
    if (refusal) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(refusal),
                                      nullptr, {});
    }
    return refusal == nullptr;
}

// The tap rows of the screens outside the hero and growth screens: guild, books, dungeons, towers, the
// adventure map, invasion, visits, practice, the leagues, the summon result and the mercenary choice every
// other stage takes.
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/net/session/NPopupManager.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/taps/NCardTap.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/guild/war/NPanelGuildHeroDetailDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/detail/NPanelHeroDetailDlg.h"
#include "client/items/books/NGameBooksManager.h"
#include "client/items/books/NSpecialBooksManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NStartChallengeDlg.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NPanelInvadeTroopDlg.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "client/modes/practice/NPraticeTargetPickDlg.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/net/session/NSession.h"
#include "client/wire/NGuildWarState.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using namespace NCardTapSteps;

constexpr std::string_view kNotify = "Label_Common_Notify";
constexpr float kCardTapFeatureRowsReturnPopupWait = 0.2f;

// The session gets its action and the card index before the scene change is asked for, so both are
// in place when the book detail opens. A tap without a row stores index 0.
void BookDetailJump(NCardTap& tap, NManagerBase& manager) {
    if (NSession* session = NSession::Existing()) {
        session->SetSessionAction(NSessionAction::SessionAction_BookDetail);
        const std::shared_ptr<const NCardData> row = tap.Row();
        session->m_SelectCardDataIndex = row ? row->m_CardIndex : 0;
    }
    manager.ChangeSceneNotify(NSceneStage::SceneStage_BooksDetail);
}

// The player's own hero opens on the hero screen, any other card on its book page.
void DetailJump(NCardTap& tap) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        // An empty card has no hero to test and takes the book branch too.
        if (tap.hero && tap.hero->IsMyCard()) {
            manager->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
        } else {
            BookDetailJump(tap, *manager);
        }
    }
    Close();
}

// Needs a tap with a hero, which Guild has checked. The refusals come before the selection is
// looked at, so they also stop a chosen hero from being taken out again.
void GuildSendDeck(NCardTap& tap, NPanelGuildSendDeckTroopDlg& dialog) {
    const NCardInstance& hero = *tap.hero;
    if (hero.IsMasterCard()) {
        Refuse(kNotify, "IsMasterCard");
        return;
    }
    if (const NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        const NGuildWarState war = guilds->WarState();
        // Sending is closed both while the war is being readied and while it runs; gate management
        // below is closed only while it runs.
        if (war == NGuildWarState::Ready || war == NGuildWarState::War) {
            Refuse(kNotify, "Cant_Troop_Send_In_War");
            return;
        }
        // A lent hero the guild placed at a gate stays until it is taken off the gate.
        const NTroopDic::CardPtr sent = guilds->Find_CardInst(hero.CardSeq());
        // The guild's own entry for the hero is looked up by its sequence number. A hero the guild
        // doesn't hold, or holds without a gate troop, passes.
        if (sent && sent->GetTroopNo(TroopType::Troop_GuildGate) != NTroopsNo::TroopsNo_None) {
            Refuse(kNotify, "ERROR_GUILD_CARD_SEND_EXIST_TROOP");
            return;
        }
    }
    // A tap on a chosen hero takes it out. One equipped in a gate deck is asked about first, and
    // the yes runs the removal by name; otherwise the removal runs at once.
    if (tap.selected) {
        if (hero.IsEquipGateDeck()) {
            Ask(tap, "Message_Guild_SendTroop_Cancel_ArrangeGuild", "_GuildSendDeckTroopRemove");
            return;
        }
        NCardSelect::GuildSendDeckTroopRemove(tap);
        Close();
        return;
    }
    // The dialog decides whether the hero joins, and the cards are marked only after it has
    // accepted, so they don't show a choice it turned down. If it declines while not full, nothing
    // is said.
    if (dialog.AddSelectCard(tap.hero)) {
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            NUpdateCardInstInfo* listed = list->FindCharCardGuiByGuid(hero.Card_Seq());
            // When the tap came from a different card than the list's, such as one in the overlap
            // view, the list's card is marked here and the tapped one below. The comparison keeps
            // a single card from being marked twice.
            if (listed && listed != &tap.card) {
                listed->SetSelected(true, true);
            }
        }
        tap.Select(true);
    } else if (dialog.IsFullTroopSend()) {
        Refuse(kNotify, "CantSelectNoMore");
    }
    Close();
}

// Relies on Guild for a hero. The pending troop choice is cleared only once both refusals have
// passed, so a refused tap leaves it as it was.
void GuildGateManagement(NCardTap& tap, NPanelGuildGateManagementDlg& dialog) {
    if (tap.hero->IsMasterCard()) {
        Refuse(kNotify, "IsMasterCard");
        return;
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && guilds->WarState() == NGuildWarState::War) {
        Refuse(kNotify, "Cant_Gate_Deck_In_War");
        return;
    }
    dialog.ClearGuildTroopIn();
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // One detail dialog at a time: if it is already open, it isn't pushed again and keeps the hero
    // it has.
    if (!NPanelGuildHeroDetailDlg::sm_Instance && manager) {
        eng::SceneObject* object = manager->PushDialog(NConstants::NPanelGuildHeroDetailDlg_Path,
                                                       GameLoad::CachingType::Mortality_LoadStep);
        if (NPanelGuildHeroDetailDlg* detail =
                object ? object->GetComponent<NPanelGuildHeroDetailDlg>() : nullptr) {
            detail->SetCardInst(tap.hero);
        }
    }
    Close();
}

// The first reason that holds is the one shown: a hero already sent out while no slot is free gets
// only the sent message. The question comes last, and its yes and no have separate handlers.
void GuildTraining(NCardTap& tap, NGuildTrainingGui& training) {
    const NCardInstance& hero = *tap.hero;
    if (hero.IsSendTroop()) {
        Refuse(kNotify, "Message_Guild_SendTroop_Err");
    } else if (training.IsSetTrainning(hero)) {
        Refuse(kNotify, "Message_Guild_SendTraining_ErrSlotWait");
    } else if (training.GetEmptyTrainingSlot() < 0) {
        Refuse(kNotify, "Message_Guild_SendTraining_ErrShortageSlot");
    } else if (!hero.IsPossibleLevelUp()) {
        Refuse(kNotify, "Message_Guild_SendTraining_ErrCannotLevelUp");
        Close();
    } else {
        Ask(tap, "Message_Guild_SendTraining_Ask", "SetTraining", "SetTrainingNo");
    }
}

// The troops a hero sent to the guild may not stand in, in the order tested, with their refusals.
struct TroopRefusal {
    TroopType type;
    std::string_view caption;
    std::string_view text;
};
// The array order is the order of testing, and the first hit ends the search. A hero standing in
// both the Pvp and the Raid troop gets the Pvp text.
constexpr std::array<TroopRefusal, 7> kSendTroopRefusals{{
    {TroopType::Troop_Base, "Message_Hero_SellPartyHeroErr_Name", "Message_Hero_SellPartyHeroErr"},
    {TroopType::Troop_Pvp, kNotify, "GetTroopNo_Troop_Pvp"},
    {TroopType::Troop_Invade, kNotify, "GetTroopNo_Troop_Invade"},
    {TroopType::Troop_Raid, kNotify, "GetTroopNo_Troop_Raid"},
    {TroopType::Troop_Tower, kNotify, "GetTroopNo_Troop_Infinity"},
    {TroopType::Troop_Dragon, kNotify, "GetTroopNo_Troop_Dragon"},
    {TroopType::Troop_GuildWar, kNotify, "GetTroopNo_Troop_GuildWar"},
}};

}  // namespace

namespace NCardTapRows {

// The hero is checked here once for the three helpers, which use it without testing. The general
// refusals run first, then the open dialog decides what the tap means: sending before gates, gates
// before training. With none of them open, the tap just closes the overlap view.
void Guild(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    if (tap.hero->GetPeriodEndCheck()) {
        Refuse(kNotify, "Message_Guild_SendTroop_Err_PeriodHero");
        return;
    }
    if (tap.hero->IsSendTraining()) {
        Refuse(kNotify, "Message_Guild_SendTraining_Err");
        return;
    }
    // Available opens its own explanation, so there is nothing more to show here.
    if (!Available(tap)) {
        return;
    }
    if (NPanelGuildSendDeckTroopDlg* send = NPanelGuildSendDeckTroopDlg::sm_Instance.Get()) {
        GuildSendDeck(tap, *send);
    } else if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
        GuildGateManagement(tap, *gates);
    } else if (NGuildTrainingGui* training = NGuildTrainingGui::sm_Instance.Get()) {
        GuildTraining(tap, *training);
    } else {
        Close();
    }
}

// The seven troop places are tested before the busy states, so a hero in the base troop that is
// also the leader is refused for the troop. A hero that passes everything has its selection
// flipped, so a second tap takes it back.
void GuildSendTroop(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    const NCardInstance& hero = *tap.hero;
    for (const TroopRefusal& refusal : kSendTroopRefusals) {
        if (hero.BaseInfo().GetTroopNo(refusal.type) != NTroopsNo::TroopsNo_None) {
            Refuse(refusal.caption, refusal.text);
            Close();
            return;
        }
    }
    // Guild duty is tested first, then leader, then training. RefuseBusy has already shown its box
    // when it returns true.
    if (RefuseBusy(hero, {{Busy::Guild, kNotify, "IsSendTroop"},
                          {Busy::Leader, kNotify, "IsMasterCard"},
                          {Busy::Training, kNotify, "Message_Guild_SendTraining_Err"}})) {
        return;
    }
    if (!NGuildInven::sm_Instance) {
        return;
    }
    tap.Flip();
    Close();
}

// Works from the card's row and not from a hero, so the page of a card nobody owns can be opened
// as well, as far as MayOpenBook lets it.
void Books(NCardTap& tap) {
    const std::shared_ptr<const NCardData> row = tap.Row();
    if (!row) {
        Close();
        return;
    }
    if (!MayOpenBook(*row)) {
        return;
    }
    // Set before ChangeToDetail is called below, so the detail finds the card index of this tap
    // and not that of an earlier one.
    if (NSession* session = NSession::Existing()) {
        session->SetSessionAction(NSessionAction::SessionAction_BookDetail);
        session->SetSelectCardGuid("");
        session->m_SelectCardDataIndex = row->m_CardIndex;
    }
    NSession* session = NSession::Existing();
    // The stage picks the manager, because both book screens share this row. Without a session the
    // ordinary books are used.
    const bool special = session && session->CurrentStage() == NSceneStage::SceneStage_SpecialBooks;
    if (special) {
        if (NSpecialBooksManager* books = NSpecialBooksManager::sm_Instance.Get()) {
            books->ChangeToDetail();
        }
    } else if (NGameBooksManager* books = NGameBooksManager::sm_Instance.Get()) {
        books->ChangeToDetail();
    }
    Close();
}

// Queues nothing unless a daily dungeon is selected. The selected dungeon goes into the queue with
// its difficulty, so the dialog can come back on the same choice.
void QueueDailyReturn() {
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    const NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    if (popups && daily && daily->m_SendData.m_selectDaily) {
        popups->Add_Daily("bundle/gui/daily/NStartDailyGameDlgPreFab.prefab", daily->m_SendData.m_selectDaily,
                          daily->m_SendData.m_Difficulty, kCardTapFeatureRowsReturnPopupWait);
    }
}

void Daily(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    // Queued before the jump, since DetailJump asks for the change to another scene.
    QueueDailyReturn();
    DetailJump(tap);
}

// No test for a hero: an empty card goes on to the book page through DetailJump.
void InfiniteSelect(NCardTap& tap) {
    DetailJump(tap);
}

void Adventure(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    // An open mercenary dialog takes the tap over completely, so there is no jump to a detail. The
    // overlap view closes only if the dialog accepted the card; otherwise it stays for another
    // pick.
    if (NMercenaryDlg* mercenary = NMercenaryDlg::sm_Instance.Get()) {
        if (mercenary->SetRegistSelectMercenary(tap.ShownCard())) {
            Close();
        }
        return;
    }
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // The return dialog needs the data of a stage. Without it the jump still happens, but nothing
    // is queued to bring the player back.
    if (popups && stage && stage->TryGameData().TryStageData()) {
        popups->Add_Adventure(NStartAdventureGameDlg::kPath, stage->TryGameData().TryStageData(),
                              kCardTapFeatureRowsReturnPopupWait);
    }
    DetailJump(tap);
}

// The hero's guid is stored before the guild question, so the session has it whether the tap ends
// in that question or in the troop dialog.
void Invade(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetSelectCardGuid(tap.HeroGuid());
    }
    // True means the hero is busy in the guild and the offer is already on screen, so the troop
    // dialog must not open on top of it.
    if (AskGuildMenu(tap)) {
        return;
    }
    if (NInvadeManager* manager = NInvadeManager::sm_Instance.Get()) {
        eng::SceneObject* object = manager->PushDialog(NConstants::NPanelInvadeTroopDlg_Path,
                                                       GameLoad::CachingType::Mortality_LoadStep);
        if (NPanelInvadeTroopDlg* dialog = object ? object->GetComponent<NPanelInvadeTroopDlg>() : nullptr) {
            dialog->InitInvadeTroop(tap.hero);
        }
    }
    Close();
}

void VisitHero(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    if (NVisitHeroManager* visit = NVisitHeroManager::sm_Instance.Get()) {
        visit->UpdateVisitPlayer(tap.hero);
    }
    Close();
}

// The enemy troops are set from the card's row alone, so a card without a hero can be picked as a
// target too.
void GameView(NCardTap& tap) {
    const std::shared_ptr<const NCardData> row = tap.Row();
    if (!row) {
        return;
    }
    if (NPraticeTargetPickDlg* pick = NPraticeTargetPickDlg::sm_Instance.Get()) {
        pick->SetEnemyTroops(row);
    }
    Close();
}

// The tap is unnamed because it doesn't matter which card was touched: each one leads to the
// survival deck.
void Survival(NCardTap&) {
    if (NSurvivalManager* survival = NSurvivalManager::sm_Instance.Get()) {
        survival->ChangeToSurvivalDeck();
    }
    Close();
}

void Challenge(NCardTap&) {
    if (NChallengeManager* challenge = NChallengeManager::sm_Instance.Get()) {
        challenge->ChangeToChallengeDeck();
    }
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    // The start dialog is queued to come back only if it is open at this moment.
    if (popups && NStartChallengeDlg::sm_Instance) {
        popups->Add_Popup(NConstants::NStartChallengeDlgPrefab_Path, NSceneStage::SceneStage_Challenge,
                          kCardTapFeatureRowsReturnPopupWait);
    }
    Close();
}

// Also the row for stages missing from the dispatch table, so on a screen without a mercenary
// dialog a tap does no more than close the overlap view.
void Mercenary(NCardTap& tap) {
    if (NMercenaryDlg* mercenary = NMercenaryDlg::sm_Instance.Get()) {
        // The hero may have moved to another card since the tap, so the one showing it now is
        // registered. If no card shows it, nothing is registered or marked.
        NUpdateCardInstInfo* shown = tap.ShownCard();
        if (shown) {
            // The dialog's answer becomes the selection: a refused hero is unmarked and an
            // accepted one marked.
            tap.Select(mercenary->SetRegistSelectMercenary(shown));
        }
    }
    Close();
}

// A summoned hero's card opens the hero's detail over the result, one dialog at a time.
void Summon(NCardTap& tap) {
    // Three stages lead here: SceneStage_Lottery, SceneStage_LotterySelect and
    // SceneStage_LotteryCard_10.
    NPanelHeroDetailDlg::Open(tap.hero);
}

}  // namespace NCardTapRows

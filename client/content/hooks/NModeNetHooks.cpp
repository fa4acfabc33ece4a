/*
 * Joins the reply hooks of the game modes and the battle-start hooks to whatever screens, dialogs
 * and managers exist when an answer arrives. The installers fill two kinds of hook: single query
 * slots, which are assigned and return a value to the caller, and event lists, to which handlers
 * are added. Handlers look up a singleton at the moment they fire, not at install time, so they
 * can be installed before any screen exists, and an answer for a closed screen is mostly dropped.
 * Data reaches the screens either as hook arguments or through stores that the screens read when
 * told to redraw.
 */
#include "client/gui/NManagerBase.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NContentHooks.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/data/NRewardPvpData.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NInvadeHooks.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/modes/challenge/NChallengeHistoryListGui.h"
#include "client/modes/challenge/NChallengeRewardNoticeGui.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidInfoGui.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/modes/survival/NPanelSurvivalRewardGui.h"
#include "client/modes/survival/NSceneSurvivalSelectRootGui.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/modes/survival/NSurvivalRewardNoticeGui.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/social/friends/NSceneFriendRootGui.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// A side's roster as the battle-end replies read it: every unit that carries a hero.
std::optional<std::vector<NBattleHeroUnit>> ModeNetHeroUnits(NBattleSide side) {
    // Both managers are held through their common base, so one loop below serves either side.
    const NCardManager* manager = nullptr;
    if (side == NBattleSide::Player) {
        manager = NDeckManager::sm_Instance.Get();
    } else {
        // Every side other than Player reads the enemy manager.
        manager = NEnemyManager::sm_Instance.Get();
    }
    // No manager gives nullopt, while a manager without heroes gives an empty vector, so a caller
    // can tell "no roster" from "nobody in it".
    if (!manager) {
        return std::nullopt;
    }
    std::vector<NBattleHeroUnit> units;
    for (const auto& record : manager->m_PlayerList) {
        // An empty record, a record without a player and a unit without a card are all skipped, so
        // positions in the result need not match m_PlayerList. With four records whose second has
        // no hero, three entries come back and the third record sits at index 1.
        const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
        if (!hero) {
            continue;
        }
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage; it must not be kept beyond this pass.
        NBattleHeroUnit& entry = units.emplace_back();
        entry.cardSeq = hero->Card_Seq();
        // Units in other states stay in the result with enabled false; they are marked, not
        // filtered out.
        entry.enabled = unit->m_PlayerState == NPlayer::NPlayerState::Enable;
        // A unit counts as summoned when another player object is recorded as its owner.
        entry.summoned = unit->m_OwnerPlayer.Get() != nullptr;
        // Without an ability the four life and mana figures keep the values a new entry starts
        // with, so a reader should look at hasAbility before using them.
        if (const NAbilityBase* ability = unit->m_Ability.Get()) {
            entry.hasAbility = true;
            entry.hp = ability->Hp();
            entry.lifeMax = ability->GetTotalLifeMax();
            entry.mana = ability->Mana();
            entry.manaMax = ability->GetTotalManaMax();
        }
    }
    return units;
}

// The list entry of that boss: the boss list's, else the one the information panel shows.
NUpdateRaidBossInfo* ModeNetRaidEntry(std::uint64_t raidSeq) {
    // The pointer returned still belongs to the list or the panel, so callers use it at once and
    // do not store it. Null means neither place holds that raid.
    if (NRaidBossInvenGui* list = NRaidBossInvenGui::sm_Instance.Get()) {
        if (NUpdateRaidBossInfo* entry = list->FindEntry(raidSeq)) {
            return entry;
        }
    }
    NRaidInfoGui* panel = NRaidInfoGui::sm_Instance.Get();
    NUpdateRaidBossInfo* shown = panel ? panel->RaidInfo() : nullptr;
    // The panel's entry counts only if it has raid info and its number matches. If the panel shows
    // raid 7 and the answer is for raid 9, the result is null, which keeps raid 9's data off raid
    // 7's row.
    return shown && shown->RaidInfo() && shown->RaidInfo()->RaidSeq == raidSeq ? shown : nullptr;
}

// The queries give a neutral answer when no battle exists, so callers can ask at any time. The two
// state handlers do nothing in that case.
void ModeNetInstallBattleStart() {
    NBattleStartHooks::sm_BattleRunningQuery = [] { return NGameManager::sm_GameManager.Get() != nullptr; };
    // The return type is spelled out because the two branches return different types, which a
    // lambda cannot deduce. The empty result keeps "no battle" apart from a play time of zero.
    NBattleStartHooks::sm_PlayTimeQuery = []() -> std::optional<eng::TimeSpan> {
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            return battle->GetPlayTime();
        }
        return std::nullopt;
    };
    NBattleStartHooks::sm_GameModeQuery = [] {
        NGameManager* battle = NGameManager::sm_GameManager.Get();
        return battle ? battle->GetGameMode() : NGameMode::None;
    };
    // The test asks whether a class was given, not what its value is: class 0 still selects the
    // count for one class, and only an empty optional asks for the total. With no battle the
    // answer is 0, the same as a battle without kills.
    NBattleStartHooks::sm_KillCountQuery = [](std::optional<std::uint16_t> troopClass) {
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        if (!battle) {
            return 0;
        }
        return troopClass ? battle->GetKillCount(*troopClass) : battle->GetKillCount();
    };
    NBattleStartHooks::sm_HeroUnitsQuery = ModeNetHeroUnits;
    NBattleStartHooks::OnBattleStateSettled.Add([](NGameState state) {
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            battle->SetGameState(state);
        }
    });
    // Unlike the handler above, which sets the state at once, this one hands the state and the
    // wait to the battle, which carries out the delay itself.
    NBattleStartHooks::OnBattleStateSettledAfterWait.Add([](NGameState state, float waitTime) {
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            battle->StartGameStateCo(state, waitTime);
        }
    });
}

void ModeNetInstallDailyTowerTemple() {
    // The manager and the top menu are checked separately, so the menu is refreshed even when the
    // daily dungeon manager does not exist.
    NModeReplyHooks::OnDailyDungeonInfo.Add([](bool canFreeStart, std::uint8_t dailyStartCount) {
        if (NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get()) {
            daily->RemainTimer(canFreeStart);
            daily->SetPlayCount(dailyStartCount);
        }
        // The free start is a timed resource of the top menu.
        if (NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get()) {
            menu->UpdateWealtInfo();
        }
    });
    // The tower answer redraws the open select screen and moves its countdown.
    NModeReplyHooks::OnInfinityTowerInfo.Add([](const eng::DateTime& nextUpdateTime) {
        if (NSceneInfiniteSelectRootGui* screen = NSceneInfiniteSelectRootGui::sm_Instance.Get()) {
            // The new time is in place before the redraw, so UpdateTowerGui never runs with the
            // time of the previous answer.
            screen->SetUpdateTime(nextUpdateTime);
            screen->UpdateTowerGui();
        }
    });
    NModeReplyHooks::OnSurvivalSeasonRewardNotice.Add([](const NRewardDeathTempleData& row) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (!manager) {
            return;
        }
        // The dialog has to be pushed before its component can be found and given the row. If the
        // push yields no object, or the object lacks the component, the row is not shown.
        eng::SceneObject* object =
            manager->PushDialog(NSurvivalRewardNoticeGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        if (NSurvivalRewardNoticeGui* notice =
                object ? object->GetComponent<NSurvivalRewardNoticeGui>() : nullptr) {
            notice->UpdateGui(row);
        }
    });
    // The hook carries no data; the screen is only told that the survival info changed and redraws
    // by itself.
    NModeReplyHooks::OnSurvivalInfoChanged.Add([] {
        if (NSceneSurvivalSelectRootGui* screen = NSceneSurvivalSelectRootGui::sm_Instance.Get()) {
            screen->UpdateGuiBySurvivalInfo();
        }
    });
    // The kept run's reward: the result panel opens over the select screen, which redraws without the claim.
    NModeReplyHooks::OnDeathTempleRewardTaken.Add([] {
        // The two steps do not depend on each other: the select screen is redrawn even if there is
        // no manager to open the panel.
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(NPanelSurvivalRewardGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
        if (NSceneSurvivalSelectRootGui* screen = NSceneSurvivalSelectRootGui::sm_Instance.Get()) {
            screen->UpdateGuiBySurvivalInfo();
        }
    });
    NModeReplyHooks::OnSurvivalSeasonRewardTaken.Add([] {
        if (NSurvivalInfoGui* widget = NSurvivalInfoGui::sm_Instance.Get()) {
            widget->UpdateGui();
        }
    });
}

void ModeNetInstallRaid() {
    NModeReplyHooks::OnRaidInfoList.Add([](const std::vector<NetRaidInfo>&, int type) {
        NRaidBossInvenGui* list = NRaidBossInvenGui::sm_Instance.Get();
        if (!list) {
            return;
        }
        // The session merged the answer into the raid store; the list redraws from it and opens the tab's
        // raid.
        list->UpdateSortInven(type == 1 ? NRaidBossInvenGui::RaidToggleType::RT_END
                                        : NRaidBossInvenGui::RaidToggleType::RT_PROGRESS);
    });
    NModeReplyHooks::OnRaidDetailInfo.Add([](std::uint64_t raidSeq, const NetRaidDetailInfo& info) {
        if (NRaidDetailInfo* panel = NRaidDetailInfo::sm_Instance.Get()) {
            // The entry may be null when neither the list nor the information panel holds this
            // raid. The panel is still filled from the answer, so InitRaidDetailInfo has to accept
            // a null entry.
            NUpdateRaidBossInfo* entry = ModeNetRaidEntry(raidSeq);
            if (entry) {
                // Stored on the entry before the panel is set up, so the entry and the info passed
                // beside it agree.
                entry->RaidDetailInfo = info;
            }
            panel->InitRaidDetailInfo(entry, info);
        }
    });
    NModeReplyHooks::OnRaidRank.Add([](std::uint64_t raidSeq, const std::vector<RaidRankingInfo>& rankList) {
        if (NRaidRankGui* panel = NRaidRankGui::sm_Instance.Get()) {
            // The ranking is sorted where it is stored, on the boss row.
            if (NUpdateRaidBossInfo* entry = ModeNetRaidEntry(raidSeq)) {
                // The row takes its own copy and the panel is given that copy, not the hook's
                // argument, so the sorted order stays with the row.
                entry->RankList = rankList;
                panel->InitRaidRankList(*entry->RankList);
                return;
            }
            // With no row to hold the ranking, a local copy stands in, because the argument is
            // const and cannot be sorted. It is gone when the handler returns, so the panel must
            // not keep a reference to it.
            std::vector<RaidRankingInfo> copy = rankList;
            panel->InitRaidRankList(copy);
        }
    });
    NModeReplyHooks::OnRaidRewardTaken.Add([] {
        if (NRaidDetailInfo* panel = NRaidDetailInfo::sm_Instance.Get()) {
            // Info() gives access to the panel's own data, so the flag is changed in place, and it
            // must be set before UpdateGui for the redraw to show the reward as taken.
            panel->Info().IsRecvReward = true;
            panel->UpdateGui();
        }
    });
}

void ModeNetInstallLeague() {
    NModeReplyHooks::OnVisitRequestFailed.Add([] {
        // The instance only tells whether the cheat manager exists; the message itself goes
        // through a static call.
        if (NCheatManager::sm_Instance.Get()) {
            NCheatManager::CheatLogChat(NCheatManager::kFailText);
        }
    });
    // The friend screen keeps the player visited for when the player comes back to it.
    NModeReplyHooks::OnVisitAnswered.Add([](std::uint64_t userSeq) {
        // The instance is only a test that the screen is open. The selection is a static member,
        // so it outlives the screen object and is still there when the screen is built again.
        if (NSceneFriendRootGui::sm_Instance.Get()) {
            NSceneFriendRootGui::m_SelectUserSeq = userSeq;
        }
        // So does the league screen, whose ranking lists scroll to that player.
        if (NSceneChallengeRootGui::sm_Instance.Get()) {
            NSceneChallengeRootGui::m_SelectUserSeq = userSeq;
        }
    });
    NModeReplyHooks::OnPvpInfoChanged.Add([] {
        if (NSceneChallengeRootGui* screen = NSceneChallengeRootGui::sm_Instance.Get()) {
            screen->UpdateGuiByPvpInfo();
        }
    });
    // The league screen's ranking pages follow every ranking answer.
    NModeReplyHooks::OnPvpRankingsChanged.Add([] {
        if (NSceneChallengeRootGui* screen = NSceneChallengeRootGui::sm_Instance.Get()) {
            screen->UpdateGuiByPvpRankingLists();
        }
    });
    // The hero screens show the league troop as the deck answers left it. The deck panel's list is emptied
    // first when a hero went in.
    NModeReplyHooks::OnPvpDeckChanged.Add([](bool clearDeckList) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            if (clearDeckList) {
                deck->ClearTroopInGuiList();
            }
            deck->SetDeckInfoGui(NTroopsNo::TroopsNo_1, 0);
        }
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateHeroDeckInvenBySession(false);
        }
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            // Reset to None first, so that SetSpawnDeckList starts with no troop recorded as
            // spawned, even when TroopsNo_1 was already the current one.
            heroes->m_SpawnTroopsNo = NTroopsNo::TroopsNo_None;
            heroes->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
        }
    });
    NModeReplyHooks::OnPvpSeasonRewardNotice.Add(
        [](const std::vector<std::shared_ptr<const NRewardPvpData>>& rows) {
            NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            if (!manager) {
                return;
            }
            // Works like the survival season notice, except that the dialog receives all the rows
            // in one call.
            eng::SceneObject* object = manager->PushDialog(NChallengeRewardNoticeGui::kPath,
                                                           GameLoad::CachingType::Mortality_LoadStep);
            if (NChallengeRewardNoticeGui* notice =
                    object ? object->GetComponent<NChallengeRewardNoticeGui>() : nullptr) {
                notice->UpdateGui(rows);
            }
        });
    // Slots in the list may be empty and are passed on unfiltered, so a rank keeps its position
    // and the panel has to cope with the gaps.
    NModeReplyHooks::OnPvpSeasonRankList.Add(
        [](const std::vector<std::optional<NetHallOfFameInfo>>& rankList) {
            if (NPanelChallengeSeasonRankGui* panel = NPanelChallengeSeasonRankGui::sm_Instance.Get()) {
                panel->Set(rankList);
            }
        });
    // On failure the panel is closed through the same method as its close button, so both ways out
    // run the same code.
    NModeReplyHooks::OnPvpSeasonRankFailed.Add([] {
        if (NPanelChallengeSeasonRankGui* panel = NPanelChallengeSeasonRankGui::sm_Instance.Get()) {
            panel->OnClick_Close();
        }
    });
    NModeReplyHooks::OnPvpSelectMatchList.Add([] {
        if (NPanelChallengeSelectMatchGui* panel = NPanelChallengeSelectMatchGui::sm_Instance.Get()) {
            panel->UpdateMathObjs();
        }
    });
    // This is a query slot, not an event: the asking code gets a yes or no about the panel at the
    // moment of the call.
    NModeReplyHooks::sm_SelectMatchPanelQuery = [] {
        return NPanelChallengeSelectMatchGui::sm_Instance.Get() != nullptr;
    };
    NModeReplyHooks::OnPvpSelectMatchFailed.Add([] {
        if (NPanelChallengeSelectMatchGui* panel = NPanelChallengeSelectMatchGui::sm_Instance.Get()) {
            panel->CloseMatchGui();
        }
    });
    // No check for an open screen is made here; each rival answer calls the static Open.
    NModeReplyHooks::OnPvpRivalInfo.Add([] { NPanelChallengeSelectMatchDetailGui::Open(); });
    // As with the season ranks, empty entries reach the list unchanged.
    NModeReplyHooks::OnPvpHistoryList.Add([](const std::vector<std::optional<NetPvpHistoryInfo>>& history) {
        if (NChallengeHistoryListGui* list = NChallengeHistoryListGui::sm_Instance.Get()) {
            list->UpdateGuiByPvpHistoryList(history);
        }
    });
    NModeReplyHooks::OnFriendlyMatchOpponent.Add([](std::uint64_t userSeq) {
        if (NSceneFriendRootGui::sm_Instance.Get()) {
            // The friend list shows the opponent selected on return.
            NSceneFriendRootGui::m_SelectUserSeq = userSeq;
        }
    });
}

// The mercenary dialog redraws its tab from every mercenary answer; a friend's mercenary fetched on
// selection becomes its hire choice. The invasion screen follows the invasion answers.
void ModeNetInstallMercenaryInvade() {
    NModeReplyHooks::OnMercenaryChanged.Add([] {
        if (NMercenaryDlg* dialog = NMercenaryDlg::sm_Instance.Get()) {
            dialog->UpdateLastFrame();
        }
    });
    NModeReplyHooks::OnFriendMercenarySelected.Add([](std::uint64_t friendSeq) {
        NMercenaryDlg* dialog = NMercenaryDlg::sm_Instance.Get();
        const NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
        // The hook brings only the friend's number, so the details come from the mercenary store,
        // which must already hold them. If the store is missing or does not know the friend, info
        // is null and the dialog keeps its present choice.
        const NMercenaryInven::NMercenaryInfo* info = store ? store->GetFriendMercenaryInfo(friendSeq) : nullptr;
        if (dialog && info) {
            dialog->SetHireSelectMercenary(*info);
        }
    });
    // Once the registration has gone through, the selection is cleared so the same mercenary does
    // not stay picked. The hire handler below does the same for its own selection.
    NModeReplyHooks::OnMercenaryRegistered.Add([] {
        if (NMercenaryDlg* dialog = NMercenaryDlg::sm_Instance.Get()) {
            dialog->ClearRegistSelectMercenary();
        }
    });
    NModeReplyHooks::OnMercenaryHired.Add([] {
        if (NMercenaryDlg* dialog = NMercenaryDlg::sm_Instance.Get()) {
            dialog->ClearHireSelectMercenary();
        }
    });
    // The level is set to 1 after each enhancement, whatever it was before, so an earlier choice
    // does not carry over.
    NModeReplyHooks::OnMercenaryEnhanced.Add([] {
        if (NMercenaryDlg* dialog = NMercenaryDlg::sm_Instance.Get()) {
            dialog->SetAfterEnchantLevel(1);
        }
    });
    // The static function is registered directly, so its parameters must stay compatible with what
    // the hook passes. It does not depend on a mercenary dialog being open.
    NModeReplyHooks::OnMercenaryProfitsSettled.Add(&NMercenaryDlg::OpenSettlement);
    NModeReplyHooks::OnInvadeChanged.Add([] {
        if (NSceneInvadeRootGui* screen = NSceneInvadeRootGui::sm_Instance.Get()) {
            screen->UpdateModeGui();
        }
    });
}

// The road-trial screen follows every road-trial answer; a gate's opponent opens the start dialog, or
// redraws the one open.
void ModeNetInstallRoadTrial() {
    NModeReplyHooks::OnRoadTrialChanged.Add([](bool focus) {
        if (NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get()) {
            screen->UpdateSceneRootGui(focus);
        }
    });
    NModeReplyHooks::OnRoadTrialOpponent.Add([] {
        // An open dialog is redrawn rather than pushed a second time. A new one needs both the
        // manager and the road-trial screen, so an answer that arrives after the player has left
        // that screen opens nothing.
        if (NPanelRoadTrialStartDlg* start = NPanelRoadTrialStartDlg::sm_Instance.Get()) {
            start->UpdateRoadTrialStartDlg();
        } else if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
                   manager && NSceneRoadTrialRootGui::sm_Instance) {
            manager->PushDialog(NPanelRoadTrialStartDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    });
    // The reward dialog's room test follows the post box: emptied, it brings the take button back.
    const auto redrawReward = [] {
        if (NPanelRoadTrialRewardDlg* reward = NPanelRoadTrialRewardDlg::sm_Instance.Get()) {
            reward->UpdateRoadTrialRewardDlg();
        }
    };
    // redrawReward is captured by copy because it is a local of this function and is gone long
    // before the hook fires. The reward data is ignored: the event only signals that the post box
    // changed.
    NSocialReplyHooks::OnPostTaken.Add(
        [redrawReward](const std::vector<std::uint64_t>&, const std::vector<NetRewardData>&, bool, bool) {
            redrawReward();
        });
    // A fresh post list can change the room as well, so it triggers the same redraw; the count is
    // not used.
    NSocialReplyHooks::OnPostListReceived.Add([redrawReward](std::size_t) { redrawReward(); });
}

}  // namespace

// Entry point that clears the six query slots and then runs the installers, which assign all six
// again. The event handlers are only added, never removed here, so the hook lists must be emptied
// before this is called a second time; otherwise each handler would run twice per answer, and
// dialogs such as the season notices would be pushed twice.
void NContentHooks::InstallModeNet() {
    // The queries are plain functions, which the emptying of the hook lists leaves alone.
    NBattleStartHooks::sm_BattleRunningQuery = nullptr;
    NBattleStartHooks::sm_PlayTimeQuery = nullptr;
    NBattleStartHooks::sm_GameModeQuery = nullptr;
    NBattleStartHooks::sm_KillCountQuery = nullptr;
    NBattleStartHooks::sm_HeroUnitsQuery = nullptr;
    // This slot lives with the reply hooks, not the battle hooks, and is filled again by
    // ModeNetInstallLeague.
    NModeReplyHooks::sm_SelectMatchPanelQuery = nullptr;

    ModeNetInstallBattleStart();
    ModeNetInstallDailyTowerTemple();
    ModeNetInstallRaid();
    ModeNetInstallLeague();
    ModeNetInstallMercenaryInvade();
    ModeNetInstallRoadTrial();
    NInvadeHooks::Install();
}

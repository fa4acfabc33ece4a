// The handlers by which the hero and item screens, stages and dialogs hear the hero and item request replies.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NContentHooks.h"
#include "client/gui/NNotice.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/heroes/NPanelHeroCamp.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelCharDetail.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/grade/NHeroComposeDirectionManager.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/books/NBookChoiceDlg.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/items/crafting/NItemCombineUseMaterialGui.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/items/crafting/NSceneDevilCrystalRootGui.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/items/screens/NHeroItemManager.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemDecompositionReusltGui.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NPanelMatInvenGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/NUpdateUserInfoGui.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "client/modes/challenge/NStartChallengeDlg.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/modes/raid/NSceneRaidRootGui.h"
#include "client/modes/roadtrial/NRoadTrialInfoGui.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetRewardData.h"
#include "client/social/NChatManager.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The item screen's hero equipment view, redrawn by its own task.
void RefreshItemViewByTask() {
    // The coroutine is started on the view it belongs to. OnCharmUsed calls the direct
    // ReflashPanelItemView on the same view instead, without a task.
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->StartTask(view->ReflashPanelItemViewCo());
    }
}

// Shared by the item event for changed heroes and by OnHeroPeriodLifted, where a hero's changed
// period has to reach the item scene's hero list as well.
void RefreshItemSceneHeroInven() {
    if (NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get()) {
        root->RefreshHeroInven();
    }
}

// Every open screen that shows what a hero wears: the hero item scene's hero, the rune screen, the promote
// screen's stat preview, the hero's stat panel, the detail stage, the hero screen root and the detail
// screen root.
void RedrawWornViews() {
    // Both the equip and the unequip handler end here, so a screen that shows worn items needs one
    // entry in this list to follow both. The lookups are independent: a closed screen does not
    // hold back the next.
    if (NHeroItemManager* heroItems = NHeroItemManager::sm_Instance.Get()) {
        heroItems->UpdatePlayer();
    }
    if (NSceneRuneRootGui* runes = NSceneRuneRootGui::sm_Instance.Get()) {
        runes->RefreshGui();
    }
    if (NScenePromoteRootGui* promote = NScenePromoteRootGui::sm_Instance.Get()) {
        promote->RefreshGui();
    }
    if (NPanelCharDetail* stats = NPanelCharDetail::sm_Instance.Get()) {
        // The stat panel redraws through a task while its neighbours are called directly, so its
        // redraw may still be under way when this function returns.
        stats->StartTask(stats->ReflashPanelCharDetailCo());
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->UpdatePlayer();
    }
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
    if (NSceneDetailRootGui* detailRoot = NSceneDetailRootGui::sm_Instance.Get()) {
        detailRoot->UpdateGui();
    }
}

// An enhance finished during a battle shows its result over the battle, with the heroes it consumed.
void PushBattleEnhanceResult() {
    const NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // OnHeroEnhanced calls this after each enhance, so the stage test is what keeps the dialog
    // away outside a battle. A missing session or manager ends it the same way.
    if (!session || !manager || session->CurrentStage() != NSceneStage::SceneStage_Game) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NEnhanceResultDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    // Two things can leave the dialog null: the push gave no object, or the object lacks the
    // component. Either way no result is filled in.
    if (NEnhanceResultDlg* dialog = object ? object->GetComponent<NEnhanceResultDlg>() : nullptr) {
        // The session's selection list is read at this moment, so clearing the selection has to
        // wait until OnHeroEnhanced has run.
        dialog->UpdateGui(session->m_SelectCardInstList);
    }
}

// The stage's material slots empty and its count follows the selection.
void ClearMaterialSlots(NSceneGrowthRootGui* root) {
    // Callers pass the instance lookup straight in, so null is a normal argument and means the
    // stage is closed. The base type lets the enhance and successor stages share the helper.
    if (root) {
        // The slots empty before the count is taken, or the count would be updated with the old
        // materials still in place.
        root->ClearMat();
        root->UpdateCount();
    }
}

// The mode screens and start dialogs that show a troop follow a troop list, in this order.
void RedrawTroopScreens() {
    // OnTroopInfoChanged runs this last, after the deck panel and the item view. Several of these
    // screens take different calls for the same change, so a new screen must be added with the
    // update that fits its kind.
    if (NChallengeInfoGui* challenge = NChallengeInfoGui::sm_Instance.Get()) {
        challenge->UpdateGuiByTroopsInfo();
    }
    if (NSurvivalInfoGui* survival = NSurvivalInfoGui::sm_Instance.Get()) {
        survival->UpdateGuiByTroopsInfo();
    }
    if (NRoadTrialInfoGui* roadTrial = NRoadTrialInfoGui::sm_Instance.Get()) {
        roadTrial->UpdateGuiByTroopsInfo();
    }
    if (NSceneRaidRootGui* raid = NSceneRaidRootGui::sm_Instance.Get()) {
        raid->UpdateRaidCardInfo();
    }
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
    if (NSceneInvadeRootGui* invade = NSceneInvadeRootGui::sm_Instance.Get()) {
        invade->UpdateModeGui();
    }
    if (NStartAdventureGameDlg* adventure = NStartAdventureGameDlg::sm_Instance.Get()) {
        adventure->UpdateChangeTroopNo();
    }
    if (NStartDailyGameDlg* daily = NStartDailyGameDlg::sm_Instance.Get()) {
        daily->UpdateChangeTroopNo();
    }
    if (NStartInfiGameDlg* tower = NStartInfiGameDlg::sm_Instance.Get()) {
        tower->UpdateChangeTroopNo();
    }
    if (NPanelGameReadyGui* ready = NPanelGameReadyGui::sm_Instance.Get()) {
        ready->UpdateChangeTroopNo();
    }
    if (NGuildWarAttackDlg* guildWar = NGuildWarAttackDlg::sm_Instance.Get()) {
        guildWar->UpdateChangeTroopNo();
    }
}

// The 3D deck of the troop is spawned again; a scene opened straight on a hero's detail keeps that view
// and its pending action.
void RespawnDeck(NTroopsNo troopsNo, bool aimAtDetail) {
    // Without the hero scene there is nothing to spawn into, and the function leaves before it
    // touches the direct detail mode or the session's action.
    NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
    if (!heroScene) {
        return;
    }
    NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    // The mode is remembered and switched off for the length of the spawn. The tail of this
    // function turns it on again, so an exit added in between would lose it.
    const bool directWasOn = deckScene && deckScene->DirectDetail();
    if (directWasOn) {
        deckScene->SetDirectDetail(false);
    }
    // A pending hero detail action is hidden as None while the deck spawns, so code reached by the
    // spawn does not find it. Other actions are not touched.
    NSession* session = NSession::Existing();
    const bool heroDetailPending =
        session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail;
    if (heroDetailPending) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
    }
    // Resetting the recorded troop makes a repeated request differ from the record. With troop 1
    // standing and troop 1 asked for again, the record reads None when SetSpawnDeckList is called.
    heroScene->m_SpawnTroopsNo = NTroopsNo::TroopsNo_None;
    heroScene->SetSpawnDeckList(troopsNo, 0);
    // The session is asked for again after the spawn instead of trusting the earlier pointer. If
    // it no longer exists, the action is not put back.
    if (heroDetailPending && (session = NSession::Existing())) {
        session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    }
    // The deck scene is looked up anew for the same reason. If the spawn left none, camera and
    // mode have nothing to apply to and the function ends.
    deckScene = NRtHeroManager::sm_RtInstance.Get();
    if (!deckScene) {
        return;
    }
    // The camera is aimed once, whether the direct detail view comes back or the change asked for it.
    if (directWasOn || aimAtDetail) {
        deckScene->SetCameraForDirectDetail();
    }
    // The mode comes back only if it was on before. With directWasOn false and aimAtDetail true,
    // the camera is aimed and the mode is not switched on here.
    if (directWasOn) {
        deckScene->SetDirectDetail(true);
    }
}

// The troop mates standing in the hero scene greet the hero that joined them.
void GreetNewcomer(std::uint64_t cardSeq) {
    NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get();
    NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
    // An empty player list is an ordinary case, for instance before the deck has figures, and
    // simply means no greeting.
    if (!emotions || !heroScene || heroScene->m_PlayerList.empty()) {
        return;
    }
    NPlayer* joined = nullptr;
    std::vector<NPlayer*> partners;
    // The list is split in one pass into the newcomer and the rest. With figures for heroes 11, 12
    // and 13 and cardSeq 12, joined becomes 12 and partners holds 11 and 13.
    for (const eng::Ref<NPlayer>& ref : heroScene->m_PlayerList) {
        NPlayer* player = ref.Get();
        // A reference may be empty and a figure may have no hero; both are left out, since the
        // sequence number below is read through the hero.
        if (!player || !player->CardInst()) {
            continue;
        }
        // The first match is taken as the newcomer. A second figure with the same number would be
        // counted among the partners.
        if (!joined && player->CardInst()->CardSeq() == cardSeq) {
            joined = player;
        } else {
            partners.push_back(player);
        }
    }
    // The greeting needs both sides: a hero that has no figure yet, or one that stands alone,
    // causes no emotion.
    if (joined && !partners.empty()) {
        // FeelEmotion gets the address of a local vector, which is gone when this function
        // returns. The callee must be done with it, or have its own copy, by then.
        emotions->FeelEmotion(joined, NEmotion::PartnerIn, true, &partners, true);
    }
}

// The item replies' screens: each follows only when it is shown.
void InstallItemReplyHandlers() {
    using H = NItemReplyHooks;
    // Three events reach the item grid with different weight: this one updates the inventory,
    // OnItemInvenUpdated runs the by-session update, and OnItemInvenCountChanged touches the
    // counter alone.
    H::OnItemInvenChanged.Add([] {
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->UpdateItemInven();
        }
    });
    H::OnItemInvenUpdated.Add([] {
        // The live grid, the growth screens' material list among them, drops what the step consumed.
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->UpdateItemInvenGuiBySession();
        }
    });
    H::OnItemInvenCountChanged.Add([] {
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->UpdateItemCounter();
        }
        // A storage extension may be the heroes': the hero list's size follows as the item grid's does.
        if (NHeroDeckInvenGui* heroes = NHeroDeckInvenGui::sm_Instance.Get()) {
            heroes->UpdateHeroCounter();
        }
    });
    // The item's grid slot: gone with the item (count below 1 or no longer held), else redrawn.
    H::OnItemUsed.Add([](const std::shared_ptr<NItemInstance>& item) {
        NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get();
        if (!grid || !item) {
            return;
        }
        // The shared pointer keeps an item readable after it has left the inventory, so its count
        // alone cannot be relied on. Five pieces less one leave 4, still held: the slot is
        // redrawn. The last piece leaves 0, and a stack of 3 that the inventory no longer finds is
        // gone too: the slot is removed.
        if (item->ItemCount() < 1 || !NItemInven::Instance().FindItemInst(item->ItemSeq())) {
            grid->RemoveItemInstToGrid(item);
        } else {
            grid->UpdateItemInfo(item);
        }
    });
    // No count is consulted here, unlike in OnItemUsed: the slot goes whatever the item still says
    // about itself.
    H::OnItemRemoved.Add([](const std::shared_ptr<NItemInstance>& item) {
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->RemoveItemInstToGrid(item);
        }
    });
    // An item a hero wears has no grid slot.
    H::OnItemChanged.Add([](const std::shared_ptr<NItemInstance>& item) {
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->UpdateItemInfo(item);
        }
    });
    H::OnWornItemsChanged.Add([] { RefreshItemViewByTask(); });
    H::OnNewItemsChanged.Add([] {
        if (NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get()) {
            root->UpdateNewMark();
        }
    });
    H::OnItemHeroesChanged.Add([] { RefreshItemSceneHeroInven(); });
    // The hero screen's formation name and level, and the live root's ability line with it.
    H::OnFormationLevelChanged.Add([] {
        // The formation panel is updated before the test for the hero root, because it can be open
        // when that root is not. The early return below ends the rest of the handler alone.
        if (NPanelHeroCamp* camp = NPanelHeroCamp::sm_Instance.Get()) {
            camp->UpdateForcus();
        }
        NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
        if (!root) {
            return;
        }
        root->UpdateCampType();
        // The live V3 root is asked for separately from the base instance, since a root of the
        // other kind can be open while Live gives null.
        if (NSceneHeroV3RootGui* live = NSceneHeroV3RootGui::Live()) {
            live->UpdateGui();
        }
    });
    H::OnRewardsReceived.Add([](std::string_view titleKey, std::string_view messageKey,
                                const std::vector<NetRewardData>& packages) {
        // A dialog is pushed for the rewards, and nothing is shown if the push fails. The keys
        // arrive as views and are copied into strings before they are localized.
        if (NAchieveRewardResultDlg* dialog = NAchieveRewardResultDlg::Push()) {
            dialog->UpdateMessage(NUtil::Localize(std::string(titleKey)),
                                  NUtil::Localize(std::string(messageKey)));
            dialog->UpdateGui(packages);
        }
    });
    // An upgraded item may be worn by the hero the hero screens show: its figures and the screen follow.
    H::OnItemUpgraded.Add([] {
        // The figure is rebuilt before the hero root redraws, so the screen is updated after the
        // hero already carries the upgraded item.
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            deckScene->RebuildSelectedHero();
        }
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->UpdateGui();
        }
    });

    H::OnItemLockChanged.Add([](const std::string& itemGuid, bool itemLock) {
        if (NPanelItemInfoBaseGui* dialog = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            dialog->UpdateItemLock();
        }
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            // The slot is found by the item's guid and may be missing or empty. The flag is then
            // written to the instance the slot itself holds, because the event brings a guid and a
            // value, not an item.
            if (NUpdateItemInfo* slot = grid->FindItemInfo(itemGuid); slot && slot->Item_Inst()) {
                // The lock is set before the slot redraws; reversed, the slot would show the
                // previous state until something else refreshed it.
                slot->Item_Inst()->SetIsLock(itemLock);
                slot->ReflashItem();
            }
        }
        // The material pickers offer items too, so a changed lock has to reach them along with the
        // grid.
        if (NItemCombineUseMaterialGui* picker = NItemCombineUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateCombineObjectGui();
        }
        if (NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateGui();
        }
    });
    H::OnItemsSold.Add([](std::int64_t oldGold, std::int64_t newGold,
                          const std::vector<std::shared_ptr<NItemInstance>>& sold) {
        NSellRewardGui::ShowSale(oldGold, newGold, sold);
    });
    // One answered item leaves the sell panel's selection. These answers must come before the
    // batch event, which decides from what is still selected whether to send more.
    H::OnItemSellSeqAnswered.Add([](std::uint64_t seq) {
        if (NItemSellInfoGui* panel = NItemSellInfoGui::sm_Instance.Get()) {
            panel->RemoveSellItemInfo(seq);
        }
    });
    H::OnItemSellBatchAnswered.Add([] {
        // A sale larger than one batch continues from here. With three items selected and two
        // answered, one is left and StartItemSell runs again; once that is removed, the selection
        // is empty and the chain stops. Closing the panel stops it too.
        if (NItemSellInfoGui* panel = NItemSellInfoGui::sm_Instance.Get(); panel && !panel->IsEmptySelect()) {
            panel->StartItemSell();
        }
    });
    H::OnItemSellFailed.Add([] {
        // A failed batch ends the sending state. The selection is not changed by this handler, and
        // no further batch is started.
        if (NItemSellInfoGui* panel = NItemSellInfoGui::sm_Instance.Get()) {
            panel->StopSending();
        }
    });
    H::OnCharmUsed.Add([] {
        if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
            view->ReflashPanelItemView();
        }
    });
    H::OnBuffAdded.Add([] {
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
            lobby->UpdateBuff();
        }
    });
    H::OnAccountExpChanged.Add([](NUserInstance& user) {
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
            // The lobby may be open without its user panel, so that reference is checked as well.
            // The level text is set after the panel's general update and is what remains shown.
            if (NUpdateUserInfoGui* panel = lobby->m_UserInfoGui.Get()) {
                panel->UpdateGui();
                panel->SetUserLevel(std::to_string(user.UserLevel()));
            }
        }
    });
    // The renewed item itself is passed on, so the pickers can update that one entry. The special
    // compose picker's UpdateMatInfo is called with a hero too, from OnHeroPeriodLifted.
    H::OnItemPeriodLifted.Add([](const std::shared_ptr<NItemInstance>& renewed) {
        if (NItemCombineUseMaterialGui* picker = NItemCombineUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateItemInfo(renewed);
        }
        if (NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateMatInfo(renewed);
        }
    });
    H::OnItemDecomposeSeqAnswered.Add([](std::uint64_t seq) {
        if (NItemDecompositionGui* panel = NItemDecompositionGui::sm_Instance.Get()) {
            panel->RemoveDecompositionItemInfo(seq);
        }
    });
    H::OnItemsDecomposeRewarded.Add([](const std::vector<NetRewardData>& packages) {
        // An open result dialog is reused, so the rewards of successive batches are added to one
        // dialog. A new one is pushed for the first batch, and a failed push leaves the rewards
        // unshown.
        NItemDecompositionReusltGui* result = NItemDecompositionReusltGui::sm_Instance.Get();
        if (!result) {
            result = NItemDecompositionReusltGui::Push();
        }
        if (result) {
            result->addReward(packages);
        }
    });
    // The panel's batches go on until its selection is empty.
    H::OnItemDecomposeBatchAnswered.Add([](bool isRuby) {
        if (NItemDecompositionGui* open = NItemDecompositionGui::sm_Instance.Get()) {
            // An empty selection means the whole run is finished, and the notice appears once at
            // its end. Otherwise the next batch starts with the same isRuby as the one just
            // answered. The items answered so far must already be removed by
            // OnItemDecomposeSeqAnswered, or they would be sent again.
            if (open->IsEmptySelect()) {
                NNotice::OpenNotice(NUtil::Localize("Label_Decomposition_Succecss"));
            } else {
                open->StartDecomposition(isRuby);
            }
        }
    });
    H::OnItemDecomposeFailed.Add([] {
        if (NItemDecompositionGui* panel = NItemDecompositionGui::sm_Instance.Get()) {
            panel->StopSending();
        }
    });
    H::OnCollectionCleared.Add([](std::uint32_t key) {
        if (NBookChoiceDlg* books = NBookChoiceDlg::sm_Instance.Get()) {
            books->UpdateGui();
        }
        // The collection dialog updates by the cleared entry's key, while the book dialog above
        // redraws as a whole.
        if (NCollectionDlg* collections = NCollectionDlg::sm_Instance.Get()) {
            collections->UpdateGui_Datakey(static_cast<std::int32_t>(key));
        }
    });

    // The live deck scene's figures showing the hero take what it wears now.
    H::OnWearerChanged.Add([](const NCardInstance& hero, const NItemInstance* removed) {
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            deckScene->RebuildWearer(hero, removed);
        }
    });
    H::OnItemEquipped.Add([](const std::shared_ptr<NItemInstance>& replaced,
                             const std::shared_ptr<NItemInstance>& item, bool isClose) {
        // A replace from the item dialogs ends with the dialog; a plain equip leaves it to its caller.
        if (NPanelItemInfoBaseGui* dialog = NPanelItemInfoBaseGui::sm_Instance.Get(); isClose && dialog) {
            dialog->OnClick_Close();
        }
        // The grid loses the equipped item's slot and gains one for the item it replaced.
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->StartTask(grid->ReflashItemInvenGuiCo(replaced, item));
        }
        RefreshItemViewByTask();
        // The equip list closes whatever isClose says, as the choice it was opened for has been
        // made.
        if (NItemEquipGui* list = NItemEquipGui::sm_Instance.Get()) {
            list->OnClick_Close();
        }
        // The hero views come last, after the dialogs and the grid. An unequip has no replaced
        // item or dialog to deal with and runs this step alone.
        RedrawWornViews();
    });
    H::OnItemUnequipped.Add([] { RedrawWornViews(); });

    H::OnDevilContracted.Add([] {
        // The same presentation call serves both ways: true here for a contract made, false below
        // for one cancelled.
        if (NSceneDevilCrystalRootGui* screen = NSceneDevilCrystalRootGui::sm_Instance.Get()) {
            screen->StartPresent(true);
        }
    });
    H::OnDevilContractCancelled.Add([] {
        if (NSceneDevilCrystalRootGui* screen = NSceneDevilCrystalRootGui::sm_Instance.Get()) {
            screen->StartPresent(false);
        }
        // A cancel can be started from an item dialog, which would go on showing the item as it
        // was, so it closes after the presentation has begun.
        if (NPanelItemInfoBaseGui* dialog = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            dialog->OnClick_Close();
        }
    });
    H::OnDevilEnhanced.Add([] {
        if (NSceneDevilCrystalEnhanceRootGui* screen = NSceneDevilCrystalEnhanceRootGui::sm_Instance.Get()) {
            // The spent materials leave the slots before the result is drawn.
            screen->ClearMat();
            screen->UpdateResult();
        }
    });
    H::OnSkillsExtracted.Add([] {
        if (NSceneSkillEnhanceRootGui* skills = NSceneSkillEnhanceRootGui::sm_Instance.Get()) {
            skills->RefreshSkillInfo();
        }
        NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
        // The skill list is reached through the live root and its current detail menu, and any of
        // the three may be missing. The skill enhance screen above does not depend on them and has
        // already been refreshed.
        NHeroDetailMenuGui* menu = root ? root->CurHeroDetailMenuGui.Get() : nullptr;
        if (NSkillInvenGui* skills = menu ? menu->m_SkillInvenGui.Get() : nullptr) {
            skills->UpdateSkillInvenGui();
            // The menu's extra skill state is updated after the list and only along with it, so a
            // menu without a skill list is left alone.
            menu->UpdateSkillExtra();
        }
    });

    H::OnItemUpgrading.Add([](const std::shared_ptr<NItemInstance>& item) {
        if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
            // The panel must get its old item before OnItemAwakened starts the presentation,
            // because that later event brings a single item and nothing to compare it with.
            panel->SetOldItemInfo(item);
        }
    });
    H::OnItemAwakened.Add([](const std::shared_ptr<NItemInstance>& item) {
        if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
            panel->ItemAwakePresent(item);
        }
    });
    H::OnItemBuffChanged.Add([](const std::shared_ptr<NItemInstance>& item) {
        if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
            panel->ChangeAwalePresent(item);
        }
    });
    H::OnAmplifyProtectionUsed.Add([] {
        if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
            // This records the protection on the open panel without a redraw. The flag belongs to
            // that panel instance, so it is lost when no panel is open.
            panel->m_isProtection = true;
        }
    });
    H::OnItemAmplified.Add(
        [](bool success, std::uint8_t failType, const std::shared_ptr<NItemInstance>& item) {
            if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
                // Success, failure type and item are passed on together and the panel chooses the
                // presentation; this handler does not branch on the outcome.
                panel->ItemAmplifyPresent(success, failType, item);
            }
        });
    H::OnItemAmplifyReset.Add([](const std::shared_ptr<NItemInstance>& item) {
        if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
            panel->UpdatePanelItemInfo(item, 0);
            panel->UpdateInitAmpInfo();
        }
    });
    // Made heroes are shown by the lottery presentation, never by the make presentation.
    H::OnItemsMade.Add([](const std::vector<NetRewardData>& packages) {
        if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
            // The recipe list, the last recipe and the category marks are brought up to date
            // before the presentation starts, so the screen behind it already reflects the spent
            // materials.
            make->UpdateCombineDataSort(true);
            make->RefreshLastCombineData();
            make->UpdatePossibleCombineCategory();
            make->OnStart_Direct(packages);
            // The chosen materials are cleared last, once the presentation has been started. The
            // refusal handler below clears them as well, so no outcome leaves an old choice
            // standing.
            make->ClearNetUserMat();
        }
    });
    // The make did not happen: the player chooses the materials again and may send again.
    H::OnItemMakeRefused.Add([] {
        if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
            make->ClearNetUserMat();
            // Sending is opened again here for the refused make. The success handler does not set
            // this flag itself.
            make->SetSendDirty(true);
        }
    });
    H::OnItemEnhanced.Add([] {
        if (NSceneItemEnhanceRootGui* screen = NSceneItemEnhanceRootGui::sm_Instance.Get()) {
            // The flag is raised before the refresh, so RefreshGui already runs with the enhance
            // marked as in progress; the presentation starts after that.
            screen->m_EnhanceProcess = true;
            screen->RefreshGui();
            screen->OnStart_Direct();
        }
    });
}

// The hero replies' screens and stages: each follows only when it is shown.
void InstallHeroReplyHandlers() {
    using H = NHeroReplyHooks;
    H::OnHeroListChanged.Add([] {
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateGui();
        }
    });
    // The deck panel, the hero list and the guild's send dialog follow the reloaded collection; the hero
    // inventory's refresh also reaches the screens that asked for it or pick heroes from it.
    H::OnHeroInvenChanged.Add([](bool inventoryRefresh) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            const int selected = NCardTroopInven::SelectedTroopsNo();
            // No selected troop reads as 0 and falls back to the first troop. A selection of 3 is
            // cast straight to the troop with the value 3, so the number and the enum have to keep
            // the same values.
            deck->SetDeckInfoGui(selected == 0 ? NTroopsNo::TroopsNo_1 : static_cast<NTroopsNo>(selected), 0);
        }
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateHeroDeckInvenBySession(false);
        }
        if (NSceneBooksDetailRootGui* book = NSceneBooksDetailRootGui::sm_Instance.Get()) {
            // The book detail screen is told to go on rather than to redraw: its next step waits
            // for the reloaded heroes.
            book->ProceedAfterHeroRefresh();
        }
        if (NHeroSpecialComposeInvenGui* recipes = NHeroSpecialComposeInvenGui::sm_Instance.Get()) {
            recipes->UpdateHeroDeckInvenBySession(false);
        }
        if (NPanelGuildSendDeckTroopDlg* send = NPanelGuildSendDeckTroopDlg::sm_Instance.Get()) {
            send->UpdateGuildSendDeckTroopDlg();
        }
        // Just the guild training view lies behind this test. The five views above follow any
        // reload, whether or not it was an inventory refresh.
        if (!inventoryRefresh) {
            return;
        }
        if (NGuildTrainingGui* training = NGuildTrainingGui::sm_Instance.Get()) {
            training->UpdateGuildTrainingGui();
        }
    });
    H::OnHeroLockChanged.Add([](const std::shared_ptr<NCardInstance>& hero) {
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->HeroLock(true, hero);
        }
    });
    H::OnMasterHeroChanged.Add([] {
        const NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
        // The detail figure's ability is rebuilt first, from its own hero. The panels updated
        // further down show ability values, so moving this below them would let them draw the old
        // ones.
        if (NPlayer* detailPlayer = heroScene ? heroScene->PlayerDetail() : nullptr;
            detailPlayer && detailPlayer->m_Ability) {
            detailPlayer->m_Ability->BuildAbility(detailPlayer->CardInst());
        }
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            // The deck's figures follow the new leader before the screen roots redraw, for the
            // same reason.
            deckScene->UpdateDeckAbility();
        }
        if (NSceneDetailRootGui* detailRoot = NSceneDetailRootGui::sm_Instance.Get()) {
            detailRoot->UpdateGui();
        }
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->UpdateGui();
        }
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateHeroDeckInvenBySession(false);
        }
        if (NHeroDetailInfoGui* pane = NHeroDetailInfoGui::sm_Instance.Get()) {
            pane->UpdateDetailAbility();
        }
        // The notice is tied to the hero screen being open. A leader changed from elsewhere
        // updates the views without a message.
        if (NSceneHeroRootGui::sm_Instance) {
            NNotice::OpenNotice(NUtil::Localize("Message_Change_Leader"));
        }
    });
    H::OnHeroLibraryChanged.Add([] {
        if (NGameBooksRootGui* books = NGameBooksRootGui::sm_Instance.Get()) {
            books->UpdateGuiBySession();
        }
        if (NCollectionDlg* collections = NCollectionDlg::sm_Instance.Get()) {
            collections->UpdateGui(true);
        }
    });
    H::OnAccountSkillLearned.Add([] {
        if (NPanelAccountSkillListGui* list = NPanelAccountSkillListGui::sm_Instance.Get()) {
            list->RefreshGui();
        }
    });

    H::OnHeroesRemoved.Add([](bool reposition) {
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateGui();
            // The list is laid out again after its rows have been updated. Without the flag it
            // keeps its position.
            if (reposition) {
                list->RePosition(false);
            }
        }
    });
    H::OnHeroesSold.Add([](std::int64_t oldGold, std::int64_t totalGold,
                           const NTroopDic::CardList& soldHeroes, const std::vector<std::uint64_t>& sent,
                           const std::vector<std::uint64_t>& notSold) {
        // The same ShowSale call serves items, with a list of item instances in place of the
        // heroes. It runs even when no sell panel is open.
        NSellRewardGui::ShowSale(oldGold, totalGold, soldHeroes);
        if (NHeroSellInfoGui* panel = NHeroSellInfoGui::sm_Instance.Get()) {
            // The panel gets both the heroes sent and those not sold, so it can tell which of its
            // entries went through.
            panel->OnSellReply(sent, notSold);
        }
        // The detail stage of a hero just sold has nothing left to show: it goes back.
        if (NDetailManager* detail = NDetailManager::sm_Instance.Get(); detail && detail->ShownCard()) {
            const std::uint64_t shown = detail->ShownCard()->Card_Seq();
            // Heroes are matched by sequence number, and null entries are skipped. With hero 40 on
            // the stage, a sale of 38 and 40 sends the stage back, while a sale of 38 and 39
            // leaves it.
            if (std::any_of(soldHeroes.begin(), soldHeroes.end(), [shown](const NTroopDic::CardPtr& hero) {
                    return hero && hero->Card_Seq() == shown;
                })) {
                detail->ChangeToPreSceneStage();
            }
        }
    });
    H::OnHeroDecomposeAnswered.Add([](const std::vector<std::uint64_t>& sent) {
        for (std::uint64_t seq : sent) {
            // The panel is looked up again for each hero, so if a removal closes it, the remaining
            // numbers find null instead of a stale pointer.
            if (NHeroDecompositionGui* panel = NHeroDecompositionGui::sm_Instance.Get()) {
                panel->RemoveDecompositionHeroInfo(seq);
            }
        }
    });
    H::OnHeroDecomposeRewarded.Add([](const std::vector<NetRewardData>& packages) {
        NHeroDecompositionGui* panel = NHeroDecompositionGui::sm_Instance.Get();
        if (!panel) {
            return;
        }
        // Rewards of each batch are added as they come. A batch without rewards is still counted
        // below, so the run goes on.
        if (!packages.empty()) {
            panel->AddReward(packages);
        }
        // The collected rewards open once nothing is left selected; until then the next batch is
        // sent. This relies on OnHeroDecomposeAnswered having removed the answered heroes first.
        // With four selected and three answered, one remains and another batch starts.
        if (panel->IsEmptySelect()) {
            panel->OpenReward();
        } else {
            panel->StartCardDecomposition();
        }
    });

    H::OnHeroUnlocked.Add([](const std::shared_ptr<NCardInstance>& hero, bool unLockForContents) {
        NHeroDetailInfoGui::ShowOnDetailFigure(hero);
        // An unlock made for other contents keeps the hero screen's current mode. Otherwise the
        // screen returns to the deck.
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get(); root && !unLockForContents) {
            root->SetHeroDetailMode(NHeroDetailMode::Deck, true, false);
        }
    });
    H::OnHeroUnlockedRow.Add([](const std::string& cardGuid) {
        // One row is updated by the hero's guid, so the rest of the list keeps its state.
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateCharCardGui(cardGuid);
        }
    });
    H::OnUnlockAnswered.Add([] {
        if (NPanelHeroOverlapDlg* overlap = NPanelHeroOverlapDlg::sm_Instance.Get()) {
            overlap->UpdateGui();
        }
        // The material inventory has a static instance of its own, sm_MatInvenGui, so it is
        // refreshed by name here and not through the item grid's instance.
        if (NPanelMatInvenGui* materials = NPanelMatInvenGui::sm_MatInvenGui.Get()) {
            materials->UpdateItemInven();
        }
        if (NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateGui();
        }
    });
    H::OnHeroPeriodLifted.Add([](const std::shared_ptr<NCardInstance>& hero) {
        // A hero's period is shown in many places that do not share a redraw: the unlock controls,
        // the item scene's hero list, the material pickers and the selected card. Each is told
        // separately.
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->UpdateUnLockGui();
        }
        RefreshItemSceneHeroInven();
        if (NItemCombineUseMaterialGui* picker = NItemCombineUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateCombineObjectGui();
        }
        if (NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateMatInfo(hero);
        }
        const NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
        // The selected card is reached through the hero scene and may be empty. Its period display
        // is set up again here, as none of the calls above goes through that card.
        if (NUpdateCardInstInfo* card = heroScene ? heroScene->m_selectCard.Get() : nullptr) {
            card->InitPeriod();
        }
    });
    H::OnCostumeChanged.Add([] {
        if (NCostumeManager* manager = NCostumeManager::sm_Instance.Get()) {
            manager->StartSceneDetail();
        }
    });
    H::OnCostumeListChanged.Add([] {
        if (NSceneCostumeSetRootGui* set = NSceneCostumeSetRootGui::sm_Instance.Get()) {
            set->UpdateGui();
        }
        if (NSceneCostumeRootGui* root = NSceneCostumeRootGui::sm_Instance.Get()) {
            root->UpdateGui();
        }
    });

    H::OnNotableHeroPromoted.Add([](std::uint32_t cardIndex) {
        // The broadcast does not depend on an open screen. Promotion and composition use the same
        // chat type and differ in the way value alone, which tells how the hero was gained.
        NChatManager::Broadcast_Chat(NBroadcastChatWay::Evolution, NChatType::GainCard, cardIndex);
    });
    H::OnNotableHeroComposed.Add([](std::uint32_t cardIndex) {
        NChatManager::Broadcast_Chat(NBroadcastChatWay::Compose, NChatType::GainCard, cardIndex);
    });
    H::OnHeroPromoted.Add([] {
        // The presentation belongs to a live stage. If the player has left it before the reply,
        // none is shown, and the handlers for transcending and composing below work the same way.
        if (NPromoteManager* stage = NPromoteManager::sm_Instance.Get()) {
            stage->ChangeToPromotePresent();
        }
    });
    H::OnHeroTranscended.Add([] {
        if (NTranscendManager* stage = NTranscendManager::sm_Instance.Get()) {
            stage->ChangeToTranscendPresent();
        }
    });
    H::OnHeroComposed.Add([] {
        if (NHeroComposeManager* stage = NHeroComposeManager::sm_Instance.Get()) {
            stage->ChangeToComposeDirection();
        }
    });
    H::OnHeroComposeRetried.Add([] {
        if (NHeroComposeDirectionManager* stage = NHeroComposeDirectionManager::sm_Instance.Get()) {
            stage->ChangeToCardComposeReTry();
        }
    });
    H::OnHeroSpecialComposed.Add([] {
        if (NHeroSpecialComposeManager* stage = NHeroSpecialComposeManager::sm_Instance.Get()) {
            stage->StartDirection();
        }
    });
    // The hero holds its new experience already; the hero screen or the detail stage presents the gain.
    H::OnHeroRandomLevel.Add([](const std::shared_ptr<NCardInstance>& hero, int beforeExp, int exp) {
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            // The argument order changes here: the event brings beforeExp and then exp, the
            // presentation takes exp and then beforeExp. An event with 100 and 250 becomes a call
            // with 250 and 100. Both are plain ints, so the compiler would not notice a swap.
            deckScene->StartTask(deckScene->RandomLevelPresent(hero, exp, beforeExp));
        }
        if (NDetailManager* detail = NDetailManager::sm_Instance.Get();
            detail && detail->ShownCard() == hero) {
            detail->StartTask(detail->RandomLevelPresent(hero, exp, beforeExp), "RandomLevelPresent");
        }
    });

    H::OnEnhancePointChanging.Add([](std::int32_t last, std::int32_t next) {
        // These values are static, so they are stored even when no enhance stage is live. They
        // must be set before the event that starts the presentation, and the next enhance
        // overwrites them. The experience and potential pairs below follow the same pattern.
        NEnhanceManager::sm_LastSelectEnhancePoint = last;
        NEnhanceManager::sm_NextSelectEnhancePoint = next;
    });
    H::OnCardExpChanging.Add([](std::int32_t last, std::int32_t next) {
        NCardLevelUpManager::sm_LastSelectExpPoint = last;
        NCardLevelUpManager::sm_NextSelectExpPoint = next;
    });
    H::OnPotentialPointChanging.Add([](std::int32_t last, std::int32_t next) {
        NCardPotentialManager::sm_LastSelectPotentialPoint = last;
        NCardPotentialManager::sm_NextSelectPotentialPoint = next;
    });
    H::OnSuccessorChanging.Add([](std::int32_t point, std::int32_t level) {
        // The successor pair differs from the ones above: it keeps the previous point and the
        // previous level, with no next value.
        NSuccessorManager::sm_LastSuccessorPoint = point;
        NSuccessorManager::sm_LastSuccessorLevel = level;
    });
    H::OnHeroEnhanced.Add([] {
        if (NEnhanceManager* stage = NEnhanceManager::sm_Instance.Get()) {
            // The material cards are backed up before the presentation starts, so it can still
            // show them after the enhance has used them up.
            stage->BackUp_MaterialCards();
            stage->StartEnhancePresent();
        }
        // This stands outside the stage test on purpose of the battle case, where no enhance stage
        // need be live.
        PushBattleEnhanceResult();
    });
    // Enhance empties its slots on an event of its own, apart from the presentation. The successor
    // handler below does the same in one go.
    H::OnEnhanceMaterialsSpent.Add([] { ClearMaterialSlots(NSceneEnhanceRootGui::sm_Instance.Get()); });
    H::OnHeroLeveledUp.Add([] {
        if (NCardLevelUpManager* stage = NCardLevelUpManager::sm_Instance.Get()) {
            stage->BackUp_MaterialCards();
            stage->StartEnhancePresent();
        }
    });
    H::OnHeroPotentialEnhancing.Add([] {
        // Potential growth takes two events. This one saves the materials and the next one
        // presents, so the backup has to be complete before OnHeroPotentialEnhanced fires.
        if (NCardPotentialManager* stage = NCardPotentialManager::sm_Instance.Get()) {
            // The item list is saved from the session's selection. Without a session the earlier
            // item backup stays as it was, while the cards are still backed up.
            if (const NSession* session = NSession::sm_Session()) {
                stage->m_BackupMaterialItem = session->m_SelectItemInstList;
            }
            stage->BackUp_MaterialCards();
        }
    });
    H::OnHeroPotentialEnhanced.Add([] {
        if (NCardPotentialManager* stage = NCardPotentialManager::sm_Instance.Get()) {
            // No backup is taken here, unlike for enhance and level up; the presentation uses what
            // OnHeroPotentialEnhancing saved.
            stage->StartEnhancePresent();
        }
    });
    H::OnHeroSuccessorEnhanced.Add([](bool isLevelUp) {
        if (NSuccessorManager* stage = NSuccessorManager::sm_Instance.Get()) {
            stage->BackUp_MaterialCards();
            stage->StartEnhancePresent(isLevelUp);
        }
        // The slots are emptied after the backup above, and also when the successor manager is
        // gone but its screen is still open.
        ClearMaterialSlots(NSceneSuccessorRootGui::sm_Instance.Get());
    });
    // The skill screen's selected row takes the new level and redraws with its texts and price.
    H::OnSkillEnhanced.Add([](std::uint8_t level) {
        NSceneSkillEnhanceRootGui* root = NSceneSkillEnhanceRootGui::sm_Instance.Get();
        NSkillEnhanceInfo* row = root ? root->m_SelectSkill.Get() : nullptr;
        const std::shared_ptr<NSkillInstance> skill = row ? row->SkillInst() : nullptr;
        // A closed screen, no selected row or a row without a skill all end here as a null skill,
        // and the new level is then not written by this handler.
        if (!skill) {
            return;
        }
        // The level goes into the skill first, since the row and the description are both redrawn
        // from that same instance.
        skill->SetSkillLevel(level);
        row->SetSkillInst(skill);
        root->UpdateSkillDesc(skill);
    });

    H::OnTroopHeroFiled.Add([](std::uint64_t seq) {
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            // The event carries a sequence number alone, so the hero is looked up in the troop
            // dictionary now and must already be filed there. OnHeroPlacementChanged brings the
            // hero itself and needs no lookup.
            list->UpdateHeroDeckInven(NCardTroopInven::TroopDic().FindCardInst(seq));
        }
    });
    H::OnTroopInfoChanged.Add([](NTroopsNo troopsNo) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->UpdateChangeTroopNo(troopsNo);
        }
        if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
            view->UpdateGuiByTroopsInfo();
        }
        // The mode screens and start dialogs come after the deck panel and the item view, in the
        // order kept by the helper.
        RedrawTroopScreens();
    });
    H::OnTroopDetailsChanged.Add([] {
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->UpdateGui();
        }
        if (NPanelGameReadyGui* ready = NPanelGameReadyGui::sm_Instance.Get()) {
            ready->UpdateTroop();
        }
    });
    H::OnHeroDetailsChanged.Add([](std::uint64_t seq) {
        // The detail stage receives the sequence number and can check it against its own hero. The
        // deck scene below is updated for any hero.
        if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
            detail->OnCardDetailInfo(seq);
        }
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            deckScene->UpdateDetailPlayer();
        }
    });
    H::OnHeroPlacementChanged.Add([](const std::shared_ptr<NCardInstance>& hero) {
        if (NHeroDeckInvenGui* heroList = NHeroDeckInvenGui::sm_Instance.Get()) {
            heroList->UpdateHeroDeckInven(hero);
        }
    });
    H::OnTroopChanged.Add([](NTroopsNo toTroopsNo) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            // The list is cleared before the new troop is set, so entries of the troop left behind
            // do not mix with it. The invade screen keeps a list of its own and needs the same two
            // steps.
            deck->ClearTroopInGuiList();
            deck->SetDeckInfoGui(toTroopsNo, 0);
        }
        if (NSceneInvadeRootGui* invade = NSceneInvadeRootGui::sm_Instance.Get()) {
            invade->ClearTroopInGuiList();
            invade->SetDeckInfoGui(toTroopsNo, 0);
        }
    });
    H::OnTroopDeckChanged.Add(
        [](NTroopsNo troopsNo, bool aimAtDetail) { RespawnDeck(troopsNo, aimAtDetail); });
    H::OnTroopHeroPlaced.Add([](const std::shared_ptr<NCardInstance>& hero, bool joined) {
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            deckScene->SetActivePlayerSelectGui(true);
        }
        // The hero is read here without a null test, so a joined event must bring one. The
        // greeting also needs the hero's figure in the scene's player list, which means the deck
        // has to be spawned before this event.
        if (joined) {
            GreetNewcomer(hero->CardSeq());
        }
        NHeroDetailInfoGui::ShowOnDetailFigure(hero);
    });
    H::OnFormationEnhanced.Add([](NFormationType campType) {
        // The enhanced formation's type is passed on, so the dialogs update for that formation
        // instead of reading a selection of their own.
        if (NStartChallengeDlg* start = NStartChallengeDlg::sm_Instance.Get()) {
            start->UpdateGui(campType);
        }
        if (NPanelGameReadyGui* ready = NPanelGameReadyGui::sm_Instance.Get()) {
            ready->UpdateGui(campType);
        }
    });
    H::OnFormationChanged.Add([](NTroopsNo no, NFormationType changeFmt) {
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            // This calls the spawn directly. Unlike RespawnDeck it does not reset the recorded
            // troop, aim the camera or set the direct detail mode aside.
            heroes->SetSpawnDeckList(no, 0);
        }
        if (NPanelGameReadyGui* ready = NPanelGameReadyGui::sm_Instance.Get()) {
            ready->UpdateGui(changeFmt);
        }
        if (NPanelHeroCamp* camp = NPanelHeroCamp::sm_Instance.Get()) {
            camp->UpdateForcus();
        }
        // The formation's name is refreshed on the live V3 root alone here, while
        // OnFormationLevelChanged updates it through the base hero root.
        if (NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live()) {
            root->UpdateCampType();
        }
        if (NStartChallengeDlg* start = NStartChallengeDlg::sm_Instance.Get()) {
            start->UpdateGui(changeFmt);
        }
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->ChangeTroopIn();
        }
        if (NSceneInvadeRootGui* invade = NSceneInvadeRootGui::sm_Instance.Get()) {
            invade->UpdateTroopList();
        }
    });
}

}  // namespace

void NContentHooks::InstallHeroItemNet() {
    // The handlers look their screens up when a reply arrives and hold no pointer to one, so
    // installing does not require any screen to exist yet.
    InstallItemReplyHandlers();
    InstallHeroReplyHandlers();
}

// The card's tap entry and its dispatch: the invasion shortcut, the preludes of the sale, decomposition and
// guild screens, the post hero choice, the overlap view, then one row per scene stage.
#include "client/base/NConfigManager.h"
#include "client/app/NDeckStages.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/taps/NCardTap.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/grade/NHeroSealInfoGui.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/net/session/NSession.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using S = NSceneStage;
using Row = void (*)(NCardTap&);

// What a tap means on each stage besides the modes' deck screens (the deck row); a stage without a row falls
// to the mercenary choice.
constexpr std::array<std::pair<S, Row>, 27> kStageRows{{
    {S::SceneStage_Hero, &NCardTapRows::Hero},
    {S::SceneStage_Promote, &NCardTapRows::Promote},
    {S::SceneStage_Enhance, &NCardTapRows::Enhance},
    {S::SceneStage_HeroLevelUp, &NCardTapRows::LevelUp},
    {S::SceneStage_HeroPotential, &NCardTapRows::Potential},
    {S::SceneStage_Transcend, &NCardTapRows::Transcend},
    {S::SceneStage_Successor, &NCardTapRows::Successor},
    {S::SceneStage_Compose, &NCardTapRows::Compose},
    {S::SceneStage_SpecialCompose, &NCardTapRows::SpecialCompose},
    {S::SceneStage_RandLevel, &NCardTapRows::RandLevel},
    {S::SceneStage_Item, &NCardTapRows::Item},
    {S::SceneStage_Rune, &NCardTapRows::Rune},
    {S::SceneStage_Guild, &NCardTapRows::Guild},
    {S::SceneStage_GuildSendTroop, &NCardTapRows::GuildSendTroop},
    {S::SceneStage_Books, &NCardTapRows::Books},
    {S::SceneStage_SpecialBooks, &NCardTapRows::Books},
    {S::SceneStage_Daily, &NCardTapRows::Daily},
    {S::SceneStage_InfiniteSelect, &NCardTapRows::InfiniteSelect},
    {S::SceneStage_Aventure, &NCardTapRows::Adventure},
    {S::SceneStage_Invade, &NCardTapRows::Invade},
    {S::SceneStage_VisitHero, &NCardTapRows::VisitHero},
    {S::SceneStage_GameView, &NCardTapRows::GameView},
    {S::SceneStage_Survival, &NCardTapRows::Survival},
    {S::SceneStage_Challenge, &NCardTapRows::Challenge},
    {S::SceneStage_Lottery, &NCardTapRows::Summon},
    {S::SceneStage_LotterySelect, &NCardTapRows::Summon},
    {S::SceneStage_LotteryCard_10, &NCardTapRows::Summon},
}};

// The mode deck test comes before the table, so a stage it accepts gets the deck row even if the
// table lists it. The table is then searched from the top and the mercenary row is the last
// resort, so the result is never null and Dispatch calls it unchecked.
Row RowOf(S stage) {
    if (IsModeDeckStage(stage)) {
        return &NCardTapRows::Deck;
    }
    for (const auto& [rowStage, row] : kStageRows) {
        if (rowStage == stage) {
            return row;
        }
    }
    return &NCardTapRows::Mercenary;
}

// Declared ahead because AskPeriodFirst hands its tap on to Dispatch, which is defined further
// down.
void Dispatch(NCardTap tap);

// A period hero not chosen yet is asked about first; any other hero goes straight to the dispatch.
void AskPeriodFirst(NUpdateCardInstInfo& card, std::string_view question) {
    NCardTap tap = NCardTap::Now(card);
    if (!tap.hero) {
        return;
    }
    // A selected hero skips the question, since the tap is not a new choice of it. The yes answer
    // runs OnClickProcess, which goes to Dispatch and not back through here, so the question isn't
    // asked twice for one tap.
    if (tap.hero->GetPeriodCheck() && !tap.selected) {
        NCardTapSteps::Ask(tap, question, "OnClickProcess");
        return;
    }
    Dispatch(std::move(tap));
}

// The cards of the overlap view are its own: a tap on one of them reaches the rows.
bool OpenOverlap(NCardTap& tap) {
    // False lets the tap go on to its stage row. That happens for a card without a hero, with the
    // overlap setting off, with a card count below 1, or for a card flagged as coming from the
    // selector.
    if (!tap.hero || !NConfigManager::CardOverlap() || tap.card.CardCnt() < 1 ||
        tap.card.m_bFromCardSelector) {
        return false;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        eng::SceneObject* object = manager->PushDialog(NConstants::NPanelHeroOverlapDlg_Path,
                                                       GameLoad::CachingType::Mortality_LoadStep);
        NPanelHeroOverlapDlg* overlap = object ? object->GetComponent<NPanelHeroOverlapDlg>() : nullptr;
        if (overlap && tap.Row()) {
            overlap->SetCardGroup(tap.Row()->m_CardGroup);
        }
    }
    // True even when no manager or dialog could be had: a tap that qualified for the overlap view
    // ends here and doesn't fall through to a row.
    return true;
}

// Both a direct tap and an answered question end up here. The tap is taken by value, so the rows,
// which take it by reference, work on this function's own copy and its shared hero stays alive
// until the row returns.
void Dispatch(NCardTap tap) {
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    // Tested before the hero manager is told of the card, so a tap in the post choice leaves the
    // manager's selection alone. Such a tap ends here even when the choice screen is gone.
    if (tap.card.IsPostCheck()) {
        if (NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get()) {
            // The first tap on a card makes it the choice; a second tap on the same card opens its
            // book detail.
            if (choice->m_SelectCard.Get() == &tap.card) {
                NCardSelect::BooksDetail(tap);
            } else {
                choice->SetSelectCard(&tap.card);
            }
        }
        return;
    }
    // Recorded before the overlap view and the rows, so the manager already holds the tapped card
    // when they run.
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->m_selectCard = eng::Ref<NUpdateCardInstInfo>(&tap.card);
    }
    if (OpenOverlap(tap)) {
        return;
    }
    // The stage is read now, not when the tap was made: after a question, the row is that of the
    // stage current at the answer. SceneStage_Books and SceneStage_SpecialBooks, for example, both
    // lead to the Books row.
    RowOf(session->CurrentStage())(tap);
}

}  // namespace

void NUpdateCardInstInfo::OnClick() {
    OnClick_Pic();
}

// The order of the checks decides who gets the tap: each block that applies returns, so an open
// sale screen wins over decomposition, and both win over the seal screen and the guild. Only a tap
// that none of them takes reaches the last line.
void NUpdateCardInstInfo::OnClick_Pic() {
    if (NPanelInvadeDefenceToolDlg::sm_Instance || NPanelInvadeStartDlg::sm_Instance) {
        return;
    }
    if (ClickProcessInvade()) {
        return;
    }
    if (NHeroSellInfoGui::sm_Instance) {
        AskPeriodFirst(*this, "Period_MSG_NoticeCardSell");
        return;
    }
    if (NHeroDecompositionGui::sm_Instance) {
        AskPeriodFirst(*this, "Period_MSG_NoticeCardDecomposition");
        return;
    }
    if (NHeroSealInfoGui* seal = NHeroSealInfoGui::sm_Instance.Get()) {
        seal->ToggleSealChoice(*this);
        return;
    }
    // In the guild a period hero is refused outright instead of being asked about, and a card
    // without a hero does nothing.
    if (NGuildManager::sm_Instance) {
        if (!Card_Inst()) {
            return;
        }
        if (Card_Inst()->GetPeriodCheck()) {
            NCardTapSteps::Refuse("Label_Guild_Troop_TimeHero_Err_Name", "Label_Guild_Troop_TimeHero_Err");
            return;
        }
    }
    Dispatch(NCardTap::Now(*this));
}

// Run by name from the yes of the question in AskPeriodFirst. It skips the checks of OnClick_Pic,
// which the tap passed before the question came up.
void NUpdateCardInstInfo::OnClickProcess() {
    Dispatch(NCardTap::Answer(*this));
}

// True means the tap was used up; each false sends it back to the remaining checks in OnClick_Pic.
bool NUpdateCardInstInfo::ClickProcessInvade() {
    NSession* session = NSession::Existing();
    if (!session || session->CurrentStage() != S::SceneStage_Invade || !Card_Inst()) {
        return false;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NCardData* row = data ? data->FindCardData(Card_Inst()->m_CardIndex()).get() : nullptr;
    if (!row) {
        return false;
    }
    // The player's own heroes are not defence tools.
    if (NCardTroopInven::TroopDic().FindCardInst(Card_Inst()->Card_Seq())) {
        return false;
    }
    // The lookup is given the card's group, not its index, so cards that share a group find the
    // same tool. A card whose group has none is treated as an ordinary hero.
    std::shared_ptr<const NInvadeDefenceToolData> tool =
        data->FindInvadeDefenceToolDataByCardIndex(row->m_CardGroup);
    if (!tool) {
        return false;
    }
    // The task runs on its own and may still end without a dialog; the tap counts as handled once
    // it is started.
    StartTask(SetInvadeDefenceToolDlg(std::move(tool)), "SetInvadeDefenceToolDlg");
    return true;
}

// The tool data is taken by value so that the coroutine keeps its own share of it across the frame
// wait. A reference could outlive the caller's pointer, which goes away when ClickProcessInvade
// returns.
eng::Task NUpdateCardInstInfo::SetInvadeDefenceToolDlg(
    std::shared_ptr<const NInvadeDefenceToolData> defenceData) {
    if (NPanelInvadeDefenceToolDlg::sm_Instance) {
        co_return;
    }
    NInvadeManager* manager = NInvadeManager::sm_Instance.Get();
    eng::SceneObject* object = manager ? manager->PushDialog(NConstants::NPanelInvadeDefenceToolDlg_Path,
                                                             GameLoad::CachingType::Mortality_LoadStep)
                                       : nullptr;
    // Held as a Ref and not a raw pointer because it is tested again after the wait.
    eng::Ref<NPanelInvadeDefenceToolDlg> dialog(object ? object->GetComponent<NPanelInvadeDefenceToolDlg>()
                                                       : nullptr);
    if (!dialog) {
        co_return;
    }
    dialog->SetSelectTroopsNo(Card_Inst() ? Card_Inst()->GetTroopNo(TroopType::Troop_Invade)
                                          : NTroopsNo::TroopsNo_None);
    // The troop number is set before this one-frame wait and the tool after it. The dialog can be
    // closed in between, hence the second test.
    co_await eng::NextFrame();
    if (!dialog) {
        co_return;
    }
    auto tool = std::make_shared<NDefenceToolInstance>();
    tool->SetInvadeDefenceToolData(std::move(defenceData));
    dialog->SetSelectDefenceTool(std::move(tool));
}

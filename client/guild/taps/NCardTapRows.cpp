// The tap rows of the hero screen, the deck-editing screens and the hero growth, item and rune screens.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/guild/taps/NCardTap.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NSceneHeroComposeGui.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/items/screens/NItemDevilCristal.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"

#include <string_view>

namespace {

using namespace NCardTapSteps;
using B = Busy;

constexpr std::string_view kCardTapRowsNotify = "Label_Common_Notify";

// True means the tap is already answered with a notice, so the caller must stop. The order of the
// list ranks the reasons: a leader who is also in training gets Message_Hero_Sell_0005 and no
// second notice.
bool IsLeaderOrBusyForSale(const NCardInstance& hero) {
    return RefuseBusy(hero, {{B::Leader, kCardTapRowsNotify, "Message_Hero_Sell_0005"},
                             {B::Guild, kCardTapRowsNotify, "Message_Hero_Sell_0004"},
                             {B::Training, kCardTapRowsNotify, "Message_Hero_Sell_0008"},
                             {B::Mercenary, kCardTapRowsNotify, "Message_Hero_Sell_0009"}});
}

// The sale and decomposition choices of the hero and deck rows; false when neither screen is open.
bool SaleOrDecomposition(NCardTap& tap, bool deckRow) {
    // Dereferenced without a test, so callers check tap.hero first, as Hero and Deck do.
    const NCardInstance& hero = *tap.hero;
    // The sale panel ranks first: when both panels exist, the tap goes to the sale.
    if (NHeroSellInfoGui* sell = NHeroSellInfoGui::sm_Instance.Get()) {
        // A leader tapped on a deck row also closes the overlap dialog; on a hero row the check
        // below gives the same text and leaves the dialog open.
        if (deckRow && hero.IsMasterCard()) {
            Refuse(kCardTapRowsNotify, "Message_Hero_Sell_0005");
            Close();
            return true;
        }
        if (!IsLeaderOrBusyForSale(hero) && Available(tap)) {
            SaleChoice(tap, *sell);
        }
        // An open sale panel uses up the tap even when the hero was refused; returning false here
        // would let the caller go on to the guild question or the detail screen.
        return true;
    }
    if (NHeroDecompositionGui* decomposition = NHeroDecompositionGui::sm_Instance.Get()) {
        const std::string_view leader =
            deckRow ? "Message_Hero_Decomposition_0008" : "Message_Hero_Decomposition_0005";
        // The short circuit keeps Available, with its SetTranscendCheck on failure, from running
        // after a busy notice.
        if (!RefuseBusy(hero, {{B::Leader, kCardTapRowsNotify, leader},
                               {B::Guild, kCardTapRowsNotify, "Message_Hero_Decomposition_0004"},
                               {B::Training, kCardTapRowsNotify, "Message_Hero_Decomposition_0008"},
                               {B::Mercenary, kCardTapRowsNotify, "Message_Hero_Decomposition_0009"}}) &&
            Available(tap)) {
            DecompositionChoice(tap, *decomposition);
        }
        return true;
    }
    return false;
}

// The session learns the hero's guid before the manager changes screen, so the selection is in
// place when the detail takes over. A missing session or manager skips its own step and the
// overlap dialog still closes.
void OpenDetail(NCardTap& tap) {
    if (NSession* session = NSession::Existing()) {
        session->SetSelectCardGuid(tap.HeroGuid());
    }
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToDetail();
    }
    Close();
}

// The growth rows' material warnings, the first that holds asking; the empty text skips a warning.
struct Warnings {
    // Stands for grade 5 and up. It is taken without an emptiness test, so an empty text here
    // would let such heroes through unasked instead of passing on to the later warnings.
    std::string_view grade;
    std::string_view core;
    std::string_view transcendMaterial;
    std::string_view transcended;
};

// Common path of the Enhance, LevelUp and Potential rows. The same choice is passed twice: select
// runs at once when nothing needs asking, and handler names the step a yes runs later, so the two
// must stay a pair.
void MaterialRow(NCardTap& tap, std::initializer_list<BusyCheck> busy, const Warnings& warnings,
                 std::string_view handler, void (*select)(NCardTap&)) {
    if (!tap.hero || RefuseBusy(*tap.hero, busy) || !Available(tap)) {
        return;
    }
    if (tap.selected) {
        select(tap);
        return;
    }
    const NCardInstance& hero = *tap.hero;
    const auto row = hero.CardData();
    std::string_view warning;
    // The first case that holds wins, and one question at most is asked. On the Enhance row a
    // grade 5 core hero with transcendence 2 gets Message_HeroRf_Use5GradeHero alone; the same
    // hero at grade 4 gets Message_HeroEnhant_0005.
    if (hero.GetCardGrade() >= 5) {
        warning = warnings.grade;
    } else if (!warnings.core.empty() && hero.GetJobType() == NJobType::Core) {
        warning = warnings.core;
    } else if (!warnings.transcendMaterial.empty() && row &&
               row->m_CardGroup ==
                   static_cast<int>(
                       NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX)) {
        warning = warnings.transcendMaterial;
    } else if (hero.m_CardTranscendence() != 0) {
        warning = warnings.transcended;
    }
    if (warning.empty()) {
        select(tap);
    } else {
        Ask(tap, warning, handler);
    }
}

}  // namespace

namespace NCardTapRows {

// The order of the tests carries the null check: both helpers dereference tap.hero. Each returns
// true once it has dealt with the tap, so the detail opens only for a hero that no panel and no
// guild duty claims.
void Hero(NCardTap& tap) {
    if (!tap.hero || SaleOrDecomposition(tap, false) || AskGuildMenu(tap)) {
        return;
    }
    OpenDetail(tap);
}

// Same path as Hero with the deck wording; a missing hero or manager closes the overlap dialog
// here, where Hero just returns.
void Deck(NCardTap& tap) {
    if (!NHeroManager::sm_Instance || !tap.hero) {
        Close();
        return;
    }
    if (SaleOrDecomposition(tap, true) || AskGuildMenu(tap)) {
        return;
    }
    // Every deck stage opens the detail as the league deck's edit: the detail reads only that it came from
    // a deck screen.
    if (NSession* session = NSession::Existing()) {
        session->SetSessionAction(NSessionAction::SessionAction_ChallengeDeckEdit);
    }
    OpenDetail(tap);
}

// A busy hero gets a notice and the overlap dialog stays; an unavailable hero closes it. Guild
// duty is listed before leadership, so a leader out with guild troops is told about the troops.
void Promote(NCardTap& tap) {
    if (!tap.hero) {
        Close();
        return;
    }
    if (RefuseBusy(*tap.hero, {{B::Guild, "Message_Evolution_Err_Name", "Message_Reborn_SendTroop_Err"},
                               {B::Training, kCardTapRowsNotify, "Message_Guild_SendTraining_Err"},
                               {B::Mercenary, kCardTapRowsNotify, "Message_CantUse_MercenaryErr"},
                               {B::Leader, "Message_Evolution_Err_Name", "Message_Reborn_HeroLeader_Err"}})) {
        return;
    }
    if (!Available(tap)) {
        Close();
        return;
    }
    if (NScenePromoteRootGui* promote = NScenePromoteRootGui::sm_Instance.Get()) {
        // Flip runs first and returns the new state, so an unselected card becomes selected and
        // SetMaterialCard is told true.
        const bool selected = tap.Flip();
        promote->SetMaterialCard(&tap.card, selected);
    }
    Close();
}

void Enhance(NCardTap& tap) {
    MaterialRow(tap,
                {{B::Leader, kCardTapRowsNotify, "Message_HeroEnhant_HeroLeader_Err"},
                 {B::Guild, kCardTapRowsNotify, "Message_HeroEnhant_GuildErr"},
                 {B::Training, kCardTapRowsNotify, "Message_Guild_SendTraining_Err"},
                 {B::Mercenary, kCardTapRowsNotify, "Message_HeroEnhant_MercenaryErr"}},
                {"Message_HeroRf_Use5GradeHero", "Message_HeroEnhant_0005", "Message_HeroEnhant_Flor",
                 "Message_HeroEnhant_0006"},
                "EnchantSelect", &NCardSelect::EnchantSelect);
}

void LevelUp(NCardTap& tap) {
    MaterialRow(tap,
                {{B::Leader, kCardTapRowsNotify, "Message_HeroEnhant_HeroLeader_Err"},
                 {B::Guild, kCardTapRowsNotify, "Message_GuildHero_Mat_Err"},
                 {B::Training, kCardTapRowsNotify, "Message_Guild_SendTraining_Err"},
                 {B::Mercenary, kCardTapRowsNotify, "Message_MercenaryHero_Mat_Err"}},
                {"Message_HeroMat_Use5GradeHero", "Message_HeroMat_0005", "Message_HeroEnhant_Flor",
                 "Message_HeroMat_0006"},
                "LevelUpSelect", &NCardSelect::LevelUpSelect);
}

// The core and material-group texts are empty, so those heroes are not asked about as such: a
// grade 3 core hero with transcendence 0 is selected at once, and with transcendence 1 gets
// Message_HeroMat_0006.
void Potential(NCardTap& tap) {
    MaterialRow(tap,
                {{B::Leader, kCardTapRowsNotify, "Message_HeroLeader_Mat_Err"},
                 {B::Guild, kCardTapRowsNotify, "Message_GuildHero_Mat_Err"},
                 {B::Training, kCardTapRowsNotify, "Message_TrainingHero_Mat_Err"},
                 {B::Mercenary, kCardTapRowsNotify, "Message_MercenaryHero_Mat_Err"}},
                {"Message_HeroMat_Use5GradeHero", "", "", "Message_HeroMat_0006"}, "PotentialSelect",
                &NCardSelect::PotentialSelect);
}

namespace {
// The transcend and successor rows refuse alike.
bool RefuseTranscendBusy(const NCardInstance& hero) {
    return RefuseBusy(hero, {{B::Leader, "Message_Transcend_Err_Name", "Message_Transcend_LeaderErr"},
                             {B::Guild, "Message_Transcend_Err_Name", "Message_Transcend_GuildErr"},
                             {B::Training, kCardTapRowsNotify, "Message_Guild_SendTraining_Err"},
                             {B::Mercenary, kCardTapRowsNotify, "Message_CantUse_MercenaryErr"}});
}
}  // namespace

void Transcend(NCardTap& tap) {
    if (!tap.hero) {
        Close();
        return;
    }
    if (RefuseTranscendBusy(*tap.hero)) {
        return;
    }
    if (!Available(tap)) {
        Close();
        return;
    }
    // Asked only while adding. The return skips Close, so the overlap dialog stays open while the
    // question is up, and a yes runs TranscendSelect by name.
    if (!tap.selected && tap.hero->m_CardTranscendence() != 0) {
        Ask(tap, "Message_Transcend_0003", "TranscendSelect");
        return;
    }
    NCardSelect::TranscendSelect(tap);
    Close();
}

// No question about transcendence and no Close in this row: a missing or unavailable hero simply
// ends the tap.
void Successor(NCardTap& tap) {
    if (!tap.hero || RefuseTranscendBusy(*tap.hero) || !Available(tap)) {
        return;
    }
    NCardSelect::SuccessorSelect(tap);
}

void Compose(NCardTap& tap) {
    if (!tap.hero) {
        Close();
        return;
    }
    if (RefuseBusy(*tap.hero, {{B::Leader, "Message_Reborn_Name", "Message_Reborn_HeroLeader_Err"},
                               {B::Guild, "Message_Reborn_Name", "Message_Transcend_GuildErr"},
                               {B::Training, kCardTapRowsNotify, "Message_Guild_SendTraining_Err"},
                               {B::Mercenary, kCardTapRowsNotify, "Message_CantUse_MercenaryErr"}})) {
        return;
    }
    // Null stands for an unavailable hero as well as for a screen that is not open; both end in
    // the plain Close below.
    NSceneHeroComposeGui* compose = Available(tap) ? NSceneHeroComposeGui::sm_Instance.Get() : nullptr;
    if (compose) {
        // The first hero tapped becomes the owner. Later taps on other heroes flip them as
        // materials, and a tap on the owner itself changes nothing, which keeps it out of its own
        // materials.
        if (!compose->m_OwnerCard) {
            compose->SetOwnerCard(tap.hero);
        } else if (!compose->IsOwnerCard(tap.hero)) {
            const bool selected = tap.Flip();
            compose->SetMaterialCard(&tap.card, selected);
        }
    }
    Close();
}

// With the material picker open the tap offers an owned hero as material; otherwise it picks a
// card row for the special compose screen, for which no hero is needed and no busy check runs.
void SpecialCompose(NCardTap& tap) {
    if (NSpecialComposeUseMaterialGui::sm_Instance) {
        if (!tap.hero ||
            RefuseBusy(*tap.hero, {{B::Guild, "Message_Transcend_Err_Name", "Message_Transcend_GuildErr"},
                                   {B::Training, kCardTapRowsNotify, "Message_Guild_SendTraining_Err"},
                                   {B::Mercenary, kCardTapRowsNotify, "Message_CantUse_MercenaryErr"}}) ||
            NCardSelect::PeriodCheckDlg(tap)) {
            return;
        }
        if (!Available(tap)) {
            Close();
            return;
        }
        // Transcendence is asked about before enhancement and both questions lead to the same
        // step, so a hero with both is confirmed once. Deselecting skips both.
        if (!tap.selected && tap.hero->m_CardTranscendence() != 0) {
            Ask(tap, "Message_Material_InTransHero_Warring", "SpecialTranscendSelect");
            return;
        }
        if (!tap.selected && tap.hero->EnhancePoint() != 0) {
            Ask(tap, "Message_Material_InEnhanceHero_Warring", "SpecialTranscendSelect");
            return;
        }
        NCardSelect::SpecialTranscendSelect(tap);
        Close();
        return;
    }
    if (NSceneHeroSpecialComposeGui* screen = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        const bool selected = tap.Flip();
        const std::shared_ptr<const NCardData> row = tap.Row();
        if (NHeroSpecialComposeInvenGui* list = NHeroSpecialComposeInvenGui::sm_Instance.Get()) {
            list->ShowSelectBox(row, selected);
        }
        screen->SetSelectCardData(selected ? row : nullptr);
    }
    Close();
}

void RandLevel(NCardTap& tap) {
    // The random level screen keeps its own mark: the flag flips, the check mark and the list stay.
    tap.card.FlipSelectedQuietly();
    Close();
}

void Item(NCardTap& tap) {
    if (!tap.hero) {
        Close();
        return;
    }
    NSession* session = NSession::Existing();
    if (session) {
        session->SetSelectCardGuid(tap.HeroGuid());
    }
    NItemManager* items = NItemManager::sm_Instance.Get();
    // With the devil crystal screen open the session action is left as it is; only the other way
    // marks the session as hero detail, and does so before the change of screen.
    if (NItemDevilCristal::sm_Instance) {
        if (items) {
            items->ChangeToDevilCrystal();
        }
    } else {
        if (session) {
            session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        }
        if (items) {
            items->ChangeToDetail();
        }
    }
    Close();
}

void Rune(NCardTap& tap) {
    if (!tap.hero) {
        return;
    }
    if (NSceneRuneRootGui* rune = NSceneRuneRootGui::sm_Instance.Get()) {
        rune->UpdateRuneEquipCardInfo(tap.hero);
    }
    Close();
}

}  // namespace NCardTapRows

/*
 * Plays the troop's growth as a finger would: it picks a hero and the materials to spend, walks
 * the hero screens to them and taps through a level-up or a promotion. OnFrame advances the player
 * first and, once that is idle, lets the current leg look at the screen, queue its commands and
 * choose the next leg. From the lobby the walk enters the hero scene, makes a plan, seeks its
 * owner and plays the growth, then plans again until nothing can grow and it backs out to the
 * lobby. The legs share m_Plan, which OpenDetail must have filled before they read it.
 */
#include "testing/player/GrowthWalk.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "testing/player/HeroWalk.h"
#include "testing/player/MapWalk.h"
#include "testing/player/WalkStep.h"

#include <algorithm>
#include <cmath>

namespace testing_player {

namespace {

// Ends in a slash: a button's name is appended to make the full path.
constexpr const char* kDetailMenu =
    "UI Root/UI Camera/NSceneHeroV3RootGui/DetailMenu/NHeroDetailMenuGui/FrameGrow/";
// The info pane's level-up shortcut (the growth menu keeps its level-up for another tab).
constexpr const char* kLevelUpShortcut =
    "UI Root/UI Camera/NSceneHeroV3RootGui/DetailInfo/NHeroDetailInfoGui/Content/Btn_LevelUp";

bool InTroop1(const NCardInstance& hero) {
    return hero.GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1) != 0;
}

// A material may be any held hero that stands in no troop, is not locked and is no mercenary.
bool FreeMaterial(const NCardInstance& hero) {
    // A hero without troop info counts as unplaced. The card data is part of the test because
    // callers read the material's row without a null check of their own, so they must call this
    // before touching the row.
    const auto& troops = hero.BaseInfo().card_troop_info;
    const bool placed =
        troops && std::ranges::any_of(*troops, [](const NetCardTroopInfo& at) { return at.troop_slot != 0; });
    return !placed && !hero.IsLock() && hero.BaseInfo().is_mercenary == 0 && hero.CardData();
}

int GradeOf(const NCardInstance& hero) {
    return hero.CardData() ? hero.CardData()->m_InitGrade : 0;
}

// The held heroes of troop 1, by slot.
std::vector<std::shared_ptr<NCardInstance>> Troop1(const std::vector<std::shared_ptr<NCardInstance>>& held) {
    std::vector<std::shared_ptr<NCardInstance>> troop;
    std::ranges::copy_if(held, std::back_inserter(troop), [](const auto& hero) { return InTroop1(*hero); });
    // The order matters to both planners: Next tries the lowest slot first, and CatchUp takes the
    // front hero as the leader.
    std::ranges::sort(troop, [](const auto& a, const auto& b) {
        return a->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1) <
               b->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    });
    return troop;
}

std::string NameOf(const NCardInstance& hero) {
    return "hero " + std::to_string(hero.CardSeq()) + " (" + hero.GetCardName() + ")";
}

}  // namespace

// Finds the first hero of troop 1, by slot, that can be promoted at once. It needs its top level,
// a Core, enough enhance points (its own or with one material) and the gold for all of it. A hero
// lacking one of these is passed over for the next slot.
std::optional<GrowthWalk::Plan> GrowthWalk::Next() {
    using Enhance = NConstantsCS::CardEnhanceDefine;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return std::nullopt;
    }
    const std::vector<std::shared_ptr<NCardInstance>> held = HeroWalk::HeldHeroes();
    for (const std::shared_ptr<NCardInstance>& owner : Troop1(held)) {
        const NCardData* row = owner->CardData().get();
        // Index 0 means the row has nothing to be promoted to. A hero below its top level is left
        // out as well, whatever materials are held.
        if (!row || row->m_PromoteIdx == 0 || owner->RecordLevel() < owner->MaxLevel()) {
            continue;
        }
        const int grade = GradeOf(*owner);
        Plan plan{owner, nullptr, nullptr, nullptr};
        for (const std::shared_ptr<NCardInstance>& hero : held) {
            const NCardData* material = hero->CardData().get();
            // The Core must be of the owner's own grade. Its attribute must equal the owner's
            // unless it is Super, which fits every owner. The first match in the held order is
            // taken, with no preference between the two kinds.
            if (hero != owner && FreeMaterial(*hero) && material->m_JobType == NJobType::Core &&
                GradeOf(*hero) == grade &&
                (material->m_Attribute == NAttribute::Super || material->m_Attribute == row->m_Attribute)) {
                plan.core = hero;
                break;
            }
        }
        std::int64_t gold = NDataManager::GetPriceHeroPromoteGold(grade);
        const auto ownerGrade = static_cast<std::uint16_t>(grade);
        const std::uint32_t need =
            NCardData::Enhance2EnhancePoint(ownerGrade, Enhance::MAX_CARD_ENHANCE_LEVEL);
        // One material has to close the whole gap, as a plan holds just one. If 100 points are
        // needed and the owner has 70, materials worth 20, 40 and 60 give the one worth 40: 20
        // falls short and 60 wastes more.
        if (owner->EnhancePoint() < need) {
            // The material worth the steps it lacks on its own that gives the fewest points.
            std::uint32_t best = 0;
            for (const std::shared_ptr<NCardInstance>& hero : held) {
                const NCardData* material = hero->CardData().get();
                // The Core chosen above is excluded, so one hero is never planned for both uses.
                if (hero == owner || hero == plan.core || !FreeMaterial(*hero) ||
                    material->m_EnhanceAmp <= 1.0f) {
                    continue;
                }
                const std::uint32_t points = NCardData::EnhancePoint(
                    static_cast<std::uint16_t>(GradeOf(*hero)), material->m_EnhanceAmp);
                if (owner->EnhancePoint() + points >= need && (!plan.enhance || points < best)) {
                    plan.enhance = hero;
                    best = points;
                }
            }
            // The price is rounded up, so a fractional cost cannot make the plan look affordable
            // when it is just short. An owner that already has the points adds no enhance cost.
            gold += plan.enhance ? static_cast<std::int64_t>(
                                       std::ceil(NDataManager::GetHeroEnhanceGold(GradeOf(*plan.enhance))))
                                 : 0;
        }
        const bool enhanced = owner->EnhancePoint() >= need || plan.enhance;
        if (plan.core && enhanced && user->Gold() >= gold) {
            return plan;
        }
    }
    return std::nullopt;
}

std::optional<GrowthWalk::Plan> GrowthWalk::CatchUp() {
    const std::shared_ptr<const NStageData> next = MapWalk::NextStageOfAccount();
    // The next stage's clear experience is the yardstick for how far a hero may lag. With no next
    // stage, or one that gives none, there is nothing to catch up by.
    return next && next->m_ClearEXP > 0 ? CatchUp(next->m_ClearEXP) : std::nullopt;
}

// Finds a troop hero lagging behind the leader by more than one clear's experience, and the spare
// copy that brings it closest. The resulting plan has levelUp alone set, which is how the later
// legs tell it from a promotion.
std::optional<GrowthWalk::Plan> GrowthWalk::CatchUp(std::int64_t clearExp) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return std::nullopt;
    }
    const std::vector<std::shared_ptr<NCardInstance>> held = HeroWalk::HeldHeroes();
    const std::vector<std::shared_ptr<NCardInstance>> troop = Troop1(held);
    if (troop.empty()) {
        return std::nullopt;
    }
    // The leader is the hero in the lowest filled slot, not the one with the most experience.
    // Heroes ahead of it have a negative gap and are skipped below.
    const std::int64_t lead = troop.front()->m_CardExp();
    for (const std::shared_ptr<NCardInstance>& owner : troop) {
        const std::int64_t gap = lead - owner->m_CardExp();
        if (owner == troop.front() || gap <= clearExp || !owner->IsPossibleLevelUp()) {
            continue;
        }
        // Only a spare copy is eaten: a hero of a row held more than once, not the first of them, and none
        // the growth screens take as an enhance material or a Core.
        Plan plan{owner, nullptr, nullptr, nullptr};
        // Starting from the gap itself means a material must bring the hero strictly closer to the
        // leader to be chosen at all.
        std::int64_t best = gap;
        for (const std::shared_ptr<NCardInstance>& hero : held) {
            const NCardData* row = hero->CardData().get();
            // The copy with the lowest sequence is the one kept: of sequences 10, 14 and 20 with
            // the same card index, 14 and 20 are spare.
            const bool copy = std::ranges::any_of(held, [&](const std::shared_ptr<NCardInstance>& other) {
                return other->CardIndex() == hero->CardIndex() && other->CardSeq() < hero->CardSeq();
            });
            if (hero == owner || !copy || !FreeMaterial(*hero) || row->m_JobType == NJobType::Core ||
                row->m_EnhanceAmp > 1.0f ||
                user->Gold() < NCardLevelUpManager::GetHeroLevelUpNeedGold(owner.get(), {hero})) {
                continue;
            }
            // Past the leader by more than a clear, the hero would reach its caps ahead of the leader's.
            const std::int64_t left = gap - NCardLevelUpManager::GetHeroLevelUpPoint(owner.get(), hero.get());
            // With a gap of 500 and a clear worth 100, a material of 450 leaves 50 and is
            // preferred to one of 560, which overshoots by 60. One of 650 overshoots by 150, more
            // than a clear, and is refused.
            if (std::abs(left) < best && -left <= clearExp) {
                plan.levelUp = hero;
                best = std::abs(left);
            }
        }
        if (plan.levelUp) {
            return plan;
        }
    }
    return std::nullopt;
}

// The player is given the member, since the parameter has already been moved from. This needs
// m_Report declared ahead of m_Player in the class.
GrowthWalk::GrowthWalk(std::function<void(const std::string&)> report)
    : m_Report(std::move(report)), m_Player(m_Report) {}

void GrowthWalk::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void GrowthWalk::Play(const std::vector<std::string>& commands) {
    PlayLines(m_Player, commands, m_Lines);
}

// Puts the walk back to its first leg and drops the old plan. m_Seeks is left alone because
// OpenDetail zeroes it before the legs that count with it, and m_Promoted keeps its total from one
// start to the next.
void GrowthWalk::Start(bool catchUp) {
    m_CatchUp = catchUp;
    m_Plan.reset();
    m_StuckAt.clear();
    m_Quiet.Reset();
    m_Settle = 0;
    m_Leg = Leg::Lobby;
}

// Queues nothing and takes no step when the card is not on screen. The caller's stuck text
// therefore still names the step before this one.
bool GrowthWalk::TapCard(const NCardInstance& hero, const std::string& what) {
    const NUpdateCardInstInfo* card = HeroWalk::CardOnScreen(hero);
    if (!card) {
        return false;
    }
    Step(what);
    Play({CommandPlayer::TapLine(card->Owner()), "wait 0.5s"});
    return true;
}

void GrowthWalk::OpenDetail() {
    // Catching up comes before promoting, and a promotion is still looked for when nobody lags.
    // The plan is made afresh after each growth, because that growth spent heroes and gold the old
    // one counted on.
    m_Plan = m_CatchUp ? CatchUp() : std::nullopt;
    if (!m_Plan) {
        m_Plan = Next();
    }
    // Seeking the owner and backing out to the lobby both count with m_Seeks, so it is cleared
    // before either leg begins.
    m_Seeks = 0;
    if (!m_Plan) {
        Step("no hero of the troop can grow now: back to the lobby");
        m_Leg = Leg::Back;
        return;
    }
    const NCardInstance& owner = *m_Plan->owner;
    Step("detail of " + NameOf(owner) + " at level " + std::to_string(owner.RecordLevel()) + ", step " +
         std::to_string(owner.GetCardEnhance()));
    m_Leg = Leg::Seek;
}

// The owner's detail: its card in the list when the list shows it, else the list's first card and then the
// detail's next-hero button until the owner shows (a card below the list's edge takes no tap, and the deck's
// frames of the back slots lie under the list's buttons).
void GrowthWalk::SeekOwner() {
    // Plays at most one move towards the owner in a call and leaves the leg at Seek. The next
    // call, once the player is idle, looks at the screen again instead of assuming the move
    // worked.
    const NCardInstance& owner = *m_Plan->owner;
    const NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    const NTroopDic::CardPtr shown = NCardTroopInven::FindSelectCardInst();
    const bool detail = root && root->HeroDetailMode() == NHeroDetailMode::Detail;
    // Compared by sequence, since several held heroes can share a card index. The deck view can
    // have a selected hero too, so the detail mode is required as well.
    if (detail && shown && shown->CardSeq() == owner.CardSeq()) {
        // The order of these cases follows the plan: a catch-up has no Core, so it must be taken
        // out first. A promotion plan always has one, and its enhance, if needed, comes before the
        // promote.
        if (m_Plan->levelUp) {
            Step("level up " + NameOf(owner) + " with " + NameOf(*m_Plan->levelUp) +
                 " to catch up with the troop's leader");
            Play({"tap \"" + std::string(kLevelUpShortcut) + "\"", "wait scene sceneLevelUp", "wait 2s"});
            m_Leg = Leg::LevelUp;
        } else if (m_Plan->enhance) {
            Step("enhance " + NameOf(owner) + " with " + NameOf(*m_Plan->enhance));
            Play({"tap \"" + std::string(kDetailMenu) + "Btn_Enhance\"", "wait scene sceneEnhance",
                  "wait 2s"});
            m_Leg = Leg::Enhance;
        } else {
            Step("promote " + NameOf(owner) + " with " + NameOf(*m_Plan->core));
            Play({"tap \"" + std::string(kDetailMenu) + "Btn_Promote\"", "wait scene sceneHeroPromotion",
                  "wait 2s"});
            m_Leg = Leg::Promote;
        }
        return;
    }
    // Bounds the search by the number of heroes: with 30 held, 32 moves are allowed and the 33rd
    // call gives up.
    if (++m_Seeks > static_cast<int>(HeroWalk::HeldHeroes().size()) + 2) {
        m_StuckAt = "\"" + m_LastStep + "\": the hero screen does not come to " + NameOf(owner);
        return;
    }
    if (detail) {
        // The next-hero button walks the list's order to the owner when it lies after the shown hero (the
        // previous-hero button lies under the detail menu's buttons); else back to the deck and its list.
        const std::string ownerGuid = std::to_string(owner.CardSeq());
        std::string at = shown ? std::to_string(shown->CardSeq()) : std::string();
        bool after = false;
        // Looks ahead in the list's order without tapping. In the order A, B, C, D with B shown
        // and D the owner, the second step finds D, so the next-hero button is tapped once and the
        // following call starts from C. The count bounds the loop even if the order never yields
        // an empty key.
        for (std::size_t n = 0, held = HeroWalk::HeldHeroes().size(); n < held && !at.empty() && !after;
             ++n) {
            at = NCardTroopInven::FindNextSortCard(at);
            after = at == ownerGuid;
        }
        Play({after ? "tap \"UI Root/UI Camera/NSceneHeroV3RootGui/Btn_NextHero\""
                    : "tap \"UI Root/UI Camera/NSceneHeroV3RootGui/Btn_Back\"",
              "wait 0.5s"});
        return;
    }
    if (const NUpdateCardInstInfo* card = HeroWalk::CardOnScreen(owner)) {
        Play({CommandPlayer::TapLine(card->Owner()), "wait 1s"});
        return;
    }
    const NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    const NUpdateCardInstInfo* first = list ? list->FindCharCardGuiByArrayIndex(0) : nullptr;
    // Opening the first card serves only to reach the detail, from where the next-hero button can
    // go on to the owner.
    if (first && first->Card_Inst() && HeroWalk::CardOnScreen(*first->Card_Inst())) {
        Play({CommandPlayer::TapLine(first->Owner()), "wait 1s"});
        return;
    }
    m_StuckAt = "\"" + m_LastStep + "\": the hero list shows no card";
}

void GrowthWalk::PickEnhanceMaterial() {
    if (!TapCard(*m_Plan->enhance, "the enhance material's card")) {
        m_StuckAt = "\"" + m_LastStep + "\": the enhance screen shows no card of " + NameOf(*m_Plan->enhance);
        return;
    }
    m_Leg = Leg::Enhanced;
}

// The material is picked: a question it raised (a material of a high grade) is answered yes, then the
// enhance.
void GrowthWalk::Enhance() {
    // Returning with the leg unchanged brings the walk back here, so further questions are
    // answered one by one. They have to be gone before the enhance is tapped, because its own
    // confirmation is a dialog of the same name.
    for (const DialogView& open : CommandPlayer::OpenDialogs()) {
        if (open.name == "NPanelMessageBoxYesNo") {
            Step("question \"" + open.content + "\": yes");
            Play({"tap NPanelMessageBoxYesNo/Btn_Yes", "wait 0.5s"});
            return;
        }
    }
    Play({"tap \"UI Root/UI Camera/NSceneEnhanceRootGui/Btn_Enhance\"", "wait dialog NPanelMessageBoxYesNo",
          "tap NPanelMessageBoxYesNo/Btn_Yes", "wait dialog NEnhanceResultDlgPreFab", "wait 0.5s",
          "tap NEnhanceResultDlgPreFab/Btn_Ok", "wait scene sceneHero", "wait 2s"});
    // The detail stands again: its growth menu's promote comes next.
    Step("promote " + NameOf(*m_Plan->owner) + " with " + NameOf(*m_Plan->core));
    // Goes straight to the promote leg and keeps the plan. Passing through Leg::Detail would
    // replace it, though its Core is still to be spent.
    Play({"tap \"" + std::string(kDetailMenu) + "Btn_Promote\"", "wait scene sceneHeroPromotion", "wait 2s"});
    m_Leg = Leg::Promote;
}

void GrowthWalk::PickCore() {
    if (!TapCard(*m_Plan->core, "the Core's card")) {
        m_StuckAt = "\"" + m_LastStep + "\": the promote screen shows no card of " + NameOf(*m_Plan->core);
        return;
    }
    Play({"tap \"UI Root/UI Camera/NScenePromoteRootGui/Btn_Promote\"", "wait dialog NPanelMessageBoxYesNo",
          "tap NPanelMessageBoxYesNo/Btn_Yes", "wait scene scenePromotePresent", "wait 0.5s",
          "tap \"UI Root/UI Camera/NScenePromotePresentRootGui/Skip/Btn_Skip\"", "wait 1s",
          "tap \"UI Root/UI Camera/NScenePromotePresentRootGui/Frame/Btn_Ok\"", "wait scene sceneHero",
          "wait 2s"});
    // Counted here and not in Leg::Detail, which is also reached after a level-up.
    ++m_Promoted;
    m_Leg = Leg::Detail;
}

void GrowthWalk::LevelUp() {
    if (!TapCard(*m_Plan->levelUp, "the level-up material's card")) {
        m_StuckAt =
            "\"" + m_LastStep + "\": the level-up screen shows no card of " + NameOf(*m_Plan->levelUp);
        return;
    }
    // The level-up scene stays open after its result is closed, so the back button is tapped to
    // reach the hero scene, where the next plan is made.
    Play({"tap \"UI Root/UI Camera/NSceneCardLevelUpRootGui/Btn_LevelUp\"",
          "wait dialog NCardLevelUpResultDlg", "wait 1s", "tap NCardLevelUpResultDlg/Btn_Ok", "wait 1s",
          "tap \"UI Root/UI Camera/NSceneCardLevelUpRootGui/Btn_Back\"", "wait scene sceneHero", "wait 2s"});
    m_Leg = Leg::Detail;
}

void GrowthWalk::OnFrame() {
    // The player gets its frame before the legs are looked at, so a leg can follow in the same
    // frame in which the last command ends.
    m_Player.OnFrame();
    if (Done() || Stuck()) {
        return;
    }
    if (m_Player.Idle()) {
        switch (m_Leg) {
            case Leg::Lobby:
                // The lobby's entry popups stand over its buttons: each is closed first.
                if (!NSceneLobbyRootGui::sm_Instance.Get()) {
                    // The count starts over whenever the lobby is absent, so the popups are first
                    // looked for after kSettle idle frames with the lobby up. It is not cleared
                    // after a popup is closed, so the next one is handled without settling again.
                    m_Settle = 0;
                } else if (++m_Settle <= kSettle) {
                } else if (const std::optional<MapWalk::Popup> popup = MapWalk::LobbyPopup()) {
                    Step(popup->step);
                    Play({popup->close, "wait 1s"});
                } else {
                    Step("to the hero scene to grow the troop");
                    Play({"tap NSceneLobbyRootGui/Btn_Hero", "wait scene sceneHero", "wait 1s"});
                    m_Leg = Leg::Enter;
                }
                break;
            case Leg::Enter:
            case Leg::Detail:
                if (NSceneHeroV3RootGui::Live()) {
                    // The finished growth is told before OpenDetail replaces the plan that names
                    // its hero. On Leg::Enter there is none to tell.
                    if (m_Leg == Leg::Detail && m_Plan) {
                        Step(NameOf(*m_Plan->owner) + (m_Plan->levelUp ? " levelled up" : " promoted"));
                    }
                    OpenDetail();
                }
                break;
            case Leg::Seek:
                SeekOwner();
                break;
            case Leg::Enhance:
                PickEnhanceMaterial();
                break;
            case Leg::Enhanced:
                Enhance();
                break;
            case Leg::Promote:
                PickCore();
                break;
            case Leg::LevelUp:
                LevelUp();
                break;
            case Leg::Back:
                // The back button leaves the detail for the deck, then the deck for the lobby.
                if (NSceneLobbyRootGui::sm_Instance.Get()) {
                    // The lobby is looked for before another tap, as the number of backs depends
                    // on whether the detail or the deck was open. After kMostBacks taps nothing
                    // more is played, and the quiet count below is left to end the walk.
                    m_Leg = Leg::Done;
                } else if (NSceneHeroV3RootGui::Live() && ++m_Seeks <= kMostBacks) {
                    Play({"tap \"UI Root/UI Camera/NSceneHeroV3RootGui/Btn_Back\"", "wait 1s"});
                }
                break;
            case Leg::Done:
                break;
        }
    }
    // Idle is asked again because the leg may just have queued commands. Only frames in which it
    // found nothing to play count as quiet, which keeps a leg from waiting forever for its screen.
    if (m_Player.Idle() && !Done() && m_Quiet.Tick()) {
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

}  // namespace testing_player

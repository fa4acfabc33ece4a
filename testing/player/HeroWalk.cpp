/*
 * Drives the game's hero screens one frame at a time: OnFrame is a small state machine that queues
 * tap and wait lines on the command player and acts again once the player is idle. For each
 * placement control goes from OpenDetail through PressTroopIn and TapMarker to ReadReply, and
 * NextPlacement picks what follows or taps the back button. The legs share m_Leg, m_Placing and
 * m_Hero, so each relies on what the one before has set. What is merely late is looked for again
 * on the next frame; a failure that waiting cannot mend sets m_StuckAt and ends the walk.
 */
#include "testing/player/HeroWalk.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/EnumTable.h"
#include "testing/player/WalkStep.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace testing_player {

namespace {

// A hero's slot is asked for by troop type and troop number, so these two go together in every
// slot query here. An answer of 0 is read as standing in no slot of this troop.
constexpr TroopType kBase = TroopType::Troop_Base;
constexpr NTroopsNo kTroop1 = NTroopsNo::TroopsNo_1;

// Compares slot numbers instead of indexing the list, so the list's order does not matter. Null
// means the slot is empty: NextPlacement then goes ahead with a spare, while OpenDetail has no
// hero to open and stops the walk.
NTroopDic::CardPtr InSlot(int slot) {
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList(kBase, kTroop1)) {
        if (hero->GetDeckSlotPos(kBase, kTroop1) == slot) {
            return hero;
        }
    }
    return nullptr;
}

// The spare heroes, held and in no slot of troop 1, lowest card number first; a hero whose family already
// stands in troop 1 is no spare (a troop holds one hero of a family).
std::vector<NTroopDic::CardPtr> Spares() {
    std::vector<NTroopDic::CardPtr> spares;
    // The families are gathered in a pass of their own, since a spare may come before its placed
    // relative in the held list. If a hero of group 5 stands in troop 1, every unplaced hero of
    // group 5 is left out; a hero without card data has no known group and stays in.
    std::set<int> placedFamilies;
    const std::vector<NTroopDic::CardPtr> held = HeroWalk::HeldHeroes();
    for (const NTroopDic::CardPtr& hero : held) {
        if (hero->GetDeckSlotPos(kBase, kTroop1) != 0 && hero->CardData()) {
            placedFamilies.insert(hero->CardData()->m_CardGroup);
        }
    }
    for (const NTroopDic::CardPtr& hero : held) {
        if (hero->GetDeckSlotPos(kBase, kTroop1) == 0 &&
            !(hero->CardData() && placedFamilies.contains(hero->CardData()->m_CardGroup))) {
            spares.push_back(hero);
        }
    }
    // OpenDetail takes the first of these whose card is on the screen, so this order decides which
    // spare is placed.
    std::sort(spares.begin(), spares.end(), [](const NTroopDic::CardPtr& a, const NTroopDic::CardPtr& b) {
        return a->CardSeq() < b->CardSeq();
    });
    return spares;
}

}  // namespace

// Walks every troop list and keeps a hero the first time its card number turns up, as the same
// hero may be in several lists. The result is in order of first sight, not sorted.
std::vector<std::shared_ptr<NCardInstance>> HeroWalk::HeldHeroes() {
    std::vector<NTroopDic::CardPtr> held;
    std::set<std::uint64_t> seen;
    for (int list = 0; list < static_cast<int>(NTroopDic::kListCount); ++list) {
        const NTroopDic::CardList* heroes =
            NCardTroopInven::TroopDic().GetTroopInfoList(static_cast<NTroopsNo>(list));
        // The conditional yields a temporary list that lives as long as the loop, so a null list
        // simply gives no rounds.
        for (const NTroopDic::CardPtr& hero : heroes ? *heroes : NTroopDic::CardList{}) {
            if (hero && seen.insert(hero->CardSeq()).second) {
                held.push_back(hero);
            }
        }
    }
    return held;
}

// Returns null for any reason the card cannot be tapped now: no live list, no card in it, not up,
// no widget or no screen point. Callers take null as "not yet" and ask again on a later frame.
const NUpdateCardInstInfo* HeroWalk::CardOnScreen(const NCardInstance& hero) {
    const NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    const NUpdateCardInstInfo* card = list ? list->FindCharCardGui(hero.CardSeq()) : nullptr;
    const eng::GuiWidget* widget = card ? card->Owner().GetComponent<eng::GuiWidget>() : nullptr;
    eng::Vector2 point;
    if (!card || !CommandPlayer::IsUp(&card->Owner()) || !widget ||
        !eng::GuiCamera::ScreenPointOf(*widget, point)) {
        return nullptr;
    }
    // The far edges are outside: on a screen 1280 wide, x 1279.5 counts as inside and x 1280 does
    // not.
    const bool inside = point.x >= 0.0f && point.y >= 0.0f &&
                        point.x < static_cast<float>(eng::Screen::Width()) &&
                        point.y < static_cast<float>(eng::Screen::Height());
    return inside ? card : nullptr;
}

HeroWalk::HeroWalk(std::function<void(const std::string&)> report)
    : HeroWalk(std::move(report), {Placement{1, kTargetSlot}}) {}

// m_Player is built from m_Report, not from the parameter, which has been moved from by then. This
// needs m_Report to stay declared before m_Player in the class.
HeroWalk::HeroWalk(std::function<void(const std::string&)> report, std::vector<Placement> placements)
    : m_Report(std::move(report)), m_Player(m_Report), m_Placements(std::move(placements)) {
    m_Player.SetNumbered(false);
}

void HeroWalk::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void HeroWalk::Play(const std::vector<std::string>& commands) {
    PlayLines(m_Player, commands, m_Lines);
}

// The player runs first, so a line queued on an earlier frame can finish before the legs are
// looked at. Each leg after the start waits for an idle player, which keeps a leg from acting on a
// screen that its own taps have yet to change. The first call taps the lobby's hero button at
// once.
void HeroWalk::OnFrame() {
    m_Player.OnFrame();
    if (Done() || Stuck()) {
        return;
    }
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    if (!m_Started) {
        m_Started = true;
        Step("to the hero scene");
        Play({"tap NSceneLobbyRootGui/Btn_Hero", "wait scene sceneHero"});
        m_Leg = Leg::Deck;
    } else if (m_Player.Idle() && m_Leg == Leg::Deck && root &&
               root->HeroDetailMode() == NHeroDetailMode::Deck) {
        // The deck as the screen shows it, once its cards have taken the troop.
        Play({"wait 0.5s", "dump"});
        // Moves the leg on in the same frame, so the dump is queued once per walk. The next leg
        // still waits until the wait and the dump have played.
        NextPlacement();
    } else if (m_Player.Idle() && m_Leg == Leg::Detail) {
        OpenDetail();
    } else if (m_Player.Idle() && m_Leg == Leg::Markers) {
        // This leg spans two screens. While the detail is open the troop-in or swap button is
        // pressed; once it has closed, frames with markers in the deck are counted. With
        // kMarkerSettle at 3, the counts 1 to 3 wait and the fourth frame taps.
        if (root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
            PressTroopIn();
        } else if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get();
                   deck && !deck->TroopInGuiList().empty() && ++m_MarkerFrames > kMarkerSettle) {
            TapMarker();
        }
    } else if (m_Player.Idle() && m_Leg == Leg::Reply) {
        ReadReply();
    } else if (m_Player.Idle() && m_Leg == Leg::Back && NSceneLobbyRootGui::sm_Instance.Get()) {
        Step("back in the lobby");
        m_Leg = Leg::Done;
    }
    // Ticked only while the player is idle, so time spent playing queued lines does not count
    // towards being stuck.
    if (m_Player.Idle() && m_Quiet.Tick()) {
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

// The placement's hero, opened by a tap on its card in the hero list, once the list shows it.
void HeroWalk::OpenDetail() {
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    const Placement& placement = m_Placements[m_Placing];
    const std::vector<NTroopDic::CardPtr> spares =
        placement.fromSlot > 0 ? std::vector<NTroopDic::CardPtr>{} : Spares();
    NTroopDic::CardPtr hero = placement.fromSlot > 0 ? InSlot(placement.fromSlot) : nullptr;
    // Only a placement from slot 0 fills this list. The first spare stands in here so that the
    // check below tells "no spare held" from "no card showing yet".
    if (!spares.empty()) {
        hero = spares.front();
    }
    if (!root || !hero) {
        m_StuckAt = "\"" + m_LastStep + "\": " +
                    (placement.fromSlot > 0
                         ? "no hero stands in slot " + std::to_string(placement.fromSlot) + " of troop 1"
                         : "no spare hero for slot " + std::to_string(placement.toSlot) + " of troop 1");
        return;
    }
    // A spare is the one of the lowest card number whose card the list shows on the screen.
    const NUpdateCardInstInfo* card = nullptr;
    // With spares 12, 15 and 20 and only the last two on the screen, 15 is opened.
    for (const NTroopDic::CardPtr& spare : spares) {
        if ((card = CardOnScreen(*spare))) {
            hero = spare;
            break;
        }
    }
    if (spares.empty()) {
        card = CardOnScreen(*hero);
    }
    // The leg stays Detail, so the search runs again next frame, and no step is reported for a
    // frame that only waited.
    if (!card) {
        return;
    }
    // ReadReply finds the hero again by this number. The answer flag and the marker count start
    // afresh for each placement; left over, they would leave a second question unanswered or skip
    // the settling frames.
    m_Hero = hero->CardSeq();
    m_Answered = false;
    m_MarkerFrames = 0;
    Step("detail of hero " + std::to_string(m_Hero) +
         (placement.fromSlot > 0 ? " (troop 1, slot " + std::to_string(placement.fromSlot) + ")"
                                 : std::string(" (spare)")));
    if (TapAt(&card->Owner(), "the hero list's card of hero " + std::to_string(m_Hero))) {
        m_Leg = Leg::Markers;
    }
}

// Moves m_Placing forward past placements with nothing to do and leaves it on the one to play.
// With two spares meant for slots 3 and 4 and slot 3 taken, it reports slot 3 and stops at the
// second placement.
void HeroWalk::NextPlacement() {
    for (; m_Placing < m_Placements.size(); ++m_Placing) {
        const Placement& placement = m_Placements[m_Placing];
        // Only a spare is held back by an occupied slot; a hero who already stands in the troop is
        // moved there all the same.
        const NTroopDic::CardPtr taken = placement.fromSlot == 0 ? InSlot(placement.toSlot) : nullptr;
        if (!taken) {
            m_Leg = Leg::Detail;
            return;
        }
        Step("slot " + std::to_string(placement.toSlot) + " of troop 1 holds hero " +
             std::to_string(taken->CardSeq()) + " already");
    }
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    const eng::SceneObject* back = root ? root->Owner().FindChild("Btn_Back") : nullptr;
    if (TapAt(back, "the hero screen's back button")) {
        m_Leg = Leg::Back;
    }
}

void HeroWalk::PressTroopIn() {
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    NHeroDetailInfoGui* pane = root ? root->CurHeroDetailInfoGui() : nullptr;
    const eng::SceneObject* in = pane ? pane->Owner().FindChild("Content/Btn_TroopIn") : nullptr;
    const eng::SceneObject* swap = pane ? pane->Owner().FindChild("Content/Btn_Swap") : nullptr;
    if (!in) {
        return;  // the pane comes a frame late, after the hero's details
    }
    // A hero of the troop moves to another slot by the swap, any other joins by the troop-in button.
    const bool moves = !in->ActiveInHierarchy() && swap && swap->ActiveInHierarchy();
    // The leg stays Markers after the tap: OnFrame goes over to the markers once the screen has
    // left Detail mode, and presses again if it has not.
    if (TapAt(moves ? swap : in, moves ? "the detail's swap button" : "the detail's troop-in button")) {
        m_Player.Add("wait 2", ++m_Lines);
    }
}

void HeroWalk::TapMarker() {
    NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get();
    const int slot = m_Placements[m_Placing].toSlot;
    NHeroTroopInGui* marker = deck ? deck->FindHeroTroopInGui(slot) : nullptr;
    if (!marker) {
        // OnFrame calls this only after markers have stood for some frames, so a slot without one
        // is taken as final and not waited for.
        m_StuckAt = "\"" + m_LastStep + "\": no troop-in marker for slot " + std::to_string(slot);
        return;
    }
    Step(std::to_string(deck->TroopInGuiList().size()) + " troop-in markers");
    if (!TapAt(&marker->Owner(), "the troop-in marker of slot " + std::to_string(slot))) {
        return;
    }
    m_Leg = Leg::Reply;
    m_Player.Add("wait 2", ++m_Lines);
}

// Runs each idle frame until the troop data itself shows the hero in the wanted slot; the tap
// alone proves nothing. If the hero never arrives, the quiet bound ends the walk.
void HeroWalk::ReadReply() {
    // A front-line question is answered yes: the walk means the slot it chose.
    if (NMessageBoxYesNo* question = NMessageBoxYesNo::sm_Instance.Get()) {
        // The box may stay up for some frames after the tap, and the flag keeps it from being
        // tapped again. Nothing further is read while it is open.
        if (!m_Answered) {
            m_Answered = true;
            const eng::SceneObject* yes = question->Owner().FindChild("Btn_Yes");
            Step("question \"" + question->MESSAGE() + "\": yes");
            TapAt(yes, "the question's yes");
        }
        return;
    }
    const int slot = m_Placements[m_Placing].toSlot;
    const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(m_Hero);
    if (NSession::IsWait2S() || !hero || hero->GetDeckSlotPos(kBase, kTroop1) != slot) {
        return;
    }
    const NNotice* notice = NNotice::sm_Instance.Get();
    Step("TroopsCardChange: sent hero " + std::to_string(m_Hero) + ", Troop_Base, troop 1, slot " +
         std::to_string(slot) + "; answered" + (notice ? " \"" + notice->NOTICE() + "\"" : std::string()) +
         ", markers " +
         std::to_string(NHeroDeckInfoGui::sm_Instance ? NHeroDeckInfoGui::sm_Instance->TroopInGuiList().size()
                                                      : 0u));
    Step(TroopLine());
    // Advanced only after the change has been seen, so the next placement starts from the new
    // troop.
    ++m_Placing;
    NextPlacement();
}

// True means the tap is queued, not that it has landed. A null object is final and marks the walk
// stuck, so a caller that can wait for its object checks for null first.
bool HeroWalk::TapAt(const eng::SceneObject* object, const std::string& what) {
    if (!object) {
        m_StuckAt = "\"" + m_LastStep + "\": " + what + " shows nowhere";
        return false;
    }
    // Markers and buttons of one kind share names: the command's path counts the object among its siblings.
    Step("tap " + what);
    m_Player.Add(CommandPlayer::TapLine(*object), ++m_Lines);
    return true;
}

// The map puts the heroes in slot order. Hero 12 in slot 1 and hero 7 in slot 2 give "troop 1: 1
// hero 12, 2 hero 7".
std::string HeroWalk::TroopLine() {
    std::map<int, std::uint64_t> bySlot;
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList(kBase, kTroop1)) {
        bySlot[hero->GetDeckSlotPos(kBase, kTroop1)] = hero->CardSeq();
    }
    std::string line = "troop 1:";
    for (const auto& [slot, seq] : bySlot) {
        line += " " + std::to_string(slot) + " hero " + std::to_string(seq) + ",";
    }
    // Each hero adds a trailing comma and the last one is dropped; an empty troop keeps the bare
    // "troop 1:".
    if (line.back() == ',') {
        line.pop_back();
    }
    return line;
}

}  // namespace testing_player

#include "testing/player/HeroWalk.h"

#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/text/EnumTable.h"

#include <map>

namespace testing_player {

namespace {

constexpr TroopType kBase = TroopType::Troop_Base;
constexpr NTroopsNo kTroop1 = NTroopsNo::TroopsNo_1;

// The widget a tap lands on: the object's own, else the first below it.
const eng::GuiWidget* WidgetOf(const eng::SceneObject& object) {
    if (const eng::GuiWidget* own = object.GetComponent<eng::GuiWidget>()) {
        return own;
    }
    const std::vector<eng::GuiWidget*> below = object.GetComponentsInChildren<eng::GuiWidget>(false);
    return below.empty() ? nullptr : below.front();
}

}  // namespace

HeroWalk::HeroWalk(std::function<void(const std::string&)> report)
    : m_Report(std::move(report)), m_Player(m_Report) {}

void HeroWalk::Step(const std::string& text) {
    m_LastStep = text;
    m_QuietFrames = 0;
    if (m_Report) {
        m_Report(text);
    }
}

void HeroWalk::Play(const std::vector<std::string>& commands) {
    for (const std::string& line : commands) {
        m_Player.Add(line, ++m_Lines);
    }
}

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
        Play({"wait 30", "dump"});
        m_Leg = Leg::Detail;
    } else if (m_Player.Idle() && m_Leg == Leg::Detail) {
        OpenDetail();
    } else if (m_Player.Idle() && m_Leg == Leg::Markers) {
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
    if (m_Player.Idle() && ++m_QuietFrames > kStepBound) {
        m_StuckAt = "\"" + m_LastStep + "\": nothing new within " + std::to_string(kStepBound) + " frames";
    }
}

// Troop 1's first hero, opened as the hero list's card would open it.
void HeroWalk::OpenDetail() {
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    NSession* session = NSession::Existing();
    NTroopDic::CardPtr first;
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList(kBase, kTroop1)) {
        if (hero->GetDeckSlotPos(kBase, kTroop1) == 1) {
            first = hero;
        }
    }
    if (!root || !session || !first) {
        m_StuckAt = "\"" + m_LastStep + "\": no hero stands in slot 1 of troop 1";
        return;
    }
    m_Hero = first->CardSeq();
    session->SetSelectCardGuid(std::to_string(m_Hero));
    root->SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    Step("detail of hero " + std::to_string(m_Hero) + " (troop 1, slot 1)");
    m_Leg = Leg::Markers;
}

void HeroWalk::PressTroopIn() {
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    NHeroDetailInfoGui* pane = root ? root->CurHeroDetailInfoGui() : nullptr;
    const eng::SceneObject* button = pane ? pane->Owner().FindChild("Content/Btn_TroopIn") : nullptr;
    if (!button) {
        return;  // the pane comes a frame late, after the hero's details
    }
    if (TapAt(button, "the detail's troop-in button")) {
        m_Player.Add("wait 2", ++m_Lines);
    }
}

void HeroWalk::TapMarker() {
    NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get();
    NHeroTroopInGui* marker = deck ? deck->FindHeroTroopInGui(kTargetSlot) : nullptr;
    if (!marker) {
        m_StuckAt = "\"" + m_LastStep + "\": no troop-in marker for slot " + std::to_string(kTargetSlot);
        return;
    }
    Step(std::to_string(deck->TroopInGuiList().size()) + " troop-in markers");
    if (!TapAt(&marker->Owner(), "the troop-in marker of slot " + std::to_string(kTargetSlot))) {
        return;
    }
    m_Leg = Leg::Reply;
    m_Player.Add("wait 2", ++m_Lines);
}

void HeroWalk::ReadReply() {
    // A front-line question is answered yes: the walk means the slot it chose.
    if (NMessageBoxYesNo* question = NMessageBoxYesNo::sm_Instance.Get()) {
        if (!m_Answered) {
            m_Answered = true;
            Step("question \"" + question->MESSAGE() + "\": yes");
            question->OnClick_Yes();
        }
        return;
    }
    const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(m_Hero);
    if (NSession::IsWait2S() || !hero || hero->GetDeckSlotPos(kBase, kTroop1) != kTargetSlot) {
        return;
    }
    const NNotice* notice = NNotice::sm_Instance.Get();
    Step("TroopsCardChange: sent hero " + std::to_string(m_Hero) + ", Troop_Base, troop 1, slot " +
         std::to_string(kTargetSlot) + "; answered" +
         (notice ? " \"" + notice->NOTICE() + "\"" : std::string()) + ", markers " +
         std::to_string(NHeroDeckInfoGui::sm_Instance ? NHeroDeckInfoGui::sm_Instance->TroopInGuiList().size()
                                                      : 0u));
    Step(TroopLine());
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    const eng::SceneObject* back = root ? root->Owner().FindChild("Btn_Back") : nullptr;
    if (TapAt(back, "the hero screen's back button")) {
        m_Leg = Leg::Back;
    }
}

bool HeroWalk::TapAt(const eng::SceneObject* object, const std::string& what) {
    const eng::GuiWidget* widget = object ? WidgetOf(*object) : nullptr;
    eng::Vector2 point{0.0f};
    if (!widget || !eng::GuiCamera::ScreenPointOf(*widget, point)) {
        m_StuckAt = "\"" + m_LastStep + "\": " + what + " shows nowhere";
        return false;
    }
    // Markers and buttons of one kind share names, so the tap goes to the screen point, as a finger's would.
    eng::Input::Tap(point);
    Step("tap " + what);
    return true;
}

std::string HeroWalk::TroopLine() {
    std::map<int, std::uint64_t> bySlot;
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList(kBase, kTroop1)) {
        bySlot[hero->GetDeckSlotPos(kBase, kTroop1)] = hero->CardSeq();
    }
    std::string line = "troop 1:";
    for (const auto& [slot, seq] : bySlot) {
        line += " " + std::to_string(slot) + " hero " + std::to_string(seq) + ",";
    }
    if (line.back() == ',') {
        line.pop_back();
    }
    return line;
}

}  // namespace testing_player

#include "testing/player/TutorialVisits.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "testing/player/HeroWalk.h"
#include "testing/player/MapWalk.h"
#include "testing/player/TutorialWalk.h"
#include "testing/player/WalkStep.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <memory>

namespace testing_player {

namespace {

constexpr const char* kDetailMenu = "UI Root/UI Camera/NSceneHeroV3RootGui/DetailMenu/NHeroDetailMenuGui/";

// The lessons of the screens, by the rows of their rules.
constexpr int kMakeLesson = 9000;
constexpr int kSkillLesson = 9005;
constexpr int kDevilLesson = 9010;
constexpr int kCharmLesson = 9040;
constexpr int kPotentialLesson = 9045;

// The first charm's recipe, when the account holds its materials and gold.
constexpr int kCharmRecipe = 5697;
constexpr const char* kMakeScreen = "UI Root/UI Camera/NSceneItemMakeRootGuiV3/";

bool CharmMakeable(const NUserInstance& user) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NItemCombineData* recipe = data ? data->DATA_ITEMCOMBINE_MAP().Find(kCharmRecipe) : nullptr;
    if (!recipe || !recipe->m_Activity || user.Gold() < recipe->GetGoldCost(1)) {
        return false;
    }
    return std::ranges::all_of(recipe->m_ItemCombineMaterialList, [](const auto& material) {
        return material && material->m_MaterialCombineIndex == 0 && material->m_MaterialItemData &&
               NItemInven::Instance().GetHaveItemCount(material->m_MaterialItemData->m_ItemIndex) >=
                   material->m_MaterialItemCount;
    });
}

bool Waits(const NUserInstance& user, int tutorial) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && data->FindTutoData(tutorial) && !user.IsTutorialClear(tutorial);
}

// A held hero whose potential the potential screen would open for: its row has one and it can awaken now.
std::shared_ptr<NCardInstance> PotentialHero() {
    for (const std::shared_ptr<NCardInstance>& hero : HeroWalk::HeldHeroes()) {
        if (hero->IsExistPotential() && hero->IsPossiblePotentialEnhance()) {
            return hero;
        }
    }
    return nullptr;
}

bool HoldsDevilCrystal() {
    const std::vector<NItemInven::ItemPtr>& items = NItemInven::Instance().Items();
    return std::ranges::any_of(
        items, [](const NItemInven::ItemPtr& item) { return item && item->GetItemType() == NItemType::DevilCrystal; });
}

// The hero screen, then a hero's detail by its card: the list's first for the skills, the potential hero's
// for its potential (the card is tapped once the list shows it). No command waits for a scene: a lesson that
// starts there holds the walk until it is cleared, and the scene may be left by then.
std::vector<std::string> ToHeroScreen() {
    return {"tap NSceneLobbyRootGui/Btn_Hero", "wait 1s"};
}

// The scene where each lesson's rule applies.
const char* LessonScene(int tutorial) {
    switch (tutorial) {
        case kMakeLesson:
            return "sceneItemMake";
        case kCharmLesson:
            return "sceneItem";
        case kSkillLesson:
            return "sceneSkillEnhance";
        case kPotentialLesson:
            return "sceneHeroPotential";
        case kDevilLesson:
            return "sceneDevilCrystal";
        default:
            return "";
    }
}

}  // namespace

std::optional<TutorialVisits::Visit> TutorialVisits::Next() const {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || user->GetLastTutorialIndex() < NUserInstance::GetForceTutorial()) {
        return std::nullopt;
    }
    const auto due = [this, user](int tutorial) { return !m_Visited.contains(tutorial) && Waits(*user, tutorial); };
    if (due(kMakeLesson)) {
        return Visit{kMakeLesson, "to the make screen: its lesson waits",
                     {"tap NSceneLobbyRootGui/Btn_ItemMake", "wait 1s"}};
    }
    const bool charmHeld = NItemInven::Instance().FindItemInstByGroup(NItemGroup::Charm) != nullptr;
    if (due(kCharmLesson) && charmHeld) {
        return Visit{kCharmLesson, "a charm is held: to the item screen",
                     {"tap NSceneLobbyRootGui/Btn_Item", "wait 1s"}};
    }
    if (due(kCharmLesson) && !charmHeld && !m_CharmTried && user->IsTutorialClear(kMakeLesson) &&
        CharmMakeable(*user)) {
        return Visit{kCharmLesson, "the charms' lesson waits for a charm: to the make screen for one",
                     {"tap NSceneLobbyRootGui/Btn_ItemMake", "wait 1s"}, true};
    }
    if (due(kSkillLesson)) {
        return Visit{kSkillLesson, "to a hero's skill enhance screen: its lesson waits", ToHeroScreen()};
    }
    if (due(kPotentialLesson) && PotentialHero()) {
        return Visit{kPotentialLesson, "a hero can awaken its potential: to the potential screen", ToHeroScreen()};
    }
    if (due(kDevilLesson) && HoldsDevilCrystal()) {
        return Visit{kDevilLesson, "a devil crystal is held: to the devil crystal screen", ToHeroScreen()};
    }
    return std::nullopt;
}

TutorialVisits::TutorialVisits(std::function<void(const std::string&)> report)
    : m_Report(std::move(report)), m_Player(m_Report) {}

void TutorialVisits::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void TutorialVisits::Play(const std::vector<std::string>& commands) {
    PlayLines(m_Player, commands, m_Lines);
}

void TutorialVisits::Start() {
    m_StuckAt.clear();
    m_Quiet.Reset();
    m_Settle = 0;
    m_Visiting = 0;
    m_Leg = Leg::Lobby;
}

// The lobby stands: its entry popups are closed first, then the next visit goes out, or the walk ends.
void TutorialVisits::FromLobby() {
    if (!NSceneLobbyRootGui::sm_Instance.Get()) {
        m_Settle = 0;
        return;
    }
    if (++m_Settle <= kSettle) {
        return;
    }
    if (const std::optional<MapWalk::Popup> popup = MapWalk::LobbyPopup()) {
        Step(popup->step);
        Play({popup->close, "wait 1s"});
        return;
    }
    const std::optional<Visit> visit = Next();
    if (!visit) {
        m_Leg = Leg::Done;
        return;
    }
    m_MakingCharm = visit->makeCharm;
    m_CharmTried = m_CharmTried || visit->makeCharm;
    if (!visit->makeCharm) {
        m_Visited.insert(visit->tutorial);
    }
    m_Visiting = visit->tutorial;
    Step(visit->step);
    Play(visit->commands);
    m_Settle = 0;
    m_Leg = Leg::Visiting;
}

// On the way to the lesson's screen: the hero lessons' screens lie past a hero's detail; once the lesson is
// cleared (the play waits while it stands), the way home.
void TutorialVisits::Visiting() {
    if (m_MakingCharm) {
        MakeCharm();
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->IsTutorialClear(m_Visiting)) {
        Step("tutorial " + std::to_string(m_Visiting) + "'s screen visited: back to the lobby");
        m_Backs = 0;
        m_Settle = 0;
        m_Leg = Leg::Home;
        return;
    }
    if (++m_Settle <= kSettle) {
        return;
    }
    const NSceneHeroV3RootGui* heroes = NSceneHeroV3RootGui::Live();
    const bool detail = heroes && heroes->HeroDetailMode() == NHeroDetailMode::Detail;
    if (heroes && !detail) {
        const NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
        const std::shared_ptr<NCardInstance> potential = m_Visiting == kPotentialLesson ? PotentialHero() : nullptr;
        const NUpdateCardInstInfo* card = potential ? HeroWalk::CardOnScreen(*potential)
                                          : list     ? list->FindCharCardGuiByArrayIndex(0)
                                                     : nullptr;
        if (!card) {
            m_StuckAt = "\"" + m_LastStep + "\": the hero list shows no card to open";
            return;
        }
        Step("the detail of " + (card->Card_Inst() ? card->Card_Inst()->GetCardName() : std::string("a hero")));
        Play({CommandPlayer::TapLine(card->Owner()), "wait 1s"});
        m_Settle = 0;
        return;
    }
    if (detail) {
        // The detail's own button to the lesson's screen.
        if (m_Visiting == kSkillLesson) {
            Play({"tap \"" + std::string(kDetailMenu) + "TgSkill\"", "wait 1s",
                  "tap \"" + std::string(kDetailMenu) + "FrameSkill/SkillInven/BtnActiveSkill_1\"", "wait 1s"});
        } else if (m_Visiting == kPotentialLesson) {
            Play({"tap \"" + std::string(kDetailMenu) + "FrameGrow/Btn_Potential\"", "wait 1s"});
        } else if (m_Visiting == kDevilLesson) {
            Play({"tap \"" + std::string(kDetailMenu) + "FrameGrow/Btn_DevilCrystal\"", "wait 1s"});
        }
        m_Settle = 0;
        return;
    }
    // The lesson's screen stands and its lesson has not started: the rule does not apply there.
    if (CommandPlayer::SceneName() == LessonScene(m_Visiting) && !TutorialWalk::Playing()) {
        m_StuckAt = "\"" + m_LastStep + "\": tutorial " + std::to_string(m_Visiting) + " does not start on " +
                    CommandPlayer::SceneName();
    }
}

// On the make screen: the charms' tab, the first charm's recipe, the make and its result closed; then home.
void TutorialVisits::MakeCharm() {
    if (CommandPlayer::SceneName() != "sceneItemMake" || ++m_Settle <= kSettle) {
        return;
    }
    const eng::SceneObject* tab = eng::World::Get().Find(std::string(kMakeScreen) + "Tabs/Tab_Charm");
    if (!CommandPlayer::IsUp(tab)) {
        m_StuckAt = "\"" + m_LastStep + "\": the make screen shows no charms' tab";
        return;
    }
    const NItemCombineObject* row = nullptr;
    for (const NItemCombineObject* shown : eng::World::Get().FindObjectsOfType<NItemCombineObject>()) {
        if (shown->combine_data() && shown->combine_data()->m_ItemCombineIndex == kCharmRecipe &&
            CommandPlayer::IsUp(&shown->Owner())) {
            row = shown;
        }
    }
    const eng::SceneObject* show = row ? row->Owner().FindChild("Btn_Show") : nullptr;
    if (!CommandPlayer::IsUp(show)) {
        Step("the make screen's charms");
        Play({CommandPlayer::TapLine(*tab), "wait 1s"});
        m_Settle = 0;
        return;
    }
    Step("make " + (row->combine_data()->m_ItemData ? row->combine_data()->m_ItemData->GetItemNameNS()
                                                    : std::string("a charm")));
    Play({CommandPlayer::TapLine(*show), "wait 0.5s", "tap \"" + std::string(kMakeScreen) + "Btn_Combine\"",
          "wait dialog NItemCombineResultDlg", "wait 0.5s", "tap \"UI Root/UI Camera/NItemCombineResultDlg/Btn_Close\"",
          "wait 1s"});
    m_MakingCharm = false;
    m_Backs = 0;
    m_Settle = 0;
    m_Leg = Leg::Home;
}

// Back by each screen's own back button until the lobby stands.
void TutorialVisits::Home() {
    if (NSceneLobbyRootGui::sm_Instance.Get()) {
        m_Settle = 0;
        m_Leg = Leg::Lobby;
        return;
    }
    if (++m_Settle <= kSettle) {
        return;
    }
    // The detail remembers its tab: the skills' road leaves it on the growth tab it found, where the other
    // hero walks look for their buttons.
    const NSceneHeroV3RootGui* heroes = NSceneHeroV3RootGui::Live();
    if (m_Visiting == kSkillLesson && heroes && heroes->HeroDetailMode() == NHeroDetailMode::Detail) {
        m_Visiting = 0;
        Step("the detail's growth tab again");
        Play({"tap \"" + std::string(kDetailMenu) + "TgGrow\"", "wait 0.5s"});
        m_Settle = 0;
        return;
    }
    const std::optional<TutorialWalk::Answer> back = TutorialWalk::BackFromModeScreen();
    if (!back || ++m_Backs > kMostBacks) {
        m_StuckAt = "\"" + m_LastStep + "\": no way back to the lobby from " + CommandPlayer::SceneName();
        return;
    }
    Step("back from " + CommandPlayer::SceneName());
    Play(back->commands);
    m_Settle = 0;
}

void TutorialVisits::OnFrame() {
    m_Player.OnFrame();
    if (Done() || Stuck()) {
        return;
    }
    if (m_Player.Idle()) {
        switch (m_Leg) {
            case Leg::Lobby:
                FromLobby();
                break;
            case Leg::Visiting:
                Visiting();
                break;
            case Leg::Home:
                Home();
                break;
            case Leg::Done:
                break;
        }
    }
    if (m_Player.Idle() && !Done() && m_Quiet.Tick()) {
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

}  // namespace testing_player

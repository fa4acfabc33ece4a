/*
 * Drives a test screen for the animations of two units, a user and an enemy. UpdateGui runs
 * TestInit to build the list of hero keys and model paths, then InitScene to place the units and
 * wire the buttons. Animation clicks reach the units whose check toggles are on: table entries go
 * through AnimationPlay, skill steps through GetMacanimNumber, and both end in SetAnimator. A pick
 * in the hero list swaps the model of the units whose select toggles are on and reloads their
 * skill numbers.
 */
#include "client/devtools/debug/NSceneDebugSyncGui.h"

#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/devtools/debug/NDebugGate.h"
#include "client/devtools/debug/NSyncManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"

#include <fmt/format.h>

#include <memory>
#include <string_view>

namespace {

// The animator operation that a button table entry leads to; entries of one kind differ by their
// index.
enum class PlayKind { Idle, Run, Attack, Damage, Death, Social };

// The fixed name-to-operation mapping of the animation table.
bool PlayKindOf(std::string_view name, PlayKind& kind) {
    // The names must equal those in buttonInfo to the letter, unusual spellings included;
    // otherwise AnimationPlay finds no kind and plays nothing.
    static const std::pair<std::string_view, PlayKind> kKinds[] = {
        {"Idle", PlayKind::Idle},        {"Run", PlayKind::Run},          {"Attatck_1", PlayKind::Attack},
        {"Attatck_2", PlayKind::Attack}, {"Attatck_3", PlayKind::Attack}, {"Critical", PlayKind::Attack},
        {"Skill_1", PlayKind::Attack},   {"Skill_2", PlayKind::Attack},   {"Skill_3", PlayKind::Attack},
        {"Skill_4", PlayKind::Attack},   {"Skill_U", PlayKind::Attack},   {"Damage", PlayKind::Damage},
        {"Sturn", PlayKind::Damage},     {"Death", PlayKind::Death},      {"Victory", PlayKind::Social},
        {"Intro", PlayKind::Social},     {"LevelUp", PlayKind::Social},
    };
    for (const auto& [n, k] : kKinds) {
        if (n == name) {
            kind = k;
            return true;
        }
    }
    return false;
}

// The six animator parameters, always in the same order.
void SetAnimator(NPlayer* unit, bool death, int stand, int damage, int skill, int social, float speed) {
    NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    if (!ai) {
        return;
    }
    // Writing all six clears what the previous animation set: Run after an attack puts the skill
    // back to 0 as well as the speed to 1.
    ai->AniState_Death(death);
    ai->AniState_Stand(stand);
    ai->AniState_Damage(damage);
    ai->AniState_Skill(skill);
    ai->AniState_Social(social);
    ai->AniState_Speed(speed);
}

std::string HeroKey(const NCardData& row) {
    // A row named Knight with grade 3 gives KnightLv3. Rows equal in both parts share a key, and
    // TestInit keeps the first of them.
    return row.GetCardNameNS() + "Lv" + std::to_string(row.m_InitGrade);
}

std::string Caption(float value) {
    return fmt::format("{}", value);
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    // Two blanks, ab and one blank give first 2 and last 3, so two characters are taken.
    return text.substr(first, last - first + 1);
}

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

// The index is what AnimationPlay passes to the skill, damage or social parameter, depending on
// the name's kind; Idle, Run and Death ignore it. The order matters as well: aniBtnList is matched
// to these entries by position, and OnClick_SkillOpen counts from the entry of Skill_1.
NSceneDebugSyncGui::NSceneDebugSyncGui()
    : buttonInfo{{{"Idle", 0},
                  {"Run", 0},
                  {"Attatck_1", 1},
                  {"Attatck_2", 2},
                  {"Attatck_3", 3},
                  {"Critical", 4},
                  {"Skill_1", 5},
                  {"Skill_2", 6},
                  {"Skill_3", 8},
                  {"Skill_4", 9},
                  {"Skill_U", 7},
                  {"Damage", 1},
                  {"Sturn", 2},
                  {"Death", 3},
                  {"Victory", 1},
                  {"Intro", 2},
                  {"LevelUp", 3}}} {}

void NSceneDebugSyncGui::Awake() {
    sm_Instance = eng::Ref<NSceneDebugSyncGui>(this);
    ShowOption(true);
}

void NSceneDebugSyncGui::OnDestroy() {
    // A screen that was replaced must not clear the registration of the newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    btnCharacterList.clear();
    btnCharacterList.shrink_to_fit();
    btnNameList.clear();
    btnNameList.shrink_to_fit();
}

void NSceneDebugSyncGui::UpdateGui() {
    // A player's account never gets the tool, even in a build that carries it.
    if (!NDebugGate::Open()) {
        return;
    }
    // This must come first: InitScene builds the hero buttons and looks up skill numbers from the
    // list filled here.
    TestInit();
    InitScene();
}

// Returns a pointer into m_TestCardList, or null for an unknown key; do not keep it past a change
// of that list.
const std::string* NSceneDebugSyncGui::FindModelPath(const std::string& key) const {
    for (const auto& [k, path] : m_TestCardList) {
        if (k == key) {
            return &path;
        }
    }
    return nullptr;
}

void NSceneDebugSyncGui::TestInit() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    m_TestCardList.clear();
    for (const auto& [index, row] : data->DATA_CARD_MAP()) {
        if (!row) {
            continue;
        }
        std::string key = HeroKey(*row);
        if (FindModelPath(key)) {
            eng::Log::Info("NSceneDebugSyncGui::duplicate " + key);
            continue;
        }
        // SetMacanimIndex finds a hero's row by comparing this same GetModelPath(false) result, so
        // both calls must change together. An empty path is listed too; picking that hero loads no
        // model.
        m_TestCardList.emplace_back(std::move(key), row->GetModelPath(false));
    }
    eng::Log::Info("TestInit()");
}

void NSceneDebugSyncGui::InitScene() {
    if (NPlayer* user = objUser.Get()) {
        ResetState(user);
        ResetPostion(user, NTeamFlag::User);
        if (NAiBase* ai = user->m_Ai.Get()) {
            // Each unit gets the other one as its single target.
            ai->m_TargetList = {objEnemy};
        }
        LoadModelList(user, select_User, PlayerMecanim);
    }
    if (NPlayer* enemy = objEnemy.Get()) {
        ResetState(enemy);
        ResetPostion(enemy, NTeamFlag::Enemy);
        if (NAiBase* ai = enemy->m_Ai.Get()) {
            ai->m_TargetList = {objUser};
        }
        LoadModelList(enemy, select_Enemy, EnemyMecanim);
    }
    SetModelSort();
    isListOpen = false;
    Show(animationBox, isAniOpen);

    // Handlers capture this reference rather than the bare pointer and look the screen up at each
    // click, so they do nothing once it yields null.
    const eng::Ref<NSceneDebugSyncGui> self(this);
    auto wire = [&self](eng::GuiButton* button, auto handler) {
        button->onClick.emplace_back([self, handler] {
            if (NSceneDebugSyncGui* screen = self.Get()) {
                handler(*screen);
            }
        });
    };
    // Buttons with a toggle under them: each gets its handler, its toggle starts off and joins the list.
    auto wireToggled = [&wire](const std::vector<eng::Ref<eng::GuiButton>>& buttons,
                               std::vector<eng::Ref<eng::GuiToggle>>& toggles,
                               void (NSceneDebugSyncGui::*handler)(int)) {
        // The handler gets the button's position but looks it up in this list, which leaves no gap
        // for a missing button or toggle. Positions agree as long as each button has its toggle.
        toggles.clear();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            eng::GuiButton* button = buttons[i].Get();
            if (!button) {
                continue;
            }
            const int idx = static_cast<int>(i);
            wire(button, [idx, handler](NSceneDebugSyncGui& s) { (s.*handler)(idx); });
            if (auto* toggle = button->Owner().GetComponentInChildren<eng::GuiToggle>(true)) {
                toggle->Set(false);
                toggles.emplace_back(toggle);
            }
        }
    };
    wireToggled(btnCheckToggle, uiCheckToggle, &NSceneDebugSyncGui::OnClick_PlayerCheck);
    objButtonList.clear();
    // Stops at the shorter of the two lists, so each wired button has a table entry.
    for (std::size_t i = 0; i < aniBtnList.size() && i < buttonInfo.size(); ++i) {
        if (eng::GuiButton* button = aniBtnList[i].Get()) {
            const int idx = static_cast<int>(i);
            wire(button, [idx](NSceneDebugSyncGui& s) { s.OnClick_Event(idx); });
            // Stored by name so that OnClick_SkillOpen can find the plain button that a skill's
            // grid replaces.
            objButtonList[buttonInfo[i].name] = aniBtnList[i];
        }
    }
    wireToggled(skillCheck, uiSkillToggle, &NSceneDebugSyncGui::OnClick_SkillOpen);
    for (const auto& grid : skillGrid) {
        Show(grid, false);
    }
    // Each list is one step. The position in a list picks the skill and the list's number picks
    // the step, which is how OnClick_Skill and GetMacanimNumber read idx and num.
    const std::vector<eng::Ref<eng::GuiButton>>* steps[] = {&btnSkill_01, &btnSkill_02, &btnSkill_03};
    for (int num = 0; num < 3; ++num) {
        for (std::size_t i = 0; i < steps[num]->size(); ++i) {
            if (eng::GuiButton* button = (*steps[num])[i].Get()) {
                const int idx = static_cast<int>(i);
                wire(button, [idx, num](NSceneDebugSyncGui& s) { s.OnClick_Skill(idx, num); });
            }
        }
    }
    // Runs before the captions are written, because ShowCaptions reads the time scale from the
    // slider set here.
    ResetTimeScale();
    ShowCaptions(fDistanceMax);
    if (eng::GuiToggle* t = uiUserSeletToggle.Get()) {
        t->Set(false);
    }
    if (eng::GuiToggle* t = uiEnemySelectToggle.Get()) {
        t->Set(false);
    }
    Show(characterBg, false);
    eng::Log::Info("InitScene()");
}

void NSceneDebugSyncGui::ShowCaptions(float distanceFactor) {
    if (eng::GuiLabel* label = uiDistanceLabel.Get()) {
        const float slider = uiDistSlider ? uiDistSlider->Value() : 0.0f;
        // A slider at 0.5 with a factor of 4 gives 3; a missing slider counts as 0 and gives 1.
        label->SetText(Caption(slider * distanceFactor + 1.0f));
    }
    if (eng::GuiLabel* label = uiTimeScaleLabel.Get()) {
        const float slider = uiTimeScaleSlider ? uiTimeScaleSlider->Value() : 0.0f;
        label->SetText(Caption(slider * fTimeScaleMax));
    }
}

void NSceneDebugSyncGui::ResetState(NPlayer* unit) {
    if (!unit) {
        return;
    }
    if (NAiBase* ai = unit->m_Ai.Get()) {
        // The stand parameter keeps its value.
        ai->AniState_Death(false);
        ai->AniState_Damage(0);
        ai->AniState_Skill(0);
        ai->AniState_Social(0);
        ai->AniState_Speed(0.0f);
    }
    // Together with the cleared parameters this makes a disabled unit playable again, which is why
    // AnimationPlay calls this method for one.
    unit->SetPlayerState(NPlayer::NPlayerState::Enable);
    unit->SetCollider(true);
    if (NAbilityBase* ability = unit->m_Ability.Get()) {
        ability->SetHp(9999);
    }
}

void NSceneDebugSyncGui::ResetPostion(NPlayer* unit, NTeamFlag team) {
    // Entry 0 is the user's place and entry 1 the enemy's. With fewer than two, the method leaves
    // before the ResetState at its end as well.
    if (!unit || spawnList.size() < 2) {
        return;
    }
    // Used as it stands when the spawn reference is empty, which puts the unit at the origin.
    eng::Vector3 position{0.0f, 0.0f, 0.0f};
    if (team == NTeamFlag::User) {
        if (eng::SceneObject* spawn = spawnList[0].Get()) {
            position = spawn->Position();
        }
    } else if (eng::SceneObject* spawn = spawnList[1].Get()) {
        // A factor of 2.9 counts as 2, so a spawn at z 3 puts the enemy at z 6; x and y stay those
        // of the spawn.
        const eng::Vector3 at = spawn->Position();
        // Only the whole part of the distance factor moves the enemy.
        position = {at.x, at.y, at.z * static_cast<float>(static_cast<int>(fDistance))};
    }
    unit->Owner().SetPosition(position);
    ResetState(unit);
}

void NSceneDebugSyncGui::LoadModelList(NPlayer* unit, selectCharacter& select, SkillMecanim& lists) {
    if (!unit) {
        return;
    }
    eng::SceneObject& owner = unit->Owner();
    // Hides each child and remembers the last one that was active, which alone is shown again
    // below. If none was active, select.obj keeps its earlier reference.
    for (int i = 0; i < owner.ChildCount(); ++i) {
        eng::SceneObject* child = owner.GetChild(i);
        if (child->ActiveSelf()) {
            select.obj = eng::Ref<eng::SceneObject>(child);
        }
        child->SetActive(false);
    }
    if (eng::SceneObject* shown = select.obj.Get()) {
        shown->SetActive(true);
        if (NAiBase* ai = unit->m_Ai.Get()) {
            ai->InitAi();
        }
        // The object's name serves as the hero key here, so the skill lists fill only when that
        // name is a key in m_TestCardList.
        SetMacanimIndex(shown->Name(), lists);
    }
}

void NSceneDebugSyncGui::SetModelSort() {
    btnCharacterList.clear();
    btnNameList.clear();
    const std::optional<NObjectTemplate> model = NObjectTemplate::Find(kCharacterButtonPath);
    if (model && btnCharacter) {
        const eng::Ref<NSceneDebugSyncGui> self(this);
        for (const auto& [key, path] : m_TestCardList) {
            eng::SceneObject* copy = model->Instantiate();
            AddItem(scrollview.Get(), gridCharacter.Get(), copy);
            // The local transform is set after AddItem because it is relative to the parent given
            // there.
            copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
            copy->SetLocalRotation(eng::Quaternion::Identity());
            copy->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* label = copy->GetComponentInChildren<eng::GuiLabel>(true)) {
                label->SetText(key);
            }
            auto* button = copy->GetComponent<eng::GuiButton>();
            if (!button) {
                continue;
            }
            // The key is copied into the handler, which outlives this loop and later changes to
            // m_TestCardList.
            button->onClick.emplace_back([self, key = key] {
                if (NSceneDebugSyncGui* screen = self.Get()) {
                    screen->OnClick_CharacterChange(key);
                }
            });
            // Both lists grow together, so position i means the same hero in each; OnClick_Search
            // relies on it. A copy without a button enters neither.
            btnCharacterList.emplace_back(button);
            btnNameList.push_back(key);
        }
    }
    Show(btnCharacter, false);
    if (eng::GuiGrid* grid = gridCharacter.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* view = scrollview.Get()) {
        view->ResetPosition();
    }
}

void NSceneDebugSyncGui::AddItem(eng::GuiScrollView* view, eng::GuiGrid* grid, eng::SceneObject* object) {
    if (!grid || !object) {
        return;
    }
    object->SetParent(&grid->Owner(), false);
    object->SetLayer(grid->Owner().Layer());
    // The copies come from a template, so their drag components are tied to this screen's view
    // here.
    for (eng::GuiDragScrollView* drag : object->GetComponentsInChildren<eng::GuiDragScrollView>(true)) {
        drag->SetScrollView(view);
    }
}

void NSceneDebugSyncGui::SetMacanimIndex(const std::string& key, SkillMecanim& lists) {
    // Cleared before the lookup, so an unknown key leaves empty lists instead of the previous
    // hero's numbers.
    lists.Skill01.clear();
    lists.Skill02.clear();
    const std::string* path = FindModelPath(key);
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!path || !data) {
        return;
    }
    for (const auto& [index, row] : data->DATA_CARD_MAP()) {
        // The first row with the hero's model path supplies the numbers, and the search ends
        // there. Heroes that share a model therefore get the same lists.
        if (!row || row->GetModelPath(false) != *path) {
            continue;
        }
        const auto skills = row->m_ActiveSkillDatas();
        // Active skill 0 goes to Skill01 and active skill 1 to Skill02; a missing skill leaves its
        // list empty.
        std::vector<int>* into[] = {&lists.Skill01, &lists.Skill02};
        for (int s = 0; s < 2; ++s) {
            if (skills[s]) {
                for (int number : skills[s]->MecanimList()) {
                    into[s]->push_back(number);
                }
            }
        }
        return;
    }
}

// The argument idx picks the skill list and num the place in it. With Skill01 holding 5 and 6, idx
// 0 and num 1 give 6, while num 2 gives -1, which OnClick_Skill takes as nothing to play.
int NSceneDebugSyncGui::GetMacanimNumber(const SkillMecanim* lists, int idx, int num) {
    if (!lists || num < 0) {
        return -1;
    }
    const std::vector<int>* list = idx == 0 ? &lists->Skill01 : idx == 1 ? &lists->Skill02 : nullptr;
    if (!list || static_cast<std::size_t>(num) >= list->size()) {
        return -1;
    }
    return (*list)[static_cast<std::size_t>(num)];
}

void NSceneDebugSyncGui::IdlePlay(NPlayer* unit) {
    SetAnimator(unit, false, 0, 0, 0, 0, 0.0f);
}
void NSceneDebugSyncGui::RunPlay(NPlayer* unit) {
    SetAnimator(unit, false, 0, 0, 0, 0, 1.0f);
}
void NSceneDebugSyncGui::AttackPlay(NPlayer* unit, int n) {
    SetAnimator(unit, false, 0, 0, n, 0, 0.0f);
}
// Sets the same parameter as AttackPlay, but its number comes from the hero's skill data instead
// of buttonInfo.
void NSceneDebugSyncGui::SkillPlay(NPlayer* unit, int n) {
    SetAnimator(unit, false, 0, 0, n, 0, 0.0f);
}
void NSceneDebugSyncGui::DamagePlay(NPlayer* unit, int n) {
    SetAnimator(unit, false, 0, n, 0, 0, 0.0f);
}
void NSceneDebugSyncGui::DeathPlay(NPlayer* unit) {
    SetAnimator(unit, true, 0, 0, 0, 0, 0.0f);
}
// The one play helper that sets the stand parameter to 1. Any other helper puts it back to 0,
// whereas ResetState leaves it alone.
void NSceneDebugSyncGui::SocialPlay(NPlayer* unit, int n) {
    SetAnimator(unit, false, 1, 0, 0, n, 0.0f);
}

void NSceneDebugSyncGui::AnimationPlay(NPlayer* unit, int entry) {
    if (!unit || entry < 0 || static_cast<std::size_t>(entry) >= buttonInfo.size()) {
        return;
    }
    if (unit->m_PlayerState == NPlayer::NPlayerState::Disable) {
        ResetState(unit);
    }
    // Entry 8 is Skill_3, an attack that passes 8; entry 10 is Skill_U, an attack that passes 7.
    // The number sent is the entry's index, not its position.
    const tButtonInfo& info = buttonInfo[static_cast<std::size_t>(entry)];
    PlayKind kind{};
    if (!PlayKindOf(info.name, kind)) {
        return;
    }
    switch (kind) {
        case PlayKind::Idle:
            IdlePlay(unit);
            break;
        case PlayKind::Run:
            RunPlay(unit);
            break;
        case PlayKind::Attack:
            AttackPlay(unit, info.index);
            break;
        case PlayKind::Damage:
            DamagePlay(unit, info.index);
            break;
        case PlayKind::Death:
            DeathPlay(unit);
            break;
        case PlayKind::Social:
            SocialPlay(unit, info.index);
            break;
    }
}

void NSceneDebugSyncGui::OnClick_Event(int idx) {
    // Toggle 0 stands for the user and toggle 1 for the enemy; with both on, one click plays on
    // both units.
    for (std::size_t i = 0; i < uiCheckToggle.size() && i < 2; ++i) {
        const eng::GuiToggle* toggle = uiCheckToggle[i].Get();
        if (toggle && toggle->Value()) {
            AnimationPlay(i == 0 ? objUser.Get() : objEnemy.Get(), idx);
        }
    }
}

void NSceneDebugSyncGui::OnClick_PlayerCheck(int idx) {
    if (idx >= 0 && static_cast<std::size_t>(idx) < uiCheckToggle.size()) {
        if (eng::GuiToggle* toggle = uiCheckToggle[static_cast<std::size_t>(idx)].Get()) {
            toggle->Set(!toggle->Value());
        }
    }
}

void NSceneDebugSyncGui::OnClick_SkillOpen(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= uiSkillToggle.size()) {
        return;
    }
    eng::GuiToggle* toggle = uiSkillToggle[static_cast<std::size_t>(idx)].Get();
    if (!toggle) {
        return;
    }
    toggle->Set(!toggle->Value());
    // The toggle has already flipped by now, so a skill without a grid changes its mark and
    // nothing else.
    if (static_cast<std::size_t>(idx) >= skillGrid.size()) {
        return;
    }
    // Entry 6 of buttonInfo is Skill_1, so idx 0 pairs with Skill_1 and idx 1 with Skill_2. An
    // entry inserted before them would shift this pairing.
    const std::size_t entry = static_cast<std::size_t>(idx) + 6;
    if (entry < buttonInfo.size()) {
        if (auto found = objButtonList.find(buttonInfo[entry].name);
            found != objButtonList.end() && found->second) {
            // The plain button and the grid take opposite states: opening the grid hides the
            // button, and closing it brings the button back.
            found->second->Owner().SetActive(!toggle->Value());
        }
    }
    Show(skillGrid[static_cast<std::size_t>(idx)], toggle->Value());
}

void NSceneDebugSyncGui::OnClick_Skill(int idx, int num) {
    for (std::size_t i = 0; i < uiCheckToggle.size() && i < 2; ++i) {
        const eng::GuiToggle* toggle = uiCheckToggle[i].Get();
        if (!toggle || !toggle->Value()) {
            continue;
        }
        // Looked up per unit, since the two may show different heroes. One whose skill lacks this
        // step is passed over while the other still plays.
        const int n = GetMacanimNumber(i == 0 ? &PlayerMecanim : &EnemyMecanim, idx, num);
        if (n >= 0) {
            SkillPlay(i == 0 ? objUser.Get() : objEnemy.Get(), n);
        }
    }
}

void NSceneDebugSyncGui::ChangeModel(const eng::GuiToggle* select, NPlayer* unit, selectCharacter& shown,
                                     SkillMecanim& lists, const std::string& key,
                                     const NObjectTemplate* model) {
    // A unit that is not selected keeps its model and its skill lists.
    if (!select || !select->Value()) {
        return;
    }
    // The old model is removed before the new one is checked, so a hero without a loadable model
    // leaves the unit with none.
    if (eng::SceneObject* old = shown.obj.Get()) {
        eng::World::Destroy(old);
    }
    shown.obj.Reset();
    if (!model || !unit) {
        return;
    }
    eng::SceneObject* copy = model->Instantiate(&unit->Owner());
    copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->SetLocalRotation(eng::Quaternion::Identity());
    copy->SetLocalScale({1.0f, 1.0f, 1.0f});
    shown.obj = eng::Ref<eng::SceneObject>(copy);
    // Runs once the new model is in place under the unit, the same order as in LoadModelList.
    if (NAiBase* ai = unit->m_Ai.Get()) {
        ai->InitAi();
    }
    SetMacanimIndex(key, lists);
}

void NSceneDebugSyncGui::OnClick_CharacterChange(const std::string& Key) {
    if (m_TestCardList.empty()) {
        return;
    }
    const std::string* path = FindModelPath(Key);
    // One load serves both units. This pointer holds the template until both ChangeModel calls,
    // which take it as a bare pointer, have returned.
    std::shared_ptr<const NObjectTemplate> model;
    if (path && !path->empty()) {
        model =
            AssetLoader::LoadAsset<NObjectTemplate>(*path, true, GameLoad::CachingType::Mortality_LoadStep);
    }
    ChangeModel(uiUserSeletToggle.Get(), objUser.Get(), select_User, PlayerMecanim, Key, model.get());
    ChangeModel(uiEnemySelectToggle.Get(), objEnemy.Get(), select_Enemy, EnemyMecanim, Key, model.get());
}

void NSceneDebugSyncGui::OnClick_Search() {
    eng::GuiInput* input = m_uiSearchInput.Get();
    if (!input || btnCharacterList.empty() || btnNameList.empty()) {
        return;
    }
    // Tested before trimming. An input of blanks alone takes the other branch, where the trimmed
    // text is empty and is found in every name, so the full list shows there too.
    if (input->Value().empty()) {
        for (const auto& button : btnCharacterList) {
            if (button) {
                button->Owner().SetActive(true);
            }
        }
    } else {
        const std::string text(TrimBlanks(input->Value()));
        input->SetValue(text);
        for (std::size_t i = 0; i < btnCharacterList.size() && i < btnNameList.size(); ++i) {
            if (eng::GuiButton* button = btnCharacterList[i].Get()) {
                // A match anywhere in the key counts, and so does case: night finds KnightLv3,
                // knight does not.
                button->Owner().SetActive(btnNameList[i].find(text) != std::string::npos);
            }
        }
    }
    if (eng::GuiGrid* grid = gridCharacter.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* view = scrollview.Get()) {
        view->ResetPosition();
    }
}

// Stores the factor and updates the caption without moving anything; the enemy takes its new place
// at the next ResetPostion. A slider at 0.4 gives a factor of 3.
void NSceneDebugSyncGui::OnChange_Distance() {
    // The slider spans 1 to 6 here, while the captions at set-up and reset use fDistanceMax.
    fDistance = (uiDistSlider ? uiDistSlider->Value() : 0.0f) * 5.0f + 1.0f;
    if (eng::GuiLabel* label = uiDistanceLabel.Get()) {
        label->SetText(Caption(fDistance));
    }
}

void NSceneDebugSyncGui::ResetTimeScale() {
    if (eng::GuiSlider* slider = uiTimeScaleSlider.Get()) {
        // The slider holds a fraction of the maximum: a default of 1 with a maximum of 4 would put
        // it at 0.25.
        slider->SetValue(fDefaultTimeScale / fTimeScaleMax);
        // The slider's own value, not the scale it stands for: the next change always applies.
        fTimeScale = slider->Value();
    }
}

void NSceneDebugSyncGui::OnChange_TimeScale() {
    const float scale = (uiTimeScaleSlider ? uiTimeScaleSlider->Value() : 0.0f) * fTimeScaleMax;
    // Compared before the stored value is overwritten, so the session is called only when the
    // scale differs from it.
    const bool changed = scale != fTimeScale;
    fTimeScale = scale;
    if (eng::GuiLabel* label = uiTimeScaleLabel.Get()) {
        label->SetText(Caption(scale));
    }
    if (changed) {
        NSession::SetTimeScale(scale);
    }
}

void NSceneDebugSyncGui::OnChange_Speed(int param) {
    eng::GuiSlider* slider = uiTimeScaleSlider.Get();
    if (!slider) {
        return;
    }
    // Slider positions, not time scales: param 1 sets 0.5, which stands for half of fTimeScaleMax.
    static constexpr float kSteps[] = {0.25f, 0.5f, 0.65f, 0.8f, 1.0f};
    // Any other param leaves the slider where it is, and the scale and caption are refreshed from
    // that position.
    if (param >= 0 && param < 5) {
        slider->SetValue(kSteps[param]);
    }
    fTimeScale = slider->Value() * fTimeScaleMax;
    if (eng::GuiLabel* label = uiTimeScaleLabel.Get()) {
        label->SetText(Caption(fTimeScale));
    }
}

void NSceneDebugSyncGui::OnClick_Reset() {
    ResetTimeScale();
    // Called on its own as well, because ResetPostion returns before its own reset when there are
    // fewer than two spawn places.
    ResetState(objUser.Get());
    ResetPostion(objUser.Get(), NTeamFlag::User);
    ResetState(objEnemy.Get());
    ResetPostion(objEnemy.Get(), NTeamFlag::Enemy);
    // Comes after ResetTimeScale so that the caption shows the default scale and not the one
    // before the reset.
    ShowCaptions(fDistanceMax);
    if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
        camera->SetCameraIdle(false);
    }
}

void NSceneDebugSyncGui::OnClick_AniOpen() {
    isAniOpen = !isAniOpen;
    Show(animationBox, isAniOpen);
    if (eng::GuiLabel* label = lbAniOpen.Get()) {
        label->SetText(isAniOpen ? "닫기" : "애니메이션\n보기");
    }
}

void NSceneDebugSyncGui::OnClick_Open() {
    isListOpen = !isListOpen;
    Show(characterBg, isListOpen);
    if (eng::GuiLabel* label = lbListOpen.Get()) {
        label->SetText(isListOpen ? "닫기" : "모델 보기");
    }
}

// The button that opens the options and the panel itself take opposite states; Awake starts with
// the panel open.
void NSceneDebugSyncGui::ShowOption(bool open) {
    Show(btnOpenOption, !open);
    Show(objOption, open);
}

// Flips the toggle that ChangeModel reads, so it decides whether the next hero pick applies to the
// user. The enemy's toggle is independent, and both may be on at once.
void NSceneDebugSyncGui::OnChange_SelectUser() {
    if (eng::GuiToggle* t = uiUserSeletToggle.Get()) {
        t->Set(!t->Value());
    }
}

void NSceneDebugSyncGui::OnChange_SelectEnemy() {
    if (eng::GuiToggle* t = uiEnemySelectToggle.Get()) {
        t->Set(!t->Value());
    }
}

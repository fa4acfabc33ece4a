/*
 * Shows both sides of a running battle in two tabs, unit abilities and damage logs, with pause and
 * AI-lock buttons for staff. Update pulls figures from the two card managers each frame, while
 * single deals are pushed in through OnNotify_Damage. The lock state lives in the game screen and
 * the marks here just mirror it, so each change ends in ShowLockMarks. RegisterTemplate builds the
 * object tree and wires the toggles and buttons to the handlers, which also cope with a missing
 * screen, battle or pane.
 */
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NLobbyGate.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NDeckAbilityGui.h"
#include "client/battle/screen/results/NDeckDamageLogGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/heroes/NPanelPlayerAbilityGuiDlg.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// A null pane is skipped, so the toggle handlers can pass their references unchecked.
void Show(NGuiBase* pane, bool show) {
    if (pane) {
        pane->Owner().SetActive(show);
    }
}

}  // namespace

bool NPanelDeckAbilityGuiDlg::StaffControls() {
    return NLobbyGate::IsStaff();
}

void NPanelDeckAbilityGuiDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelDeckAbilityGuiDlg>(this);
}

// All staff buttons and lock marks hang under one object, so a single switch shows or hides them
// together. The marks are then set from the screen, since a lock may already be on when the dialog
// opens.
void NPanelDeckAbilityGuiDlg::Start() {
    NGuiBase::Start();
    if (eng::SceneObject* staff = m_StaffControls.Get()) {
        staff->SetActive(StaffControls());
    }
    ShowLockMarks();
}

void NPanelDeckAbilityGuiDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // The shared reference is cleared just when it still names this dialog. If a second dialog has
    // run Awake before this one is destroyed, the reference stays with the newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Copies the screen's two lock flags to the marks. Without a screen the marks keep their last
// state.
void NPanelDeckAbilityGuiDlg::ShowLockMarks() {
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (!screen) {
        return;
    }
    if (eng::SceneObject* mark = m_AiLockMarkObj.Get()) {
        mark->SetActive(screen->AiEnemyLock());
    }
    if (eng::SceneObject* mark = m_BaseAttLockMarkObj.Get()) {
        mark->SetActive(screen->AiBaseLock());
    }
}

void NPanelDeckAbilityGuiDlg::Update() {
    const NCardManager* deck = NDeckManager::sm_Instance.Get();
    const NCardManager* enemy = NEnemyManager::sm_Instance.Get();
    // A page hidden by its tab, or by any parent, is not refreshed; it catches up on the first
    // Update after it is shown.
    const auto follow = [](NDeckAbilityGui* page, const NCardManager* side) {
        if (page && side && page->Owner().ActiveInHierarchy()) {
            page->UpdateDeckAbilityGui(side->m_PlayerList);
        }
    };
    follow(m_DeckAbilityGui.Get(), deck);
    follow(m_EnemyAbilityGui.Get(), enemy);
    const auto total = [](NDeckDamageLogGui* log, const NCardManager* side) {
        // The label stays null when the log is missing or hidden, which also spares the sum over
        // the side's records.
        eng::GuiLabel* label = log && log->Owner().ActiveInHierarchy() ? log->m_TotalDamage.Get() : nullptr;
        if (label && side) {
            label->SetText(std::to_string(TotalDamage(side)));
        }
    };
    total(m_DeckDamageLogGui.Get(), deck);
    total(m_EnemyDamageLogGui.Get(), enemy);
}

// The logs get the opposite of the toggle's value, and OnToggle_Damage does the reverse. When the
// tabs change, ability off and damage on ask for the same panes, so the result does not depend on
// which handler runs first.
void NPanelDeckAbilityGuiDlg::OnToggle_Ability(eng::GuiToggle* tg) {
    if (!tg) {
        return;
    }
    const bool v = tg->Value();
    Show(m_DeckAbilityGui.Get(), v);
    Show(m_EnemyAbilityGui.Get(), v);
    Show(m_DeckDamageLogGui.Get(), !v);
    Show(m_EnemyDamageLogGui.Get(), !v);
}

void NPanelDeckAbilityGuiDlg::OnToggle_Damage(eng::GuiToggle* tg) {
    if (!tg) {
        return;
    }
    const bool v = tg->Value();
    for (NDeckAbilityGui* list : {m_DeckAbilityGui.Get(), m_EnemyAbilityGui.Get()}) {
        Show(list, !v);
        // Emptied, so that the lists are rebuilt when shown again.
        if (list) {
            list->UnActiveChild();
        }
    }
    for (NDeckDamageLogGui* log : {m_DeckDamageLogGui.Get(), m_EnemyDamageLogGui.Get()}) {
        Show(log, v);
        if (log) {
            log->RepositionGrid();
        }
    }
}

void NPanelDeckAbilityGuiDlg::OnClick_Pause() {
    // Checked again on the press, because Start merely hides the buttons. ToggleLock does the
    // same.
    if (!StaffControls()) {
        return;
    }
    m_Pause = !m_Pause;
    if (m_Pause) {
        NGameManager* battle = NGameManager::sm_GameManager.Get();
        // Monopoly time still running is cleared before time stops; resuming does not bring it
        // back.
        if (battle && battle->MonopolyTime() > 0.0f) {
            battle->ClearMonopolyTime();
        }
        NSession::SetTimeScale(0.0f);
        return;
    }
    const NGameOption* option = NGameOption::sm_Instance.Get();
    // Resuming takes the acceleration from the game options as it is now, not the scale in force
    // before the pause, and falls back to the default constant when there are no options.
    NSession::SetTimeScale(option ? option->GameAcceleration() : NConstantsCS::GameSetting::DefAcceleration);
}

void NPanelDeckAbilityGuiDlg::OnClick_LockAi() {
    ToggleLock(false);
}

void NPanelDeckAbilityGuiDlg::OnClick_LockAd() {
    ToggleLock(true);
}

// Flips one flag on the screen, the base-attack lock for true and the enemy AI lock for false,
// then redraws both marks from the screen.
void NPanelDeckAbilityGuiDlg::ToggleLock(bool baseAttack) {
    NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (!screen || !StaffControls()) {
        return;
    }
    if (baseAttack) {
        screen->SetAiBaseLock(!screen->AiBaseLock());
    } else {
        screen->SetAiEnemyLock(!screen->AiEnemyLock());
    }
    ShowLockMarks();
}

// Files a deal under the team of the unit that was hit, not of the attacker: an enemy striking a
// user unit lands in the user's log. A deal without a target has no side and is dropped.
void NPanelDeckAbilityGuiDlg::OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType,
                                              NPlayer* nPlayer, int dealValue,
                                              const NSkillInstance* skillInst) {
    if (!nPlayer) {
        return;
    }
    const bool user = nPlayer->TeamFlag() == NTeamFlag::User;
    std::deque<DamageLog>& kept = user ? m_UserDamageLog : m_EnemyDamageLog;
    // The dialog keeps as many deals as a log shows, however long it stays open.
    if (kept.size() >= kKeptDeals) {
        kept.pop_front();
    }
    kept.push_back(
        DamageLog{eng::Ref<NPlayer>(attPlayer), vitalDealType, eng::Ref<NPlayer>(nPlayer), dealValue});
    // The log is told of the deal even while its tab is hidden, so deals made meanwhile still
    // reach it.
    if (NDeckDamageLogGui* log = (user ? m_DeckDamageLogGui : m_EnemyDamageLogGui).Get()) {
        log->OnNotify_Damage(attPlayer, vitalDealType, nPlayer, dealValue, skillInst);
    }
}

// Adds m_AttAd and m_AttAp over the side's records, skipping null ones. Records of 100 and 50, a
// null, then 0 and 25 give 175; a null side gives 0.
std::int64_t NPanelDeckAbilityGuiDlg::TotalDamage(const NCardManager* side) {
    std::int64_t sum = 0;
    if (!side) {
        return sum;
    }
    for (const std::shared_ptr<NPlayerStateInfo>& record : side->m_PlayerList) {
        if (record) {
            sum += record->m_AttAd + record->m_AttAp;
        }
    }
    return sum;
}

void NPanelDeckAbilityGuiDlg::OpenPlayerDetailDlg(NPlayer* nPlayer) {
    // The unit is remembered before the battle is looked up, so m_DetailPlayer changes even when
    // no dialog can be opened.
    m_DetailPlayer = eng::Ref<NPlayer>(nPlayer);
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return;
    }
    eng::SceneObject* opened =
        battle->PushDialog(kPlayerAbilityPath, GameLoad::CachingType::Mortality_LoadStep);
    // The dialog is filled after it has been pushed, and skipped if nothing opened or the object
    // lacks the component.
    if (auto* dialog = opened ? opened->GetComponent<NPanelPlayerAbilityGuiDlg>() : nullptr) {
        dialog->UpdatePlayerAbilityGuiDlg(nPlayer);
    }
}

void NPanelDeckAbilityGuiDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelDeckAbilityGuiDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        // The battle goes on under the dialog, and a unit tapped between its two sides opens that unit's
        // ability dialog: the frame itself takes no touch.
        root.GetComponent<eng::GuiSprite>()->SetCollider(false);
        // The player's side on the left, the enemy's on the right, each page over the other's tab.
        const auto side = [](eng::SceneObject& page, float x) { page.SetLocalPosition({x, -20.0f, 0.0f}); };
        dialog->m_DeckAbilityGui = eng::Ref<NDeckAbilityGui>(NDeckAbilityGui::AddTo(root, "DeckAbility"));
        dialog->m_EnemyAbilityGui = eng::Ref<NDeckAbilityGui>(NDeckAbilityGui::AddTo(root, "EnemyAbility"));
        dialog->m_DeckDamageLogGui =
            eng::Ref<NDeckDamageLogGui>(NDeckDamageLogGui::AddTo(root, "DeckDamageLog"));
        dialog->m_EnemyDamageLogGui =
            eng::Ref<NDeckDamageLogGui>(NDeckDamageLogGui::AddTo(root, "EnemyDamageLog"));
        side(dialog->m_DeckAbilityGui->Owner(), -220.0f);
        side(dialog->m_DeckDamageLogGui->Owner(), -220.0f);
        side(dialog->m_EnemyAbilityGui->Owner(), 220.0f);
        side(dialog->m_EnemyDamageLogGui->Owner(), 220.0f);
        // The ability tab is the one shown first.
        dialog->m_DeckDamageLogGui->Owner().SetActive(false);
        dialog->m_EnemyDamageLogGui->Owner().SetActive(false);
        // The toggle callbacks reach the dialog through this reference and test it on each call.
        const eng::Ref<NPanelDeckAbilityGuiDlg> held(dialog);
        eng::GuiToggle* abilities =
            NMessageBoxSlots::AddToggle(root, "TgAbility", -360.0f, 250.0f, 1, "Label_Ability");
        eng::GuiToggle* damage =
            NMessageBoxSlots::AddToggle(root, "TgDamage", -220.0f, 250.0f, 1, "Label_DeckAbility_Damage");
        // Has to agree with the panes above: the damage logs were just switched off, so the
        // ability toggle is the one that starts on.
        abilities->SetStartsActive(true);
        abilities->onChange.emplace_back([held, abilities] {
            if (held) {
                held->OnToggle_Ability(abilities);
            }
        });
        damage->onChange.emplace_back([held, damage] {
            if (held) {
                held->OnToggle_Damage(damage);
            }
        });
        // Parent of the three buttons and both marks below; a new staff control belongs under it
        // too, or Start will not hide it from other players.
        eng::SceneObject* staff = eng::SceneObject::Create("StaffControls", &root);
        dialog->m_StaffControls = eng::Ref<eng::SceneObject>(staff);
        // Handlers are bound by name as text, so renaming a method means changing its string here.
        NMessageBoxSlots::AddButton(*staff, "Btn_Pause", -200.0f, -250.0f, dialog, "OnClick_Pause",
                                    "Label_Pause");
        NMessageBoxSlots::AddButton(*staff, "Btn_LockAi", 0.0f, -250.0f, dialog, "OnClick_LockAi", "Label",
                                    "Label_DeckAbility_AiLock");
        NMessageBoxSlots::AddButton(*staff, "Btn_LockAd", 200.0f, -250.0f, dialog, "OnClick_LockAd", "Label",
                                    "Label_DeckAbility_AdLock");
        // Each lock's mark over its button: "Locked" while the lock holds.
        const auto mark = [&](const char* name, float x) {
            eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(*staff, name, x, -200.0f, 150);
            label->Owner().AddComponent<NTermCaption>()->Show("Label_Common_Lock");
            // Marks start hidden and stay so until ShowLockMarks finds the lock set on the screen.
            label->Owner().SetActive(false);
            return eng::Ref<eng::SceneObject>(&label->Owner());
        };
        dialog->m_AiLockMarkObj = mark("AiLockMark", 0.0f);
        dialog->m_BaseAttLockMarkObj = mark("AdLockMark", 200.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 400.0f, 260.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}

/*
 * Lets the player compose an enemy troop while the battle stands still, then hands it to the
 * practice manager to spawn. Start loads the current enemies into five slots, and picks and pops
 * change those slots. The grade stepper also restarts a coroutine that refills the hero list over
 * several frames. Spawning turns the filled slots into new heroes in the manager's list, starts
 * the respawn there and closes the dialog. Closing is also where the time scale saved by Start is
 * put back.
 */
#include "client/modes/practice/NPraticeTargetPickDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/modes/practice/NPracticeManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// A label the template doesn't provide is skipped, so callers needn't test for it.
void Write(const eng::Ref<eng::GuiLabel>& label, int value) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(std::to_string(value));
    }
}

// One step of a stepper: up while at most upWhile, down while at least downWhile.
int Step(int value, int arg, int upWhile, int downWhile) {
    // The bounds are tested against the value before the step. With upWhile 29 and downWhile 2, 29
    // goes to 30 and 30 stays, while 2 goes to 1 and 1 stays.
    if (arg >= 1) {
        return value <= upWhile ? value + 1 : value;
    }
    return value >= downWhile ? value - 1 : value;
}

void TacticalOff() {
    NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    eng::GuiToggle* toggle = screen ? screen->m_TgTactical.Get() : nullptr;
    // The toggle is set only when it is on, so a toggle already off is left untouched.
    if (toggle && toggle->Value()) {
        toggle->Set(false);
    }
}

}  // namespace

void NPraticeTargetPickDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPraticeTargetPickDlg>(this);
}

void NPraticeTargetPickDlg::Start() {
    NAddScrollViewItem::Start();
    // The battle pauses while the enemies are picked.
    m_TimeScaleFound = NSession::TimeScale();
    // The old scale must be read before this line. Read afterwards, it would be 0, and closing the
    // dialog would leave the battle paused.
    NSession::SetTimeScale(0.0f);
    if (NPracticeManager* practice = NPracticeManager::sm_Instance.Get()) {
        const TroopType type = NCardTroopInven::SelectedTroopType();
        const auto no = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
        for (const std::shared_ptr<NCardInstance>& hero : practice->EnemyDeckList()) {
            // A null hero yields slot 0 and drops out at the range check. Deck slots 1 to 5 map to
            // indexes 0 to 4.
            const int slot = hero ? hero->GetDeckSlotPos(type, no) : 0;
            if (slot < 1 || slot > kEnemySlots) {
                continue;
            }
            m_EnemyTroops[static_cast<std::size_t>(slot - 1)] = hero->CardData();
            if (NUpdateCardInstInfo* widget = m_SpawnTarget[static_cast<std::size_t>(slot - 1)].Get()) {
                // Here the widget gets the hero itself as well as its row; slots changed later
                // through ShowSlot carry a row alone.
                widget->SetCard_Inst(hero);
                widget->SetCard_Data(hero->CardData());
            }
        }
    }
    // The grade and level aren't read back from the loaded enemies, so the labels and the hero
    // list start from the member values, 5 and 30 by default.
    UpdateGui();
}

void NPraticeTargetPickDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPraticeTargetPickDlg::OnClick_Close() {
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    // While the tactical system is open the scale is left alone. Otherwise a battle that ran at
    // 2.0 before the dialog opened goes back to 2.0.
    if (m_TimeScaleFound && !(tactical && tactical->IsOpenTacticalSystem())) {
        NSession::SetTimeScale(*m_TimeScaleFound);
    }
    // Forgetting the saved scale means a second close can't set it again over a later change.
    m_TimeScaleFound.reset();
    NAddScrollViewItem::OnClick_Close();
}

// The index isn't checked here, so callers must pass 0 to 4. Clearing the instance first keeps the
// widget from holding the previous hero, and an emptied slot passes a null row.
void NPraticeTargetPickDlg::ShowSlot(int slot) {
    if (NUpdateCardInstInfo* widget = m_SpawnTarget[static_cast<std::size_t>(slot)].Get()) {
        widget->SetCard_Inst(nullptr);
        widget->SetCard_Data(m_EnemyTroops[static_cast<std::size_t>(slot)]);
    }
}

void NPraticeTargetPickDlg::SetEnemyTroops(std::shared_ptr<const NCardData> row) {
    if (!row) {
        return;
    }
    for (const std::shared_ptr<const NCardData>& held : m_EnemyTroops) {
        // The comparison is by group, not by row, so a second row of the same group is refused
        // even when the two rows differ.
        if (held && held->m_CardGroup == row->m_CardGroup) {
            return;
        }
    }
    // The lowest free slot wins: with indexes 0 and 2 taken, the row goes to 1. When all five are
    // taken, the row is dropped without a message.
    for (int slot = 0; slot < kEnemySlots; ++slot) {
        if (!m_EnemyTroops[static_cast<std::size_t>(slot)]) {
            m_EnemyTroops[static_cast<std::size_t>(slot)] = std::move(row);
            ShowSlot(slot);
            return;
        }
    }
}

void NPraticeTargetPickDlg::PopEnemyCard(int slot) {
    // The other slots don't move up, so popping index 1 leaves a gap that the next pick fills.
    if (slot >= 0 && slot < kEnemySlots) {
        m_EnemyTroops[static_cast<std::size_t>(slot)].reset();
        ShowSlot(slot);
    }
}

void NPraticeTargetPickDlg::SetEnemyLevel(int plus) {
    // The level runs from 1 to 30. The hero list doesn't depend on it, so no rebuild follows.
    m_EnemyLevel = Step(m_EnemyLevel, plus, 29, 2);
    Write(m_txEnemyLevel, m_EnemyLevel);
}

void NPraticeTargetPickDlg::SetEnemyGrade(int value) {
    // The grade runs from 1 to 6: 5 steps up to 6, and 2 steps down to 1. The rebuild below starts
    // even when the value was already at its limit.
    m_EnemyGrade = Step(m_EnemyGrade, value, 5, 2);
    Write(m_txEnemyGrade, m_EnemyGrade);
    UpdateGui();
}

void NPraticeTargetPickDlg::SeHeroLevel(int plus) {
    if (NSession* session = NSession::Existing()) {
        // Stepping up from the stored -1 gives 0, then 1. Stepping down stops at 1 and leaves 0 or
        // -1 as they are.
        session->m_SelectCardLevel = Step(session->m_SelectCardLevel, plus, 29, 2);
        Write(m_txHeroLevel, session->m_SelectCardLevel);
    }
}

void NPraticeTargetPickDlg::SetHeroEnhance(int value) {
    if (NSession* session = NSession::Existing()) {
        // These bounds give a range of 0 to 5: 4 steps up to 5, and 1 steps down to 0.
        session->m_SelectCardEnhance = Step(session->m_SelectCardEnhance, value, 4, 1);
        Write(m_txHeroEnhance, session->m_SelectCardEnhance);
    }
}

std::int32_t NPraticeTargetPickDlg::EnemyExp(int level, int grade) {
    return NDataManager::GetCardLevelExp(level, grade);
}

void NPraticeTargetPickDlg::OnClick_SpawnEnemy() {
    // This comes before the close at the end, which doesn't restore the time scale while the
    // tactical system is open.
    TacticalOff();
    NPracticeManager* practice = NPracticeManager::sm_Instance.Get();
    if (practice) {
        std::vector<std::shared_ptr<NCardInstance>>& enemies = practice->EnemyDeckList();
        // The list is the manager's own, taken by reference, so the previous enemies are gone even
        // if no slot turns out to be filled.
        enemies.clear();
        const TroopType type = NCardTroopInven::SelectedTroopType();
        const auto no = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
        for (int slot = 0; slot < kEnemySlots; ++slot) {
            const std::shared_ptr<const NCardData>& row = m_EnemyTroops[static_cast<std::size_t>(slot)];
            if (!row) {
                continue;
            }
            auto hero = std::make_shared<NCardInstance>(row);
            // The battle's reserved numbers: a drawn number could be one of the account's own heroes.
            hero->SetCard_Seq(NCardManager::NewBattleSeq());
            // The chosen level reaches the hero as experience, looked up for that level and grade,
            // and not as a level number.
            hero->SetCardExp(EnemyExp(m_EnemyLevel, m_EnemyGrade));
            // The deck slot follows the dialog slot, gaps included: rows at indexes 0 and 3 become
            // deck slots 1 and 4.
            hero->SetDeckSlotPos(type, no, static_cast<std::uint8_t>(slot + 1));
            enemies.push_back(std::move(hero));
        }
        if (enemies.empty()) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Pratice_No_Enemy_Troop"), nullptr, "");
        } else {
            // The task is started on the manager, not on this dialog, because the dialog closes a
            // few lines below while the respawn still has frames to run.
            practice->StartTask(practice->SpawnEnemyCo(0.0f));
        }
    } else {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Pratice_No_Enemy_Troop"), nullptr, "");
    }
    OnClick_Close();
}

void NPraticeTargetPickDlg::WriteLabels() {
    Write(m_txEnemyGrade, m_EnemyGrade);
    Write(m_txEnemyLevel, m_EnemyLevel);
    if (const NSession* session = NSession::Existing()) {
        Write(m_txHeroLevel, session->m_SelectCardLevel);
        Write(m_txHeroEnhance, session->m_SelectCardEnhance);
    }
}

void NPraticeTargetPickDlg::UpdateGui() {
    WriteLabels();
    // The old rebuild must stop before the new one starts, or both would add entries to the same
    // scroll view. The handle is kept so the next call can do the same.
    if (m_FillTask) {
        StopTask(*m_FillTask);
        m_FillTask.reset();
    }
    m_FillTask = StartTask(UpdateGuiCo());
}

eng::Task NPraticeTargetPickDlg::UpdateGuiCo() {
    NPopupMessageBox::OpenPopupMessageBox(NUtil::Localize("Message_Pratice_Collecting_Hero"), true, false);
    // Giving up a frame here lets the wait message appear before the list is cleared and refilled.
    co_await eng::NextFrame();
    UnActiveChild();
    ClearScrollView();
    m_HeroList.clear();
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user, or for a commander, ownership isn't checked. The test also guards the
    // IsExistedCardData call below: everyHero can be false only when a user was found.
    const bool everyHero = !user || NUserInstance::IsCommander();
    // A copy of the rows, so that a table change meanwhile cannot move the walk.
    std::vector<std::shared_ptr<const NCardData>> rows;
    if (data) {
        for (const auto& [index, row] : data->DATA_CARD_MAP()) {
            rows.push_back(row);
        }
    }
    for (const std::shared_ptr<const NCardData>& row : rows) {
        // The rows are matched on their initial grade against the chosen enemy grade, which is why
        // a grade step has to start the rebuild again.
        if (!row || row->m_InitGrade != m_EnemyGrade || !row->IsShowCard()) {
            continue;
        }
        if (!everyHero && !user->IsExistedCardData(static_cast<std::uint32_t>(row->m_CardIndex))) {
            continue;
        }
        // The row is recorded before any entry is made, so HeroList is filled even when there is
        // no entry template.
        m_HeroList.push_back(row);
        if (mChildPrefab) {
            eng::SceneObject* entry = AddItemSelf();
            if (NUpdateCardInstInfo* card =
                    entry ? entry->GetComponentInChildren<NUpdateCardInstInfo>() : nullptr) {
                card->SetCard_Data(row);
                // The entry takes taps: the hero card's click picks it while the practice stage is current.
                if (eng::GuiSprite* face = entry->GetComponent<eng::GuiSprite>()) {
                    face->SetCollider(true);
                }
                eng::GuiButton* button = entry->GetComponent<eng::GuiButton>();
                // An entry that already has a button keeps it and gets no second handler. The
                // click goes to the card widget, named by string.
                if (!button) {
                    button = entry->AddComponent<eng::GuiButton>();
                    button->onClick.emplace_back(card, "OnClick");
                }
            }
        }
        // Rows filtered out above skip this wait, so 300 rows with 40 matches take about 40
        // frames, not 300.
        co_await eng::NextFrame();
    }
    // The position is reset once the last entry is in, and then the wait message is closed.
    ResetPosition();
    NPopupMessageBox::ClosePopupMessageBox();
    co_await eng::NextFrame();
}

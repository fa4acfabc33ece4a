/*
 * Drives the daily dungeon screen: it marks the weekday slots, follows the chosen slot and
 * difficulty, and fills the boss and reward widgets from table rows. A choice is written to the
 * daily manager's m_SendData and the builders read the row back from there, so they show nothing
 * until a row is selected. The difficulty is held twice, in m_Difficulty and in m_SendData, and
 * OpenGameStartDlg goes on only when the chosen entry is the one for m_Difficulty.
 */
#include "client/modes/daily/NSceneDailyDungeonRootGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/items/NItemInstance.h"
#include "client/modes/daily/NDailyChagePresentGui.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

namespace {

// The stage of the chosen row's first entry of that difficulty.
std::shared_ptr<const NStageData> DailyStageOfDifficulty(const NDailyDungeonData& row, NLevelOfDifficulty difficulty) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    for (const NDailyDungeonStageData& entry : row.stageData) {
        // The first entry of the difficulty decides: its lookup result is returned even when null,
        // and later entries are not tried.
        if (entry.difficulty == difficulty) {
            return data->FindStageData(entry.stageId);
        }
    }
    return nullptr;
}

// Switches the whole scene object that owns the widget, not just the component. A null widget is
// ignored, so callers can pass unbound references straight in.
void DailyScreenSetShown(eng::Component* widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

}  // namespace

void NSceneDailyDungeonRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDailyDungeonRootGui>(this);
}

void NSceneDailyDungeonRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (NDailyChagePresentGui* present = m_WorldChapterChangePresentGu.Get()) {
        present->Owner().SetActive(false);
    }
    // m_Difficulty doubles as the position in the toggle list, so the toggle switched on matches
    // the difficulty the screen starts with.
    if (eng::GuiToggle* toggle = ToggleAt(static_cast<int>(m_Difficulty))) {
        toggle->Set(true);
    }
    NDailyObjectGui::ShowTableRows(m_DailyObjectList);
}

void NSceneDailyDungeonRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Cleared only while it still points here: if another screen has registered itself in the
    // meantime, its registration survives the end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Clamping comes before the cast to an unsigned type, where -1 would turn into a huge index. So -1
// gives the first toggle, while 4 gives null in a list of four.
eng::GuiToggle* NSceneDailyDungeonRootGui::ToggleAt(int value) const {
    const auto index = static_cast<std::size_t>(std::max(value, 0));
    return index < m_TogglesDifficultySelect.size() ? m_TogglesDifficultySelect[index].Get() : nullptr;
}

// UpdateDailyObject goes first because it hides the selection marks and could wipe one set by the
// selection that follows. The search stops at the first slot whose row has today's weekday;
// without such a slot nothing is selected.
void NSceneDailyDungeonRootGui::Init_DailyObject() {
    UpdateDailyObject();
    const int today = NSession::ServerNow().DayOfWeek();
    for (const eng::Ref<NDailyObjectGui>& ref : m_DailyObjectList) {
        NDailyObjectGui* slot = ref.Get();
        if (slot && slot->DungeonData() && static_cast<int>(slot->DungeonData()->DayOfWeek) == today) {
            slot->SelectDaily();
            return;
        }
    }
}

void NSceneDailyDungeonRootGui::UpdateDailyObject() {
    // True is the locking case: while the free run is open all slots are locked, and once it is
    // used all are unlocked. Init_DailyObject and UpdateDifficulty single out one slot after this
    // pass.
    const bool locked = NDailyDungeonManager::CanFreeStart();
    for (const eng::Ref<NDailyObjectGui>& ref : m_DailyObjectList) {
        if (NDailyObjectGui* slot = ref.Get()) {
            locked ? slot->LockDaily() : slot->UnLockDaily();
            if (eng::SceneObject* select = slot->m_spSelect.Get()) {
                select->SetActive(false);
            }
        }
    }
}

// The choice must reach m_SendData before Build_CardInfo runs, since that reads the row from the
// manager and not from the argument. The difficulty goes along, so changing the slot keeps the one
// picked by toggle.
void NSceneDailyDungeonRootGui::OnClick_SelectSlot(const std::shared_ptr<const NDailyDungeonData>& data) {
    if (NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get()) {
        daily->m_SendData.m_selectDaily = data;
        daily->m_SendData.m_Difficulty = m_Difficulty;
    }
    Build_CardInfo();
}

void NSceneDailyDungeonRootGui::OnClick_SelectDifficulty(int value) {
    const eng::GuiToggle* toggle = ToggleAt(value);
    // A call for a toggle that is off changes nothing, so when the choice moves from 0 to 2 only
    // the call for 2 takes effect.
    if (!toggle || !toggle->Value()) {
        return;
    }
    m_Difficulty = static_cast<NLevelOfDifficulty>(value);
    NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    if (!daily) {
        return;
    }
    daily->m_SendData.m_Difficulty = m_Difficulty;
    // Only the reward is rebuilt, because the boss widgets show one boss per difficulty and do not
    // depend on the one chosen.
    if (const auto& row = daily->m_SendData.m_selectDaily) {
        const auto stage = DailyStageOfDifficulty(*row, m_Difficulty);
        Build_RewardInfo(stage.get(), m_Difficulty);
    }
}

void NSceneDailyDungeonRootGui::UpdateDifficulty(
    const std::shared_ptr<const NDailyDungeonData>& dailyDungeonData, NLevelOfDifficulty difficulty) {
    if (!dailyDungeonData) {
        return;
    }
    // The general pass has to come first: it locks or unlocks every slot and hides the marks, so
    // in the other order it could undo the opening of the one matching slot.
    UpdateDailyObject();
    for (const eng::Ref<NDailyObjectGui>& ref : m_DailyObjectList) {
        NDailyObjectGui* slot = ref.Get();
        if (slot && slot->DungeonData() && slot->DungeonData()->DayOfWeek == dailyDungeonData->DayOfWeek) {
            slot->UnLockDailySelect();
            break;
        }
    }
    // Set directly, so the screen's difficulty is right even when there is no toggle at that
    // position.
    m_Difficulty = difficulty;
    if (eng::GuiToggle* toggle = ToggleAt(static_cast<int>(difficulty))) {
        toggle->Set(true);
    }
}

void NSceneDailyDungeonRootGui::Build_RewardInfo() {
    const NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    if (!daily || !daily->m_SendData.m_selectDaily) {
        return;
    }
    const auto stage = DailyStageOfDifficulty(*daily->m_SendData.m_selectDaily, m_Difficulty);
    Build_RewardInfo(stage.get(), m_Difficulty);
}

void NSceneDailyDungeonRootGui::Build_CardInfo() {
    const NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!daily || !daily->m_SendData.m_selectDaily || !data) {
        return;
    }
    for (const NDailyDungeonStageData& entry : daily->m_SendData.m_selectDaily->stageData) {
        const auto stage = data->FindStageData(entry.stageId);
        if (!stage) {
            continue;
        }
        // The difficulty is the index into m_BossMonster, so difficulty 2 fills the third widget.
        // Max and above, or a position past the bound widgets, gives null; Build_MonsterInfo then
        // returns at once, but the reward can still be built.
        const auto position = static_cast<std::size_t>(entry.difficulty);
        NUpdateCardInstInfo* boss = entry.difficulty < NLevelOfDifficulty::Max && position < m_BossMonster.size()
                                        ? m_BossMonster[position].Get()
                                        : nullptr;
        Build_MonsterInfo(stage.get(), boss);
        if (entry.difficulty == m_Difficulty) {
            Build_RewardInfo(stage.get(), entry.difficulty);
        }
    }
}

void NSceneDailyDungeonRootGui::Build_MonsterInfo(const NStageData* stagedata,
                                                  NUpdateCardInstInfo* bossMonsterCardInfo) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!stagedata || !bossMonsterCardInfo || stagedata->SpawnWaveCount() == 0 || !data) {
        return;
    }
    // The boss is the first hero of the waves whose class tag marks it (1 and up).
    for (const NSpawnTroopData& wave : stagedata->SpawnWaveTroopList()) {
        for (int troopId : wave.TroopList()) {
            const auto troop = data->FindTroopData(troopId);
            if (!troop) {
                continue;
            }
            const auto cards = troop->CardList();
            const auto classes = troop->ClassList();
            // The two lists run in parallel, and a card past the end of classes cannot be the
            // boss. With cards {0, 11, 12} and classes {0, 0, 1}, position 0 is skipped as empty,
            // 11 is not marked and 12 is shown, if its row exists.
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (cards[i] == 0) {
                    continue;
                }
                const auto card = data->FindCardData(cards[i]);
                if (card && i < classes.size() && classes[i] >= 1) {
                    bossMonsterCardInfo->SetCard_Data(card);
                    return;
                }
            }
        }
    }
}

void NSceneDailyDungeonRootGui::Build_RewardInfo(const NStageData* stagedata, NLevelOfDifficulty) {
    NUpdateCardInstInfo* card = m_RewardCard.Get();
    NUpdateItemInfo* item = m_RewardItem.Get();
    // Both widgets are hidden before the lookup, so a stage without a reward leaves the place
    // empty instead of showing the previous choice's reward.
    DailyScreenSetShown(card, false);
    DailyScreenSetShown(item, false);
    const auto reward = stagedata ? stagedata->RewardData() : nullptr;
    if (!reward) {
        return;
    }
    std::shared_ptr<const NCardData> cardRow;
    std::shared_ptr<const NItemData> itemRow;
    int count = 1;
    NDataManager::GetRewardRepresentative(reward.get(), cardRow, itemRow, count);
    DailyScreenSetShown(item, itemRow != nullptr);
    DailyScreenSetShown(card, cardRow != nullptr);
    // The item wins if both rows are set, and only the item shows the count. The instance is made
    // just for display, as the widget takes an instance and not a row.
    if (itemRow && item) {
        auto shown = std::make_shared<NItemInstance>(itemRow);
        shown->SetItemCount(count);
        item->m_NameType = NUpdateItemInfo::NamePrintType::NameOnly;
        item->m_bTextValue = true;
        item->SetItem_Inst(shown);
    } else if (cardRow && card) {
        card->SetCard_Data(cardRow);
    }
}

void NSceneDailyDungeonRootGui::OpenGameStartDlg() {
    NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    if (!daily || !daily->m_SendData.m_selectDaily) {
        return;
    }
    const NDailyDungeonStageData* entry = daily->m_SendData.GetStageData();
    if (!entry) {
        return;
    }
    // Compares addresses, not contents: the entry must be the very element StartStage returns for
    // the screen's difficulty. If m_SendData's entry belongs to difficulty 1 while the screen
    // stands at 2, no dialog opens.
    if (entry != daily->m_SendData.m_selectDaily->StartStage(m_Difficulty)) {
        eng::Log::Error("DailyDungeonStageData not matching difficulty");
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    daily->OpenStartDailyGameDlg(data ? std::shared_ptr<const NStageData>(data->FindStageData(entry->stageId))
                                      : nullptr);
}

void NSceneDailyDungeonRootGui::OnClick_ToLobby() {
    if (NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get()) {
        daily->ChangeToLobby();
    }
}

void NSceneDailyDungeonRootGui::OnClick_WorldChapter(int) {
    OnNotify_ChapterChangePresent(false);
}

void NSceneDailyDungeonRootGui::ChangeWorldChapter(int) {
    OnNotify_ChapterChangePresent(false);
}

void NSceneDailyDungeonRootGui::OnNotify_ChapterChangePresent(bool covering) {
    NDailyChagePresentGui* present = m_WorldChapterChangePresentGu.Get();
    // The false call leaves the cards alone; they are rebuilt by the later true call, once the
    // cover has ended.
    if (!covering) {
        if (present) {
            present->SetChapterChangePresent(true, false);
        }
        return;
    }
    // Today is the fallback, replaced only when a row is chosen and has a stage entry. The index
    // is then Monday-first: Wednesday 3 becomes (3 + 6) % 7 = 2 and Sunday 0 becomes 6.
    int weekday = NSession::ServerNow().DayOfWeek();
    if (NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get()) {
        const NDailyDungeonManager::DailyDungeonData& chosen = daily->SendData();
        if (chosen.GetStageData() && chosen.m_selectDaily) {
            weekday = static_cast<int>(chosen.m_selectDaily->DayOfWeek);
        }
    }
    if (present) {
        present->m_ToChapter = GetDayOfWeakToIndex(weekday);
        present->SetChapterChangePresent(false, false);
    }
    Build_CardInfo();
}

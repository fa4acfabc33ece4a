/*
 * Fills one slot with its dungeon's weekday name and portrait and handles the press on it. Data
 * comes in through SetDungeonData, either directly or row by row from ShowTableRows, and is
 * redrawn at once. A press goes through the free-run check to the screen, which receives the
 * dungeon, and ends by updating this slot's marks. A slot without a dungeon ignores presses.
 */
#include "client/modes/daily/NDailyObjectGui.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/daily/NSceneDailyDungeonRootGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {
void DailySlotSetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}
}  // namespace

void NDailyObjectGui::SetDungeonData(std::shared_ptr<const NDailyDungeonData> data) {
    m_dungeondata = std::move(data);
    UpdateDungeonInfo();
}

void NDailyObjectGui::ShowTableRows(const std::vector<eng::Ref<NDailyObjectGui>>& entries) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const auto& rows = data->DATA_DAILY_DUNGEON_LIST();
    for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
        if (NDailyObjectGui* entry = entries[i].Get()) {
            entry->SetDungeonData(rows[i]);
        }
    }
}

void NDailyObjectGui::UpdateDungeonInfo() {
    if (!m_dungeondata) {
        return;
    }
    if (eng::GuiLabel* name = m_txDailyName.Get()) {
        name->SetText(m_dungeondata->GetDayOfWeekNS());
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const int day = static_cast<int>(m_dungeondata->DayOfWeek);
    // The index is the dungeon's own weekday, Sunday as 0, and not the slot's position, which
    // starts at Monday. Monday's dungeon therefore has index 1 and shows card 9063; a weekday
    // outside 0 to 6 looks up card 0 instead of reading past the array.
    const int cardId = day >= 0 && day < 7 ? kPortraitCards[day] : 0;
    const auto card = data->FindCardData(cardId);
    eng::GuiSprite* portrait = m_spDaily.Get();
    if (card && portrait) {
        if (const auto atlas = card->GetCardAtlas(false)) {
            portrait->SetAtlasName(atlas->path);
        }
        portrait->SetSpriteName(card->GetCardSpriteName(false));
    }
}

void NDailyObjectGui::SelectDaily() {
    if (!m_dungeondata) {
        return;
    }
    // Once the free run is used this test no longer applies and any weekday passes. The table's
    // weekday and the server clock's must use the same numbering.
    if (NDailyDungeonManager::CanFreeStart() &&
        static_cast<int>(m_dungeondata->DayOfWeek) != NSession::ServerNow().DayOfWeek()) {
        NOkMessageBox::OpenNotice("Message_DailyDungeon_001");
        return;
    }
    if (NSceneDailyDungeonRootGui* screen = NSceneDailyDungeonRootGui::sm_Instance.Get()) {
        screen->UpdateDailyObject();
        screen->OnClick_SelectSlot(m_dungeondata);
    }
    // Comes last so that this slot ends up unlocked and marked as chosen, whatever the screen's
    // refresh did to its marks.
    UnLockDailySelect();
}

void NDailyObjectGui::LockDaily() {
    DailySlotSetShown(m_Lock, true);
}

void NDailyObjectGui::UnLockDaily() {
    DailySlotSetShown(m_Lock, false);
}

void NDailyObjectGui::UnLockDailySelect() {
    DailySlotSetShown(m_Lock, false);
    DailySlotSetShown(m_spSelect, true);
}

/*
 * Shows a stage's representative reward in either an item widget or a card widget, with a flag for
 * a cleared stage. SetStageData stores its arguments and starts a task, which does the drawing at
 * the end of the frame from the stored fields.
 */
#include "client/modes/towers/NInfiniteRewardBlock.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"

// Picks how much text goes with the item: lottery types show the name alone, currencies and
// similar types the count alone, and enhancement materials add the grade. A type not listed here
// gets name and count.
NUpdateItemInfo::NamePrintType NInfiniteRewardBlock::NameTypeOf(NItemType type) {
    using N = NUpdateItemInfo::NamePrintType;
    switch (type) {
        case NItemType::HighCardLottery:
        case NItemType::HighItemLottery:
        case NItemType::NorCardLottery:
        case NItemType::NorItemLottery:
        case NItemType::PeriodCardLottery:
        case NItemType::PeriodItemLottery:
        case NItemType::GoodsLottery:
            return N::NameOnly;
        case NItemType::Crystal:
        case NItemType::Dagger:
        case NItemType::Flag:
        case NItemType::Gold:
        case NItemType::Ruby:
        case NItemType::Diamond:
        case NItemType::Medal:
        case NItemType::LightKey:
        case NItemType::Portal:
        case NItemType::Skull:
        case NItemType::DailyDungeon:
        case NItemType::Honor:
        case NItemType::Scales:
        case NItemType::Scales2:
        case NItemType::Scales3:
            return N::Count;
        case NItemType::MaterialEnhance:
            return N::GradeNameCount;
        default:
            return N::NameCount;
    }
}

void NInfiniteRewardBlock::SetStageData(std::shared_ptr<const NStageData> data, bool clear) {
    m_StageData = std::move(data);
    m_Clear = clear;
    StartTask(UpdateGuiCo());
}

eng::Task NInfiniteRewardBlock::UpdateGuiCo() {
    // The fields are read after this wait, so two SetStageData calls in one frame both draw the
    // later stage.
    co_await eng::EndOfFrame();
    NUpdateItemInfo* item = m_ItemInfo.Get();
    NUpdateCardInstInfo* card = m_CardInfo.Get();
    const auto reward = m_StageData ? m_StageData->RewardData() : nullptr;
    std::shared_ptr<const NCardData> cardRow;
    std::shared_ptr<const NItemData> itemRow;
    int count = 1;
    // With no stage or no reward both rows stay null, and the last branch below empties and hides
    // both widgets.
    if (reward) {
        NDataManager::GetRewardRepresentative(reward.get(), cardRow, itemRow, count);
    }
    const auto enable = [](eng::Component* widget, bool on) {
        if (widget) {
            widget->Owner().SetActive(on);
        }
    };
    // An item row wins if both rows are set. The widget not in use is reset before it is hidden,
    // so it keeps no earlier reward.
    if (itemRow) {
        if (card) {
            card->InitCardInfo();
        }
        enable(card, false);
        if (item) {
            auto shown = std::make_shared<NItemInstance>(itemRow);
            shown->SetItemCount(count);
            // The name type, the active state and the text flag are all set before the widget
            // receives the item.
            item->m_NameType = NameTypeOf(itemRow->m_ItemType);
            enable(item, true);
            item->m_bTextValue = true;
            item->SetItem_Inst(shown);
        }
    } else if (cardRow) {
        if (item) {
            item->InitItemInfo();
        }
        enable(item, false);
        enable(card, true);
        if (card) {
            card->SetCard_Data(cardRow);
        }
    } else {
        if (item) {
            item->InitItemInfo();
        }
        if (card) {
            card->InitCardInfo();
        }
        enable(item, false);
        enable(card, false);
    }
    // Set after every branch, so the flag follows m_Clear even when there is no reward to show.
    if (eng::SceneObject* complete = m_CompleteFlag.Get()) {
        complete->SetActive(m_Clear);
    }
}

/*
 * Redraws one unit's row from the battle record it holds: the hero's card, the name of the chosen
 * figure, a bar and a number. The statistics dialog decides which figure is shown and supplies the
 * maximum the bar is measured against, so a row has to be redrawn when that choice changes.
 */
#include "client/battle/screen/results/NBattleStatisticObjGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/results/NPanelBattleStatisticDlg.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"

#include <string>

void NBattleStatisticObjGui::SetPlayerStateInfo(std::shared_ptr<NPlayerStateInfo> record) {
    m_PlayerStateInfo = std::move(record);
    UpdateBattleStatisticObjGui();
}

void NBattleStatisticObjGui::UpdateBattleStatisticObjGui() {
    using Type = NPanelBattleStatisticDlg::NBattleStatisticType;
    const NPlayerStateInfo* record = m_PlayerStateInfo.get();
    if (!record) {
        return;
    }
    const NPlayer* unit = record->m_Player.Get();
    if (NUpdateCardInstInfo* card = m_CardInfo.Get(); card && unit && unit->CardInst()) {
        card->SetCard_Data(unit->CardInst()->CardData());
    }
    const NPanelBattleStatisticDlg* dialog = NPanelBattleStatisticDlg::sm_Instance.Get();
    // Without a dialog the figure falls back to damage, while the name label is left as it stands.
    const Type type = dialog ? dialog->BattleStatisticType() : Type::Damage;
    if (eng::GuiLabel* label = m_TxStatisticType.Get(); label && dialog) {
        label->SetText(NUtil::Localize("BattleStatistic_" + eng::EnumToString(type)));
    }
    eng::GuiSlider* slider = m_Slder.Get();
    if (!slider) {
        return;
    }
    const std::int64_t value = NPanelBattleStatisticDlg::Figure(*record, type);
    const std::int64_t max = NPanelBattleStatisticDlg::GetMaxValue(type);
    // A maximum below 1 gives an empty bar and avoids a division by zero; otherwise the share is
    // taken in double, so 250 against 1000 gives 0.25.
    slider->SetValue(max < 1 ? 0.0f
                             : static_cast<float>(static_cast<double>(value) / static_cast<double>(max)));
    if (eng::GuiLabel* number = m_TxValue.Get()) {
        number->SetText(std::to_string(value));
    }
}

/*
 * Shows one boost of an event record: its hours, its name with a multiplier, and its icon.
 * SetEvent picks the boost's row from NEventBurning::kBoosts, which supplies the record field, the
 * name's term and the icon index.
 */
#include "client/social/events/NEventBurningGui.h"

#include "client/base/NUtil.h"
#include "client/wire/NetEventInfo.h"
#include "client/social/events/pages/NEventBurning.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NEventBurningGui::SetEvent(const NetEventInfo* eventInfo, int type) {
    if (!eventInfo) {
        return;
    }
    if (eng::GuiLabel* time = m_TxTime.Get()) {
        time->SetText(eng::TextFormat::Format("{0:00}:{1:00}~{2:00}:{3:00}",
                                              static_cast<int>(eventInfo->beginHour), 0,
                                              static_cast<int>(eventInfo->endHour), 0));
    }
    // Every icon goes off first, so a second call with another type does not leave the earlier
    // icon lit.
    for (const eng::Ref<eng::SceneObject>& icon : m_IconList) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    if (type < 1 || type > static_cast<int>(NEventBurning::kBoosts.size())) {
        if (eng::GuiLabel* name = m_TxName.Get()) {
            name->SetText("");
        }
        return;
    }
    // Types count from 1 and the table from 0, so type 1 reads row 0.
    const NEventBurning::Boost& boost = NEventBurning::kBoosts[static_cast<std::size_t>(type - 1)];
    if (eng::GuiLabel* name = m_TxName.Get()) {
        // The record holds the extra percentage: 50 gives 50 / 100 + 1 = 1.5, and 0 gives 1.
        const float multiplier = static_cast<float>(eventInfo->DataAt(boost.field)) / 100.0f + 1.0f;
        name->SetText(eng::TextFormat::Format("{0} X {1}", NUtil::Localize(boost.lobbyTerm), multiplier));
    }
    SetIcon(boost.icon);
}

void NEventBurningGui::SetIcon(int index) {
    // An index outside the icon list is ignored, leaving no icon lit.
    if (index < 0 || static_cast<std::size_t>(index) >= m_IconList.size()) {
        return;
    }
    if (eng::SceneObject* icon = m_IconList[static_cast<std::size_t>(index)].Get()) {
        icon->SetActive(true);
    }
}

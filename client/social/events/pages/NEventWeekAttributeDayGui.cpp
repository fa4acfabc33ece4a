/*
 * Finds the attribute an event record gives a weekday and shows it as an icon and a text. SetToDay
 * does both for today, while the week's table calls AttributeOf and UpdateGui itself for each of
 * its rows. Both ways end in UpdateGui, so a day without an attribute looks the same in either
 * place.
 */
#include "client/social/events/pages/NEventWeekAttributeDayGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetEventInfo.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

NAttribute NEventWeekAttributeDayGui::AttributeOf(const NetEventInfo& info, int dayOfWeek) {
    // Monday's attribute sits in Data2, each later day two fields on, Sunday's in Data14.
    const int row = (dayOfWeek + 6) % 7;
    // Monday (1) gives row 0 and field 2, Wednesday (3) row 2 and field 6, Sunday (0) row 6 and
    // field 14. Adding 6 instead of taking 1 away keeps Sunday from giving a negative remainder.
    const int value = info.DataAt(2 * row + 2);
    // A record's value is outside input: one that names no attribute shows as none.
    if (value <= static_cast<int>(NAttribute::None) || value >= static_cast<int>(NAttribute::Max)) {
        return NAttribute::None;
    }
    return static_cast<NAttribute>(value);
}

void NEventWeekAttributeDayGui::SetToDay() {
    NAttribute attribute = NAttribute::None;
    if (const NetEventInfo* info = NEventPage::RunningEvent(NEventType::WeekAttribute)) {
        attribute = AttributeOf(*info, NSession::ServerNow().DayOfWeek());
    }
    UpdateGui(attribute);
}

// None leaves the text at "-" and the sprite name empty, and the empty name is what hides the
// icon. For other attributes the enumerator's name becomes part of the text keys and of the sprite
// name, so renaming one also needs its texts and sprite renamed.
void NEventWeekAttributeDayGui::UpdateGui(NAttribute attribute) {
    std::string text = "-";
    std::string sprite;
    if (attribute != NAttribute::None) {
        const std::string name = eng::EnumToString(attribute);
        text = eng::TextFormat::Format(
            NUtil::Localize("Event_WeekAttribute_Today"),
            eng::TextFormat::Format("{0}{1}",
                                    NUtil::Localize(eng::TextFormat::Format("Color_Attribute_{0}", name)),
                                    NUtil::Localize(eng::TextFormat::Format("Label_Attribute_{0}", name))));
        sprite = eng::TextFormat::Format("elemental_{0}", name);
    }
    if (eng::GuiSprite* icon = m_spAttribute.Get()) {
        icon->Owner().SetActive(!sprite.empty());
        icon->SetSpriteName(sprite);
    }
    if (eng::GuiLabel* label = m_lbAttribute.Get()) {
        label->SetText(text);
    }
    if (eng::GuiTable* table = m_Table.Get()) {
        // The layout comes last, since hiding the icon or changing the text alters what there is
        // to arrange.
        table->Reposition();
    }
}

void NEventWeekAttributeDayGui::OnClick_OpenTable() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(std::string(kTablePath) + ".prefab", GameLoad::CachingType::Mortality_LoadStep);
    }
}

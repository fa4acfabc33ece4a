/*
 * Draws one slot of a set's row, either as a hero or as a wanted job, in an open or a closed look.
 * The caller chooses the kind by passing a card or null, and decides itself whether the slot is
 * open.
 */
#include "client/items/books/NCollectObjGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/math/Color.h"
#include "engine/text/EnumTable.h"

void NCollectObjGui::UpdateGui(const std::shared_ptr<const NCardData>& card, NJobType job, bool IsOpen) {
    if (NUpdateCardInstInfo* widget = m_UpdateCard.Get()) {
        // A job slot comes with a null card. Hiding the widget keeps a hero from the slot's
        // previous use from showing.
        widget->Owner().SetActive(card != nullptr);
        if (card) {
            widget->SetExistCard(IsOpen);
            // A display-only hero: never a record of the account.
            widget->SetCard_Inst(std::make_shared<NCardInstance>(card));
        }
    }
    if (eng::GuiSprite* icon = m_UpdateJob.Get()) {
        icon->Owner().SetActive(true);
        // Full colour marks an open slot, grey a closed one.
        icon->SetColor(IsOpen ? eng::Color::White() : eng::Color::Gray());
        // The sprite is looked up by the job's enum text, so renaming an enumerator also changes
        // which sprite is asked for.
        icon->SetSpriteName("JobType_" + eng::EnumToString(job));
    }
}

void NCollectObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* slot = root.AddComponent<NCollectObjGui>();
        slot->m_UpdateCard = eng::Ref<NUpdateCardInstInfo>(
            eng::SceneObject::Create("Card", &root)->AddComponent<NUpdateCardInstInfo>());
        slot->m_UpdateJob =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("Job", &root)->AddComponent<eng::GuiSprite>());
    });
}

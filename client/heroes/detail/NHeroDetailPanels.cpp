/*
 * Lays out the panels of a one-hero screen on a root object and later feeds them a hero or a unit.
 * Build creates the objects and returns plain pointers to their components, which stay owned by
 * the scene objects. ShowHero and ShowUnit are independent, since the hero's data and its unit can
 * be ready at different times. Redraw sets nothing new and only repaints what those two calls left
 * in the panels.
 */
#include "client/heroes/detail/NHeroDetailPanels.h"

#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"

#include <string>

namespace NHeroDetailPanels {

namespace {

// The position is relative to the parent: the stats at y -260 under the table at y 200 start at y
// -60 on the root.
eng::SceneObject* PanelChild(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

}  // namespace

Panels Build(eng::SceneObject& root) {
    Panels panels;
    eng::SceneObject* table = PanelChild(root, "Table", -460.0f, 200.0f);
    panels.table = table->AddComponent<eng::GuiTable>();
    eng::SceneObject* card = PanelChild(*table, "Card", 0.0f, 0.0f);
    card->AddComponent<eng::GuiSprite>()->SetDimensions(150, 200);
    panels.card = card->AddComponent<NUpdateCardInstInfo>();
    panels.card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", -120.0f));
    eng::SceneObject* stats = PanelChild(*table, "AbilityInfo", 0.0f, -260.0f);
    panels.stats = stats->AddComponent<NUpdateAbilityInfo>();
    constexpr NAbilityRows::Row kShown[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                            NAbilityRows::Row::Defence};
    NAbilityRows::AddLabels(*stats, panels.stats->m_RowLabels, kShown);

    eng::SceneObject* inven = PanelChild(root, "ItemInven", 420.0f, 0.0f);
    inven->AddComponent<eng::GuiSprite>()->SetDimensions(360, 480);
    panels.items = inven->AddComponent<NItemInvenGui>();
    panels.items->m_lbHeroName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*inven, "TxHeroName", 200.0f));
    panels.items->m_lbHeroLevel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*inven, "TxHeroLevel", 160.0f));
    for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
        const std::string name = "EquipSlot" + std::to_string(i + 1);
        // Two columns and three rows: i % 2 picks x -90 or 90, i / 2 picks y 80, -20 or -120. Slot
        // 3, for example, is named EquipSlot4 and sits at (90, -20).
        eng::SceneObject* slot = PanelChild(*inven, name.c_str(), -90.0f + 180.0f * static_cast<float>(i % 2),
                                            80.0f - 100.0f * static_cast<float>(i / 2));
        auto* picture = slot->AddComponent<eng::GuiSprite>();
        picture->SetDimensions(90, 90);
        picture->SetCollider(true);
        auto* item = slot->AddComponent<NUpdateItemInfo>();
        // The button calls its handler by name on the item widget, so the widget has to exist
        // before the button is wired.
        slot->AddComponent<eng::GuiButton>()->onClick.emplace_back(item, "OnClick_ItemDetail");
        panels.items->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(item);
    }
    eng::SceneObject* skills = PanelChild(root, "SkillInven", 0.0f, -220.0f);
    panels.skills = NSkillInvenGui::AddTo(*skills);
    return panels;
}

void ShowHero(const Panels& panels, const std::shared_ptr<NCardInstance>& cardInst) {
    if (!cardInst) {
        return;
    }
    if (panels.card) {
        panels.card->SetCard_Inst(cardInst);
    }
    if (panels.items) {
        // SetCardInst only stores the hero, so both redraws must follow it or the panel keeps
        // showing the previous one.
        panels.items->SetCardInst(cardInst);
        panels.items->ReflashHeroInfo();
        panels.items->ReflashItemInven();
    }
    if (panels.table) {
        panels.table->Reposition();
    }
}

void ShowUnit(const Panels& panels, NPlayer* player) {
    if (!player) {
        return;
    }
    if (panels.stats) {
        panels.stats->SetAbility(player->m_Ability.Get());
    }
    if (panels.skills) {
        // The list draws from its stored unit, so the unit is set before the update.
        panels.skills->m_Player = eng::Ref<NPlayer>(player);
        panels.skills->UpdateSkillInvenGui();
    }
}

void Redraw(const Panels& panels) {
    // A panel that was never given a unit or a hero is left alone, so Redraw may run before
    // ShowUnit or ShowHero.
    if (panels.skills && panels.skills->m_Player) {
        panels.skills->UpdateSkillInvenGui();
    }
    if (panels.items && panels.items->CardInst()) {
        panels.items->ReflashHeroInfo();
        panels.items->ReflashItemInven();
    }
}

}  // namespace NHeroDetailPanels

#pragma once

// The panels a one-hero screen shows (the hero detail and the visit hero screens): the card and equipment of
// a hero, the stats and skills of its unit, and their redraw once the hero's details arrive. A missing panel
// is skipped.
#include <memory>

class NCardInstance;
class NItemInvenGui;
class NPlayer;
class NSkillInvenGui;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
namespace eng {
class GuiTable;
class SceneObject;
}  // namespace eng

namespace NHeroDetailPanels {

struct Panels {
    NUpdateCardInstInfo* card = nullptr;
    NUpdateAbilityInfo* stats = nullptr;
    NItemInvenGui* items = nullptr;
    NSkillInvenGui* skills = nullptr;
    eng::GuiTable* table = nullptr;
};

// The panels laid out on a root screen template: the card over the stats on the left (in the table), the
// equipment on the right, the skills below.
Panels Build(eng::SceneObject& root);

// Keeps the built panels in a screen's fields of the same names.
template <class Screen>
void Keep(Screen& screen, const Panels& panels) {
    screen.m_Table = decltype(screen.m_Table)(panels.table);
    screen.m_UpdateCardInstInfo = decltype(screen.m_UpdateCardInstInfo)(panels.card);
    screen.m_UpdateAbilityInfo = decltype(screen.m_UpdateAbilityInfo)(panels.stats);
    screen.m_ItemInvenGui = decltype(screen.m_ItemInvenGui)(panels.items);
    screen.m_SkillInvenGui = decltype(screen.m_SkillInvenGui)(panels.skills);
}

// The card and the equipment panel show the hero; nothing for none.
void ShowHero(const Panels& panels, const std::shared_ptr<NCardInstance>& cardInst);
// The stats and the skill list show the unit; nothing for none.
void ShowUnit(const Panels& panels, NPlayer* player);
// The skill list and the equipment panel redraw what they hold.
void Redraw(const Panels& panels);

}  // namespace NHeroDetailPanels

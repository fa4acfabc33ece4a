#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The pieces that the league's rows and panels draw alike: a player's portrait, a tier's name, emblems and
// step number, and list rows taken from a grid's pool.
namespace NChallengeRowParts {

// Sets the text of a label the template may leave out.
void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text);
// Shows or hides an object the template may leave out.
inline void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}
// The title hero's portrait; a hero without a table row leaves the sprite as it was.
void ShowTitleCard(const eng::Ref<eng::GuiSprite>& sprite, std::uint32_t cardIndex);
// "TierGroup_{0}" localised with the group's name.
std::string TierGroupName(TierGroup group);
// The group's name, the group and step emblems, and the step number: empty for the champion (its
// visibility kept), otherwise shown only when it is not 0.
void ShowTier(TierGroup group, Tier tier, const eng::Ref<eng::GuiLabel>& name,
              const eng::Ref<eng::GuiSprite>& groupEmblem, const eng::Ref<eng::GuiSprite>& tierEmblem,
              const eng::Ref<eng::GuiLabel>& number);
// The same for the tier that a number of league points reaches.
void ShowTierOfPoints(std::uint32_t points, const eng::Ref<eng::GuiLabel>& name,
                      const eng::Ref<eng::GuiSprite>& groupEmblem, const eng::Ref<eng::GuiSprite>& tierEmblem,
                      const eng::Ref<eng::GuiLabel>& number);
// Names the row and activates it; a row just made is stretched to the scroll view's width when there is
// one (anchored to its sides, placed, the anchors removed).
void PlaceRow(eng::SceneObject& row, eng::GuiScrollView* scroll, const std::string& name, bool made);

// One row per present entry (named "{prefix}{i}" by its index), handed its entry by set: the grid's rows
// are reused in their order, new ones made from the template past them, and the rows left over pooled
// (hidden); the grid laid out and the view back at its start. A row that stays in use is not hidden and
// shown again, which on a list of hundreds cost more than drawing it.
template <class T, class Rows, class Set>
void FillGrid(eng::GuiGrid& grid, const NObjectTemplate& child, eng::GuiScrollView* scroll,
              const char* prefix, const Rows& rows, Set set) {
    eng::SceneObject& pool = grid.Owner();
    // Every row carrying T before this index is in use.
    int next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) {
            continue;
        }
        eng::SceneObject* object = nullptr;
        bool made = false;
        while (!object && next < pool.ChildCount()) {
            eng::SceneObject* pooled = pool.GetChild(next++);
            object = pooled->GetComponent<T>() ? pooled : nullptr;
        }
        if (!object) {
            object = NGuiBase::AddChild(&pool, child, false);
            next = pool.ChildCount();
            made = true;
        }
        T* row = object ? object->GetComponent<T>() : nullptr;
        if (!row) {
            continue;
        }
        PlaceRow(*object, scroll, prefix + std::to_string(i), made);
        set(*row, rows[i]);
    }
    for (int i = 0; i < pool.ChildCount(); ++i) {
        eng::SceneObject* object = pool.GetChild(i);
        const bool inUse = i < next && object->GetComponent<T>();
        if (!inUse && object->ActiveSelf()) {
            object->SetActive(false);
        }
    }
    grid.Reposition();
    if (scroll) {
        scroll->ResetPosition();
    }
}

}  // namespace NChallengeRowParts

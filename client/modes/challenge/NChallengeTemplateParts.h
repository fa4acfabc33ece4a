#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The widgets the league's templates are built of: labels, sprites, marks, scrolled lists and the troop
// layouts of the start dialog and the opponent panels.
namespace NChallengeTemplateParts {

eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name, float x, float y);
eng::Ref<eng::GuiSprite> Sprite(eng::SceneObject& parent, const char* name, float x, float y);
// A hidden object with a sprite of its own name: a marker that a screen shows or hides.
eng::Ref<eng::SceneObject> Mark(eng::SceneObject& parent, const char* name);

// A vertical list of rows that height, under a scroll view at (x, y).
struct List {
    eng::GuiScrollView* scroll = nullptr;
    eng::GuiGrid* grid = nullptr;
};
List AddList(eng::SceneObject& parent, float x, float y, float rowHeight);
// The same list seen through a width x height window centred at (x, y), its first row at the window's top,
// so that rows past the window neither show nor take touches meant for the buttons around it.
List AddClippedList(eng::SceneObject& parent, float x, float y, float rowHeight, float width, float height);

// One layout per formation ("<prefix>1" to "<prefix>4"), each with a hero widget per troop slot; the
// screens show the formation's layout and hand slot n's hero to its widget n - 1.
std::vector<eng::Ref<eng::SceneObject>> AddCampDecks(eng::SceneObject& parent, const std::string& prefix,
                                                     float x, float y);

}  // namespace NChallengeTemplateParts

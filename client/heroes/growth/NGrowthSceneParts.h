#pragma once

namespace eng {
class GuiLabel;
class GuiProgressBar;
class SceneObject;
}  // namespace eng
class NHeroDirectionManager;
class NPlayer;
class NSceneGrowthRootGui;
class NUpdateCardInstInfo;

// The parts the growth scenes of the sample bundle are built of: the stage (camera and anchors, the target's
// figure and the material figures) and the root screens' widgets (material slots with their count, the two
// views that fade into each other, cards, labels, gauges and holders).
struct NGrowthSceneParts {
    // The hero list the growth screens pick materials from (the hero scene's template).
    static constexpr const char* kHeroListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
    static constexpr int kMaterialSlots = 12;
    static constexpr int kMaterialFigures = 6;
    // Stars of a grade row: one for each of the six grades.
    static constexpr int kGradeStars = 6;

    // The main camera with the presentation position, the rest position and its look-at point; the target's
    // figure in the middle and the material figures in a half circle before it, all under the manager.
    static void AddStage(eng::SceneObject& managerObject, NHeroDirectionManager& manager);

    // Twelve material slots along the bottom and the count above them.
    static void AddMaterialSlots(eng::SceneObject& root, NSceneGrowthRootGui& screen);
    // The selection view (slots and list) and the presentation view, each with its fade; a fade's end calls
    // the screen's EndFade.
    static void AddViews(eng::SceneObject& root, NSceneGrowthRootGui& screen);

    // A hero figure (stats, collider, effect player, unit) at the place under the parent.
    static NPlayer* AddFigure(eng::SceneObject& parent, const char* name, float x, float y, float z);
    static NUpdateCardInstInfo* AddCard(eng::SceneObject& parent, const char* name, float x, float y);
    static eng::GuiLabel* AddLabel(eng::SceneObject& parent, const char* name, float x, float y);
    static eng::GuiProgressBar* AddBar(eng::SceneObject& parent, const char* name, float x, float y);
    static eng::SceneObject* AddHolder(eng::SceneObject& parent, const char* name, float x, float y);
};

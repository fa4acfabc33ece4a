/*
 * Start looks up the enclosing panel, the renderer's material and the virtual screen size once;
 * Update then turns the panel's clip region into fractions of that screen and writes them to the
 * material. Update relies wholly on what Start stored and leaves the material untouched while any
 * of it is missing.
 */
#include "client/gui/NGuiClippedModel.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiTools.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Screen.h"

void NGuiClippedModel::Start() {
    _panel = eng::GuiTools::FindInParents<eng::GuiPanel>(&Owner());
    if (auto* renderer = Owner().GetComponent<eng::Renderer>()) {
        // The model's own material while the game runs, so other models keep theirs.
        _material = renderer->GetMaterial();
    }
    float adjustment = 1.0f;
    if (eng::GuiRoot* root = eng::GuiRoot::FindFor(Owner())) {
        adjustment = root->PixelSizeAdjustment();
    }
    _virtualScreenWidth = adjustment * static_cast<float>(eng::Screen::Width());
    _virtualScreenHeight = adjustment * static_cast<float>(eng::Screen::Height());
    Update();
}

void NGuiClippedModel::Update() {
    eng::GuiPanel* panel = _panel.Get();
    // A screen size of zero also stops here, ahead of the divisions below.
    if (!panel || !panel->Clips() || !_material || _virtualScreenWidth <= 0.0f ||
        _virtualScreenHeight <= 0.0f) {
        return;
    }
    const eng::Vector4 region = panel->FinalClipRegion();  // centre x, centre y, width, height
    const eng::Vector2 softness = panel->ClipSoftness();
    // An axis without softness keeps 1000, which avoids dividing by zero; a region 300 wide with
    // softness 10 gives 30.
    eng::Vector2 sharpness{1000.0f, 1000.0f};
    if (softness.x > 0.0f) {
        sharpness.x = region.z / softness.x;
    }
    if (softness.y > 0.0f) {
        sharpness.y = region.w / softness.y;
    }
    const float width = _virtualScreenWidth;
    const float height = _virtualScreenHeight;
    _material->SetFloat(_panelSizeXProperty, region.z / width);
    _material->SetFloat(_panelSizeYProperty, region.w / height);
    // The region's centre is measured from the middle of the screen, so half the screen is added
    // and half the region taken off to reach its minimum corner. Width 1000, centre 100 and region
    // width 200 give (500 + 100 - 100) / 1000 = 0.5.
    _material->SetVector(_panelOffsetAndSharpnessProperty,
                         {(width * 0.5f + region.x - region.z * 0.5f) / width,
                          (height * 0.5f + region.y - region.w * 0.5f) / height, sharpness.x, sharpness.y});
}

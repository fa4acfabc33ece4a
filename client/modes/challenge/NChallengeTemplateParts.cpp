/*
 * Builds pieces of panels in code: labels, sprites, hidden marks, scrolling lists and the card
 * layouts of a troop. The helpers create objects under the given parent and hand back references
 * for the caller to wire up. The clipped list extends the plain one, and the deck builder uses the
 * label helper for its cards.
 */
#include "client/modes/challenge/NChallengeTemplateParts.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

namespace NChallengeTemplateParts {

namespace {

constexpr int kFormations = 4;
constexpr int kTroopSlots = 5;

}  // namespace

eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 240));
}

eng::Ref<eng::GuiSprite> Sprite(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiSprite>(
        NMessageBoxSlots::AddChild(parent, name, x, y)->AddComponent<eng::GuiSprite>());
}

// The name serves both as object name and as sprite name, so it has to match a sprite. The mark
// starts hidden and the caller switches it on.
eng::Ref<eng::SceneObject> Mark(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* mark = eng::SceneObject::Create(name, &parent);
    mark->AddComponent<eng::GuiSprite>()->SetSpriteName(name);
    mark->SetActive(false);
    return eng::Ref<eng::SceneObject>(mark);
}

List AddList(eng::SceneObject& parent, float x, float y, float rowHeight) {
    eng::SceneObject* view = NMessageBoxSlots::AddChild(parent, "Scroll", x, y);
    List list;
    list.scroll = view->AddComponent<eng::GuiScrollView>();
    // The grid is a child of the scroll view, so its position is relative to the view.
    // AddClippedList replaces the 200 set here.
    list.grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 200.0f)->AddComponent<eng::GuiGrid>();
    list.grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    list.grid->SetCellHeight(rowHeight);
    return list;
}

List AddClippedList(eng::SceneObject& parent, float x, float y, float rowHeight, float width, float height) {
    List list = AddList(parent, x, y, rowHeight);
    eng::SceneObject& view = list.scroll->Owner();
    auto* panel = view.AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, width, height});
    // The search starts at the parent, not the view, so it can't pick the panel just added. One
    // depth higher puts the list above the panel that encloses it; with none found, the depth
    // stays at its default.
    if (const eng::GuiPanel* above = parent.GetComponentInParent<eng::GuiPanel>()) {
        panel->SetDepth(above->Depth() + 1);
    }
    // Puts the first row's centre half a row below the top edge of a region centred on the view:
    // height 400 and rows of 100 give y = 150, so that row spans 200 down to 100.
    list.grid->Owner().SetLocalPosition({0.0f, (height - rowHeight) * 0.5f, 0.0f});
    return list;
}

std::vector<eng::Ref<eng::SceneObject>> AddCampDecks(eng::SceneObject& parent, const std::string& prefix,
                                                     float x, float y) {
    std::vector<eng::Ref<eng::SceneObject>> decks;
    for (int formation = 0; formation < kFormations; ++formation) {
        // Names count from 1 while the returned vector counts from 0: decks[0] is prefix1 and
        // decks[3] is prefix4. The layouts share one position and stay as created, so showing just
        // one is up to the caller.
        eng::SceneObject* layout =
            NMessageBoxSlots::AddChild(parent, prefix + std::to_string(formation + 1), x, y);
        for (int slot = 0; slot < kTroopSlots; ++slot) {
            // Cards stand 100 apart, centred on the layout: x runs from -200 for Card1 through 0
            // for Card3 to 200 for Card5. The pictures are 100 wide, so neighbours touch without
            // overlapping.
            eng::SceneObject* card = NMessageBoxSlots::AddChild(*layout, "Card" + std::to_string(slot + 1),
                                                                -200.0f + 100.0f * slot, 0.0f);
            auto* picture = card->AddComponent<eng::GuiSprite>();
            picture->SetDimensions(100, 100);
            picture->SetCollider(true);
            auto* widget = card->AddComponent<NUpdateCardInstInfo>();
            widget->SpIcon = eng::Ref<eng::GuiSprite>(picture);
            widget->TxName = Label(*card, "TxName", 0.0f, -60.0f);
        }
        decks.emplace_back(layout);
    }
    return decks;
}

}  // namespace NChallengeTemplateParts

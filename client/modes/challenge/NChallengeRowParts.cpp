/*
 * Draws the pieces shared by the league's rows: label texts, a hero's portrait, the tier display
 * and the placing of a list row. ShowTierOfPoints turns points into a group and a tier and hands
 * both to ShowTier, which sets whichever of its four widgets are present. FillGrid in the header
 * calls PlaceRow on a row before filling it with its entry. No state is kept between calls.
 */
#include "client/modes/challenge/NChallengeRowParts.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/modes/NPvpInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"

namespace NChallengeRowParts {

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

// Does nothing without the data manager or the sprite. The atlas is set before the sprite name; a
// card without an atlas still gets its name set, against the atlas the sprite already has.
void ShowTitleCard(const eng::Ref<eng::GuiSprite>& sprite, std::uint32_t cardIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::GuiSprite* picture = sprite.Get();
    if (!data || !picture) {
        return;
    }
    if (const auto card = data->FindCardData(cardIndex)) {
        if (const auto atlas = card->GetCardAtlas(false)) {
            picture->SetAtlasName(atlas->path);
        }
        picture->SetSpriteName(card->GetCardSpriteName(false));
    }
}

std::string TierGroupName(TierGroup group) {
    return NUtil::Localize("TierGroup_" + eng::EnumToString(group));
}

void ShowTier(TierGroup group, Tier tier, const eng::Ref<eng::GuiLabel>& name,
              const eng::Ref<eng::GuiSprite>& groupEmblem, const eng::Ref<eng::GuiSprite>& tierEmblem,
              const eng::Ref<eng::GuiLabel>& number) {
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
    SetText(name, TierGroupName(group));
    if (eng::GuiSprite* emblem = groupEmblem.Get()) {
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiSprite* emblem = tierEmblem.Get()) {
        emblem->SetSpriteName(tierSprite);
    }
    // Visibility is set both ways, because a reused row may still have its label hidden from an
    // earlier step number of 0.
    if (eng::GuiLabel* step = number.Get()) {
        if (group == TierGroup::Champion) {
            step->SetText("");
        } else {
            const std::int32_t n = NPvpInfo::ConvertTierNum(tier);
            step->Owner().SetActive(n != 0);
            step->SetText(std::to_string(n));
        }
    }
}

void ShowTierOfPoints(std::uint32_t points, const eng::Ref<eng::GuiLabel>& name,
                      const eng::Ref<eng::GuiSprite>& groupEmblem, const eng::Ref<eng::GuiSprite>& tierEmblem,
                      const eng::Ref<eng::GuiLabel>& number) {
    ShowTier(NDataManager::FindPvpTierGroupByLP(points), NDataManager::FindPvpTierByLP(points), name,
             groupEmblem, tierEmblem, number);
}

void PlaceRow(eng::SceneObject& row, eng::GuiScrollView* scroll, const std::string& name, bool made) {
    // A reused row may have been hidden by an earlier, shorter fill, so it is activated whether or
    // not it is new.
    row.SetActive(true);
    row.SetName(name);
    // A row is stretched once, when it is made: a reused row already spans the view, and anchors left on
    // it would place it again each time it is shown.
    if (eng::GuiWidget* widget = row.GetComponent<eng::GuiWidget>(); made && widget && scroll) {
        // Relative positions 0 and 1 are the view's left and right sides, so the row spans its
        // full width. UpdateAnchors has to run between setting and clearing: cleared first, the
        // anchors would have no effect.
        widget->LeftAnchor() = {eng::Ref<eng::SceneObject>(&scroll->Owner()), 0.0f, 0.0f};
        widget->RightAnchor() = {eng::Ref<eng::SceneObject>(&scroll->Owner()), 1.0f, 0.0f};
        widget->UpdateAnchors();
        widget->LeftAnchor() = {};
        widget->RightAnchor() = {};
    }
}

}  // namespace NChallengeRowParts

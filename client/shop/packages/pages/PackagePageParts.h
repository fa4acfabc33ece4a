#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng
class NAddScrollViewItem;
struct NAttendanceData;
struct NProductData;
struct NetAttendenceInfo;

// The steps the package pages and the seven-day dialogs share: the buy button's price, the buy button's
// purchase road, the product's picture and the days-left line of a daily package.
namespace package_parts {

// A product of a jewel price below 1 is sold for real money: the icon hides and the label, at x 0, shows
// the store price; otherwise the icon shows and the label, right of it, the jewel price, through
// "Label_Purchase_Price" when `priceFormat` is set, else as its bare money text.
void ShowPrice(eng::GuiLabel* label, eng::GuiSprite* icon, const NProductData& product, bool priceFormat);
// Moves the label to x, keeping y and z.
void PlaceLabelAt(eng::GuiLabel& label, float x);
// The buy button of a ruby or achievement package: the purchase dialog for a product on sale (while the
// package shop screen is open), the notice of a product not yet or no longer sold.
void OpenPurchase(const NProductData* product);
// Destroys the previous picture and makes the product's template under the container.
void ReplacePicture(const eng::Ref<eng::SceneObject>& container, eng::Ref<eng::SceneObject>& picture,
                    const NProductData& product);
// The number of days of a daily package: its board's steps, or the daily constant without them.
int StepCount(const NAttendanceData* row);
// The days-left line of a bought daily package of `steps` days.
std::string PeriodText(const NetAttendenceInfo& board, int steps);
// A page's start: the policy line by the catalogue's rule and the row list emptied.
void StartRows(eng::GuiLabel* policy, NAddScrollViewItem* rows);
// A page template's scrolling list of rows of that template, under `root`.
NAddScrollViewItem* AddRowList(eng::SceneObject& root, const char* rowPath);
// Writes a label; nothing for a missing one.
void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text);
// Shows or hides an object; nothing for a missing one.
void Show(const eng::Ref<eng::SceneObject>& object, bool shown);
// The button on or off in its look; nothing for a missing one.
void Enable(const eng::Ref<eng::GuiButton>& button, bool enabled);

}  // namespace package_parts

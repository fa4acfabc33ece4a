#pragma once

#include "client/base/NSceneStage.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

struct NetEventInfo;

// What the shop and summon event pages share: the period label, the publisher's advert picture and the
// change to the shop that sells the offer.
namespace NEventShopPageSupport {

// The period "{0} {1} ~ {2} {3}" of the record; the label keeps its text without one.
void WritePeriod(eng::GuiLabel* label, const NetEventInfo* info);
// Hides the three pictures, then shows the session's publisher's (none without a session).
void ShowPublisherPicture(eng::SceneObject* common, eng::SceneObject* kelvoa, eng::SceneObject* tarn);
// Starts the change to that stage behind the fade; with `closeWindow`, then closes the event window.
void ChangeScene(NSceneStage stage, bool closeWindow);
// The templates of the shop and summon event pages (the three event hero shops each set their number).
void RegisterTemplates();

}  // namespace NEventShopPageSupport

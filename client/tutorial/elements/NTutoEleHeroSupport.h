#pragma once

#include "client/model/NTroopDic.h"
#include "engine/core/Object.h"

class NHeroDetailMenuGui;
class NHeroManager;
class NTutoElementGui;
class NUpdateCardInstInfo;
namespace eng {
class SceneObject;
}

// What the hero screen elements share: the pointer's card copy, the pointer placement, the tab touch and the
// tutorial's clear at its last element.
namespace tutoele {

// The hero scene goes back to the screen before it (the hero lessons' end).
void BackToPreStage();
// Keeps the first card widget found (looked up once per element) and mirrors it on the pointer.
void KeepCard(NTutoElementGui& element, eng::Ref<NUpdateCardInstInfo>& kept, NUpdateCardInstInfo* found);
// The next pointer shows the same hero as the widget it points at (a display copy, never sent anywhere).
void MirrorCard(NTutoElementGui& element, const NUpdateCardInstInfo& widget);
// The element's next pointer onto the world position of the given object's widget; nothing without either.
void PlacePointer(NTutoElementGui& element, const NUpdateCardInstInfo* widget);
// Some hero of the list belongs to that hero group.
bool HasCardGroup(int cardGroup, const NTroopDic::CardList& heroes);
// The step screen's jump: the current element ends and element `index` begins at once.
void Jump(NTutoElementGui& element, int index);
// The same jump to the step's last element (a lesson whose task the player has already done); nothing
// without a step or elements.
void JumpToLast(NTutoElementGui& element);
// The hero screen manager's presentation cut-scene is playing (touches on the hero wait for it).
bool PresentationPlaying(const NHeroManager* manager);
// The open detail menu of the hero root screen, or null.
NHeroDetailMenuGui* OpenDetailMenu();
// Switches tab toggle `tab` of the open detail menu on. False (nothing touched) when no menu is open or it
// has fewer toggles than that: a template may name a tab the screen does not have.
bool SwitchDetailTab(int tab);

}  // namespace tutoele

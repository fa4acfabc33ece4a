#pragma once

class NHeroDetailMenuGui;
class NTutoElementGui;
class NUpdateCardInstInfo;

// What the hero screen elements share: the pointer's card copy, the pointer placement, the tab touch and the
// tutorial's clear at its last element.
namespace tutoele {

// The next pointer shows the same hero as the widget it points at (a display copy, never sent anywhere).
void MirrorCard(NTutoElementGui& element, const NUpdateCardInstInfo& widget);
// The element's next pointer onto the world position of the given object's widget; nothing without either.
void PlacePointer(NTutoElementGui& element, const NUpdateCardInstInfo* widget);
// The open detail menu of the hero root screen, or null.
NHeroDetailMenuGui* OpenDetailMenu();
// Switches tab toggle `tab` of the open detail menu on. False (nothing touched) when no menu is open or it
// has fewer toggles than that: a template may name a tab the screen does not have.
bool SwitchDetailTab(int tab);
// The playing tutorial's reward dialog when its row has a reward, else its clear request.
void HandOffClear();

}  // namespace tutoele

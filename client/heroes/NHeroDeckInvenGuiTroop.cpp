#include "client/heroes/NHeroDeckInvenGui.h"

#include "client/model/NCardInstance.h"

// Until the list keeps a widget per hero, one hero's change redraws the list from the collection.
void NHeroDeckInvenGui::UpdateHeroDeckInven(const std::shared_ptr<NCardInstance>& cardInst) {
    if (cardInst) {
        UpdateHeroDeckInvenBySession(false);
    }
}

#include "engine/gui/GuiLocalize.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/i18n/TermStore.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

void GuiLocalize::Follow(TermStore& terms) {
    static std::set<const TermStore*> followed;
    if (!followed.insert(&terms).second) {
        return;
    }
    // The store also tells of new sources while the pack loads; only a new language re-reads the screens.
    // The store calls a copy of its listener, so the language last told lives outside it.
    auto shown = std::make_shared<std::string>(terms.CurrentLanguage());
    terms.AddListener([&terms, shown] {
        std::string language = terms.CurrentLanguage();
        if (language != *shown) {
            *shown = std::move(language);
            Broadcast();
        }
    });
}

void GuiLocalize::Broadcast() {
    // Gathered first: a receiver that builds or destroys objects does not disturb the walk.
    std::vector<Ref<Component>> receivers;
    World::Get().ForEachObject([&receivers](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (component->HasOperation(kMessage)) {
                receivers.emplace_back(component.get());
            }
        }
    });
    for (Ref<Component>& receiver : receivers) {
        if (Component* live = receiver.Get()) {
            live->CallOperation(kMessage);
        }
    }
}

}  // namespace eng

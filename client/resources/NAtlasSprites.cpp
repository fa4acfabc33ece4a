/*
 * Builds the atlas template's object for a moment, takes the sprite list from its component and
 * destroys the object again.
 */
#include "client/resources/NAtlasSprites.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

std::optional<eng::SpriteNameList> AtlasSprites(const NObjectTemplate& atlas) {
    eng::SceneObject* object = atlas.Instantiate();
    if (!object) {
        return std::nullopt;
    }
    std::optional<eng::SpriteNameList> sprites;
    if (const auto* list = object->GetComponent<eng::GuiAtlas>()) {
        sprites = list->Sprites();
    }
    // Only after the list was taken out, since the component goes with its object.
    eng::World::DestroyImmediate(object);
    return sprites;
}

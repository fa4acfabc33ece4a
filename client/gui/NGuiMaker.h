#pragma once

#include "client/resources/GameLoad.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <string_view>

namespace eng {
class SceneObject;
}

// Creates GUI objects from templates under a parent, or under the current screen's GUI camera.
class NGuiMaker {
public:
    // Loads the template (cached with the given caching type) and goes on as AddChild; null on failure.
    static eng::SceneObject* AddChildByPath(std::string_view prefabPath, eng::SceneObject* parent,
                                            GameLoad::CachingType cachingType);
    // Without a parent: the current manager's GUI camera, else the object named "UI Camera". Null (with an
    // error line) without a template or a parent.
    static eng::SceneObject* AddChild(const std::optional<NObjectTemplate>& prefab, eng::SceneObject* parent);
};

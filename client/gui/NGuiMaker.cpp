/*
 * Brings both entry points together in AddChild, which checks the template, settles the parent and
 * has NGuiBase create the object. AddChildByPath merely adds the loading step in front.
 */
#include "client/gui/NGuiMaker.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

eng::SceneObject* NGuiMaker::AddChildByPath(std::string_view prefabPath, eng::SceneObject* parent,
                                            GameLoad::CachingType cachingType) {
    if (prefabPath.empty()) {
        eng::Log::Error("NGuiMaker::AddChild() - prefabPath is null");
        return nullptr;
    }
    // A failed load leaves this empty, so AddChild reports it and returns null; no separate check
    // is needed here.
    std::optional<NObjectTemplate> prefab;
    if (auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(prefabPath, true, cachingType)) {
        prefab = *loaded;
    }
    return AddChild(prefab, parent);
}

eng::SceneObject* NGuiMaker::AddChild(const std::optional<NObjectTemplate>& prefab,
                                      eng::SceneObject* parent) {
    if (!prefab) {
        eng::Log::Error("NGuiMaker::AddChild() - prefab is null");
        return nullptr;
    }
    if (!parent) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            parent = manager->m_UiCam.Get();
        }
    }
    // Reached both without a current manager and with one whose m_UiCam is empty, so the lookup by
    // name covers either gap.
    if (!parent) {
        parent = eng::World::Get().Find("UI Camera");
    }
    if (!parent) {
        eng::Log::Error("NGuiMaker::AddChild() - UI Camera can not find");
        return nullptr;
    }
    return NGuiBase::AddChild(parent, *prefab, false);
}

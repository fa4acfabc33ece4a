#pragma once

#include "client/gui/NGuiBase.h"

#include <string>

// A marker that, when it starts, pushes a text widget that follows it. The widget's path comes from data,
// so only a key of the loaded bundles is taken.
class NSpawnGui : public NGuiBase {
    ENG_CLASS(NSpawnGui, NGuiBase)
public:
    std::string m_GuiPath;
    // A text key, or a plain text when it has no localised text.
    std::string m_String;

    void Start() override;
    // The widget pushed, or none.
    eng::SceneObject* SpawnedGui() const { return m_Spawned.Get(); }

private:
    eng::Ref<eng::SceneObject> m_Spawned;
};

ENG_OPERATIONS(NSpawnGui)

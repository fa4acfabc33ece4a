#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"

#include <vector>

class NUpdateItemInfo;

// The material grid of the growth screens: a slot per held item of the material type the screen asks for
// (None: every held item), rebuilt after the hero collection is known.
class NPanelMatInvenGui : public NGuiBase {
    ENG_CLASS(NPanelMatInvenGui, NGuiBase)
public:
    static inline eng::Ref<NPanelMatInvenGui> sm_Instance;

    NItemType m_MaterialType = NItemType::None;
    // The slots live under this object.
    eng::Ref<eng::SceneObject> m_Grid;

    void Awake() override;
    void OnDestroy() override;

    // A hero collection not loaded yet is asked for first; then the grid is rebuilt.
    void UpdateItemInven();
    std::vector<NUpdateItemInfo*> Slots() const;
};

ENG_OPERATIONS(NPanelMatInvenGui, ENG_OP(UpdateItemInven))

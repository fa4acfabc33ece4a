#pragma once

#include "client/data/NItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class NCardInstance;
namespace eng {
class SceneObject;
}

// The ring or necklace slot's unlock effect: the lock icon for a moment, then the notice that the slot is
// open; the effect removes itself.
class nItemUnLockGui : public eng::Component {
    ENG_CLASS(nItemUnLockGui, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_objLock;
    std::shared_ptr<NCardInstance> m_selectCardInst;
    std::string m_strMessage;
    float m_fEffectTime = 1.0f;
    NItemType m_itemType = NItemType::None;

    // The notice names the hero for the ring or the necklace; other types say nothing.
    void InitItemUnLockGui(std::shared_ptr<NCardInstance> inst, NItemType type);
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Task FadeCo();
};

ENG_OPERATIONS(nItemUnLockGui)

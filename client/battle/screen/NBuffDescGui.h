#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace eng {
class GuiLabel;
}
class NBuffInstance;

// The description popup of a held buff icon: who cast the buff and what it does.
class NBuffDescGui : public eng::Component {
    ENG_CLASS(NBuffDescGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxOwner;
    eng::Ref<eng::GuiLabel> m_TxBuffDesc;

    const std::shared_ptr<NBuffInstance>& BuffInst() const { return m_BuffInst; }
    // Stores the buff and refreshes the texts.
    void SetBuffInst(std::shared_ptr<NBuffInstance> buffInst);
    void UpdateBuffDescGui();

private:
    std::shared_ptr<NBuffInstance> m_BuffInst;
};

ENG_OPERATIONS(NBuffDescGui)

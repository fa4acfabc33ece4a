#pragma once

#include "engine/core/Component.h"

#include <memory>

class NItemInstance;

// The contract's result over the devil crystal screen: it lives until its own animation ends, then the
// previous scene returns.
class NDevilCrystalResultGui : public eng::Component {
    ENG_CLASS(NDevilCrystalResultGui, eng::Component)
public:
    const std::shared_ptr<NItemInstance>& ItemInst() const { return m_ItemInst; }
    void SetItemInst(std::shared_ptr<NItemInstance> item) { m_ItemInst = std::move(item); }

    // Listens for the end of its object's animation.
    void Start() override;
    // Back to the stage below through the devil crystal manager, and gone.
    void OnNotify_EndOfPresent();
    void UpdateDevilCrystalResultGui() {}

private:
    std::shared_ptr<NItemInstance> m_ItemInst;
};

ENG_OPERATIONS(NDevilCrystalResultGui, ENG_OP(OnNotify_EndOfPresent))

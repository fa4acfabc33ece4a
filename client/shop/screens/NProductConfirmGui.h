#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <memory>

class NProductInstance;

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// A product shown for confirmation: its name and its display model.
class NProductConfirmGui : public NGuiBase {
    ENG_CLASS(NProductConfirmGui, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NProductConfirmGui_Path;

    eng::Ref<eng::GuiLabel> m_txItemName;
    // Left as the template has it.
    eng::Ref<eng::GuiLabel> m_txGiveCount;
    // The display model is made under this object, once.
    eng::Ref<eng::SceneObject> m_PrefabContainer;

    const std::shared_ptr<NProductInstance>& ProdectInst() const { return m_ProdectInst; }
    // Keeps the product and fills the widget at once.
    void SetProdectInst(std::shared_ptr<NProductInstance> productInst);

    static void RegisterTemplate();

private:
    void UpdateGui();

    std::shared_ptr<NProductInstance> m_ProdectInst;
};

ENG_OPERATIONS(NProductConfirmGui)

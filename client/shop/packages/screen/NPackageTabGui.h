#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

struct NProductData;
namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// One tab of the package shop: the package's name, and a new mark while something of it waits to be taken.
class NPackageTabGui : public NGuiBase {
    ENG_CLASS(NPackageTabGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageTabGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::SceneObject> m_ObjNewMark;
    eng::Ref<eng::GuiToggle> m_Toggle;
    std::shared_ptr<const NProductData> m_ProductData;

    void SetData(std::shared_ptr<const NProductData> productData);
    void SetNewMark(bool active);
    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageTabGui)

#pragma once

#include "client/shop/packages/pages/NPackageRowGui.h"

// One achievement of an adventure or level package: its reward, taken once the achievement is done.
class NPackageAdvantureConditionGui : public NPackageRowGui {
    ENG_CLASS(NPackageAdvantureConditionGui, NPackageRowGui)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageAdvantureConditionGui.prefab";

    void OnClick_Get();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageAdvantureConditionGui, ENG_OP(OnClick_Get))

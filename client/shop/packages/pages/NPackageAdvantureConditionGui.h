#pragma once

#include "client/shop/packages/pages/NPackageRowGui.h"

#include <memory>
#include <string>

struct NAchieveData;

// One achievement of an adventure or level package: its reward, taken once the achievement is done.
class NPackageAdvantureConditionGui : public NPackageRowGui {
    ENG_CLASS(NPackageAdvantureConditionGui, NPackageRowGui)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageAdvantureConditionGui.prefab";

    std::shared_ptr<const NAchieveData> m_ArchiveData;

    const std::shared_ptr<const NAchieveData>& ArchiveData() const { return m_ArchiveData; }
    // Shows the achievement's reward and its state (for a package sold for real money; 0 otherwise).
    void Init(std::shared_ptr<const NAchieveData> archiveData);
    void SetName(const std::string& name);
    void OnClick_Get();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageAdvantureConditionGui, ENG_OP(OnClick_Get))

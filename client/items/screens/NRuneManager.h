#pragma once

#include "client/app/NManagerBase.h"

#include <memory>
#include <vector>

class NItemInstance;

// The rune screen's manager: the runes chosen as materials of a combination or conversion.
class NRuneManager : public NManagerBase {
    ENG_CLASS(NRuneManager, NManagerBase)
public:
    static inline eng::Ref<NRuneManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool ExistMatItem(const std::shared_ptr<NItemInstance>& item) const;
    // A rune is chosen once.
    void AddMatItem(const std::shared_ptr<NItemInstance>& item);
    void RemoveMatItem(const std::shared_ptr<NItemInstance>& item);
    void ClearMatItem() { m_MatItems.clear(); }
    int GetMaterialItemCount() const { return static_cast<int>(m_MatItems.size()); }
    // True for a rune of the first chosen material's grade, or any rune while none is chosen.
    bool IsAddAble(const std::shared_ptr<NItemInstance>& item) const;
    const std::vector<std::shared_ptr<NItemInstance>>& MatItems() const { return m_MatItems; }

private:
    std::vector<std::shared_ptr<NItemInstance>> m_MatItems;
};

ENG_OPERATIONS(NRuneManager)

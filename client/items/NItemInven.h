#pragma once

#include "client/items/NItemInstance.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The player's items by guid.
class NItemInven {
public:
    static NItemInven& Instance();

    // The item with that guid, or nothing.
    std::shared_ptr<NItemInstance> FindItemInst(std::string_view guid) const;
    void AddItemInst(std::shared_ptr<NItemInstance> item);
    void Clear() { m_Items.clear(); }

private:
    std::map<std::string, std::shared_ptr<NItemInstance>, std::less<>> m_Items;
};

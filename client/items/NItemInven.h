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
    // The number of item instances: the slots in use.
    std::size_t ItemCount() const { return m_Items.size(); }
    // A stack of that item kind that is not full yet, or nothing.
    std::shared_ptr<NItemInstance> FindCountItemInstByIndexNoMax(int itemIndex) const;
    // The list must be fetched again before its count is trusted.
    bool Dirty = false;

private:
    std::map<std::string, std::shared_ptr<NItemInstance>, std::less<>> m_Items;
};

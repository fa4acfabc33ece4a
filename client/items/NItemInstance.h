#pragma once

#include <string>

// An item the player owns. So far its guid (a decimal text), by which screens and requests name it.
class NItemInstance {
public:
    std::string m_ItemGuid;
};

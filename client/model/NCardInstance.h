#pragma once

#include <string>

// A hero the player owns. So far its guid, by which screens and requests name it.
class NCardInstance {
public:
    std::string m_CardGuid;
};

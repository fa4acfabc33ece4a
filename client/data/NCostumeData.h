#pragma once

#include <string>

// A costume's table row. So far its index and its model, stored in its battle form.
struct NCostumeData {
    int m_Index = 0;
    std::string m_ModelPath;

    // The battle form while a battle runs or in the challenge and friend PvP modes, else the lobby variant.
    std::string GetModelPath() const;
};

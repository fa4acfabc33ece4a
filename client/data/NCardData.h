#pragma once

#include "client/data/NAttribute.h"

#include <string>
#include <string_view>

// A hero's table row. So far the model paths that the hero screens load: the hero's own and its
// successor's, each stored in its battle form.
struct NCardData {
    int m_CardIndex = 0;
    std::string m_ModelPath;
    std::string m_SuccessorModelPath;

    // The successor's model when asked, else the hero's own; the battle form when isGame (or when the path
    // is empty), else the lobby variant "DIR/NAME_l.EXT".
    std::string GetModelPath(bool isGame, bool isSuccessor) const;
    // The lobby variant of a battle model path: a/b/h01.ext gives a/b/h01_l.ext.
    static std::string LobbyModelPath(const std::string& path);

    static NAttribute StrToAttribute(std::string_view text);
};

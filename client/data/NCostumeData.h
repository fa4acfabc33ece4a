#pragma once

#include "engine/codec/Record.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct NBuffData;
struct NObjectTemplate;

// A costume a hero group may wear: its name, model, icon, the product that sells it and its buffs.
struct NCostumeData {
    int m_CostumeIndex = 0;
    std::string m_CostumeName;
    int m_CardGroup = 0;
    int m_ModelPath = 0;
    std::string m_IconSpriteName;
    int m_ProductId = 0;
    int m_IconAtlasPath = 0;
    std::vector<int> m_Buffs;

    // The model path from the string table: the battle form while a battle runs or in the challenge and
    // friend PvP modes, else the lobby variant. Empty without a table manager.
    std::string GetModelPath() const;
    // That battle test, filled in by the battle. Unset: false (no battle runs).
    static inline std::function<bool()> sm_IsGameModelQuery;
    // The battle form when isGame (or when the path is empty), else the lobby variant.
    std::string GetModelPath(bool isGame) const;
    std::string GetNameNs() const;
    const std::string& GetSpriteName() const { return m_IconSpriteName; }
    // The icon atlas, loaded for the current load step; null when nothing loaded.
    std::shared_ptr<const NObjectTemplate> GetAtlas() const;
    // The buff row of every buff id, in order; null entries where a row is missing.
    std::vector<std::shared_ptr<const NBuffData>> BuffList() const;

    ENG_RECORD(NCostumeData, ENG_FIELD(m_CostumeIndex), ENG_FIELD(m_CostumeName), ENG_FIELD(m_CardGroup),
               ENG_FIELD(m_ModelPath), ENG_FIELD(m_IconSpriteName), ENG_FIELD(m_ProductId),
               ENG_FIELD(m_IconAtlasPath), ENG_FIELD(m_Buffs))
};

#pragma once

#include "client/data/NCostumeData.h"
#include "client/data/NItemData.h"
#include "client/data/NLevelOfDifficulty.h"
#include "client/data/NSecurityData.h"
#include "client/data/NStageData.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game data tables: one lookup per table, each table loaded on its first lookup.
class NDataManager : public eng::Component {
    ENG_CLASS(NDataManager, eng::Component)
public:
    // The built-in resource of the fallback term table.
    static constexpr std::string_view kSimpleTermPath = "Language/NSimpleTermDatas";

    // The table singleton; absent before the data scene made it.
    static inline eng::Ref<NDataManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Empties every loaded table and marks each as not loaded, so that each loads again on its next lookup.
    void ClearData();

    // The stage table, as the table loader hands it over.
    void SetStageTable(std::vector<NStageData> rows);
    // The row with that stage id, or nothing.
    std::shared_ptr<const NStageData> FindStageData(int keyValue) const;
    // The row of that chapter, slot and difficulty, or nothing.
    std::shared_ptr<const NStageData> FindStageData(int chater, int slot,
                                                    NLevelOfDifficulty levelOfDifficulty) const;
    // The epic stage row of that chapter and difficulty, or nothing.
    std::shared_ptr<const NStageData> FindepicDungeonData(int chater,
                                                          NLevelOfDifficulty levelOfDifficulty) const;

    // The costume table, as the table loader hands it over.
    void SetCostumeTable(std::vector<NCostumeData> rows);
    // The costume row with that index, or nothing.
    std::shared_ptr<const NCostumeData> FindCostumeData(int index) const;

    // The item table, as the table loader hands it over.
    void SetItemTable(std::vector<NItemData> rows);
    // The item row with that id (read as a signed id), or nothing.
    std::shared_ptr<const NItemData> FindItemData(std::uint32_t index) const;

    // The term's text from the fallback term table in the term store's saved language ("한국어", "English",
    // "日本語", "簡體中文", "繁體中文"; none saved reads as "日本語"). Empty for an empty term; the term
    // itself when the table, the language or the row has no text for it. Needs no data manager object: the
    // text lookup asks it before any table is loaded.
    static std::string GetTermTranslation(std::string_view term);
    // The next term lookup reads the fallback table's resource again (after the resource folder changed).
    static void ResetTermTable();

    // The slang table's built-in resources, read once by LoadSlangData (emptied when all were read).
    std::vector<std::string> m_SlangPaths;
    // Loads the slang table once and hands its words to the forbidden-word filter. A missing or empty file
    // ends the load without handing anything on.
    void LoadSlangData();
    bool m_bLoadSlangData = false;

    // The game API's cipher key and IV, filled by the data loader from the deployment's security data file.
    std::optional<NSecurityData> SecurityData;

private:
    // Rows are shared so that a screen holding one keeps it through a table reload.
    std::vector<std::shared_ptr<const NStageData>> m_StageTable;
    std::vector<std::shared_ptr<const NCostumeData>> m_CostumeTable;
    std::vector<std::shared_ptr<const NItemData>> m_ItemTable;

    // term -> column code ("ko", "en", "ja", "zh-CN", "zh-TW") -> text
    using TermTable = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;
    static const TermTable& SimpleTerms();
    static TermTable LoadSimpleTerms();

    static inline TermTable sm_SimpleTerms;
    static inline bool sm_SimpleTermsLoaded = false;
};

ENG_OPERATIONS(NDataManager)

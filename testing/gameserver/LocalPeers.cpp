#include "testing/gameserver/LocalPeers.h"

#include "client/data/NLevelOfDifficulty.h"
#include "client/data/NRewardData.h"
#include "client/data/NSecurityData.h"
#include "client/net/NSLVSystemManager.h"
#include "client/net/NSession.h"
#include "client/net/NetItemInfo.h"
#include "client/net/NetUserInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/codec/XmlTable.h"
#include "engine/platform/Files.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace testing_gameserver {

namespace {

// A cell as a count; cells that do not read count as 0.
std::uint32_t Number(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    const std::optional<std::int64_t> value =
        cell ? eng::NumberText::ParseInt64(std::string(cell.Text())) : std::nullopt;
    return value && *value > 0 ? static_cast<std::uint32_t>(std::min<std::int64_t>(*value, UINT32_MAX)) : 0u;
}

// The entries of each reward row that a clear can grant: currencies and fixed items. Chance tables, lottery
// and selectable items are left to the screens that show them. A missing file means no rows.
std::optional<std::map<std::uint32_t, std::vector<StageReward>>> ReadRewardRows(const std::string& path,
                                                                                std::string& error) {
    std::map<std::uint32_t, std::vector<StageReward>> rows;
    std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return rows;
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return std::nullopt;
    }
    struct List {
        const char* list;
        NRewardReposit reposit;
    };
    constexpr List kLists[] = {{"rewardGoldList", NRewardReposit::GoldInven},
                               {"rewardRubyList", NRewardReposit::RubyInven},
                               {"rewardCrystalList", NRewardReposit::CrystalInven},
                               {"rewardBaseItemList", NRewardReposit::ItemInven}};
    for (eng::XmlTable::Node row : table->Root()) {
        std::vector<StageReward>& entries = rows[Number(row, "id")];
        for (const List& list : kLists) {
            const eng::XmlTable::Node items = row.Child(list.list);
            if (!items) {
                continue;
            }
            for (eng::XmlTable::Node entry : items) {
                const eng::XmlTable::Node chance = entry.Child("obtainChance");
                entries.push_back(
                    {NRewardData::ToRewardObtain(entry.Child("obtainPath").Text()), list.reposit,
                     Number(entry, "itemIndex"), Number(entry, "countMin"),
                     chance ? eng::NumberText::ParseFloat(chance.Text()).value_or(0.0f) : 0.0f});
            }
        }
    }
    if (!table->Finish()) {
        error = table->Error();
        return std::nullopt;
    }
    return rows;
}

// The adventure's costs and grants per stage, from the sample pack's stage table and the reward rows it
// names, so that the server asks and grants what the client's tables show.
std::optional<std::map<std::uint32_t, StageRule>> ReadStageRules(const std::string& path,
                                                                 const std::string& rewardPath,
                                                                 std::string& error) {
    std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return std::map<std::uint32_t, StageRule>{};
    }
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewards =
        ReadRewardRows(rewardPath, error);
    if (!rewards) {
        return std::nullopt;
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return std::nullopt;
    }
    std::map<std::uint32_t, StageRule> rules;
    for (eng::XmlTable::Node row : table->Root()) {
        const std::uint32_t stage = Number(row, "id");
        if (stage != 0) {
            StageRule& rule = rules[stage];
            rule = {Number(row, "needCrystal"),
                    Number(row, "clearGold"),
                    Number(row, "clearEXP"),
                    Number(row, "clearUserEXP"),
                    {}};
            if (auto found = rewards->find(Number(row, "rewardId")); found != rewards->end()) {
                rule.rewards = found->second;
            }
            rule.chapter = static_cast<std::int32_t>(Number(row, "chapter"));
            if (eng::XmlTable::Node difficulty = row.Child("levelOfDifficulty")) {
                rule.step = static_cast<std::int32_t>(
                    eng::EnumParse<NLevelOfDifficulty>(difficulty.Text()).value_or(NLevelOfDifficulty::Easy));
            }
            if (eng::XmlTable::Node spawns = row.Child("spawnTroopList")) {
                std::uint32_t waves = 0;
                for (eng::XmlTable::Node entry : spawns) {
                    waves += entry.Name() == "spawnTroop" ? 1 : 0;
                }
                rule.waves = std::min<std::uint32_t>(waves, 3);
            }
        }
    }
    if (!table->Finish()) {
        error = table->Error();
        return std::nullopt;
    }
    return rules;
}

// The adventure chapters: each chapter's stages by difficulty in slot order (from the stage table) and the
// stars its rewards need (the chapter table's three lists; Hell reads the first, as the client does).
std::optional<std::map<std::int32_t, ChapterRule>> ReadChapterRules(const std::string& stagePath,
                                                                    const std::string& chapterPath,
                                                                    std::string& error) {
    std::map<std::int32_t, ChapterRule> rules;
    std::map<std::int32_t, std::array<std::map<std::uint32_t, std::uint32_t>, 4>> slots;
    if (std::optional<std::string> text = eng::Files::ReadAll(stagePath)) {
        std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
        if (!table) {
            return std::nullopt;
        }
        for (eng::XmlTable::Node row : table->Root()) {
            const eng::XmlTable::Node lodCell = row.Child("levelOfDifficulty");
            const std::optional<NLevelOfDifficulty> lod =
                lodCell ? eng::EnumParse<NLevelOfDifficulty>(lodCell.Text()) : std::nullopt;
            const std::uint32_t stage = Number(row, "id");
            const auto chapter = static_cast<std::int32_t>(Number(row, "chapter"));
            const int level = lod ? static_cast<int>(*lod) : -1;
            // Other modes' stages (dungeons, towers, events) carry chapter numbers of their own.
            const eng::XmlTable::Node modeCell = row.Child("gameMode");
            const bool adventure = !modeCell || modeCell.Text() == "Adventure";
            if (adventure && stage != 0 && chapter != 0 && level >= 0 && level < 4) {
                slots[chapter][static_cast<std::size_t>(level)][Number(row, "slot")] = stage;
            }
        }
        if (!table->Finish()) {
            error = table->Error();
            return std::nullopt;
        }
    }
    for (const auto& [chapter, levels] : slots) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            for (const auto& [slot, stage] : levels[level]) {
                rules[chapter].stages[level].push_back(stage);
            }
        }
    }
    if (std::optional<std::string> text = eng::Files::ReadAll(chapterPath)) {
        std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
        if (!table) {
            return std::nullopt;
        }
        for (eng::XmlTable::Node row : table->Root()) {
            const auto chapter = static_cast<std::int32_t>(Number(row, "id"));
            if (chapter == 0) {
                continue;
            }
            ChapterRule& rule = rules[chapter];
            const char* lists[] = {"starRewardId01", "starRewardId02", "starRewardId03", "starRewardId01"};
            for (std::size_t level = 0; level < 4; ++level) {
                for (eng::XmlTable::Node entry : row) {
                    if (entry.Name() == lists[level]) {
                        rule.starNeeds[level].push_back(
                            static_cast<std::int32_t>(Number(entry, "star_count")));
                    }
                }
            }
        }
        if (!table->Finish()) {
            error = table->Error();
            return std::nullopt;
        }
    }
    return rules;
}

struct StartHeroes {
    std::vector<NetCardInfo> heroes;
    ENG_RECORD(StartHeroes, ENG_FIELD(heroes))
};

struct StartItems {
    std::vector<NetItemInfo> items;
    ENG_RECORD(StartItems, ENG_FIELD(items))
};

// One of the new account's start files (GameServer/NAME): a missing file or one that does not decode
// stops the start with the file named.
template <typename T>
bool ReadStartFile(const std::string& samples, const char* name, T& into, std::string& error) {
    const std::string path = (std::filesystem::path(samples) / "GameServer" / name).string();
    const std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        error = "the sample start file " + path + " is missing";
        return false;
    }
    if (!eng::JsonCodec::Decode(*text, into)) {
        error = "the sample start file " + path + " does not read";
        return false;
    }
    return true;
}

}  // namespace

bool LocalPeers::Start(const std::string& samples, const std::string& accountFile) {
    namespace fs = std::filesystem;
    std::optional<NSecurityData> security =
        NSecurityData::LoadFile((fs::path(samples) / "Security/NSecurityData.json").string());
    if (!security) {
        m_Error = "no security data in " + samples;
        return false;
    }
    m_Server = std::make_unique<GameServer>(*security);
    m_Host = std::make_unique<testing_host::ResourceHost>((fs::path(samples) / "packed").string());
    if (!accountFile.empty()) {
        m_Server->SetAccountFile(accountFile);
    }
    // New players start with the sample pack's wealth (the crystals pay the first chapters' stages), its
    // heroes in their first troop and spares, and its start items (the clear tickets), so that the campaign
    // can be played at once.
    NetUserInfo wealth;
    StartHeroes heroes;
    StartItems items;
    if (!ReadStartFile(samples, "StartWealth.json", wealth, m_Error) ||
        !ReadStartFile(samples, "StartHeroes.json", heroes, m_Error) ||
        !ReadStartFile(samples, "StartItems.json", items, m_Error)) {
        return false;
    }
    m_Server->SetStartWealth(wealth);
    m_Server->SetStartHeroes(std::move(heroes.heroes));
    m_Server->SetStartItems(std::move(items.items));
    std::string tableError;
    std::optional<std::map<std::uint32_t, StageRule>> rules =
        ReadStageRules((fs::path(samples) / "bundle/xml/Stage.xml").string(),
                       (fs::path(samples) / "bundle/xml/Reward.xml").string(), tableError);
    if (!rules) {
        m_Error = "the sample stage table does not read: " + tableError;
        return false;
    }
    m_Server->SetStageRules(std::move(*rules));
    std::optional<std::map<std::int32_t, ChapterRule>> chapters =
        ReadChapterRules((fs::path(samples) / "bundle/xml/Stage.xml").string(),
                         (fs::path(samples) / "bundle/xml/Chapter.xml").string(), tableError);
    if (!chapters) {
        m_Error = "the sample chapter table does not read: " + tableError;
        return false;
    }
    m_Server->SetChapterRules(std::move(*chapters));
    // The server judges the sample pack's achievements, so that the client's achievement store follows them.
    std::optional<AchievementRules> achievements =
        AchievementRules::ReadTable((fs::path(samples) / "bundle/xml/Achievement.xml").string(), tableError);
    if (!achievements) {
        m_Error = "the sample achievement table does not read: " + tableError;
        return false;
    }
    m_Server->SetAchievementRules(std::move(*achievements));
    // The item kinds tell the devil crystals and their passes apart.
    std::optional<ItemKinds> kinds =
        ItemKinds::ReadTable((fs::path(samples) / "bundle/xml/Item.xml").string(), tableError);
    if (!kinds) {
        m_Error = "the sample item table does not read: " + tableError;
        return false;
    }
    m_Server->SetItemKinds(std::move(*kinds));
    // The hero families keep a second hero of a family out of a troop.
    std::optional<CardGroups> groups =
        CardGroups::ReadTable((fs::path(samples) / "bundle/xml/Card.xml").string(), tableError);
    if (!groups) {
        m_Error = "the sample hero table does not read: " + tableError;
        return false;
    }
    m_Server->SetCardGroups(std::move(*groups));
    if (!m_Server->Start() || m_Host->BaseUrl().empty()) {
        m_Error = "the stand-in servers did not start";
        return false;
    }
    GameServer::ServiceInfo info;
    info.ext = m_Host->BaseUrl();
    m_Server->SetServiceInfo(info);
    NSLVSystemManager::sm_ServiceHosts[NSession::SLVServerList::TEST] = {m_Server->BaseUrl()};
    return true;
}

}  // namespace testing_gameserver

#include "client/base/NUtil.h"
#include "client/content/NClientContent.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/wire/WebResultCode.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDump.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The sample pack gives a text to every term the client shows: the keys its code names where it looks a
// term up, the result codes its refusal boxes name, and the keys it keeps in its tables. A key without a
// text showed as itself in the dialogs and dumps.
namespace {

class SampleTermsTest : public testsupport::SamplePackTest {
protected:
    // The keys of the list that the sample's terms leave without a text.
    static std::vector<std::string> Untexted(const std::set<std::string>& keys) {
        std::vector<std::string> missing;
        for (const std::string& key : keys) {
            // A text may read as its key ("OK", "Camp"): the row is what counts.
            NDataManager::GetTermTranslation(key);
            if (!NDataManager::m_BuildInTerm.count(key)) {
                missing.push_back(key);
            }
        }
        return missing;
    }
};

// The text of a call's parentheses from just after its opening one, string literals skipped whole.
std::string CallArgument(const std::string& text, std::size_t from) {
    int depth = 1;
    std::size_t at = from;
    for (; at < text.size() && depth > 0; ++at) {
        const char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                at += text[at] == '\\' ? 1 : 0;
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        }
    }
    return text.substr(from, at - from);
}

// The keys the client's sources name in the argument of a term look-up (NUtil::Localize, LocalizeView): each
// string literal that is a key as it stands, not a part joined to others by '+' and not a format that makes
// the key ("Label_Difficulty_{0}_Color").
// The string literals of a call's argument, each with where it starts and ends (after its closing quote).
struct ArgumentLiteral {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<ArgumentLiteral> LiteralsOf(const std::string& argument) {
    std::vector<ArgumentLiteral> literals;
    for (std::size_t at = 0; at < argument.size(); ++at) {
        if (argument[at] != '"') {
            continue;
        }
        ArgumentLiteral literal{"", at, at};
        for (++at; at < argument.size() && argument[at] != '"'; ++at) {
            if (argument[at] == '\\' && at + 1 < argument.size()) {
                literal.text += argument[at];
                ++at;
            }
            literal.text += argument[at];
        }
        literal.end = at + 1;
        literals.push_back(std::move(literal));
    }
    return literals;
}

std::set<std::string> LiteralLookupKeys(const std::filesystem::path& root) {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        for (std::size_t at = text.find("Localize"); at != std::string::npos;
             at = text.find("Localize", at + 1)) {
            // "Localize(" or "LocalizeView(" as a whole name.
            std::size_t open = at + 8;
            open += text.compare(open, 4, "View") == 0 ? 4 : 0;
            const bool whole =
                at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
            if (!whole || open >= text.size() || text[open] != '(') {
                continue;
            }
            const std::string argument = CallArgument(text, open + 1);
            for (const ArgumentLiteral& literal : LiteralsOf(argument)) {
                const std::size_t last =
                    argument.find_last_not_of(" \t\n", literal.begin == 0 ? 0 : literal.begin - 1);
                const bool hasLast = literal.begin > 0 && last != std::string::npos;
                const std::size_t next = argument.find_first_not_of(" \t\n", literal.end);
                const bool joined = (hasLast && argument[last] == '+') ||
                                    (next != std::string::npos && argument[next] == '+');
                const bool formatMade = hasLast && last >= 6 && argument.compare(last - 6, 7, "Format(") == 0;
                if (literal.text.empty() || joined || formatMade ||
                    literal.text.find('{') != std::string::npos) {
                    continue;
                }
                keys.insert(literal.text);
            }
        }
    }
    return keys;
}

TEST_F(SampleTermsTest, EveryKeyTheClientLooksUpInItsCodeHasASampleText) {
    const std::set<std::string> keys = LiteralLookupKeys("client");
    // The scan finds the client's look-ups (a scan that found none would pass on nothing).
    ASSERT_GE(keys.size(), 300u);
    for (const char* known : {"Label_Common_Notify", "Message_NickName_Req", "Tag_Confirm", "SKIP_PROLOG"}) {
        EXPECT_TRUE(keys.count(known)) << known;
    }
    EXPECT_EQ(Untexted(keys), std::vector<std::string>{});
}

TEST_F(SampleTermsTest, EveryResultCodeHasTheTextOfItsRefusal) {
    std::set<std::string> keys;
    for (WebResultCode code : eng::EnumValues<WebResultCode>()) {
        keys.insert(eng::EnumToString(code));
    }
    ASSERT_GE(keys.size(), 600u);
    EXPECT_EQ(Untexted(keys), std::vector<std::string>{});
    // A refusal box the walk meets says what went wrong in the player's words.
    EXPECT_EQ(NDataManager::GetTermTranslation("ERROR_NICK_DUPLICATE"), "That nickname is already taken.");
    EXPECT_EQ(NDataManager::GetTermTranslation("ERROR_NOT_ENOUGH_CRYSTAL"), "Not enough crystals.");
}

// The keys the client keeps in its tables and hands to the look-up through a variable: battle log lines,
// skill refusals, sort and result-button labels, the difficulty and comparison texts, wave goals, sign-in
// states, storage warnings and the wealth names.
TEST_F(SampleTermsTest, EveryKeyTheClientKeepsInItsTablesHasASampleText) {
    std::set<std::string> keys = {"GameLog_001",
                                  "GameLog_002",
                                  "GameLog_003",
                                  "GameLog_004",
                                  "GameLog_005",
                                  "GameLog_006",
                                  "GameLog_007",
                                  "GameLog_009",
                                  "Fomat_AddGameLog_01",
                                  "Fomat_AddGameLog_02",
                                  "Fomat_AddGameLog_03",
                                  "Message_SkillPermission_Fail",
                                  "Message_SkillPermission_NoSkill",
                                  "Message_SkillPermission_Mana",
                                  "Message_SkillPermission_Hp",
                                  "Message_SkillPermission_Cool",
                                  "Message_SkillPermission_Grade",
                                  "Message_SkillPermission_State",
                                  "Message_SkillPermission_Reserve",
                                  "Message_SkillPermission_Death",
                                  "Label_Hero_Sort_0",
                                  "Label_Hero_Sort_1",
                                  "Label_Hero_Sort_Elemental",
                                  "Label_Hero_Sort_Job",
                                  "Label_Hero_Sort_Name",
                                  "Label_InGame_To_World",
                                  "Label_InGame_To_Lobby",
                                  "Label_InGame_To_Challenge",
                                  "Label_InGame_To_Raid",
                                  "Label_InGame_To_Story",
                                  "Label_InGame_To_Tower",
                                  "Label_Difficulty_Easy_Color",
                                  "Label_Difficulty_Normal_Color",
                                  "Label_Difficulty_Hard_Color",
                                  "Label_Difficulty_Hell_Color",
                                  "Combat_LevelOfDifficulty_0",
                                  "Combat_LevelOfDifficulty_1",
                                  "Combat_LevelOfDifficulty_2",
                                  "Combat_LevelOfDifficulty_3",
                                  "Combat_LevelOfDifficulty_4",
                                  "Message_InGame_WavePurpose_0001",
                                  "Message_InGame_WavePurpose_0002",
                                  "Message_InGame_WavePurpose_0003",
                                  "Message_InGame_WavePurpose_0004",
                                  "Message_InGame_WavePurpose_0005",
                                  "Message_InGame_WavePurpose_0006",
                                  "STATUS_OK",
                                  "STATUS_INTERNAL_ERROR",
                                  "Label_Troop_WaringMeele",
                                  "Label_Troop_WaringProj",
                                  "Message_Common_NotEnoughGoldCount",
                                  "Message_Common_NotEnoughCristal",
                                  "Item_NS_Gold",
                                  "Item_NS_Ruby",
                                  "Item_NS_Cristal",
                                  "Label_Job_Warrior",
                                  "Label_Job_Mage",
                                  "Label_Job_Hunter",
                                  "BattleStatistic_Ad",
                                  "BattleStatistic_Ap",
                                  "BattleStatistic_Critical",
                                  "Message_Hero_Sell_0004",
                                  "Message_Hero_Decomposition_0004",
                                  "Format_BundleDownload",
                                  "Format_DataCollect",
                                  "Format_BundleLoad",
                                  "Tag_LoadListUp",
                                  "Tag_LoadPatchCheck"};
    // The names of the sample's buff kinds, shown over the units and in the battle's lists.
    m_Data->LoadXmlList();
    ASSERT_TRUE(m_Data->FindBuffTypeData(3501));
    for (const auto& [index, row] : m_Data->m_BuffTypeDataMap) {
        for (const std::string& name : {row->m_BuffDescNs, row->m_DeBuffDescNs}) {
            if (!name.empty() && name != "None") {
                keys.insert(name);
            }
        }
    }
    EXPECT_EQ(Untexted(keys), std::vector<std::string>{});
}

// The Korean keys the devil crystal's enhancement (its top level and its refusals) and the guild's invasion
// refusals look up: each has a text in every language column, so that no key shows.
TEST_F(SampleTermsTest, TheKoreanKeysOfTheCrystalAndInvasionScreensHaveATextInEveryLanguage) {
    for (const char* key : {"최대레벨", "올바르지않은정보", "재료를선택", "마스터직급만침략가능메시지",
                            "자신길드침략불가메세지"}) {
        NDataManager::GetTermTranslation(key);
        const auto row = NDataManager::m_BuildInTerm.find(std::string_view(key));
        ASSERT_NE(row, NDataManager::m_BuildInTerm.end()) << key;
        for (const char* language : {"ko", "en", "ja", "zh-CN", "zh-TW"}) {
            const auto text = row->second.Languages.find(language);
            EXPECT_TRUE(text != row->second.Languages.end() && !text->second.empty())
                << key << " " << language;
        }
    }
}

// Every term of the sample pack has a text in every language column: a screen read in another language
// (--language) shows the pack's text, never a key, since an empty column shows its key.
TEST_F(SampleTermsTest, EveryTermHasATextInEveryLanguageColumn) {
    NDataManager::GetTermTranslation("Label_Start");
    ASSERT_GE(NDataManager::m_BuildInTerm.size(), 1000u);
    std::vector<std::string> missing;
    for (const auto& [key, row] : NDataManager::m_BuildInTerm) {
        for (const char* language : {"ko", "en", "ja", "zh-CN", "zh-TW"}) {
            const auto text = row.Languages.find(language);
            if (text == row.Languages.end() || text->second.empty()) {
                missing.push_back(std::string(key) + " " + language);
            }
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The literals of the client's sources that are term keys by their form ("Event_MultipleReward",
// "SkillStone_Extraction_Complete", a button label "Label_Post_TakeAll"), wherever the code hands them on: a
// table of pages, a reply hook, a template. A literal ending in '_' is the front of a key the code makes.
std::set<std::string> TermShapedLiterals(const std::filesystem::path& root) {
    static const std::regex shape("\"((?:Event|Label|Tag|Message|SkillStone|Fomat|Format)_[A-Za-z0-9_]*[A-Za-z0-9])\"");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        for (std::sregex_iterator it(text.begin(), text.end(), shape), end; it != end; ++it) {
            keys.insert((*it)[1].str());
        }
    }
    return keys;
}

TEST_F(SampleTermsTest, EveryTermShapedKeyOfTheClientsCodeHasASampleText) {
    const std::set<std::string> keys = TermShapedLiterals("client");
    ASSERT_GE(keys.size(), 1000u);
    for (const char* known : {"Event_MultipleReward", "SkillStone_Extraction_Complete", "Label_Post_TakeAll",
                              "Label_Lobby_Hero"}) {
        EXPECT_TRUE(keys.count(known)) << known;
    }
    EXPECT_EQ(Untexted(keys), std::vector<std::string>{});
}

// The keys the tables' rows name in their term cells (product names and descriptions, buff descriptions,
// achievements, collections, costumes and the rest) each have a text.
TEST_F(SampleTermsTest, EveryKeyTheTablesNameHasASampleText) {
    struct Cells {
        const char* table;
        std::vector<const char*> cells;
    };
    const Cells tables[] = {
        {"AccountSkill.xml", {"NameNs", "skillDesc"}},
        {"Achievement.xml", {"nameNs"}},
        {"AchievementDetail.xml", {"descNs", "targetNs", "titleNs"}},
        {"Attendance.xml", {"attendanceNs"}},
        {"BuffType.xml", {"buffTypeDesc", "buffNs", "deBuffNs"}},
        {"Card.xml", {"cardNameNs", "designationNs", "cardDescNs", "acquireNs"}},
        {"Collect.xml", {"descNs", "nameNs"}},
        {"Costume.xml", {"costumeName"}},
        {"CutScene.xml", {"cardNameNs", "subject", "text"}},
        {"Item.xml", {"itemName", "itemDesc"}},
        {"PluginAchievement.xml", {"achievementTitle"}},
        {"PostSenderData.xml", {"senderNs"}},
        {"Product.xml", {"productName", "productDesc", "productDetailDesc"}},
        {"Quest.xml", {"desc", "subject"}},
        {"Raid.xml", {"raidTarget", "raidTargetDesc"}},
        {"SpecialBookInfo.xml", {"title"}},
        {"Story.xml", {"story", "subject"}},
        {"Successor.xml", {"successorName"}},
        {"SummonChanceInfo.xml", {"title"}},
        {"Tower.xml", {"nameNs"}},
    };
    std::set<std::string> keys;
    for (const Cells& table : tables) {
        std::ifstream in(std::filesystem::path("samples/bundle/xml") / table.table);
        ASSERT_TRUE(in) << table.table;
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        for (const char* cell : table.cells) {
            const std::regex pattern(std::string("<") + cell + ">\\s*([^<\\s]+)\\s*</" + cell + ">");
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
                if ((*it)[1].str() != "None") {
                    keys.insert((*it)[1].str());
                }
            }
        }
    }
    ASSERT_GE(keys.size(), 300u);
    for (const char* known : {"Product_Name_8401", "Product_Name_8307", "Product_Desc_8307", "BUFF_DESC_3505"}) {
        EXPECT_TRUE(keys.count(known)) << known;
    }
    EXPECT_EQ(Untexted(keys), std::vector<std::string>{});
}

// At debug level the screen dump names the term beside a label's text, so that a person at the terminal can
// find the text's key; at the other levels the dump is as it was.
TEST_F(SampleTermsTest, AtDebugLevelTheDumpNamesTheTermOfALabelsText) {
    NClientContent::Register();
    const eng::LogLevel saved = eng::Log::ConsoleLevel();
    struct Case {
        eng::LogLevel level;
        const char* key;
        const char* shown;
        bool named;
    };
    for (const Case& c : {Case{eng::LogLevel::Info, "Tag_Close", "text=\"Close\"", false},
                          Case{eng::LogLevel::Debug, "Label_Common_Notify", "text=\"Notice\"", true}}) {
        eng::Log::SetConsoleLevel(c.level);
        eng::SceneObject* root = eng::SceneObject::Create(std::string("Box") + c.key);
        auto* label = root->AddComponent<eng::GuiLabel>();
        label->SetText(NUtil::Localize(c.key));
        const std::string dump = eng::GuiDump::Tree(*root);
        EXPECT_NE(dump.find(c.shown), std::string::npos) << dump;
        EXPECT_EQ(dump.find(std::string(" key=") + c.key) != std::string::npos, c.named) << dump;
        EXPECT_EQ(NUtil::TermKeyOf(label->Text()), c.named ? c.key : "");
    }
    eng::Log::SetConsoleLevel(saved);
}

}  // namespace

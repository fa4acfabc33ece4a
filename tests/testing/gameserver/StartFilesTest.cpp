#include "testing/gameserver/LocalPeers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// The new account's start files of a sample folder: the wealth, the heroes and the start items, each read
// as the stand-ins start; a missing or unreadable one stops the start naming the file.
namespace {

namespace fs = std::filesystem;

class StartFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root = fs::temp_directory_path() / ("start-files-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "GameServer");
        // The sample folder's other parts are the real ones; the start files are the test's copies.
        for (const char* part : {"Security", "packed", "bundle"}) {
            fs::create_directory_symlink(fs::absolute(fs::path("samples") / part), m_Root / part);
        }
        for (const char* file : {"StartWealth.json", "StartHeroes.json", "StartItems.json",
                                 "StartTutorials.json", "StartPosts.json"}) {
            fs::copy_file(fs::path("samples/GameServer") / file, m_Root / "GameServer" / file);
        }
    }
    void TearDown() override { fs::remove_all(m_Root); }

    void Write(const std::string& file, const std::string& text) {
        std::ofstream(m_Root / "GameServer" / file, std::ios::binary | std::ios::trunc) << text;
    }

    fs::path m_Root;
};

TEST_F(StartFilesTest, ANewAccountStartsWithTheSampleHeroesWealthTicketsAndTutorials) {
    testing_gameserver::LocalPeers peers;
    // The tutorials of the start file are what a run that skips them starts with (by default none).
    peers.SetSkipTutorials(true);
    ASSERT_TRUE(peers.Start(m_Root.string())) << peers.Error();
    // A user id the store has not met gets a new account.
    peers.Server().SetCostumes("newcomer", {});
    const std::optional<testing_gameserver::AccountStore::Account> account =
        peers.Server().FindAccount("newcomer");
    ASSERT_TRUE(account);
    ASSERT_EQ(account->modes.items.size(), 23u);
    EXPECT_EQ(account->modes.items[0].item_index, 5015u) << "the clear tickets";
    EXPECT_EQ(account->modes.items[0].item_count, 5u);
    // Potential crystals: a stack bound to Mirel's family (2, hero 1002 with a potential) and a loose one.
    EXPECT_EQ(account->modes.items[1].item_index, 5016u);
    EXPECT_EQ(account->modes.items[1].exclusive_card, 2u);
    EXPECT_EQ(account->modes.items[2].exclusive_card, 0u);
    EXPECT_EQ(account->modes.items[3].item_index, 5017u) << "the Earth skill stones";
    EXPECT_EQ(account->modes.items[3].item_count, 10u);
    // Transcendence-keep tickets for a promotion that keeps its steps.
    EXPECT_EQ(account->modes.items[4].item_index, 5031u);
    // Transcend stones in stacks of 3 and 1, and a free compose ticket.
    EXPECT_EQ(account->modes.items[14].item_index, 5032u);
    EXPECT_EQ(account->modes.items[14].item_count, 3u);
    EXPECT_EQ(account->modes.items[15].item_count, 1u);
    EXPECT_EQ(account->modes.items[16].item_index, 5033u);
    EXPECT_EQ(account->modes.items[17].item_index, 5018u) << "the daily dungeon passes";
    EXPECT_EQ(account->modes.items[17].item_count, 3u);
    EXPECT_EQ(account->modes.items[18].item_index, 5113u) << "the item screens' gloves, shoes and ring";
    EXPECT_EQ(account->modes.items[20].item_index, 5125u);
    EXPECT_EQ(account->modes.items[22].item_index, 5022u) << "the Fire skill stones of Aren, the first hero";
    int inTroop = 0;
    for (const NetCardInfo& hero : account->heroes) {
        inTroop += hero.card_troop_info && !hero.card_troop_info->empty() ? 1 : 0;
    }
    EXPECT_EQ(account->heroes.size(), 24u)
        << "troop 1, three spares, the growth screens' sixteen, a hero that promotes and its Core material";
    EXPECT_EQ(inTroop, 3);
    EXPECT_EQ(account->userInfo.crystal, 200u) << "crystals for two chapters";
    // Every sample tutorial started and cleared: the forced chain, the content and the optional ones. Without
    // the skip a new account has cleared none.
    ASSERT_EQ(account->modes.tutorials.size(), 27u) << "past the forced first battles";
    EXPECT_EQ(account->modes.tutorials[10].TutorialIndex, 45u);
    for (const NetTutorialInfo& tutorial : account->modes.tutorials) {
        EXPECT_EQ(tutorial.TutorialState, static_cast<NTutorialState>(6)) << tutorial.TutorialIndex;
    }
    // The post box: two gifts, a letter, a hero by lot, a hero and an item choice box and two hero cards,
    // numbered in order.
    ASSERT_EQ(account->social.posts.size(), 8u);
    EXPECT_EQ(account->social.posts.front().postSeq, 1u);
    EXPECT_EQ(account->social.posts.back().postSeq, 8u);
    EXPECT_EQ(account->social.lastPostSeq, 8u);

    testing_gameserver::LocalPeers plain;
    ASSERT_TRUE(plain.Start(m_Root.string())) << plain.Error();
    plain.Server().SetCostumes("newcomer", {});
    const std::optional<testing_gameserver::AccountStore::Account> fresh = plain.Server().FindAccount("newcomer");
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->modes.tutorials.empty());
}

TEST_F(StartFilesTest, AMissingOrUnreadableStartFileStopsTheStartNamingIt) {
    struct Case {
        const char* file;
        std::optional<std::string> text;  // none: the file is removed
        const char* says;
    } cases[] = {
        {"StartItems.json", std::nullopt, "StartItems.json is missing"},
        {"StartItems.json", "{\"items\":[{\"item_index\":\"five\"}]}", "StartItems.json does not read"},
        {"StartItems.json", "[", "StartItems.json does not read"},
        {"StartHeroes.json", "{\"heroes\":7}", "StartHeroes.json does not read"},
        {"StartWealth.json", std::nullopt, "StartWealth.json is missing"},
        {"StartTutorials.json", std::nullopt, "StartTutorials.json is missing"},
        {"StartTutorials.json", "{\"tutorials\":[{\"TutorialState\":\"done\"}]}",
         "StartTutorials.json does not read"},
        {"StartPosts.json", std::nullopt, "StartPosts.json is missing"},
        {"StartPosts.json", "{\"posts\":[{\"postSeq\":\"one\"}]}", "StartPosts.json does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text.value_or("(missing)"));
        SetUp();
        if (c.text) {
            Write(c.file, *c.text);
        } else {
            fs::remove(m_Root / "GameServer" / c.file);
        }
        testing_gameserver::LocalPeers peers;
        EXPECT_FALSE(peers.Start(m_Root.string()));
        EXPECT_NE(peers.Error().find(c.says), std::string::npos) << peers.Error();
    }
}

}  // namespace

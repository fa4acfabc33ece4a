#include "testing/gameserver/LocalPeers.h"

#include "testing/gameserver/CollectRules.h"

#include "client/app/NGameOptionGui.h"
#include "client/data/NSecurityData.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetTutorialInfo.h"
#include "client/wire/NetUserInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/StoreKit.h"
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/PlayerTexts.h"
#include "testing/gameserver/RaidRules.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace testing_gameserver {

namespace {

// The game's application id at the desktop store in the local run.
constexpr const char* kDesktopAppId = "480";

// The phone store's signing key in every local run (32 bytes): a test value, as the chat logon values are,
// so that a stand-in program and a client started apart from it check the same signatures.
std::string StoreSigningKey() {
    return eng::Base64::Encode("standin-phone-store-signing-key!");
}

struct StartHeroes {
    std::vector<NetCardInfo> heroes;
    ENG_RECORD(StartHeroes, ENG_FIELD(heroes))
};

struct StartItems {
    std::vector<NetItemInfo> items;
    ENG_RECORD(StartItems, ENG_FIELD(items))
};

struct StartTutorials {
    std::vector<NetTutorialInfo> tutorials;
    ENG_RECORD(StartTutorials, ENG_FIELD(tutorials))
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

LocalPeers::~LocalPeers() {
    if (m_TellsStoreKit) {
        eng::Platform::GetStoreKit().SetApprovalListener(nullptr);
    }
}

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
    // New players start with the sample pack's wealth (the crystals pay the first chapters' stages), its
    // heroes in their first troop and spares and its start items (the clear tickets), so that the campaign
    // can be played at once; they have cleared no tutorial unless the run skips them (StartTutorials.json
    // lists what a player past them holds).
    NetUserInfo wealth;
    StartHeroes heroes;
    StartItems items;
    StartTutorials tutorials;
    StartPosts posts;
    if (!ReadStartFile(samples, "StartWealth.json", wealth, m_Error) ||
        !ReadStartFile(samples, "StartHeroes.json", heroes, m_Error) ||
        !ReadStartFile(samples, "StartItems.json", items, m_Error) ||
        !ReadStartFile(samples, "StartTutorials.json", tutorials, m_Error) ||
        !ReadStartFile(samples, "StartPosts.json", posts, m_Error)) {
        return false;
    }
    m_Server->SetStartWealth(wealth);
    m_Server->SetStartHeroes(std::move(heroes.heroes));
    m_Server->SetStartItems(std::move(items.items));
    m_Server->SetClearedTutorials(std::move(tutorials.tutorials));
    m_Server->SetSkipTutorials(m_SkipTutorials);
    m_Server->SetStartPosts(std::move(posts.posts));
    if (m_StartAccount) {
        m_Server->SetStartAccount(*m_StartAccount);
    }
    // The raid bosses of the sample raid table, before an account file that keeps its own.
    std::string raidError;
    std::optional<std::vector<SharedModeState::RaidBoss>> bosses =
        ReadRaidBosses((fs::path(samples) / "bundle/xml/Raid.xml").string(),
                       (fs::path(samples) / "bundle/xml/Stage.xml").string(), raidError);
    if (!bosses) {
        m_Error = "the sample raid table does not read: " + raidError;
        return false;
    }
    m_Server->SetRaidBosses(std::move(*bosses));
    // What a claim on a fallen boss pays, by the reward table the client shows.
    std::optional<RaidRewardRows> raidRewards =
        ReadRaidRewards((fs::path(samples) / "bundle/xml/RaidReward.xml").string(), raidError);
    if (!raidRewards) {
        m_Error = "the sample raid reward table does not read: " + raidError;
        return false;
    }
    m_Server->SetRaidRewards(std::move(*raidRewards));
    // The guild skill table a research is judged by, read here so that nstandin, without the client's table
    // manager, judges as the stand-in inside nclient does.
    std::optional<GuildSkillRules> guildSkills =
        ReadGuildSkillRules((fs::path(samples) / "bundle/xml/GuildSkill.xml").string(), raidError);
    if (!guildSkills) {
        m_Error = "the sample guild skill table does not read: " + raidError;
        return false;
    }
    m_Server->SetGuildSkillRules(std::move(*guildSkills));
    // The account skill table, so that a step costs and waits for what the account skill list shows.
    std::string accountSkillError;
    std::optional<AccountSkillRules> accountSkills = ReadAccountSkillRules(
        (fs::path(samples) / "bundle/xml/AccountSkill.xml").string(), accountSkillError);
    if (!accountSkills) {
        m_Error = "the sample account skill table does not read: " + accountSkillError;
        return false;
    }
    m_Server->SetAccountSkillRules(std::move(*accountSkills));
    // After the start values, which the accounts of a file's first form (identities alone) take.
    if (!accountFile.empty() && !m_Server->SetAccountFile(accountFile, m_Error)) {
        return false;
    }
    std::string tableError;
    // The adventure's stages, their rewards and drops, and the chapters, so that the server asks and grants
    // what the client's tables show.
    std::optional<AdventureTables> adventure =
        AdventureTables::Read((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!adventure) {
        m_Error = "the sample adventure tables do not read: " + tableError;
        return false;
    }
    m_Server->SetStageRules(std::move(adventure->stages));
    m_Server->SetChapterRules(std::move(adventure->chapters));
    m_Server->SetQuestStages(std::move(adventure->quests));
    m_Server->SetStoryStages(std::move(adventure->storyStages));
    // The server judges the sample pack's achievements, so that the client's achievement store follows them.
    std::optional<AchievementRules> achievements =
        AchievementRules::ReadTable((fs::path(samples) / "bundle/xml/Achievement.xml").string(), tableError);
    if (!achievements) {
        m_Error = "the sample achievement table does not read: " + tableError;
        return false;
    }
    m_Server->SetAchievementRules(std::move(*achievements));
    // The attendance boards, so that the client's boards show what the server grants.
    std::optional<AttendanceRules> attendance =
        AttendanceRules::Read((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!attendance) {
        m_Error = "the sample attendance table does not read: " + tableError;
        return false;
    }
    m_Server->SetAttendanceRules(std::move(*attendance));
    // The death temple's season rewards, so that an ended season pays what the reward table shows.
    std::optional<TempleRewardRules> temple =
        TempleRewardRules::Read((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!temple) {
        m_Error = "the sample death temple reward table does not read: " + tableError;
        return false;
    }
    m_Server->SetTempleRewards(std::move(*temple));
    // The tutorials' rewards, so that a first clear grants what the tutorial table names.
    std::optional<TutorialRules> tutorialRules =
        TutorialRules::Read((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!tutorialRules) {
        m_Error = "the sample tutorial table does not read: " + tableError;
        return false;
    }
    m_Server->SetTutorialRules(std::move(*tutorialRules));
    // The shop's products, so that a summon costs and grants what the client's tables say.
    std::optional<ShopRules> shop = ShopRules::Read((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!shop) {
        m_Error = "the sample product table does not read: " + tableError;
        return false;
    }
    if (!shop->ReadCashProducts((fs::path(samples) / "GameServer/CashProducts.json").string(), tableError)) {
        m_Error = tableError;
        return false;
    }
    m_Server->SetShopRules(std::move(*shop));
    // The phone store signs its purchases with the key the server shares.
    m_Server->SetStoreSigningKey(StoreSigningKey());
    // The desktop store's partner key is the server's alone (32 hexadecimal characters, drawn per run); the
    // store kit's overlay tells the partner what the player answered, as the store's own side would.
    m_Server->SetDesktopStore(eng::Digest::Md5Hex(eng::SecureRandom::Bytes(32)), kDesktopAppId);
    if (m_GiveClientChatLogon) {
        m_TellsStoreKit = true;
        eng::Platform::Config().Set("shop.desktopAppId", kDesktopAppId);
        testing_gameserver::GameServer* server = m_Server.get();
        eng::Platform::GetStoreKit().SetApprovalListener([server](std::uint64_t orderId, bool authorised) {
            server->DesktopPartner().Authorise(orderId, authorised);
        });
    }
    // The timed events around the server's today, with the reward rows their claims pay.
    std::optional<EventRules> events =
        EventRules::Read((fs::path(samples) / "GameServer/Events.json").string(),
                         (fs::path(samples) / "bundle/xml").string(), tableError);
    if (!events) {
        m_Error = "the sample events do not read: " + tableError;
        return false;
    }
    if (m_StartAccount) {
        for (const EventRow& row : m_StartAccount->events) {
            events->Add(row);
        }
    }
    m_Server->SetEventRules(std::move(*events));
    // The item kinds tell the devil crystals and their passes apart.
    std::optional<ItemKinds> kinds =
        ItemKinds::ReadTable((fs::path(samples) / "bundle/xml/Item.xml").string(), tableError);
    if (!kinds) {
        m_Error = "the sample item table does not read: " + tableError;
        return false;
    }
    if (!kinds->ReadUnEquipPrices((fs::path(samples) / "bundle/xml/PriceItemUnEquip.xml").string(),
                                  tableError)) {
        m_Error = "the sample unequip price table does not read: " + tableError;
        return false;
    }
    // A choice box offers the rows of its chance table.
    const auto chanceRows =
        AdventureTables::ReadChanceRows((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!chanceRows) {
        m_Error = "the sample chance tables do not read: " + tableError;
        return false;
    }
    kinds->SetChanceRows(*chanceRows);
    m_Server->SetItemKinds(std::move(*kinds));
    // The recipes the make family judges by.
    std::optional<CombineRules> recipes =
        CombineRules::ReadTable((fs::path(samples) / "bundle/xml/ItemCombine.xml").string(), tableError);
    if (!recipes) {
        m_Error = "the sample recipe table does not read: " + tableError;
        return false;
    }
    m_Server->SetCombineRules(std::move(*recipes));
    // The amplify chances by level.
    std::optional<AmplifyRules> amplifies =
        AmplifyRules::ReadTable((fs::path(samples) / "bundle/xml/ItemAmplifyData.xml").string(), tableError);
    if (!amplifies) {
        m_Error = "the sample amplify table does not read: " + tableError;
        return false;
    }
    m_Server->SetAmplifyRules(std::move(*amplifies));
    // The hero families keep a second hero of a family out of a troop.
    std::optional<CardGroups> groups =
        CardGroups::ReadTable((fs::path(samples) / "bundle/xml/Card.xml").string(), tableError);
    if (!groups) {
        m_Error = "the sample hero table does not read: " + tableError;
        return false;
    }
    // A successor hero's skill, which a skill-stone extraction also covers.
    if (!groups->ReadSuccessorTable((fs::path(samples) / "bundle/xml/Successor.xml").string(), tableError)) {
        m_Error = "the sample successor table does not read: " + tableError;
        return false;
    }
    // The special rebirth recipes, which the compose is held to.
    if (!groups->ReadRebirthTable((fs::path(samples) / "bundle/xml/CardSpecialRebirth.xml").string(),
                                  tableError)) {
        m_Error = "the sample special rebirth table does not read: " + tableError;
        return false;
    }
    m_Server->SetCardGroups(std::move(*groups));
    // The forbidden words of the client's slang table: the servers refuse and star by the same list.
    std::optional<std::vector<std::string>> slang =
        PlayerTexts::ReadSlangTable((fs::path(samples) / "bundle/xml/Slang.xml").string(), tableError);
    if (!slang) {
        m_Error = "the sample slang table does not read: " + tableError;
        return false;
    }
    m_Server->SetForbiddenWords(*slang);
    m_Slang = std::move(*slang);
    // The collection sets, which the server judges a take by.
    std::optional<CollectRules> collections =
        CollectRules::ReadTable((fs::path(samples) / "bundle/xml/Collect.xml").string(), tableError);
    if (!collections) {
        m_Error = "the sample collect table does not read: " + tableError;
        return false;
    }
    // A taken set's reward arrives as posts of its reward row's entries.
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewardRows =
        AdventureTables::ReadRewardRows((fs::path(samples) / "bundle/xml").string(), tableError);
    if (!rewardRows) {
        m_Error = "the sample reward table does not read: " + tableError;
        return false;
    }
    collections->AttachRewards(*rewardRows);
    m_Server->SetCollectRules(std::move(*collections));
    // The league's season, its rival accounts with their league troops and the hall of fame, with the tier
    // table's cut lines.
    // Without the file the league runs its default season with no prepared rivals.
    LeagueSettings league;
    if (fs::exists(fs::path(samples) / "GameServer" / "League.json") &&
        !ReadStartFile(samples, "League.json", league, m_Error)) {
        return false;
    }
    if (!league.ReadSeasonReward((fs::path(samples) / "bundle/xml").string(), tableError)) {
        m_Error = "the sample league reward table does not read: " + tableError;
        return false;
    }
    if (!league.ReadTierTable((fs::path(samples) / "bundle/xml/PvpMMRPoint.xml").string(), tableError)) {
        m_Error = "the sample tier table does not read: " + tableError;
        return false;
    }
    if (!league.ReadDefenceTools((fs::path(samples) / "bundle/xml/InvadeDefenceTool.xml").string(),
                                 (fs::path(samples) / "bundle/xml/Card.xml").string(), tableError)) {
        m_Error = "the sample defence tool table does not read: " + tableError;
        return false;
    }
    m_Server->SetLeague(std::move(league));
    // The league's rivals that lend a hero as mercenary.
    MercenaryLenders mercenaries;
    if (fs::exists(fs::path(samples) / "GameServer" / "Mercenaries.json") &&
        !ReadStartFile(samples, "Mercenaries.json", mercenaries, m_Error)) {
        return false;
    }
    m_Server->SetMercenaries(std::move(mercenaries));
    // The seeded guild world, after the rivals, into the same first save: no request makes it.
    m_Server->SeedGuildWorld();
    if (!m_Server->Start(m_Port) || m_Host->BaseUrl().empty()) {
        m_Error = m_Port != 0 ? "the game server cannot listen on port " + std::to_string(m_Port) +
                                    " (in use, or not a port this user may take)"
                              : "the stand-in servers did not start";
        return false;
    }
    if (!StartChat(samples)) {
        return false;
    }
    GameServer::ServiceInfo info;
    info.ext = m_Host->BaseUrl();
    m_Server->SetServiceInfo(info);
    NSLVSystemManager::sm_ServiceHosts[NSession::SLVServerList::TEST] = {m_Server->BaseUrl()};
    // The resource host is also the test customer-service host: its FAQ page answers the options dialog's
    // check, which then opens the page in the game.
    m_Host->SetBody("/Ostrel/faq/topFaq.jsp", "<html><body><h1>Customer centre</h1><p>FAQ</p></body></html>");
    NGameOptionGui::sm_ServiceCenterTestHost = m_Host->BaseUrl();
    return true;
}

bool LocalPeers::StartChat(const std::string& samples) {
    const testing_chatserver::ChatLogonSecrets secrets = testing_chatserver::ChatLogonSecrets::Test();
    GameServer* server = m_Server.get();
    m_Chat = std::make_unique<testing_chatserver::ChatServer>(
        secrets, [server](const std::string& key) { return server->UserNoOfSession(key); });
    m_Chat->SetNickNameCheck([server](std::uint64_t userNo) { return server->NickNameOf(userNo); });
    m_Chat->SetForbiddenWords(m_Slang);
    m_Chat->SetGuildGradeCheck([server](std::uint64_t userNo, std::int64_t guildSeq) {
        return guildSeq <= 0 ? 0
                             : static_cast<std::int32_t>(
                                   server->GuildGradeOf(userNo, static_cast<std::uint64_t>(guildSeq)));
    });
    m_Chat->SetGainCheck([server](std::uint64_t userNo, NChatType kind, std::uint32_t index) {
        return server->TakeRecentGain(userNo, kind, index);
    });
    if (!m_Chat->ReadNotices(samples, m_Error)) {
        return false;
    }
    if (!m_Chat->Start({"127.0.0.1", "127.0.0.2"}, "127.0.0.3")) {
        m_Error = "the stand-in chat servers cannot listen on 127.0.0.1, 127.0.0.2 and 127.0.0.3";
        return false;
    }
    AccountStore::ChatPeers peers;
    peers.community = {"127.0.0.1", "127.0.0.2"};
    peers.guild = {"127.0.0.3"};
    peers.port = m_Chat->Port();
    peers.guildPort = m_Chat->Port();
    m_Server->SetChatPeers(std::move(peers));
    if (m_GiveClientChatLogon) {
        GiveClientTestValues();
    }
    return true;
}

void LocalPeers::GiveClientTestValues() {
    // The client of a local run logs on with the stand-in's test values, as an installed client would with
    // its own.
    const testing_chatserver::ChatLogonSecrets secrets = testing_chatserver::ChatLogonSecrets::Test();
    eng::ProtectedSettingsStore& secure = eng::Settings::Protected();
    secure.SetString(NetManager::kPasswordSetting, secrets.password);
    secure.SetString(NetManager::kKeySetting, secrets.key);
    secure.SetString(NetManager::kIvSetting, secrets.iv);
    eng::Platform::Config().Set("store.signingKey", StoreSigningKey());
}

}  // namespace testing_gameserver

// The binary snapshot records: built, verified and read back; truncated, garbage and foreign buffers refused.
#include "client/wire/NSnapshotCodec.h"

#include <gtest/gtest.h>

#include <LobbyInfo_generated.h>
#include <Response_generated.h>
#include <TroopInfo_generated.h>

namespace {

// Builds the record the tests encode. Its two cards differ: the first sits in a deck slot and the
// second has no troop info, so a reader that mixes up the entries or invents a slot is caught.
NetLobbyInfo SampleLobby() {
    NetLobbyInfo info;
    info.NickName = "Aria";
    info.SessionKey = "session";
    info.ServerTime = "20240506070809";
    info.UserExp = 1200;
    info.Crystal = 3;
    info.Gold = 50000;
    info.Ruby = 20;
    info.Diamond = 1;
    info.TutoStep = 4;
    // This number needs more than 32 bits. Cut to 32 bits it would read back as 410065409, so the
    // round trip shows that the full 64-bit value survives.
    info.MasterCardSeq = 9'000'000'001ULL;
    info.MasterCardIndex = 1201;
    NetCardInfo& hero = info.LobbyCardList.emplace_back(std::int32_t{1201});
    hero.card_seq = 9'000'000'001ULL;
    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 3);
    info.LobbyCardList.emplace_back(std::int32_t{1300}).card_seq = 7;
    NetTroopsDisposition troops;
    troops.formation_1 = 1;
    troops.formation_3 = 4;
    troops.fmt_14_level = 5;
    info.LobbyTroopInfo = troops;
    return info;
}

TEST(SnapshotRecords, LobbySnapshotReadsBackAsNetRecords) {
    std::vector<std::uint8_t> bytes = NSnapshotCodec::BuildLobbyInfo(SampleLobby());
    EXPECT_TRUE(FlatBuffers::Snapshot::LobbyInfoBufferHasIdentifier(bytes.data()));
    // FlatBuffers structs lie inline in the buffer with a fixed layout, so size and alignment are
    // part of the stored format. A changed field would shift what older bytes mean.
    EXPECT_EQ(sizeof(FlatBuffers::Snapshot::LobbyCardInfo), 16u);
    EXPECT_EQ(alignof(FlatBuffers::Snapshot::LobbyCardInfo), 8u);

    NetLobbyInfo read;
    // ASSERT ends the test on failure, since the checks below mean nothing on a record that was
    // not filled.
    ASSERT_TRUE(NSnapshotCodec::ReadLobbyInfo(bytes, read));
    EXPECT_EQ(read.NickName, "Aria");
    EXPECT_EQ(read.SessionKey, "session");
    EXPECT_EQ(read.ServerTime, "20240506070809");
    EXPECT_EQ(read.Gold, 50000);
    EXPECT_EQ(read.TutoStep, 4);
    EXPECT_EQ(read.MasterCardSeq, 9'000'000'001ULL);
    ASSERT_EQ(read.LobbyCardList.size(), 2u);
    EXPECT_EQ(read.LobbyCardList[0].card_index, 1201u);
    EXPECT_EQ(read.LobbyCardList[0].GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2), 3);
    EXPECT_FALSE(read.LobbyCardList[1].Exist_Card_troop_info());
    ASSERT_TRUE(read.LobbyTroopInfo.has_value());
    EXPECT_EQ(read.LobbyTroopInfo->formation_3, 4);
    EXPECT_EQ(read.LobbyTroopInfo->fmt_14_level, 5);
}

TEST(SnapshotRecords, AbsentListAndFormation) {
    NetLobbyInfo empty;
    std::vector<std::uint8_t> bytes = NSnapshotCodec::BuildLobbyInfo(empty);
    const FlatBuffers::Snapshot::LobbyInfo* raw = FlatBuffers::Snapshot::GetLobbyInfo(bytes.data());
    // The raw accessors return null for fields that were not written, and an empty nick name is
    // left out as well. Code using the raw table must check the pointer; ReadLobbyInfo turns
    // absence into an empty list and an empty optional.
    EXPECT_EQ(raw->lobby_troop_info(), nullptr);
    EXPECT_EQ(raw->nick_name(), nullptr);
    NetLobbyInfo read;
    ASSERT_TRUE(NSnapshotCodec::ReadLobbyInfo(bytes, read));
    EXPECT_TRUE(read.LobbyCardList.empty());
    EXPECT_FALSE(read.LobbyTroopInfo.has_value());
}

TEST(SnapshotRecords, RequestsAndResponsesReadBack) {
    NSnapshotCodec::Login login{NLoginPlatform::GooglePlay, NOSType::Android, "token", 120};
    NSnapshotCodec::Request request;
    ASSERT_TRUE(NSnapshotCodec::ReadRequest(NSnapshotCodec::BuildUserLoginRequest(login), request));
    // Which optional is filled tells the kind of request: a login leaves GetPost empty.
    ASSERT_TRUE(request.UserLogin.has_value());
    EXPECT_FALSE(request.GetPost.has_value());
    EXPECT_EQ(request.UserLogin->AccessToken, "token");
    EXPECT_EQ(request.UserLogin->OsType, NOSType::Android);
    ASSERT_TRUE(NSnapshotCodec::ReadRequest(NSnapshotCodec::BuildPostListRequest(login), request));
    ASSERT_TRUE(request.GetPost.has_value());
    EXPECT_EQ(request.GetPost->ClientVersion, 120);

    std::vector<std::uint8_t> bytes = NSnapshotCodec::BuildResponse({7, SampleLobby()});
    NSnapshotCodec::Response response;
    ASSERT_TRUE(NSnapshotCodec::ReadResponse(bytes, response));
    EXPECT_EQ(response.ResultCode, 7);
    ASSERT_TRUE(response.LobbyInfo.has_value());
    EXPECT_EQ(response.LobbyInfo->LobbyCardList.size(), 2u);
    // Mutation overwrites stored bytes in place and cannot add a field. It works here because 7
    // differs from the default and was written; in the default response below the field has no
    // slot, so the call returns false.
    EXPECT_TRUE(FlatBuffers::GetMutableResponse(bytes.data())->mutate_result_code(9));

    std::vector<std::uint8_t> zero = NSnapshotCodec::BuildResponse({});
    EXPECT_FALSE(FlatBuffers::GetMutableResponse(zero.data())->mutate_result_code(1))
        << "a default result code is not stored";
}

TEST(SnapshotRecords, BadBuffersAreRefusedAndChangeNothing) {
    std::vector<std::uint8_t> lobby = NSnapshotCodec::BuildLobbyInfo(SampleLobby());
    NetTroopsDisposition troops;
    troops.formation_2 = 2;
    std::vector<std::uint8_t> troopBytes = NSnapshotCodec::BuildTroopInfo(troops);
    // Both buffers are well formed and come from the same codec; the identifier tells the two
    // record kinds apart before a field is read.
    EXPECT_FALSE(FlatBuffers::Snapshot::LobbyInfoBufferHasIdentifier(troopBytes.data()));

    std::vector<std::uint8_t> garbage(lobby.size());
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        // A fixed pattern keeps failures repeatable: index 0 gives 11, and index 7 gives 270,
        // which wraps to 14.
        garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    std::vector<std::uint8_t> truncated(lobby.begin(), lobby.begin() + static_cast<long>(lobby.size() / 2));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"truncated", truncated}, Case{"garbage", garbage},
                          Case{"a troop buffer", troopBytes}}) {
        NetLobbyInfo read;
        // The marker name shows that a refused read leaves the caller's record alone instead of
        // filling part of it.
        read.NickName = "kept";
        eng::CodecResult result = NSnapshotCodec::ReadLobbyInfo(c.bytes, read);
        EXPECT_FALSE(result) << c.name;
        EXPECT_FALSE(result.message.empty()) << c.name;
        EXPECT_EQ(read.NickName, "kept") << c.name;
    }
    NSnapshotCodec::Response response;
    EXPECT_FALSE(NSnapshotCodec::ReadResponse(lobby, response)) << "a lobby buffer is no response";

    // Bytes that do not start on an 8-byte boundary (inside a reply text) are still read.
    std::vector<std::uint8_t> shifted(lobby.size() + 1);
    // The first byte is padding that the subspan below skips, so the reader gets the same bytes
    // one address later.
    std::copy(lobby.begin(), lobby.end(), shifted.begin() + 1);
    NetLobbyInfo read;
    EXPECT_TRUE(NSnapshotCodec::ReadLobbyInfo(std::span(shifted).subspan(1), read));
    EXPECT_EQ(read.NickName, "Aria");
}

}  // namespace

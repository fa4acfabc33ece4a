/*
 * Converts between the Net records and verified FlatBuffers buffers, in both directions. Each
 * Build method writes child strings, vectors and tables into a local builder first, finishes the
 * root and copies the bytes out. Each Read method goes through VerifyThen, which aligns and checks
 * the bytes and only then runs the conversion that assigns the output. The lobby and troop
 * converters serve both the standalone snapshots and the nested ones, so a change to one must be
 * matched in its counterpart for the other direction. No state is kept between calls.
 */
#include "client/wire/NSnapshotCodec.h"

#include "engine/codec/FlatBufferCheck.h"

#include <LobbyInfo_generated.h>
#include <Request_generated.h>
#include <Response_generated.h>
#include <TroopInfo_generated.h>

#include <cstring>
#include <memory>

namespace fb = FlatBuffers::Snapshot;

namespace {

// The builder owns its memory and frees it when the calling method returns, so the result has to
// be a copy. The buffer must already be finished, because only then are its start and size final.
std::vector<std::uint8_t> Bytes(const flatbuffers::FlatBufferBuilder& builder) {
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Empty text becomes a null offset, which leaves the field out of the table; the reading overload
// turns the absent field back into an empty string. Call it before the owning table is started,
// since FlatBuffers cannot create a string while a table is open.
flatbuffers::Offset<flatbuffers::String> Text(flatbuffers::FlatBufferBuilder& builder,
                                              const std::string& text) {
    return text.empty() ? flatbuffers::Offset<flatbuffers::String>() : builder.CreateString(text);
}

std::string Text(const flatbuffers::String* text) {
    return text ? text->str() : std::string();
}

// Each level travels as one byte, so only values from 0 to 255 come back unchanged.
flatbuffers::Offset<fb::TroopInfo> WriteTroops(flatbuffers::FlatBufferBuilder& builder,
                                               const NetTroopsDisposition& troops) {
    return fb::CreateTroopInfo(
        builder, troops.formation_1, troops.formation_2, troops.formation_3,
        static_cast<std::uint8_t>(troops.fmt_32_level), static_cast<std::uint8_t>(troops.fmt_23_level),
        static_cast<std::uint8_t>(troops.fmt_41_level), static_cast<std::uint8_t>(troops.fmt_14_level));
}

// The camp levels pair with the fmt levels by their digits: camp32 is fmt_32, camp14 is fmt_14.
NetTroopsDisposition ReadTroops(const fb::TroopInfo& troops) {
    NetTroopsDisposition out;
    out.formation_1 = troops.formation1();
    out.formation_2 = troops.formation2();
    out.formation_3 = troops.formation3();
    out.fmt_32_level = troops.camp32_level();
    out.fmt_23_level = troops.camp23_level();
    out.fmt_41_level = troops.camp41_level();
    out.fmt_14_level = troops.camp14_level();
    return out;
}

// Only the first troop entry of each card is sent, as the card struct has room for one. A card
// with three entries therefore comes back from ReadLobby with one.
flatbuffers::Offset<fb::LobbyInfo> WriteLobby(flatbuffers::FlatBufferBuilder& builder,
                                              const NetLobbyInfo& info) {
    std::vector<fb::LobbyCardInfo> cards;
    cards.reserve(info.LobbyCardList.size());
    for (const NetCardInfo& card : info.LobbyCardList) {
        // A card without troops is sent with this record's default values.
        NetCardTroopInfo troop;
        if (card.card_troop_info && !card.card_troop_info->empty()) {
            troop = card.card_troop_info->front();
        }
        // The index crosses as a signed number and returns through the signed constructor of
        // NetCardInfo, which restores the bits: 4294967295 is sent as -1 and read as 4294967295
        // again.
        cards.emplace_back(card.card_seq, static_cast<std::int32_t>(card.card_index),
                           static_cast<fb::NTroopType>(troop.troop_type),
                           static_cast<fb::NTroopNum>(troop.troop_no),
                           static_cast<fb::NTroopSlotNum>(troop.troop_slot));
    }
    // The strings, the card vector and the troop table must all be complete before CreateLobbyInfo
    // opens its own table, because FlatBuffers does not allow nested construction.
    auto nick = Text(builder, info.NickName);
    auto key = Text(builder, info.SessionKey);
    auto time = Text(builder, info.ServerTime);
    auto list = builder.CreateVectorOfStructs(cards);
    // Stays a null offset when there is no troop layout, so the field is absent and the reader
    // leaves its optional empty.
    flatbuffers::Offset<fb::TroopInfo> troops;
    if (info.LobbyTroopInfo) {
        troops = WriteTroops(builder, *info.LobbyTroopInfo);
    }
    return fb::CreateLobbyInfo(builder, nick, key, time, info.UserExp, info.Crystal, info.Gold, info.Ruby,
                               info.Diamond, info.TutoStep, info.MasterCardSeq, info.MasterCardIndex, list,
                               troops);
}

// The snapshot's troop kinds and numbers share their values with TroopType and NTroopsNo.
NetLobbyInfo ReadLobby(const fb::LobbyInfo& info) {
    NetLobbyInfo out;
    out.NickName = Text(info.nick_name());
    out.SessionKey = Text(info.session_key());
    out.ServerTime = Text(info.server_time());
    out.UserExp = info.user_exp();
    out.Crystal = info.crystal();
    out.Gold = info.gold();
    out.Ruby = info.ruby();
    out.Diamond = info.diamond();
    out.TutoStep = info.tuto_step();
    out.MasterCardSeq = info.master_card_seq();
    out.MasterCardIndex = info.master_card_index();
    // An absent list reads the same as an empty one.
    if (const auto* cards = info.lobby_card_list()) {
        out.LobbyCardList.reserve(cards->size());
        for (const fb::LobbyCardInfo* card : *cards) {
            // The reference holds for this pass only: the next emplace_back may move the elements
            // if the capacity were ever exceeded.
            NetCardInfo& hero = out.LobbyCardList.emplace_back(card->card_index());
            hero.card_seq = card->card_seq();
            // Type None means the card is in no troop, so its list stays absent instead of holding
            // a blank entry.
            if (card->troop_type() != fb::NTroopType::None) {
                NetCardTroopInfo troop;
                troop.troop_type = static_cast<TroopType>(card->troop_type());
                troop.troop_no = static_cast<NTroopsNo>(card->troop_num());
                troop.troop_slot = static_cast<std::uint8_t>(card->troop_slot_num());
                hero.card_troop_info.emplace().push_back(troop);
            }
        }
    }
    if (const fb::TroopInfo* troops = info.lobby_troop_info()) {
        out.LobbyTroopInfo = ReadTroops(*troops);
    }
    return out;
}

flatbuffers::Offset<fb::UserLogin> WriteUserLogin(flatbuffers::FlatBufferBuilder& builder,
                                                  const NSnapshotCodec::Login& login) {
    auto token = Text(builder, login.AccessToken);
    return fb::CreateUserLogin(builder, static_cast<fb::NLoginPlatform>(login.LoginPlatform),
                               static_cast<fb::NOSType>(login.OsType), token, login.ClientVersion);
}

// Serves both request tables, which share these accessors but name their text differently
// (access_token and social_id); the caller therefore passes the string in.
template <class Table>
NSnapshotCodec::Login ReadLogin(const Table& table, const flatbuffers::String* token) {
    NSnapshotCodec::Login login;
    login.LoginPlatform = static_cast<NLoginPlatform>(table.login_platform());
    login.OsType = static_cast<NOSType>(table.os_type());
    login.AccessToken = Text(token);
    login.ClientVersion = table.client_version();
    return login;
}

// Verifies the bytes (copied to an 8-byte boundary when they do not start on one) and reads the root.
template <class Read>
eng::CodecResult VerifyThen(std::span<const std::uint8_t> bytes, eng::FlatBufferCheck::RootCheck check,
                            std::string_view what, Read read) {
    // Declared outside the branch so that the copy outlives both the check and the read callback.
    std::unique_ptr<std::uint64_t[]> aligned;
    // FlatBuffers reads numbers in place, so a buffer starting at an odd address could cause
    // misaligned reads.
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::uint64_t) != 0) {
        // The extra word covers the remainder of the division: 20 bytes give 20 / 8 + 1 = 3 words,
        // or 24 bytes.
        aligned = std::make_unique<std::uint64_t[]>(bytes.size() / sizeof(std::uint64_t) + 1);
        std::memcpy(aligned.get(), bytes.data(), bytes.size());
        // The span keeps the original length, so the padding at the end of the copy is not taken
        // for data.
        bytes = {reinterpret_cast<const std::uint8_t*>(aligned.get()), bytes.size()};
    }
    eng::CodecResult checked = eng::FlatBufferCheck::Verify(bytes, check, what);
    // The accessors follow offsets stored in the buffer without checking them, so the callback
    // must not run on bytes that failed.
    if (checked) {
        read(bytes.data());
    }
    return checked;
}

}  // namespace

// The lobby table is written while the argument is evaluated, so it is complete before the finish
// call makes it the root.
std::vector<std::uint8_t> NSnapshotCodec::BuildLobbyInfo(const NetLobbyInfo& info) {
    flatbuffers::FlatBufferBuilder builder;
    fb::FinishLobbyInfoBuffer(builder, WriteLobby(builder, info));
    return Bytes(builder);
}

std::vector<std::uint8_t> NSnapshotCodec::BuildTroopInfo(const NetTroopsDisposition& troops) {
    flatbuffers::FlatBufferBuilder builder;
    fb::FinishTroopInfoBuffer(builder, WriteTroops(builder, troops));
    return Bytes(builder);
}

std::vector<std::uint8_t> NSnapshotCodec::BuildUserLoginRequest(const Login& login) {
    flatbuffers::FlatBufferBuilder builder;
    auto table = WriteUserLogin(builder, login);
    FlatBuffers::FinishRequestBuffer(builder, FlatBuffers::CreateRequest(builder, table));
    return Bytes(builder);
}

// Fills only the second slot of the request; the 0 is a null offset that leaves user_login absent,
// which is how ReadRequest tells the two kinds apart.
std::vector<std::uint8_t> NSnapshotCodec::BuildPostListRequest(const Login& login) {
    flatbuffers::FlatBufferBuilder builder;
    auto social = Text(builder, login.AccessToken);
    auto table = fb::CreateTakePostList(builder, static_cast<fb::NLoginPlatform>(login.LoginPlatform),
                                        static_cast<fb::NOSType>(login.OsType), social, login.ClientVersion);
    FlatBuffers::FinishRequestBuffer(builder, FlatBuffers::CreateRequest(builder, 0, table));
    return Bytes(builder);
}

std::vector<std::uint8_t> NSnapshotCodec::BuildResponse(const Response& response) {
    flatbuffers::FlatBufferBuilder builder;
    // Without a lobby the offset stays null and the response carries just its result code.
    flatbuffers::Offset<fb::LobbyInfo> lobby;
    if (response.LobbyInfo) {
        lobby = WriteLobby(builder, *response.LobbyInfo);
    }
    FlatBuffers::FinishResponseBuffer(builder,
                                      FlatBuffers::CreateResponse(builder, response.ResultCode, lobby));
    return Bytes(builder);
}

eng::CodecResult NSnapshotCodec::ReadLobbyInfo(std::span<const std::uint8_t> bytes, NetLobbyInfo& out) {
    return VerifyThen(bytes, &fb::VerifyLobbyInfoBuffer, "lobby snapshot",
                      [&](const std::uint8_t* data) { out = ReadLobby(*fb::GetLobbyInfo(data)); });
}

// The verifier and the getter must name the same root type, as the getter itself checks nothing.
eng::CodecResult NSnapshotCodec::ReadTroopInfo(std::span<const std::uint8_t> bytes,
                                               NetTroopsDisposition& out) {
    return VerifyThen(bytes, &fb::VerifyTroopInfoBuffer, "troop snapshot",
                      [&](const std::uint8_t* data) { out = ReadTroops(*fb::GetTroopInfo(data)); });
}

eng::CodecResult NSnapshotCodec::ReadRequest(std::span<const std::uint8_t> bytes, Request& out) {
    return VerifyThen(bytes, &FlatBuffers::VerifyRequestBuffer, "snapshot request",
                      [&](const std::uint8_t* data) {
                          const FlatBuffers::Request* request = FlatBuffers::GetRequest(data);
                          // Filled as a fresh value and then moved over the output, so a reused
                          // Request keeps nothing from an earlier read.
                          Request read;
                          if (const fb::UserLogin* login = request->user_login()) {
                              read.UserLogin = ReadLogin(*login, login->access_token());
                          }
                          if (const fb::TakePostList* post = request->get_post()) {
                              read.GetPost = ReadLogin(*post, post->social_id());
                          }
                          out = std::move(read);
                      });
}

eng::CodecResult NSnapshotCodec::ReadResponse(std::span<const std::uint8_t> bytes, Response& out) {
    return VerifyThen(bytes, &FlatBuffers::VerifyResponseBuffer, "snapshot response",
                      [&](const std::uint8_t* data) {
                          const FlatBuffers::Response* response = FlatBuffers::GetResponse(data);
                          Response read;
                          read.ResultCode = response->result_code();
                          if (const fb::LobbyInfo* lobby = response->lobby_info()) {
                              // The nested lobby was covered by the check of the whole response,
                              // so it needs none of its own.
                              read.LobbyInfo = ReadLobby(*lobby);
                          }
                          out = std::move(read);
                      });
}

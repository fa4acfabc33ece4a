/*
 * Answers a story chapter's star record and raises an account's best stars. Both sides meet in the
 * account's storyStars map, keyed by stage: RecordStars writes it, and AdventureStoryInfo reads it
 * through the store's stage-to-place table.
 */
#include "testing/gameserver/StoryHandlers.h"

#include "client/net/packets/adventure/WebPacketAdventureStoryInfo.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <array>

namespace testing_gameserver {

namespace {

constexpr std::uint8_t kMaxStars = 3;

// The pointers aim into the caller's record, so writes through them fill it; they hold only while
// that record lives.
std::array<std::uint8_t*, 10> Slots(NetStoryInfo& info) {
    return {&info.slot1, &info.slot2, &info.slot3, &info.slot4, &info.slot5,
            &info.slot6, &info.slot7, &info.slot8, &info.slot9, &info.slot10};
}

}  // namespace

std::string StoryHandlers::AdventureStoryInfo(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson) {
    const auto request = handler::Read<WebPacket::AdventureStoryInfoRecords::Request>(requestJson);
    NetStoryInfo info;
    info.game_mode = NGameMode::Story;
    info.chapter_index = request.chapterIdx;
    info.difficulty = request.difficulty;
    auto slots = Slots(info);
    for (const auto& [stage, place] : store.StoryStages()) {
        // Slots count from 1, so 0 or anything above 10 would index outside the array.
        if (place.chapter != request.chapterIdx || place.difficulty != request.difficulty || place.slot < 1 ||
            place.slot > slots.size()) {
            continue;
        }
        auto stars = account.modes.storyStars.find(stage);
        if (stars != account.modes.storyStars.end()) {
            *slots[place.slot - 1] = stars->second;
        }
    }
    WebPacket::AdventureStoryInfoRecords::Response reply;
    reply.info = info;
    return handler::Answer(reply);
}

void StoryHandlers::RecordStars(AccountStore::Account& account, std::uint32_t stage, std::uint8_t stars) {
    // A stage's first clear creates its entry at 0. With 2 held, a 5 is cut to 3 and stored; a
    // later 1 leaves 3.
    std::uint8_t& best = account.modes.storyStars[stage];
    best = std::max(best, std::min(stars, kMaxStars));
}

}  // namespace testing_gameserver

#pragma once

#include "client/wire/NetPostInfo.h"

#include <cstdint>
#include <memory>

class NCardInstance;
class NItemInstance;

// The post groups: the ordinary posts (gifts to letters) come with the post list, the hero-card posts with
// the card list.
enum class POST_GROUP : std::uint8_t { GIFT = 0, STAMINA = 1, HONOR = 2, LOTTERY = 3, LETTER = 4, CARD = 5, MAX = 6 };

// One post of the post box: the server's record and what it carries, as the box shows it.
struct NPostInstance {
    // The post's sequence number.
    std::uint64_t m_PostGuid = 0;
    NetPostInfo m_NetPost;
    // The hero a card post carries, and the item a post carries; null otherwise.
    std::shared_ptr<NCardInstance> m_PostAttachCard;
    std::shared_ptr<NItemInstance> m_PostAttachItem;

    POST_GROUP Group() const { return static_cast<POST_GROUP>(m_NetPost.postGroup); }
    bool IsLetter() const { return Group() == POST_GROUP::LETTER; }
    // A post of the server's record, with the hero or item row its reward names (when the tables have it).
    static std::shared_ptr<NPostInstance> Create(const NetPostInfo& net);
};

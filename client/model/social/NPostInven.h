#pragma once

#include "client/model/social/NPostInstance.h"
#include "client/wire/NetPostCnt.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The post box store: the ordinary and the hero-card posts held (by sequence number), the server's count of
// each group, when each list was fetched, and whether unread post waits. The server decides what a post
// grants; the store only keeps what the lists sent and forgets what a take removed.
class NPostInven : public eng::Component {
    ENG_CLASS(NPostInven, eng::Component)
public:
    static inline eng::Ref<NPostInven> sm_Instance;

    // The post list is fetched again on its next request.
    bool PostDirty = true;
    bool PostCardDirty = true;
    // A new post arrived from the server.
    bool NewPostFromServer = false;
    // The lottery post waiting for a choice, and the chosen entry (-1: none).
    std::shared_ptr<const NPostInstance> m_PostInstanace;
    int m_SelectIdx = -1;

    std::map<std::uint64_t, std::shared_ptr<NPostInstance>> m_PostInstDic;
    std::map<std::uint64_t, std::shared_ptr<NPostInstance>> m_PostCardInstDic;
    // The server's count of each group.
    std::map<std::uint8_t, std::uint32_t> m_NetPostCount;
    eng::DateTime m_PostListTime;
    eng::DateTime m_PostCardListTime;

    void Awake() override;
    void OnDestroy() override;

    bool IsUnreadPost() const { return NewPostFromServer; }
    // Back to an account with nothing fetched.
    void Clear();

    // The highest sequence number of the ordinary and of the card posts held (0 when none): the next page
    // starts after it.
    std::uint64_t LastPostSeq() const { return m_PostInstDic.empty() ? 0 : m_PostInstDic.rbegin()->first; }
    std::uint64_t LastPostCardSeq() const {
        return m_PostCardInstDic.empty() ? 0 : m_PostCardInstDic.rbegin()->first;
    }
    std::size_t PostCount() const { return m_PostInstDic.size(); }
    std::size_t CardPostCount() const { return m_PostCardInstDic.size(); }
    std::uint32_t NetPostCount(POST_GROUP group) const;

    // Asks for the list when forced, dirty or older than the refresh interval; the card list not while the
    // box holds its most card posts. True when a request was started.
    bool Request_GetPostList(bool force);
    bool Request_GetPostCardList(bool force);
    // A list page: each post not held and not expired joins the store; the list is clean and stamped now.
    void OnRecvPostAllRequest_PostInven(const std::vector<NetPostInfo>& postList);
    void OnRecvPostAllRequest_PostCardInven(const std::vector<NetPostInfo>& postList);
    // The server's counts: an ordinary answer replaces groups 0 to 4, a card answer group 5.
    void UpdateNetPostCount(const std::vector<NetPostCnt>& net, bool isCardGroup);
    // The taken posts leave the store (0 is no post); with none left the new-post flag clears.
    void OnRecvTakePost_PostInven(const std::vector<std::uint64_t>& guids);
    void OnRecvTakePost_PostInven(std::uint64_t guid);
    std::shared_ptr<NPostInstance> FindPostInst(std::uint64_t guid) const;
    // The ordinary posts held, by sequence number.
    const std::map<std::uint64_t, std::shared_ptr<NPostInstance>>& PostMap() const { return m_PostInstDic; }
    std::shared_ptr<NPostInstance> FindCardPostInst(std::uint64_t guid) const;
    void RemoveCardPostInst(std::uint64_t postGuid);
    // Forgets the card posts so that the card list is fetched whole again.
    void ClearCardPost();
    // Takes those posts; a post whose reward would overfill its storage is held back (and the reward dialog
    // says so). False when nothing is sent.
    bool SendPacket_TakePost(const std::vector<std::uint64_t>& guids, bool isLetter = false);
    // Opens a held lottery post at random. False when it is not one.
    bool SendPacket_TakePostLottery(const std::shared_ptr<const NPostInstance>& post);
    // Takes or sells those card posts: only held ones that carry a hero go, each once. False when none does.
    bool SendPacket_TakePostHero(const std::vector<std::uint64_t>& guids, bool takeAll);
    bool SendPacket_SellPost(const std::vector<std::uint64_t>& guids, bool sellAll);

private:
    std::vector<std::uint64_t> HeroPosts(const std::vector<std::uint64_t>& guids) const;
    // Whether the post joins: not held, and not expired (an expiry after 1 January 1900 and before now).
    static bool Receive(std::map<std::uint64_t, std::shared_ptr<NPostInstance>>& dic, const NetPostInfo& net,
                        const eng::DateTime& now);
};

ENG_OPERATIONS(NPostInven)

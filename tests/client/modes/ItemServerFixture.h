#pragma once

#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "testing/gameserver/GameServer.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <cstdint>
#include <memory>

namespace modestest {

// A logged-in player of the stand-in whose held stacks the test reads by seq; the item store is emptied
// after each test so the next account starts without them.
class ItemServerTest : public ModeServerTest {
public:
    void TearDown() override {
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    testing_gameserver::GameServer& Server() { return *m_Server; }
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
    // The count of that stack on the client; 0 when it is gone.
    static int Count(std::uint64_t seq) {
        const auto item = Held(seq);
        return item ? item->ItemCount() : 0;
    }
};

}  // namespace modestest

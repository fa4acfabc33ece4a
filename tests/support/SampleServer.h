#pragma once

#include "client/data/NSecurityData.h"
#include "testing/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace testsupport {

// A game stand-in on the sample security data, asked directly (not started on a port); null, with the
// test failed, when the data does not load.
inline std::unique_ptr<testing_gameserver::GameServer> SampleServer() {
    const std::optional<NSecurityData> security =
        NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    EXPECT_TRUE(security) << "samples/Security/NSecurityData.json";
    return security ? std::make_unique<testing_gameserver::GameServer>(*security) : nullptr;
}

}  // namespace testsupport

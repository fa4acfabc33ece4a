#pragma once

#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/wire/NetRewardData.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace accountmodel {

// The account with an empty hero collection and item inventory, both emptied again after the test.
class AccountFixture : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        ClientTest::TearDown();
    }
    // A reward list as the game API records it.
    static std::vector<NetRewardData> Rewards(std::string_view json) {
        std::vector<NetRewardData> list;
        EXPECT_TRUE(eng::JsonCodec::Decode(json, list)) << json;
        return list;
    }

    NUserInstance* m_User = nullptr;
};

}  // namespace accountmodel

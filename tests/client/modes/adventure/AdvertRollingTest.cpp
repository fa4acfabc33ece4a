/*
 * Places the loading screens' advert panels from their templates and runs frames to see which
 * picture is active. The stored tutorial index decides the picture: it is set before a panel is
 * placed, and a later change shows only once m_RollingTime has passed. A second test seeds the
 * shared random generator and checks that placing and rolling a panel takes no number from it.
 */
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/modes/adventure/NAdvRolling.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// The loading screens' advert as the game builds it: a rolling panel that shows the picture of the tutorial
// phase it meets, changing at each roll, and draws nothing from the sequence battles read.
class AdvertRollingTest : public testsupport::ClientTest {
protected:
    // A missing template is recorded as a failure and returned as null, so callers assert on the
    // result before using it.
    static NAdvRolling* PlaceAdvert(const char* path) {
        const std::optional<NObjectTemplate> advert = NObjectTemplate::Find(path);
        EXPECT_TRUE(advert.has_value()) << path;
        if (!advert) {
            return nullptr;
        }
        eng::SceneObject* panel = advert->Instantiate();
        eng::testing::RunFrames(1);
        return panel->GetComponent<NAdvRolling>();
    }
    // False covers both an inactive picture and a name found in neither list.
    static bool Shows(const NAdvRolling& rolling, const char* picture) {
        for (const auto& list : {rolling.m_AdvList, rolling.m_AdvTuto}) {
            for (const auto& entry : list) {
                if (entry && entry->Name() == picture) {
                    return entry->ActiveSelf();
                }
            }
        }
        return false;
    }
};

TEST_F(AdvertRollingTest, EveryPublishersAdvertShowsThePictureOfTheTutorialPhaseAndFollowsItAtTheNextRoll) {
    for (const char* path : {NConstants::NAd_Path, NConstants::NAdTuto_Path, NConstants::NAd_Path_Tarn,
                             NConstants::NAdTuto_Path_Tarn, NConstants::NAd_Path_TW,
                             NConstants::NAdTuto_Path_Kelvoa}) {
        SCOPED_TRACE(path);
        // Set again for each path, as the previous pass ends with index 0.
        NConfigManager::SetLastClearTutorialIndex(NConfigManager::ForceTutorialIndex());
        NAdvRolling* rolling = PlaceAdvert(path);
        ASSERT_NE(rolling, nullptr);
        EXPECT_TRUE(Shows(*rolling, "Adv"));
        EXPECT_FALSE(Shows(*rolling, "AdvTuto"));
        // A newcomer again: the next roll, not the moment, changes the picture.
        NConfigManager::SetLastClearTutorialIndex(0);
        eng::testing::RunFrames(1);
        EXPECT_TRUE(Shows(*rolling, "Adv"));
        // Seconds become frames at 60 a second, with two frames to spare: 5 seconds would give
        // 302.
        eng::testing::RunFrames(static_cast<std::int64_t>(rolling->m_RollingTime * 60.0f) + 2);
        EXPECT_FALSE(Shows(*rolling, "Adv"));
        EXPECT_TRUE(Shows(*rolling, "AdvTuto"));
    }
}

TEST_F(AdvertRollingTest, ItsRollsLeaveTheSharedSequenceWhereItWas) {
    eng::Random::InitState(7);
    const std::uint32_t expected = eng::Random::NextUInt();
    // The same seed again, so the next draw equals expected unless the panel takes one first.
    eng::Random::InitState(7);
    NAdvRolling* rolling = PlaceAdvert(NConstants::NAd_Path);
    ASSERT_NE(rolling, nullptr);
    eng::testing::RunFrames(static_cast<std::int64_t>(rolling->m_RollingTime * 60.0f) * 3);
    EXPECT_EQ(eng::Random::NextUInt(), expected);
}

}  // namespace

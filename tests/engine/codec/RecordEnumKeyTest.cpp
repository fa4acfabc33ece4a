#include "engine/codec/BinarySnapshot.h"
#include "engine/codec/JsonCodec.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

ENG_ENUM(Job, std::int32_t, (Job_None)(Job_Warrior)(Job_Mage, 5))

struct JobCounts {
    std::map<Job, std::int32_t> counts;
    ENG_RECORD(JobCounts, ENG_FIELD(counts))
};

// A map keyed by an enumeration is held by the key's number in every codec.
TEST(RecordEnumKeyTest, EnumerationKeysTravelAsTheirNumbers) {
    JobCounts row;
    row.counts = {{Job::Job_Warrior, 2}, {Job::Job_Mage, 3}};

    std::vector<JobCounts> read;
    ASSERT_TRUE(eng::BinarySnapshot::Read(eng::BinarySnapshot::Write(std::vector<JobCounts>{row}), read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].counts, row.counts);

    std::string json = eng::JsonCodec::Encode(row);
    EXPECT_EQ(json, R"({"counts":{"1":2,"5":3}})");
    JobCounts decoded;
    ASSERT_TRUE(eng::JsonCodec::Decode(json, decoded));
    EXPECT_EQ(decoded.counts, row.counts);
}

}  // namespace

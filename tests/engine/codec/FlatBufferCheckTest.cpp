#include "engine/codec/FlatBufferCheck.h"

#include <probe_generated.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> BuildProbe() {
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<probe::Item>> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(
            probe::CreateItem(builder, builder.CreateString("item" + std::to_string(i)), 100 + i));
    }
    probe::Point at(4, -2);
    auto root = probe::CreateProbe(builder, 7, builder.CreateString("lobby"), probe::Colour::Blue, &at,
                                   builder.CreateVector(items), 0.25);
    probe::FinishProbeBuffer(builder, root);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Touches every field, so that a buffer the check let through is read in full under the sanitizers.
std::uint64_t ReadAll(const std::vector<std::uint8_t>& bytes) {
    const probe::Probe* root = probe::GetProbe(bytes.data());
    auto sum = [](auto value) { return static_cast<std::uint64_t>(value); };
    // A flipped bit can make the ratio infinite or not a number: its bits are summed, not its value.
    std::uint64_t seen = sum(root->id()) + sum(root->colour()) + std::bit_cast<std::uint64_t>(root->ratio());
    if (root->title()) {
        seen += std::hash<std::string>()(root->title()->str());
    }
    if (root->at()) {
        seen += sum(root->at()->x()) + sum(root->at()->y());
    }
    if (root->items()) {
        for (const probe::Item* item : *root->items()) {
            seen += sum(item->count()) + (item->name() ? std::hash<std::string>()(item->name()->str()) : 0);
        }
    }
    return seen;
}

eng::CodecResult Check(const std::vector<std::uint8_t>& bytes, const eng::FlatBufferLimits& limits = {}) {
    return eng::FlatBufferCheck::Verify(bytes, &probe::VerifyProbeBuffer, "probe", limits);
}

TEST(FlatBufferCheckTest, BuiltBufferIsVerifiedAndReadsBack) {
    std::vector<std::uint8_t> bytes = BuildProbe();
    ASSERT_TRUE(Check(bytes)) << Check(bytes).message;
    const probe::Probe* root = probe::GetProbe(bytes.data());
    EXPECT_EQ(root->id(), 7);
    EXPECT_EQ(root->title()->str(), "lobby");
    EXPECT_EQ(root->colour(), probe::Colour::Blue);
    EXPECT_EQ(root->at()->x(), 4);
    EXPECT_EQ(root->at()->y(), -2);
    ASSERT_EQ(root->items()->size(), 3u);
    EXPECT_EQ(root->items()->Get(2)->name()->str(), "item2");
    EXPECT_EQ(root->items()->Get(2)->count(), 102);
    EXPECT_EQ(root->ratio(), 0.25);
}

TEST(FlatBufferCheckTest, EmptyAndTruncatedBuffersAreRefused) {
    eng::CodecResult empty = Check({});
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.message, "empty probe buffer");

    std::vector<std::uint8_t> whole = BuildProbe();
    for (std::size_t size = 1; size < whole.size(); ++size) {
        // A buffer of exactly the cut size, so that a read past it is caught by the address sanitizer.
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        eng::CodecResult result = Check(cut);
        if (result) {
            // Only the builder's trailing alignment padding may go.
            EXPECT_TRUE(std::all_of(whole.begin() + static_cast<std::ptrdiff_t>(size), whole.end(),
                                    [](std::uint8_t byte) { return byte == 0; }))
                << size;
            EXPECT_EQ(ReadAll(cut), ReadAll(whole)) << size;
            continue;
        }
        EXPECT_NE(result.message.find("probe buffer of " + std::to_string(size) + " bytes"),
                  std::string::npos)
            << result.message;
    }
    EXPECT_FALSE(Check({whole.begin(), whole.begin() + 7}));
}

TEST(FlatBufferCheckTest, FlippedBitsAreRefusedOrReadSafely) {
    std::vector<std::uint8_t> whole = BuildProbe();
    std::size_t refused = 0;
    for (std::size_t byte = 0; byte < whole.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> flipped = whole;
            flipped[byte] ^= static_cast<std::uint8_t>(1u << bit);
            if (Check(flipped)) {
                // Only values changed; the offsets still hold.
                EXPECT_NE(ReadAll(flipped), 0u);
            } else {
                ++refused;
            }
        }
    }
    // The root offset, identifier, vtables and lengths are all guarded.
    EXPECT_GT(refused, whole.size());
}

TEST(FlatBufferCheckTest, GarbageOtherKindsAndLimitsAreRefused) {
    std::vector<std::uint8_t> garbage(256);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : garbage) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    EXPECT_FALSE(Check(garbage));

    std::vector<std::uint8_t> other = BuildProbe();
    other[4] = 'X';  // the file identifier follows the root offset
    EXPECT_FALSE(Check(other));

    std::vector<std::uint8_t> bytes = BuildProbe();
    eng::FlatBufferLimits shallow;
    shallow.maxDepth = 1;
    EXPECT_FALSE(Check(bytes, shallow));
    eng::FlatBufferLimits fewTables;
    fewTables.maxTables = 2;
    EXPECT_FALSE(Check(bytes, fewTables));
    eng::FlatBufferLimits small;
    small.maxBytes = bytes.size() - 1;
    eng::CodecResult tooLarge = Check(bytes, small);
    EXPECT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.message.find("exceeds the limit of " + std::to_string(bytes.size() - 1)),
              std::string::npos)
        << tooLarge.message;

    std::vector<std::uint8_t> shifted(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), shifted.begin() + 1);
    eng::CodecResult misaligned =
        eng::FlatBufferCheck::Verify(std::span(shifted).subspan(1), &probe::VerifyProbeBuffer, "probe");
    EXPECT_FALSE(misaligned);
    EXPECT_NE(misaligned.message.find("8-byte boundary"), std::string::npos) << misaligned.message;
}

}  // namespace

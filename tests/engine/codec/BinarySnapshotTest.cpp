#include "engine/codec/BinarySnapshot.h"
#include "engine/codec/Record.h"
#include "engine/text/EnumTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace snapshot_test {

ENG_ENUM(Kind, std::int32_t, (None)(Melee)(Ranged))

struct Part {
    std::int32_t count = 0;
    std::string name;
    ENG_RECORD(Part, ENG_FIELD(count), ENG_FIELD(name))
};

struct Row {
    std::int32_t id = 0;
    std::uint8_t grade = 0;
    std::uint64_t big = 0;
    float scale = 1.0f;
    double ratio = 0;
    bool shown = false;
    std::string text;
    Kind kind = Kind::None;
    eng::DateTime since;
    std::vector<std::int32_t> list;
    std::vector<Part> parts;
    std::map<std::int32_t, std::string> names;
    std::optional<Part> extra;
    ENG_RECORD(Row, ENG_FIELD(id), ENG_FIELD(grade), ENG_FIELD(big), ENG_FIELD(scale), ENG_FIELD(ratio),
               ENG_FIELD(shown), ENG_FIELD(text), ENG_FIELD(kind), ENG_FIELD(since), ENG_FIELD(list),
               ENG_FIELD(parts), ENG_FIELD(names), ENG_FIELD(extra))
};

// The same fields under one other name: another layout.
struct Renamed {
    std::int32_t key = 0;
    ENG_RECORD(Renamed, ENG_FIELD(key))
};
struct Plain {
    std::int32_t id = 0;
    ENG_RECORD(Plain, ENG_FIELD(id))
};

std::vector<Row> Sample() {
    Row a;
    a.id = 1001;
    a.grade = 5;
    a.big = 1ull << 40;
    a.scale = 1.5f;
    a.ratio = 0.25;
    a.shown = true;
    a.text = "Knight";
    a.kind = Kind::Ranged;
    a.since = eng::DateTime(637'000'000'000'000'000);
    a.list = {1, -2, 3};
    a.parts = {{2, "blade"}, {1, ""}};
    a.names = {{1, "one"}, {-5, "minus"}};
    a.extra = Part{7, "x"};
    Row b;
    b.id = 1002;
    return {a, b};
}

TEST(BinarySnapshotTest, RowsComeBackAsTheyWereWritten) {
    std::string bytes = eng::BinarySnapshot::Write(Sample());
    std::vector<Row> rows;
    ASSERT_TRUE(eng::BinarySnapshot::Read(bytes, rows));
    ASSERT_EQ(rows.size(), 2u);
    const Row& a = rows[0];
    EXPECT_EQ(a.id, 1001);
    EXPECT_EQ(a.grade, 5);
    EXPECT_EQ(a.big, 1ull << 40);
    EXPECT_FLOAT_EQ(a.scale, 1.5f);
    EXPECT_DOUBLE_EQ(a.ratio, 0.25);
    EXPECT_TRUE(a.shown);
    EXPECT_EQ(a.text, "Knight");
    EXPECT_EQ(a.kind, Kind::Ranged);
    EXPECT_EQ(a.since.Ticks(), 637'000'000'000'000'000);
    EXPECT_EQ(a.list, (std::vector<std::int32_t>{1, -2, 3}));
    ASSERT_EQ(a.parts.size(), 2u);
    EXPECT_EQ(a.parts[0].name, "blade");
    EXPECT_EQ(a.names.at(-5), "minus");
    ASSERT_TRUE(a.extra);
    EXPECT_EQ(a.extra->count, 7);
    EXPECT_EQ(rows[1].id, 1002);
    EXPECT_FALSE(rows[1].extra);
    EXPECT_FLOAT_EQ(rows[1].scale, 1.0f);
}

TEST(BinarySnapshotTest, ForeignStaleAndBrokenSnapshotsAreRefused) {
    std::string bytes = eng::BinarySnapshot::Write(Sample());
    std::vector<Row> rows{Row{}};

    std::vector<Renamed> other;
    eng::CodecResult layout =
        eng::BinarySnapshot::Read(eng::BinarySnapshot::Write(std::vector<Plain>{{5}}), other);
    EXPECT_FALSE(layout);
    EXPECT_NE(layout.message.find("another row layout"), std::string::npos) << layout.message;
    EXPECT_NE(eng::BinarySnapshot::Signature<Plain>(), eng::BinarySnapshot::Signature<Renamed>());

    EXPECT_FALSE(eng::BinarySnapshot::Read("<Root/>", rows));
    EXPECT_TRUE(rows.empty() || rows.size() == 1u);
    for (std::size_t cut : {bytes.size() - 1, bytes.size() / 2, std::size_t{20}}) {
        std::vector<Row> partial;
        eng::CodecResult result = eng::BinarySnapshot::Read(std::string_view(bytes).substr(0, cut), partial);
        EXPECT_FALSE(result) << cut;
        EXPECT_TRUE(partial.empty()) << cut;
    }
    std::string longer = bytes + "x";
    std::vector<Row> extra;
    EXPECT_FALSE(eng::BinarySnapshot::Read(longer, extra));
}

TEST(BinarySnapshotTest, AHugeCountIsRefusedBeforeAnythingIsReserved) {
    // Header of an empty list, then a row count far beyond the bytes that follow.
    std::string bytes = eng::BinarySnapshot::Write(std::vector<Row>{});
    std::uint64_t huge = 1ull << 60;
    bytes.replace(bytes.size() - sizeof(huge), sizeof(huge), reinterpret_cast<const char*>(&huge),
                  sizeof(huge));
    std::vector<Row> rows;
    eng::CodecResult result = eng::BinarySnapshot::Read(bytes, rows);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("count larger than the snapshot"), std::string::npos) << result.message;
}

}  // namespace snapshot_test

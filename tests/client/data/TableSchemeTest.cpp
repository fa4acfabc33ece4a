/*
 * Follows table data from a cell's text to the loaded game tables. The first tests parse single
 * words and probe a text-keyed map; the next drive ReadKeyedTable with a small table of their own,
 * from XML and from snapshots; the last read the list file that gives each table its paths and run
 * the start-up load over it. A keyed read is steered by three things it also changes: the loaded
 * flag, the path list and the row map. A test that reads twice therefore resets the flag and sets
 * the paths again, and clears the rows where old ones would blur the result.
 */
#include "client/data/NDataManager.h"
#include "client/data/NTableFields.h"
#include "client/data/NTableValue.h"
#include "client/net/session/NSession.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace table_scheme_test {

// Blue is 5, which leaves a gap after Red (1), so a value's number and its place in the list
// differ.
ENG_ENUM(Shade, std::int32_t, (None)(Red)(Blue, 5))

// A row of the test's own table, with every value word.
struct SampleRow {
    int m_Id = 0;
    std::string m_Name;
    // The default is 1, not 0, so a field left alone can be told from one that was zeroed.
    float m_Scale = 1.0f;
    bool m_Shown = false;
    Shade m_Shade = Shade::None;
    std::vector<int> m_List;
    ENG_RECORD(SampleRow, ENG_FIELD(m_Id), ENG_FIELD(m_Name), ENG_FIELD(m_Scale), ENG_FIELD(m_Shown),
               ENG_FIELD(m_Shade), ENG_FIELD(m_List))
};

// Maps element names to members; the two may differ, as "show" and m_Shown do. The static is built
// on the first call and lives to the end of the program, so the returned reference stays valid for
// every load.
const NTableFields<SampleRow>& SampleFields() {
    static const NTableFields<SampleRow> fields = NTableFields<SampleRow>()
                                                      .Field("id", &SampleRow::m_Id)
                                                      .Field("name", &SampleRow::m_Name)
                                                      .Field("scale", &SampleRow::m_Scale)
                                                      .Field("show", &SampleRow::m_Shown)
                                                      .Field("shade", &SampleRow::m_Shade)
                                                      .List("list", &SampleRow::m_List);
    return fields;
}

TEST(TableValueTest, EachWordAcceptsItsFormsAndNothingElse) {
    struct IntCase {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // Blanks around the number and a leading sign are accepted. A decimal point, a hex prefix or
    // trailing letters refuse the whole word, and 2147483648, one above the largest value, is
    // refused rather than wrapped to a negative.
    const IntCase ints[] = {
        {"12", true, 12},         {" -7 ", true, -7}, {"+3", true, 3},    {"", false, 0},
        {" ", false, 0},          {"1.0", false, 0},  {"0x10", false, 0}, {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"--1", false, 0},  {"12a", false, 0}};
    for (const IntCase& c : ints) {
        std::int32_t value = 0;
        EXPECT_EQ(NTableValue::Integer(c.text, value), c.ok) << c.text;
        // For refused words the value column is a filler and is not compared.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // Starts at 9 so that a refused word which wrote 0 would be noticed.
    std::uint32_t u = 9;
    EXPECT_FALSE(NTableValue::Unsigned("-1", u));
    EXPECT_EQ(u, 9u);  // a failed word leaves the value as it was
    EXPECT_TRUE(NTableValue::Unsigned("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    std::uint8_t b = 0;
    // 255 is the largest byte and 256 the first value too many; 65536 below is the same edge for
    // 16 bits.
    EXPECT_TRUE(NTableValue::Byte("255", b));
    EXPECT_FALSE(NTableValue::Byte("256", b));
    std::uint16_t s = 0;
    EXPECT_FALSE(NTableValue::Unsigned16("65536", s));
    std::uint64_t big = 0;
    EXPECT_TRUE(NTableValue::Unsigned64("18446744073709551615", big));

    struct FloatCase {
        const char* text;
        bool ok;
        float value;
    };
    // The decimal mark is a point, and a comma refuses the word. Lower-case "inf" and "nan" are
    // refused, while the exact spellings INF, -INF and NaN are accepted further down.
    const FloatCase floats[] = {
        {"1.5", true, 1.5f}, {" -0.25 ", true, -0.25f}, {"1e3", true, 1000.0f}, {".5", true, 0.5f},
        {"1,5", false, 0},   {"inf", false, 0},         {"nan", false, 0},      {"", false, 0},
        {"1.5f", false, 0}};
    for (const FloatCase& c : floats) {
        float value = 0;
        EXPECT_EQ(NTableValue::Float(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(value, c.value) << c.text;
        }
    }
    float f = 0;
    EXPECT_TRUE(NTableValue::Float("INF", f));
    EXPECT_TRUE(std::isinf(f) && f > 0);
    EXPECT_TRUE(NTableValue::Float("-INF", f));
    EXPECT_TRUE(std::isinf(f) && f < 0);
    EXPECT_TRUE(NTableValue::Float("NaN", f));
    EXPECT_TRUE(std::isnan(f));
    // Too large a number is not an error for a float: 1e39 is above the type's maximum of about
    // 3.4e38 and reads as infinity. The integer words refuse in that situation.
    EXPECT_TRUE(NTableValue::Float("1e39", f));
    EXPECT_TRUE(std::isinf(f));

    bool flag = false;
    // Parsing has to succeed and also set the flag; the first part alone would pass for a word
    // that was accepted but read as false.
    for (const char* yes : {"true", "1", " true "}) {
        EXPECT_TRUE(NTableValue::Boolean(yes, flag) && flag) << yes;
    }
    // The flag is still true from the loop above, so "false" has to change it to pass.
    for (const char* no : {"false", "0"}) {
        EXPECT_TRUE(NTableValue::Boolean(no, flag) && !flag) << no;
    }
    for (const char* bad : {"True", "yes", "", "2"}) {
        EXPECT_FALSE(NTableValue::Boolean(bad, flag)) << bad;
    }

    Shade shade = Shade::None;
    EXPECT_TRUE(NTableValue::EnumName("Blue", shade));
    EXPECT_EQ(shade, Shade::Blue);
    // A number is accepted in place of a name and gives the enumerator with that value.
    EXPECT_TRUE(NTableValue::EnumName("1", shade));
    EXPECT_EQ(shade, Shade::Red);
    EXPECT_FALSE(NTableValue::EnumName("blue", shade));  // names are case-sensitive

    // The old content 9 must be gone after the read: a list replaces, it does not append.
    std::vector<int> list{9};
    EXPECT_TRUE(NTableValue::List("1,2,3", list));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(NTableValue::List("1,,3", list));  // an empty item is kept, and fails its word
    EXPECT_FALSE(NTableValue::List("", list));
    // "1,,3" fails at its second item, after the first was read, yet the list is unchanged. The
    // items have to be gathered apart and stored once all are good.
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> texts;
    // The same empty item is valid here, because an empty text is a text; it keeps its place
    // between the others.
    EXPECT_TRUE(NTableValue::List("a,,b", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "", "b"}));
}

// A text-keyed table is probed with a view of the key: the view's own length counts (a view into a longer
// text finds only its part), and a key that differs or is absent gives null.
TEST(TableMapTest, TextKeysAreFoundByAViewOfTheirOwnLength) {
    NTableMap<std::string, SampleRow> rows;
    for (int id : {1, 2}) {
        auto row = std::make_shared<SampleRow>();
        row->m_Id = id;
        // The two keys differ by one trailing zero, so each is a beginning of the text probed
        // below.
        rows.Insert(id == 1 ? "gem.10" : "gem.100", row);
    }
    // Its first six characters are "gem.10" and its first seven "gem.100". A lookup that ran on
    // past the view's end would search for "gem.1000" and find nothing.
    const std::string text = "gem.1000";
    struct Case {
        std::string_view key;
        int id;  // 0: absent
    };
    for (const Case& c :
         {Case{std::string_view(text).substr(0, 6), 1}, Case{std::string_view(text).substr(0, 7), 2},
          Case{text, 0}, Case{"gem.1", 0}, Case{"", 0}}) {
        auto row = rows.FindRef(c.key);
        // Null is turned into 0, which works because the rows use ids from 1.
        EXPECT_EQ(row ? row->m_Id : 0, c.id) << c.key;
    }
}

// The scheme on a table of the test's own: its flag, paths and rows.
class TableSchemeTest : public testsupport::TableFixture {
protected:
    // The text "LoadSampleData" starts the log lines the tests look for. A call does nothing while
    // m_Loaded is set, so a test that wants a second read clears the flag first.
    void Load(const NDataManager::TableOptions& options = {}) {
        m_Data->ReadKeyedTable("LoadSampleData", m_Loaded, m_Paths, m_Rows, SampleFields(), &SampleRow::m_Id,
                               options);
    }
    bool m_Loaded = false;
    std::vector<std::string> m_Paths;
    NTableMap<int, SampleRow> m_Rows;
};

TEST_F(TableSchemeTest, RowsReadByTheirFieldsInFileOrder) {
    // The first row carries an element no field names, which is skipped, and its name twice, where
    // the later one counts. The XML comment between the rows must not become a row.
    WriteTable("xml/a.xml",
               "<Row><name>first</name><id>7</id><show>true</show><shade>Blue</shade><list>1,2</list>"
               "<unknown>x</unknown><name>later wins</name></Row>"
               "<Row><id>3</id><scale>0.5</scale></Row><!-- no row --><Row><id>5</id></Row>");
    m_Paths = {"bundle/xml/a.xml"};
    Load();
    EXPECT_TRUE(m_Loaded);
    // A finished read empties the path list; a failed one keeps it, as the tests of missing files
    // show.
    EXPECT_TRUE(m_Paths.empty());
    ASSERT_EQ(m_Rows.Size(), 3u);
    std::vector<int> order;
    for (const auto& [id, row] : m_Rows) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<int>{7, 3, 5}));  // file order, not key order
    const SampleRow* first = m_Rows.Find(7);
    EXPECT_EQ(first->m_Name, "later wins");
    EXPECT_TRUE(first->m_Shown);
    EXPECT_EQ(first->m_Shade, Shade::Blue);
    EXPECT_EQ(first->m_List, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(first->m_Scale, 1.0f);  // absent: the row's default
    EXPECT_FLOAT_EQ(m_Rows.Find(3)->m_Scale, 0.5f);
    // At takes a position and Find a key: position 2 is the third row, whose id is 5.
    EXPECT_EQ(m_Rows.At(2)->m_Id, 5);
    EXPECT_EQ(AssetLoader::Current, 1);  // one progress step per listed file
}

TEST_F(TableSchemeTest, FailedValuesRepeatedKeysAndRowElements) {
    WriteTable("xml/a.xml",
               "<CardData><id>1</id><scale>wide</scale><show>yes</show></CardData>\n"
               "<CardData><id>1</id><name>second</name></CardData>\n"
               "<Other><id>9</id></Other>\n"
               "<CardData><name>no key</name></CardData><CardData><name>no key again</name></CardData>");
    m_Paths = {"bundle/xml/a.xml"};
    // With a row element named, other elements are passed over; the tests above show that without
    // it any name makes a row. The separator goes between the loader's name and the key in the
    // duplicate line.
    Load({.rowElement = "CardData", .duplicateSeparator = ": "});
    ASSERT_EQ(m_Rows.Size(), 2u);
    EXPECT_FLOAT_EQ(m_Rows.Find(1)->m_Scale, 1.0f);  // a failed field keeps its default ...
    EXPECT_TRUE(
        Logged("LoadSampleData: bundle/xml/a.xml line 2: \"wide\" is no value for <scale>"));  // ... logged
    EXPECT_TRUE(Logged("LoadSampleData: 1 duplicated."));
    EXPECT_EQ(m_Rows.Find(1)->m_Name, "");        // the first row of a key stays
    EXPECT_FALSE(m_Rows.Find(9));                 // not a CardData row
    EXPECT_EQ(m_Rows.Find(0)->m_Name, "no key");  // a row without its key takes the key's default
    // Both rows without an id get key 0, so the second is a duplicate of the first and is reported
    // once.
    EXPECT_EQ(CountLogged("LoadSampleData: 0 duplicated."), 1);
}

TEST_F(TableSchemeTest, SeveralFilesReplaceOrKeepRows) {
    WriteTable("xml/a.xml", "<r><id>1</id></r><r><id>2</id></r>");
    WriteTable("xml/b.xml", "<r><id>3</id></r>");
    m_Paths = {"bundle/xml/a.xml", "bundle/xml/b.xml"};
    Load();
    // By default each file replaces what the files before it gave: rows 1 and 2 of the first file
    // go when the second is read, and row 3 is left.
    ASSERT_EQ(m_Rows.Size(), 1u);
    EXPECT_TRUE(m_Rows.Find(3));
    EXPECT_TRUE(
        Logged("LoadSampleData: the rows of bundle/xml/a.xml are replaced by those of bundle/xml/b.xml"));

    m_Loaded = false;
    m_Rows.Clear();
    m_Paths = {"bundle/xml/a.xml", "bundle/xml/b.xml"};
    Load({.keptAcrossFiles = true});
    // With the option set the files add up: two rows and one row make three.
    EXPECT_EQ(m_Rows.Size(), 3u);
}

TEST_F(TableSchemeTest, EmptyMissingAndBrokenFiles) {
    // No listed file: loaded and empty, no progress, no line.
    Load();
    EXPECT_TRUE(m_Loaded);
    EXPECT_TRUE(m_Rows.Empty());
    EXPECT_EQ(AssetLoader::Current, 0);
    EXPECT_FALSE(Logged("LoadSampleData"));

    // A missing first file ends the read: one line, the paths kept, the failure recorded.
    WriteTable("xml/b.xml", "<r><id>3</id></r>");
    // The load above left the flag set although it had no files, so it has to be cleared for this
    // one to read.
    m_Loaded = false;
    m_Paths = {"bundle/xml/missing.xml", "bundle/xml/b.xml"};
    Load();
    // The path follows "xml" without a space; that is the exact text logged.
    EXPECT_EQ(CountLogged("LoadSampleData::xmlbundle/xml/missing.xml not exist."), 1);
    // The second file exists and would give row 3, but nothing after the missing one is read.
    EXPECT_TRUE(m_Rows.Empty());
    EXPECT_EQ(m_Paths.size(), 2u);
    EXPECT_TRUE(m_Data->HasLoadFailures());
    EXPECT_EQ(m_Data->LoadFailures(), std::vector<std::string>{"bundle/xml/missing.xml"});
    Load();  // loaded for this cycle: no second try, no second line
    EXPECT_EQ(CountLogged("not exist."), 1);

    // Text that is not XML is a failure with its line, never a crash.
    WriteFile("xml/bad.xml", "<Root>\n<r><id>1</id></Root>");
    m_Loaded = false;
    m_Paths = {"bundle/xml/bad.xml"};
    Load();
    EXPECT_TRUE(Logged("LoadSampleData::xmlbundle/xml/bad.xml is not readable XML (line 2:"));
    // Row 1 came before the error, yet it is not kept: a broken file gives no rows.
    EXPECT_TRUE(m_Rows.Empty());
}

TEST_F(TableSchemeTest, SnapshotModeReadsTheBytesAndRefusesWhatDoesNotReadBack) {
    // The XML and the snapshot hold different ids and names, so the row found tells which of the
    // two was read.
    WriteTable("xml/a.xml", "<r><id>1</id><name>from xml</name></r>");
    SampleRow row;
    row.m_Id = 2;
    row.m_Name = "from snapshot";
    // The snapshot lies beside the XML under the same name with the extension .bytes; the path
    // list goes on naming the .xml file.
    WriteFile("xml/a.bytes", eng::BinarySnapshot::Write(std::vector<SampleRow>{row}));
    // Two switches have to agree: this one for the whole manager and the snapshot option for the
    // single table. The last part of this test leaves the option out and gets the XML.
    m_Data->m_ReadFromBin = true;
    m_Paths = {"bundle/xml/a.xml"};
    Load({.snapshot = true});
    ASSERT_EQ(m_Rows.Size(), 1u);
    EXPECT_EQ(m_Rows.Find(2)->m_Name, "from snapshot");
    EXPECT_TRUE(m_Paths.empty());

    // A snapshot of another layout is refused, not trusted: the XML file is read instead.
    WriteFile("xml/a.bytes", eng::BinarySnapshot::Write(std::vector<int>{1, 2}));
    m_Loaded = false;
    m_Rows.Clear();
    m_Paths = {"bundle/xml/a.xml"};
    Load({.snapshot = true});
    EXPECT_TRUE(Logged("LoadSampleData: the snapshot of bundle/xml/a.xml is refused"));
    EXPECT_EQ(m_Rows.Find(1)->m_Name, "from xml");

    // A table without a snapshot form reads its XML in snapshot mode too.
    m_Loaded = false;
    m_Rows.Clear();
    m_Paths = {"bundle/xml/a.xml"};
    // The refused snapshot is still on disk, but without the option it is not looked at.
    Load();
    EXPECT_TRUE(m_Rows.Find(1));
}

// In snapshot mode each file read takes one progress step whatever its snapshot holds; a missing snapshot
// ends the table's reading with its one line, as a missing XML file does (no XML read behind it); a refused
// one has the XML files read instead.
TEST_F(TableSchemeTest, SnapshotModeCountsEachFileOnceAndAMissingSnapshotEndsTheRead) {
    // File a has a good snapshot, b has none, and c has one of another layout; all three have XML,
    // so an unwanted fall back to XML would show up as keys 1, 3 or 4.
    WriteTable("xml/a.xml", "<r><id>1</id><name>from xml</name></r>");
    WriteTable("xml/b.xml", "<r><id>3</id><name>from xml b</name></r>");
    SampleRow row;
    row.m_Id = 2;
    WriteFile("xml/a.bytes", eng::BinarySnapshot::Write(std::vector<SampleRow>{row}));
    WriteFile("xml/c.bytes", eng::BinarySnapshot::Write(std::vector<int>{1, 2}));
    WriteTable("xml/c.xml", "<r><id>4</id><name>from xml c</name></r>");
    // With b second, a's snapshot is read and b is counted before it is found missing, so progress
    // is 2, and row 2 from a is dropped. With c second, both files are read again as XML, but
    // progress stays at 2 instead of 4; c's XML replaces a's, which leaves key 4.
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        int progress;           // the files read up to where the reading ended
        std::vector<int> keys;  // the rows read
        bool failed;
        const char* line;
    };
    const Case cases[] = {
        {"every snapshot there", {"bundle/xml/a.xml"}, 1, {2}, false, nullptr},
        {"the second snapshot missing", {"bundle/xml/a.xml", "bundle/xml/b.xml"}, 2, {}, true,
         "LoadSampleData::xmlbundle/xml/b.bytes not exist."},
        {"the first snapshot missing", {"bundle/xml/b.xml", "bundle/xml/a.xml"}, 1, {}, true,
         "LoadSampleData::xmlbundle/xml/b.bytes not exist."},
        {"a snapshot refused", {"bundle/xml/a.xml", "bundle/xml/c.xml"}, 2, {4}, false,
         "LoadSampleData: the snapshot of bundle/xml/c.xml is refused"},
    };
    m_Data->m_ReadFromBin = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager, the log and the progress counter outlive a case, so all of them are reset;
        // otherwise a failure or a line from the case before would count for this one.
        m_Data->ClearData();
        m_Log->Clear();
        AssetLoader::Current = 0;
        m_Loaded = false;
        m_Rows.Clear();
        m_Paths = c.paths;
        Load({.snapshot = true});
        EXPECT_EQ(AssetLoader::Current, c.progress);  // one progress step per file read
        std::vector<int> keys;
        // Covers each id that the files of this test can give, from either form.
        for (int key : {1, 2, 3, 4}) {
            if (m_Rows.Find(key)) {
                keys.push_back(key);
            }
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(m_Data->HasLoadFailures(), c.failed);
        // The paths stay exactly when the read failed, so that a later load can try the same
        // files.
        EXPECT_EQ(m_Paths.empty(), !c.failed);
        if (c.line) {
            EXPECT_EQ(CountLogged(c.line), 1);
        }
        // A missing snapshot must be reported as the .bytes file, with no second search for the
        // XML behind it.
        EXPECT_EQ(CountLogged(".xml not exist."), 0);
    }
}

using TableListTest = testsupport::TableFixture;

TEST_F(TableListTest, TheListFileFillsEachTablesPaths) {
    // A path repeated within one table counts once, but the same path under another table is kept
    // there. A second element for a table adds to the first. Elements other than xmlPath, table
    // names in other letter case, unknown tables and paths outside a table are passed over without
    // stopping the read.
    WriteList(
        "<CardPathData><xmlPath>bundle/xml/Card.xml</xmlPath><xmlPath>bundle/xml/Card.xml</xmlPath>"
        "<other>bundle/xml/X.xml</other></CardPathData>"
        "<ItemPathData><xmlPath>bundle/xml/Card.xml</xmlPath></ItemPathData>"
        "<CardPathData><xmlPath>bundle/xml/Card2.xml</xmlPath></CardPathData>"
        "<cardPathData><xmlPath>bundle/xml/Lower.xml</xmlPath></cardPathData>"
        "<Unknown><xmlPath>bundle/xml/U.xml</xmlPath></Unknown><xmlPath>bundle/xml/Top.xml</xmlPath>");
    m_Data->LoadXmlList();
    EXPECT_EQ(m_Data->m_CardDataPaths,
              (std::vector<std::string>{"bundle/xml/Card.xml", "bundle/xml/Card2.xml"}));
    EXPECT_EQ(m_Data->m_ItemDataPaths, std::vector<std::string>{"bundle/xml/Card.xml"});
    EXPECT_TRUE(Logged("LoadXmlList::bundle/xml/xmlLoadingList_Varento.xml Full Path."));
    m_Data->LoadXmlList();  // a second read adds nothing new
    EXPECT_EQ(m_Data->m_CardDataPaths.size(), 2u);
}

TEST_F(TableListTest, ThePublishersListIsTheOneRead) {
    // LoadXmlList picks its file by the publisher of the session, so the component has to exist
    // before the call; the tests without a session get the default list.
    NSession* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    session->m_publisher = NSession::Publisher::Kelvoa;
    // Both lists exist and name different files, so the result shows which one was read.
    WriteList("<CardPathData><xmlPath>bundle/xml/Varento.xml</xmlPath></CardPathData>");
    WriteTable("xml/xmlLoadingList_Kelvoa.xml",
               "<CardPathData><xmlPath>bundle/xml/Kelvoa.xml</xmlPath></CardPathData>");
    m_Data->LoadXmlList();
    EXPECT_EQ(m_Data->m_CardDataPaths, std::vector<std::string>{"bundle/xml/Kelvoa.xml"});
}

TEST_F(TableListTest, AMissingOrBrokenListChangesNothingAndIsReported) {
    // A path set beforehand shows whether a failed list read wipes what was there; it has to
    // survive both the missing file and the broken one.
    m_Data->m_CardDataPaths = {"bundle/xml/Kept.xml"};
    m_Data->LoadXmlList();
    EXPECT_TRUE(Logged("LoadXmlList::bundle/xml/xmlLoadingList_Varento.xml cant loading."));
    // Both elements are left open, so the file exists but cannot be parsed.
    WriteFile("xml/xmlLoadingList_Varento.xml", "<Root><CardPathData>");
    m_Data->LoadXmlList();
    EXPECT_TRUE(Logged("is not readable XML"));
    EXPECT_EQ(m_Data->m_CardDataPaths, std::vector<std::string>{"bundle/xml/Kept.xml"});
    EXPECT_TRUE(m_Data->HasLoadFailures());
}

// The start-up loads over the test's own list file.
using StartupLoadTest = testsupport::TableFixture;

TEST_F(StartupLoadTest, AnEmptyListStillEndsLoadedAfterEveryStep) {
    WriteList("");
    // An arbitrary starting value: if the load wrote a count of 0, it would be lost.
    AssetLoader::Max = 42;
    eng::TaskHandle task = m_Data->StartTask(m_Data->LoadDataCo());
    // The load is spread over frames even with nothing to read. The flag stays down for exactly 30
    // frames and comes up in the 31st, and the task itself ends a frame later. A change in the
    // number of steps that wait for a frame shifts these numbers.
    for (int frame = 0; frame < 30; ++frame) {
        eng::testing::RunFrames(1);
        EXPECT_FALSE(NDataManager::sm_LoadedComplete) << frame;
    }
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NDataManager::sm_LoadedComplete);
    EXPECT_EQ(AssetLoader::Max, 42);  // no counted file: the progress of before stays
    eng::testing::RunFrames(1);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(StartupLoadTest, ProgressCountsEveryListedFileOfTheShortLoad) {
    // Three files are listed, but the start-up load reads only the two string files. The slang
    // file is not even written, and that causes no failure.
    WriteList(
        "<StringPathData><xmlPath>bundle/xml/S1.xml</xmlPath><xmlPath>bundle/xml/S2.xml</xmlPath>"
        "</StringPathData><SlangPathData><xmlPath>bundle/xml/Slang.xml</xmlPath></SlangPathData>");
    WriteTable("xml/S1.xml", "<r><id>1</id><string>one</string></r>");
    WriteTable("xml/S2.xml", "<r><id>2</id><string>two</string></r><r><id>3</id></r>");
    RunLoad();
    EXPECT_EQ(AssetLoader::CurrentStep(), GameLoad::LoadAndDownloadStep::LoadCoroutines);
    // The maximum is counted from the listed files before they are judged, so both string files
    // count even though the second replaces the first.
    EXPECT_EQ(AssetLoader::Max, 2);  // the slang table is not read at start-up
    EXPECT_EQ(AssetLoader::Current, AssetLoader::Max);
    EXPECT_TRUE(NDataManager::sm_LoadedComplete);
    EXPECT_EQ(m_Data->FindStringDataMap(2), "two");
    EXPECT_EQ(m_Data->FindStringDataMap(1), "");  // the second file replaced the first
    EXPECT_EQ(m_Data->FindStringDataMap(3), "");  // a row without text stores nothing
    EXPECT_FALSE(m_Data->HasLoadFailures());
}

TEST_F(StartupLoadTest, AFailedTableIsReadAgainByTheNextLoad) {
    WriteList("<StringPathData><xmlPath>bundle/xml/S.xml</xmlPath></StringPathData>");
    // The listed file does not exist yet. The load still reports completion, so whoever needs the
    // data has to ask HasLoadFailures as well.
    RunLoad();
    EXPECT_TRUE(NDataManager::sm_LoadedComplete);
    EXPECT_TRUE(m_Data->HasLoadFailures());
    EXPECT_EQ(m_Data->FindStringDataMap(1), "");

    WriteTable("xml/S.xml", "<r><id>1</id><string>back</string></r>");
    // No ClearData in between: a failed table does not count as loaded for the next load, and a
    // good read takes the old failure off the record.
    RunLoad();
    EXPECT_FALSE(m_Data->HasLoadFailures());
    EXPECT_EQ(m_Data->FindStringDataMap(1), "back");
}

TEST_F(StartupLoadTest, ClearDataAndDestructionEmptyEveryTable) {
    WriteList("<StringPathData><xmlPath>bundle/xml/S.xml</xmlPath></StringPathData>");
    WriteTable("xml/S.xml", "<r><id>1</id><string>one</string></r>");
    RunLoad();
    EXPECT_EQ(m_Data->FindStringDataMap(1), "one");
    m_Data->ClearData();
    EXPECT_FALSE(NDataManager::sm_LoadedComplete);
    // The flag, the rows and the paths all have to go. A flag left set over an empty map would
    // make the table look loaded and keep it empty.
    EXPECT_FALSE(m_Data->m_StringDataLoad);
    EXPECT_TRUE(m_Data->m_StringDataMap.Empty());
    EXPECT_TRUE(m_Data->m_StringDataPaths.empty());  // nothing to read until the list is read again
    // The start-up load reads the list file first, which puts the path back and so brings the row
    // back.
    RunLoad();
    EXPECT_EQ(m_Data->FindStringDataMap(1), "one");

    // Destroys at once instead of at the end of a frame, so the next line can already see the
    // static instance empty. The pointer in m_Data is not to be used after this.
    eng::World::DestroyImmediate(&m_Data->Owner());
    EXPECT_FALSE(NDataManager::sm_Instance);
}

}  // namespace table_scheme_test

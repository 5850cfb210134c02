// The list and map wrappers that let GameDataManager store collections as one JSON object.
#include "data/Serialization.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <map>

using namespace Quillon;
using json = nlohmann::json;
using StringIntMap = Serialization<std::string, int>;

namespace {

// Checks how lists and maps turn into JSON text and back, and what happens when the text is
// incomplete or damaged. A map is written as two parallel lists, keys and values, and is rebuilt
// by pairing them by position. Maps are compared as vectors of pairs, so a change of order fails a
// test as surely as a wrong value.
std::vector<std::pair<std::string, int>> Pairs(const StringIntMap::Map& map) {
    return {map.begin(), map.end()};
}

TEST(Serialization, MapIsRebuiltFromAsManyPairsAsBothListsHold) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> expected;
    };
    // The shorter list decides: three keys and two values give two pairs. A missing list counts as
    // empty, and unsorted keys such as z, y stay in that order.
    const Case cases[] = {
        {R"({"keys":["a","b","c"],"values":[1,2]})", {{"a", 1}, {"b", 2}}},
        {R"({"keys":["a"],"values":[1,2,3]})", {{"a", 1}}},
        {R"({"keys":[],"values":[1]})", {}},
        {R"({"values":[1]})", {}},
        {R"({"keys":["z","y"],"values":[26,25]})", {{"z", 26}, {"y", 25}}},
    };
    for (const Case& c : cases) {
        const auto read = json::parse(c.text).get<StringIntMap>();
        EXPECT_EQ(Pairs(read.ToDictionary()), c.expected) << c.text;
    }
}

TEST(Serialization, MapKeepsInsertionOrderWhenWrittenAndRead) {
    StringIntMap::Map map;
    map["休息处"] = 3;
    map["前厅"] = 1;
    map["bath"] = 2;
    const json written = StringIntMap(map);
    EXPECT_EQ(written.dump(), R"({"keys":["休息处","前厅","bath"],"values":[3,1,2]})");
    EXPECT_FALSE(written.contains("Data")) << "the map itself is not stored";
    const auto read = written.get<StringIntMap>();
    EXPECT_EQ(Pairs(read.ToDictionary()), Pairs(map));
    EXPECT_EQ(read.keys, (std::vector<std::string>{"休息处", "前厅", "bath"}));
}

TEST(Serialization, MapFromAnotherMapFollowsThatMapsOrder) {
    const std::map<std::string, int> sorted{{"b", 2}, {"a", 1}};
    StringIntMap wrapped(sorted);
    EXPECT_EQ(Pairs(wrapped.ToDictionary()), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    // Fills keys and values from the map; the test calls it directly to look at both lists without
    // writing JSON.
    wrapped.OnBeforeSerialize();
    EXPECT_EQ(wrapped.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(wrapped.values, (std::vector<int>{1, 2}));
}

TEST(Serialization, RepeatedKeyInADamagedTextKeepsTheFirstAndWarns) {
    Platform::LogCapture log;
    const auto read = json::parse(R"({"keys":["a","a","b"],"values":[1,2,3]})").get<StringIntMap>();
    // The second "a" is dropped together with its value 2, so "b" still pairs with 3.
    EXPECT_EQ(Pairs(read.ToDictionary()), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 3}}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "repeated"));
}

struct Running {
    std::string ID;
    double start = 0;
};
// Must stand in the same namespace as Running, where the library finds the conversion functions
// through the argument type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Running, ID, start)

TEST(Serialization, ListOfRecordsRoundTrips) {
    const std::vector<Running> items{{"study_1", 46379.25}, {"study_2", 0.1}};
    const json written = Serialization<Running>(items);
    // nlohmann::json writes object fields sorted by name, so ID comes before start whatever their
    // order in the struct.
    EXPECT_EQ(written.dump(), R"({"Data":[{"ID":"study_1","start":46379.25},{"ID":"study_2","start":0.1}]})");
    const auto back = written.get<Serialization<Running>>().ToList();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].ID, "study_2");
    EXPECT_EQ(back[1].start, 0.1);
    EXPECT_TRUE(json::parse("{}").get<Serialization<Running>>().ToList().empty())
        << "a missing list is empty";
}

// A missing field reads as empty, but a field of the wrong kind has to throw, or damaged data
// would pass as an empty collection.
TEST(Serialization, WrongKindOfFieldIsAJsonError) {
    // GetObject turns these into its default and an error in the log.
    EXPECT_THROW(json::parse(R"({"Data":{"a":1}})").get<Serialization<int>>(), json::type_error);
    EXPECT_THROW(json::parse(R"({"keys":"a","values":[1]})").get<StringIntMap>(), json::type_error);
    EXPECT_THROW(json::parse("[1]").get<Serialization<int>>(), json::type_error);
}

} // namespace

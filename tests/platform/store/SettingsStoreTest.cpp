// What every stored-settings back end must do: typed values that never answer under another
// type, has/delete/delete-all. Run against the SQLite store and the memory store alike.
#include "TempDir.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SettingsMirror.h"
#include "platform/store/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace Quillon::Platform;
using Quillon::Testing::TempDir;

namespace {

// One set of contract tests runs against both back ends, reached only through ISettingsStore.
// Entries supplies awkward key and value pairs, Write picks the setter from the type held in the
// variant, and ExpectHolds reads the key back under all three types. The typed fixture opens a
// fresh store for each test, so no test sees another's values. A further back end needs only a
// struct with Open and a place in the BackEnds list.
struct Entry {
    std::string key;
    SettingValue value;
};

// Values chosen for the ways a store can quietly change them: range ends, the sign of zero,
// NaN, subnormals, empty and embedded-NUL texts, non-ASCII keys, a key that would break
// string-built SQL, an empty key and a text far longer than a page.
std::vector<Entry> Entries() {
    return {
        {"BuildingLv前厅", int32_t{3}},
        {"IntMin", int32_t{INT32_MIN}},
        {"IntMax", int32_t{INT32_MAX}},
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"Subnormal", std::numeric_limits<float>::denorm_min()},
        {"Infinite", -std::numeric_limits<float>::infinity()},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
        {"Money", std::string("2500.5")},
        {"Empty", std::string()},
        {"Nul", std::string("a\0b", 3)},
        {"语言", std::string("简体中文")},
        {"x'); DROP TABLE settings; --", std::string("it's \"quoted\"")},
        {"", int32_t{7}},
        {"Long", std::string(100000, 'q')},
    };
}

// get_if gives null for a type the variant does not hold, so exactly one of the three setters
// runs.
void Write(ISettingsStore& store, const Entry& e) {
    if (auto* i = std::get_if<int32_t>(&e.value)) store.SetInt(e.key, *i);
    if (auto* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
    if (auto* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
}

// Ordinary comparison would not do: NaN is unequal to itself, and -0.0 equals 0.0 although the
// sign bit differs.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The key answers its own value under its own type and the caller's default under the others.
void ExpectHolds(const ISettingsStore& store, const Entry& e) {
    SCOPED_TRACE("key \"" + e.key + "\"");
    ASSERT_TRUE(store.HasKey(e.key));
    if (auto* i = std::get_if<int32_t>(&e.value)) {
        // The defaults -5, 1.5 and "default" appear nowhere in Entries, so a returned default
        // cannot be mistaken for a stored value.
        EXPECT_EQ(store.GetInt(e.key, -5), *i);
        EXPECT_EQ(store.GetFloat(e.key, 1.5f), 1.5f);
        EXPECT_EQ(store.GetString(e.key, "default"), "default");
    }
    if (auto* f = std::get_if<float>(&e.value)) {
        EXPECT_TRUE(SameBits(store.GetFloat(e.key, 1.5f), *f)) << store.GetFloat(e.key, 1.5f);
        EXPECT_EQ(store.GetInt(e.key, -5), -5);
        EXPECT_EQ(store.GetString(e.key, "default"), "default");
    }
    if (auto* s = std::get_if<std::string>(&e.value)) {
        EXPECT_EQ(store.GetString(e.key, "default"), *s);
        EXPECT_EQ(store.GetInt(e.key, -5), -5);
        EXPECT_EQ(store.GetFloat(e.key, 1.5f), 1.5f);
    }
}

struct MemoryBackEnd {
    std::unique_ptr<ISettingsStore> Open() { return std::make_unique<MemorySettingsStore>(); }
};

struct SqliteBackEnd {
    // Belongs to the back end so that the folder lasts as long as the fixture that holds it.
    TempDir dir;
    std::unique_ptr<ISettingsStore> Open() {
        return std::make_unique<SqliteSettingsStore>(dir.File(SqliteSettingsStore::kFileName));
    }
};

template <class BackEnd> struct SettingsStoreContract : ::testing::Test {
    BackEnd backEnd;
    // Must stay declared after backEnd: it is opened from it, and it is destroyed first, which
    // closes the store before the temporary folder goes.
    std::unique_ptr<ISettingsStore> store = backEnd.Open();
};

using BackEnds = ::testing::Types<SqliteBackEnd, MemoryBackEnd>;
TYPED_TEST_SUITE(SettingsStoreContract, BackEnds);

TYPED_TEST(SettingsStoreContract, EveryValueReadsBackUnderItsOwnTypeOnly) {
    // The fixture is a template, so its members are found only through this->.
    ISettingsStore& store = *this->store;
    // All entries are written before any is checked, so a key that overwrites another, or the
    // SQL-like key damaging the table, would show.
    for (const Entry& e : Entries())
        Write(store, e);
    for (const Entry& e : Entries())
        ExpectHolds(store, e);
}

TYPED_TEST(SettingsStoreContract, AbsentKeysAnswerTheDefault) {
    const ISettingsStore& store = *this->store;
    EXPECT_FALSE(store.HasKey("Money"));
    EXPECT_EQ(store.GetInt("Money", 42), 42);
    EXPECT_EQ(store.GetFloat("Money", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("Money", "none"), "none");
    EXPECT_EQ(store.GetInt("Money"), 0);
    EXPECT_EQ(store.GetString("Money"), "");
}

TYPED_TEST(SettingsStoreContract, WritingAnotherTypeReplacesTheValue) {
    ISettingsStore& store = *this->store;
    store.SetInt("Key", 5);
    store.SetString("Key", "five");
    EXPECT_EQ(store.GetString("Key"), "five");
    // The old 5 must be gone: a store keeping one value per type would still answer it here.
    EXPECT_EQ(store.GetInt("Key", -1), -1);
    store.SetFloat("Key", 5.5f);
    EXPECT_EQ(store.GetFloat("Key"), 5.5f);
    EXPECT_EQ(store.GetString("Key", "gone"), "gone");
}

TYPED_TEST(SettingsStoreContract, DeleteKeyAndDeleteAll) {
    ISettingsStore& store = *this->store;
    store.SetInt("A", 1);
    store.SetString("B", "b");
    store.SetFloat("C", 3.0f);
    store.DeleteKey("A");
    // Deleting a key that was never written must do no harm; the check on B below would show a
    // wrong deletion.
    store.DeleteKey("NeverWritten");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(store.GetInt("A", 9), 9);
    EXPECT_TRUE(store.HasKey("B"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_FALSE(store.HasKey("C"));
    // Reuses a key that was deleted singly and then covered by the delete-all, so neither deletion
    // may linger and hide the new value.
    store.SetInt("A", 2);
    EXPECT_EQ(store.GetInt("A"), 2) << "the store keeps working after a delete-all";
}

} // namespace

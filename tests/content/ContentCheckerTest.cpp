// The content checker over the shipped content (sound) and over copies of it broken one way
// at a time (each case of tests/fixtures/content/broken_cases.json names the edit and the
// report lines it must produce).
#include "data/ContentChecker.h"
#include "core/GameWorld.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using Quillon::ContentChecker;
using Quillon::ContentProblem;
using Quillon::Testing::TempDir;
namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string Report(const std::vector<ContentProblem>& problems) {
    return ContentChecker::FormatReport(problems, "content");
}

std::string ExecutablePath() {
    std::error_code ec;
    // The link leads to the running test program. With the error code a failed lookup gives an
    // empty path instead of an exception.
    return fs::read_symlink("/proc/self/exe", ec).string();
}

// The generated atlases of this build, when the asset target has run.
std::string BuiltAtlasDir() {
    const fs::path dir = fs::path(Quillon::FindAssetsDir(ExecutablePath())) / "atlases";
    // One atlas index stands for the whole set: if it is missing, the atlases count as not built
    // and the test that needs them is skipped.
    return fs::exists(dir / "IconAtlas.json") ? dir.string() : std::string();
}

TEST(ContentChecker, ShippedContentIsSound) {
    const std::vector<ContentProblem> problems = ContentChecker(QUILLON_CONTENT_DIR).Run();
    EXPECT_TRUE(problems.empty()) << Report(problems);
}

TEST(ContentChecker, EverySpriteTheShippedTablesNameIsInTheGeneratedAtlases) {
    const std::string atlases = BuiltAtlasDir();
    if (atlases.empty()) GTEST_SKIP() << "the generated atlases are not built";
    const std::vector<ContentProblem> problems = ContentChecker(QUILLON_CONTENT_DIR, atlases).Run();
    EXPECT_TRUE(problems.empty()) << Report(problems);
}

TEST(ContentChecker, MissingFolderIsAProblemNotACrash) {
    const std::vector<ContentProblem> problems = ContentChecker("/nonexistent/content").Run();
    // Exactly one problem: a missing folder is reported as such, not once more for each table that
    // cannot be found in it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("not found"), std::string::npos);
}

TEST(ContentChecker, CommandLineExitCodeFollowsTheReport) {
    // This folder exists but holds nothing, so the checker goes on to the single files and names
    // them in its report.
    TempDir empty;
    // Each run is captured separately, and a capture has to be fetched before the next one starts.
    testing::internal::CaptureStdout();
    const int broken = ContentChecker::RunFromCommandLine(empty.path().string(), {});
    const std::string brokenOut = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    const int sound = ContentChecker::RunFromCommandLine(QUILLON_CONTENT_DIR, {});
    const std::string soundOut = testing::internal::GetCapturedStdout();
    EXPECT_EQ(broken, 1);
    EXPECT_NE(brokenOut.find("JsonData/Building.json: file is missing or cannot be read"), std::string::npos)
        << brokenOut;
    EXPECT_EQ(sound, 0) << soundOut;
    EXPECT_NE(soundOut.find("is sound"), std::string::npos);
}

// ---- broken copies ----------------------------------------------------------------------

struct BrokenCase {
    std::string name;
    Json spec;
};

std::vector<BrokenCase> LoadCases() {
    std::ifstream in(std::string(QUILLON_FIXTURES_DIR) + "/content/broken_cases.json");
    std::vector<BrokenCase> cases;
    // Parsing without exceptions gives a discarded value for a missing or malformed file. That is
    // no array, so the list stays empty.
    const Json all = Json::parse(in, nullptr, false);
    if (!all.is_array()) return cases;
    for (const Json& spec : all)
        cases.push_back({spec.value("name", std::string("Unnamed")), spec});
    return cases;
}

Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The row a case addresses: an index, or the first row whose field has the given value.
size_t FindRow(const Json& table, const Json& row) {
    if (row.is_number()) return row.get<size_t>();
    // Copies, not references: the pair an items() iterator yields lives only as long as it.
    const auto first = row.items().begin();
    const std::string field = first.key();
    const Json value = first.value();
    // A row without the field compares as null instead of throwing, so it is passed over.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].value(field, Json()) == value) return i;
    // Marks the test as failed but does not stop it; the edit then goes to row 0.
    ADD_FAILURE() << "no row with " << field << " = " << value.dump();
    return 0;
}

// Applies one edit, chosen in this order: "text" replaces the whole file and may be invalid JSON,
// "swap" exchanges two rows, and otherwise a value is removed or set.
void ApplyEdit(const fs::path& file, const Json& spec) {
    if (spec.contains("text")) {
        WriteText(file, spec["text"].get<std::string>());
        return;
    }
    Json doc = ReadJson(file);
    if (spec.contains("swap")) {
        std::swap(doc[spec["swap"][0].get<size_t>()], doc[spec["swap"][1].get<size_t>()]);
    } else {
        // The edit works on the whole document unless the case names a row.
        Json* target = &doc;
        size_t row = 0;
        if (spec.contains("row")) {
            row = FindRow(doc, spec["row"]);
            target = &doc[row];
        }
        const std::string path = spec.value("path", std::string());
        // Removing without a path drops the row itself. With a path the leading slash is cut off
        // and the rest is one key, so "/Name" removes Name from the target. Setting takes a full
        // JSON pointer and can reach nested values.
        if (spec.value("remove", false) && path.empty())
            doc.erase(row);
        else if (spec.value("remove", false))
            target->erase(path.substr(1));
        else
            (*target)[Json::json_pointer(path)] = spec["set"];
    }
    WriteText(file, doc.dump(1));
}

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsReportedWithFileRowAndField) {
    const Json& spec = GetParam().spec;
    TempDir dir;
    // Each case breaks its own copy, so the shipped content stays untouched and no case sees the
    // edit of another.
    fs::copy(QUILLON_CONTENT_DIR, dir.path(), fs::copy_options::recursive);
    ApplyEdit(dir.path() / spec["file"].get<std::string>(), spec);
    const std::string atlases = spec.contains("atlases") ? std::string(QUILLON_FIXTURES_DIR) + "/content/" +
                                                               spec["atlases"].get<std::string>()
                                                         : std::string();

    const std::vector<ContentProblem> problems = ContentChecker(dir.path().string(), atlases).Run();
    const std::string report = Report(problems);
    EXPECT_FALSE(problems.empty());
    // Each expected text has to occur somewhere in the report. Further lines are allowed, since
    // one edit can break several rules.
    for (const Json& expected : spec["expect"])
        EXPECT_NE(report.find(expected.get<std::string>()), std::string::npos)
            << "expected: " << expected.get<std::string>() << "\nreport:\n"
            << report;
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. Two cases without a name would both be called Unnamed and clash.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

} // namespace

#pragma once
// Checks a content folder (JsonData/, Configs/, optionally Trees/) before the game trusts it.
// The tables are read with the game's own loader; then every rule the formulas, panels and
// tasks rely on is tested, and each fault is reported with its file, row and field, so that a
// balancing edit that breaks the game is caught by a command instead of a crash in play.
// When the generated sprite atlases are at hand, every sprite name the tables use is looked up
// in them too. Nothing here needs a window or a running world.
#include <cstddef>
#include <string>
#include <vector>

namespace Quillon {

struct ContentProblem {
    std::string file;  // relative to the content folder, e.g. "JsonData/Building.json"
    size_t row = 0;    // 1-based row of a table; 0 for the file as a whole
    std::string id;    // the row's ID when it has one
    std::string field; // e.g. "BuildTime" or "BuildDependy.dependyDatas[2].ID"
    std::string message;

    std::string ToString() const;
};

class ContentChecker {
public:
    // `atlasDir` holds the generated <Name>.json sprite indexes; empty or missing skips the
    // sprite rule.
    explicit ContentChecker(std::string contentDir, std::string atlasDir = {});

    // Loads everything and runs every rule; an empty result means the content is sound.
    std::vector<ContentProblem> Run() const;

    // The report printed by `quillon --check-content`: one line per problem and a summary.
    static std::string FormatReport(const std::vector<ContentProblem>& problems,
                                    const std::string& contentDir);

    // Runs the checker, prints the report to stdout and returns the process exit code
    // (0 when sound, 1 otherwise).
    static int RunFromCommandLine(const std::string& contentDir, const std::string& atlasDir);

private:
    std::string contentDir_;
    std::string atlasDir_;
};

} // namespace Quillon

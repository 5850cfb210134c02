// quillon: the game in a window, or the same game headless for tests, benchmarks and balancing.
#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/SaveCommands.h"
#include "core/GameWorld.h"
#include "data/ContentChecker.h"
#include "harness/BalanceRun.h"
#include "platform/engine/Log.h"

#include "harness/RunLimits.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>

#include <cstdio>
#include <iostream>

using namespace Quillon;

namespace {

// A paused game would never end a headless run: the command line's slowest speed is 1/100.
constexpr double kMinTimeScale = 0.01;

// A finite number within the bounds; CLI11 puts the option's name before the message.
CLI::Validator Within(double min, double max) {
    // A CLI11 check reports failure through its text and acceptance through an empty string.
    // RunLimits::Parse hands back a message only when it has one, so value_or turns no message
    // into acceptance.
    return CLI::Validator(
        [=](std::string& text) {
            // Needed only as Parse's output. The number is dropped here, and CLI11 converts the
            // text into the option's own variable afterwards.
            double value = 0.0;
            return RunLimits::Parse("it", text, min, max, value).value_or(std::string());
        },
        "NUMBER");
}

// Digits only: a seed is a whole number from 0 to 2^64-1, never negative.
CLI::Validator WholeNumber() {
    return CLI::Validator(
        [=](std::string& text) {
            // The unsigned 64-bit type sets the upper bound: 18446744073709551616, one past the
            // largest value, comes back from from_chars as out of range, not wrapped to 0.
            uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character it can't use and still reports success, so
            // the end must be compared too: "12x" parses as 12 with end at the x and is refused. A
            // leading minus, plus or space fails outright.
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return std::string();
            return "it must be a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
        },
        "UINT");
}

} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    // argc may legally be 0, so a plain name stands in for the program path.
    options.executablePath = argc > 0 ? argv[0] : "quillon";

    CLI::App cli{"Quillon: run a care-and-training centre for dogs."};
    cli.set_version_flag("--version", std::string("quillon ") + QUILLON_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window (for tests and balancing)");
    cli.add_option("--seconds", options.seconds,
                   "Simulated seconds to run headless, then exit (up to a year)")
        ->check(Within(0.0, RunLimits::kMaxSeconds));
    cli.add_option("--seed", options.seed, "Seed of the random generator (0 to 2^64-1)")
        ->check(WholeNumber());
    cli.add_option("--data-dir", options.dataDir, "Folder of the stored settings (default: XDG data home)");
    cli.add_option("--content-dir", options.contentDir, "Folder of the game content");
    cli.add_option("--config-dir", options.configDir,
                   "Folder of GameConfig.json and TestConfig.json (default: CONTENT/Configs)");
    cli.add_option("--report", options.reportPath, "Write a JSON summary of the run to this file at exit");
    cli.add_option("--language", options.language, "Display language (e.g. English, Chinese, zh_CN)");
    cli.add_option("--screenshot", options.screenshotPath, "Write a PNG of the window and exit");
    cli.add_option("--after", options.screenshotAfter, "Seconds to wait before the screenshot")
        ->check(Within(0.0, RunLimits::kMaxSeconds));
    cli.add_option("--time-scale", options.timeScale, "Game speed (0.01 to 1000)")
        ->check(Within(kMinTimeScale, RunLimits::kMaxTimeScale));
    cli.add_option("--log-file", options.logFile, "Also write the log to this file");
    // A script path that doesn't exist is refused during parsing, before any mode starts.
    cli.add_option("--script", options.scriptPath, "Play a script of player actions (see ScriptRunner.h)")
        ->check(CLI::ExistingFile);
    cli.add_option("--msaa", options.msaa,
                   "Anti-aliasing samples of the 3D world for this run: 0 (off), 2, 4 or 8; without it the "
                   "picture quality of the settings decides (auto: 4 with a GPU, off on a software "
                   "renderer, where 4 costs more than the rest of the frame)")
        ->check(CLI::IsMember({0, 2, 4, 8}));

    std::string balanceOut;
    int balanceDays = 7;
    cli.add_option("--balance-run", balanceOut,
                   "Play a week of short sessions headless with a greedy player; write what it saw as JSON");
    // Both ends are allowed: 1 and 60 pass, while 0 and 61 end the program with a parse error.
    cli.add_option("--balance-days", balanceDays, "Days of the balance run (default 7)")
        ->check(CLI::Range(1, 60));

    std::string exportSave, importSave;
    cli.add_option("--export-save", exportSave,
                   "Write the save of the data folder to FILE (one portable file), exit");
    cli.add_option(
        "--import-save", importSave,
        "Check FILE and, when sound, make it the save of the data folder (the old one is kept as a "
        "backup), exit");

    std::string checkDir;
    // The folder is optional, so the flag may stand alone. An empty checkDir therefore doesn't
    // mean the option was absent; its count tells that.
    CLI::Option* checkContent = cli.add_option("--check-content", checkDir,
                                               "Check a content folder (default: the game's), report, exit")
                                    ->expected(0, 1);

    // CLI11 also throws for --help and --version. cli.exit prints the matching text and returns 0
    // for those, or an error code for bad arguments.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    // Opened before a mode is picked, so the file is in place for whichever one runs.
    if (!options.logFile.empty()) Platform::Log::OpenFile(options.logFile);
    // From here the first mode asked for wins and returns its own exit code: content check,
    // export, import, balance run, then the game itself. With both --export-save and
    // --import-save, only the export happens.
    if (checkContent->count() > 0) {
        // The folder is taken from --check-content first, then --content-dir, and is searched for
        // only when both are empty.
        const std::string dir = !checkDir.empty() ? checkDir : options.contentDir;
        return ContentChecker::RunFromCommandLine(dir.empty() ? FindContentDir(argv[0]) : dir,
                                                  FindAssetsDir(options.executablePath) + "/atlases");
    }
    if (!exportSave.empty()) return ExportSaveCommand(options.dataDir, exportSave);
    if (!importSave.empty()) return ImportSaveCommand(options.dataDir, importSave);
    if (!balanceOut.empty()) {
        // The balance run gets its own options. Of the shared ones only the seed, the content
        // folder and the executable's path feed into it, so --seconds or --time-scale has no
        // effect on it.
        BalanceRunOptions balance;
        balance.days = balanceDays;
        balance.seed = options.seed;
        balance.contentDir = options.contentDir.empty() ? FindContentDir(argv[0]) : options.contentDir;
        balance.assetsDir = FindAssetsDir(options.executablePath);
        balance.outPath = balanceOut;
        return RunBalance(balance);
    }
    return RunGame(options);
}

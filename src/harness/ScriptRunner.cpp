/*
 * Plays a script inside the game loop. Load or LoadText turns the text into Line records, Awake
 * fills the handler table, and Update looks up each line's command there and runs it. Handlers
 * steer Update through shared members: waitLeft_ holds the script for some time, frameEnded_ until
 * the next frame, and finished_ for good. An error text returned by a handler goes to Fail, which
 * ends the run.
 */
#include "harness/ScriptRunner.h"

#include "core/Format.h"
#include "harness/GuideScriptCommands.h"
#include "harness/ProgressionScriptCommands.h"
#include "harness/RunLimits.h"
#include "harness/UiScriptCommands.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillon {

// No command has a use for NaN or infinity: they are not numbers to a script.
std::optional<double> ScriptNumber(const std::string& text) {
    const std::optional<double> value = ParseDouble(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

bool ScriptRunner::Load(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // A folder is ruled out first because on some platforms opening one as a stream succeeds and
    // only reading fails. With ec passed in, the check does not throw.
    if (!std::filesystem::is_directory(path, ec)) in.open(path);
    if (!in.is_open() || !in) {
        failed_ = finished_ = true;
        error_ = std::filesystem::is_directory(path, ec) ? "the script " + path + " is a folder, not a file"
                                                         : "cannot read script " + path;
        Platform::Log::Error(error_);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadText(text.str());
    return true;
}

void ScriptRunner::LoadText(const std::string& text) {
    lines_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::istringstream words(raw);
        Line line;
        line.number = number;
        line.text = raw;
        if (!(words >> line.command) || line.command[0] == '#') continue;
        for (std::string w; words >> w;)
            line.args.push_back(w);
        lines_.push_back(std::move(line));
    }
}

void ScriptRunner::RegisterCommand(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

void ScriptRunner::Awake() {
    // The built-in commands go in first; a later registration under the same name replaces the
    // earlier one.
    RegisterBuiltins();
    RegisterUiCommands(*this);
    RegisterProgressionCommands(*this);
    RegisterGuideCommands(*this);
}

void ScriptRunner::RegisterBuiltins() {
    Platform::Game& world = game();
    // One number argument within bounds; the error names the command and the bounds.
    auto oneNumber = [](const std::vector<std::string>& args, const char* what, double min, double max,
                        double& value) -> std::optional<std::string> {
        if (args.size() != 1) return std::string(what) + " needs one number";
        return RunLimits::Parse(what, args[0], min, max, value);
    };
    // oneNumber is captured by copy because the handlers outlive this function. A wait of 0 leaves
    // waitLeft_ at zero, so Update goes on to the next line in the same frame.
    handlers_["wait"] = [this,
                         oneNumber](const std::vector<std::string>& args) -> std::optional<std::string> {
        double seconds = 0.0;
        if (auto problem = oneNumber(args, "wait (seconds)", 0.0, RunLimits::kMaxSeconds, seconds))
            return problem;
        waitLeft_ = seconds;
        return std::nullopt;
    };
    handlers_["focus"] = [&world](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained"))
            return "focus needs lost or gained";
        world.QueueFocus(args[0] == "gained");
        return std::nullopt;
    };
    // Back as well as forward: a player may set the device clock back.
    handlers_["advance-clock"] =
        [&world, oneNumber](const std::vector<std::string>& args) -> std::optional<std::string> {
        double seconds = 0.0;
        if (auto problem = oneNumber(args, "advance-clock (seconds)", -RunLimits::kMaxClockJump,
                                     RunLimits::kMaxClockJump, seconds))
            return problem;
        auto* simulated = dynamic_cast<Platform::SimulatedClock*>(&world.clock());
        if (!simulated) return "advance-clock needs the simulated clock (headless runs)";
        simulated->Skip(seconds);
        return std::nullopt;
    };
    // Zero pauses the game.
    handlers_["time-scale"] =
        [&world, oneNumber](const std::vector<std::string>& args) -> std::optional<std::string> {
        double scale = 0.0;
        if (auto problem = oneNumber(args, "time-scale", 0.0, RunLimits::kMaxTimeScale, scale))
            return problem;
        // The wait command counts unscaled time, so a script that pauses the game here can still
        // wait and go on.
        world.time().timeScale = scale;
        return std::nullopt;
    };
    handlers_["quit"] = [this, &world](const std::vector<std::string>&) -> std::optional<std::string> {
        finished_ = true;
        world.quitRequested = true;
        return std::nullopt;
    };
}

void ScriptRunner::Fail(const Line& line, const std::string& why) {
    // finished_ keeps later Updates from running more lines; failed_ tells this end apart from
    // quit or the last line.
    failed_ = finished_ = true;
    error_ = "script line " + std::to_string(line.number) + " (" + line.text + "): " + why;
    Platform::Log::Error(error_);
    game().quitRequested = true;
}

void ScriptRunner::Update() {
    if (finished_) return;
    if (waitLeft_ > 0.0) {
        // The Update that sets a wait takes nothing off it: "wait 1" at 0.25 s a frame lets the
        // next line run in the fourth Update after. The tolerance absorbs rounding: 1 less ten
        // times 0.1 leaves about 1e-16, which would cost one more frame.
        waitLeft_ -= game().time().unscaledDeltaTime;
        if (waitLeft_ > 1e-9) return;
        waitLeft_ = 0.0;
    }
    // Run commands until one waits, one ends the frame or the script ends.
    while (!finished_ && waitLeft_ <= 0.0 && next_ < lines_.size()) {
        // next_ moves on before the handler runs, so a line that waits is not run again. The
        // reference points into lines_, so a handler must not load another script.
        const Line& line = lines_[next_++];
        auto it = handlers_.find(line.command);
        if (it == handlers_.end()) {
            Fail(line, "unknown command " + line.command);
            return;
        }
        if (auto problem = it->second(line.args)) {
            Fail(line, *problem);
            return;
        }
        if (frameEnded_) {
            frameEnded_ = false;
            break;
        }
    }
    // A closing wait is played out before the run ends, and a script with no commands ends on the
    // first Update.
    if (next_ >= lines_.size() && waitLeft_ <= 0.0 && !finished_) {
        finished_ = true;
        game().quitRequested = true;
    }
}

} // namespace Quillon

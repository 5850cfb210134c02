#include "harness/ScriptRunner.h"

#include "core/Format.h"
#include "harness/ProgressionScriptCommands.h"
#include "harness/GuideScriptCommands.h"
#include "harness/UiScriptCommands.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <fstream>
#include <sstream>

namespace Quillon {

std::optional<double> ScriptNumber(const std::string& text) { return ParseDouble(text); }

bool ScriptRunner::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        failed_ = finished_ = true;
        error_ = "cannot read script " + path;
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
        for (std::string w; words >> w;) line.args.push_back(w);
        lines_.push_back(std::move(line));
    }
}

void ScriptRunner::RegisterCommand(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

void ScriptRunner::Awake() {
    RegisterBuiltins();
    RegisterUiCommands(*this);
    RegisterProgressionCommands(*this);
    RegisterGuideCommands(*this);
}

void ScriptRunner::RegisterBuiltins() {
    Platform::Game& world = game();
    auto oneNumber = [](const std::vector<std::string>& args) -> std::optional<double> {
        return args.size() == 1 ? ScriptNumber(args[0]) : std::nullopt;
    };
    handlers_["wait"] = [this, oneNumber](const std::vector<std::string>& args) -> std::optional<std::string> {
        auto s = oneNumber(args);
        if (!s || *s < 0) return "wait needs a number of seconds";
        waitLeft_ = *s;
        return std::nullopt;
    };
    handlers_["focus"] = [&world](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained")) return "focus needs lost or gained";
        world.QueueFocus(args[0] == "gained");
        return std::nullopt;
    };
    handlers_["advance-clock"] = [&world, oneNumber](const std::vector<std::string>& args) -> std::optional<std::string> {
        auto s = oneNumber(args);
        if (!s) return "advance-clock needs a number of seconds";
        auto* simulated = dynamic_cast<Platform::SimulatedClock*>(&world.clock());
        if (!simulated) return "advance-clock needs the simulated clock (headless runs)";
        simulated->Skip(*s);
        return std::nullopt;
    };
    handlers_["time-scale"] = [&world, oneNumber](const std::vector<std::string>& args) -> std::optional<std::string> {
        auto s = oneNumber(args);
        if (!s || *s < 0) return "time-scale needs a number of zero or more";
        world.time().timeScale = *s;
        return std::nullopt;
    };
    handlers_["quit"] = [this, &world](const std::vector<std::string>&) -> std::optional<std::string> {
        finished_ = true;
        world.quitRequested = true;
        return std::nullopt;
    };
}

void ScriptRunner::Fail(const Line& line, const std::string& why) {
    failed_ = finished_ = true;
    error_ = "script line " + std::to_string(line.number) + " (" + line.text + "): " + why;
    Platform::Log::Error(error_);
    game().quitRequested = true;
}

void ScriptRunner::Update() {
    if (finished_) return;
    if (waitLeft_ > 0.0) {
        waitLeft_ -= game().time().unscaledDeltaTime;
        if (waitLeft_ > 1e-9) return;
        waitLeft_ = 0.0;
    }
    // Run commands until one waits or the script ends.
    while (!finished_ && waitLeft_ <= 0.0 && next_ < lines_.size()) {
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
    }
    if (next_ >= lines_.size() && waitLeft_ <= 0.0 && !finished_) {
        finished_ = true;
        game().quitRequested = true;
    }
}

} // namespace Quillon

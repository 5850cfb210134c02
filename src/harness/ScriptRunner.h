#pragma once
// Plays a script of player actions, one command a line, for whole-game tests and demos. It runs
// the same headless and in the window. Commands:
//   wait SECONDS            let the game run (frame seconds, whatever the time scale), 0 to a year
//   press PATH              press the UI object at PATH, a path of names under "GameEntry"
//   tap-building ID         tap a building in the world
//   tap-hint ID             tap the build hint ("+") over a locked building's lot
//   drag X1 Y1 X2 Y2        drag the pointer across the screen
//   focus lost|gained       the window loses or regains focus
//   advance-clock SECONDS   move the wall clock only (time away from the game), up to ten years
//                           either way
//   time-scale X            game speed, 0 (paused) to 1000
//   guide-tap               tap what the tutorial points at next (harness/GuideScriptCommands.h)
//   screenshot FILE         write a PNG of the window at the end of this frame; the next line
//                           runs in the next frame (the window build only)
//   report FILE             write the JSON summary of the run
//   quit                    end the run
// Blank lines and lines starting with '#' are skipped. An unknown command, a bad argument or a
// missing object stops the run with an error naming the line.
#include "platform/engine/Component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class ScriptRunner : public Platform::Component {
public:
    struct Line {
        int number = 0;
        std::string command;
        std::vector<std::string> args;
        std::string text;
    };
    // A handler returns an error text, or nothing when the command worked.
    using Handler = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    // Parses the script; false (with an error) when the file cannot be read.
    bool Load(const std::string& path);
    void LoadText(const std::string& text);

    // Commands that need a subsystem (press, tap-building, drag, screenshot) are registered by it.
    void RegisterCommand(const std::string& name, Handler handler);
    bool HasCommand(const std::string& name) const { return handlers_.count(name) != 0; }

    // Called by a handler: the commands after it run in the next frame, so that what the
    // handler asked for at the frame's end (a screenshot) sees the game as that line left it.
    void EndFrame() { frameEnded_ = true; }

    bool finished() const { return finished_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

    void Awake() override;
    void Update() override;

private:
    void RegisterBuiltins();
    void Fail(const Line& line, const std::string& why);

    std::vector<Line> lines_;
    size_t next_ = 0;
    double waitLeft_ = 0.0;
    bool frameEnded_ = false;
    bool finished_ = false;
    bool failed_ = false;
    std::string error_;
    std::map<std::string, Handler> handlers_;
};

// Parses a number argument; nothing when it is not a plain finite number.
std::optional<double> ScriptNumber(const std::string& text);

} // namespace Quillon

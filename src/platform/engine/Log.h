#pragma once
// The game's log: three levels (information, warning, error) to stderr and, once a file is
// opened, to a log file too. Tests can capture what was logged with a LogCapture.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog::sinks {
class sink;
}

namespace Quillon::Platform {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string message;
};

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Adds a log file next to stderr; a file that cannot be opened is reported and skipped.
void OpenFile(const std::string& path);
// Messages below this level are not printed (they are still captured).
void SetConsoleLevel(LogLevel level);
// Another destination for every message (the on-screen console's ring).
void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
// Nothing reaches the console any more (fuzzing and benchmarks); captures still see everything.
void SilenceConsole();
} // namespace Log

// Collects every message logged while it lives (nested captures all receive them).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { records_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogRecord> records_;
};

} // namespace Quillon::Platform

/*
 * Sends each message to the live captures and then to one shared logger, which starts with a
 * console sink and a ring sink and can gain more. Captures register themselves for as long as they
 * live and record messages of every level, so silencing the console does not affect them.
 */
#include "platform/engine/Log.h"

#include "platform/engine/LogRing.h"

#include <algorithm>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Quillon::Platform {
namespace {

std::vector<LogCapture*>& Captures() {
    // Created on first use, so a capture built during static initialisation finds it ready.
    static std::vector<LogCapture*> captures;
    return captures;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto created = std::make_shared<spdlog::logger>("quillon", sink);
        created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        created->set_level(spdlog::level::info);
        created->flush_on(spdlog::level::warn);
        // Added after set_pattern, which touches only the sinks present at that moment, so this
        // one keeps its own format.
        created->sinks().push_back(LogRing::MakeSink(LogRing::Game()));
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

namespace Log {

void Write(LogLevel level, std::string_view message) {
    for (LogCapture* capture : Captures())
        capture->records_.push_back({level, std::string(message)});
    // Passed as an argument, not as the format, so braces in a message are printed as they are.
    Logger().log(ToSpd(level), "{}", message);
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void OpenFile(const std::string& path) {
    try {
        // The true empties an existing file at the path; a failure to open throws and lands in the
        // catch below, which reports it to the sinks already there.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        sink->set_level(spdlog::level::info);
        Logger().sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& ex) {
        Error(std::string("cannot open log file ") + path + ": " + ex.what());
    }
}

void AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    if (sink) Logger().sinks().push_back(std::move(sink));
}

void SetConsoleLevel(LogLevel level) {
    // The console sink is the first one because the logger is built with it and others are only
    // appended.
    if (!Logger().sinks().empty()) Logger().sinks().front()->set_level(ToSpd(level));
}

void SilenceConsole() {
    if (!Logger().sinks().empty()) Logger().sinks().front()->set_level(spdlog::level::off);
}

} // namespace Log

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Write goes through the raw pointers, so a dead capture must not stay in the list.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    // Level and text must match in the same record.
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const LogRecord& r) { return r.level == level; }));
}

} // namespace Quillon::Platform

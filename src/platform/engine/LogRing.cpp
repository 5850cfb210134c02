/*
 * Log lines go in through the sink and come out as copies, with the ring's mutex held around each
 * access to the lines and their total. The sink formats a message, cuts its line ending and moves
 * the text into the ring.
 */
#include "platform/engine/LogRing.h"

#include <spdlog/sinks/base_sink.h>

namespace Quillon::Platform {

void LogRing::Push(std::string line) {
    std::lock_guard lock(mutex_);
    // The constructor raises a capacity of 0 to 1, so there is a line to pop whenever the sizes
    // are equal.
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back(std::move(line));
    ++total_;
}

std::vector<std::string> LogRing::Last(size_t count) const {
    std::lock_guard lock(mutex_);
    // Asking for 50 lines when 3 are held gives those 3.
    const size_t n = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(n), lines_.end()};
}

size_t LogRing::Size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

size_t LogRing::Total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

namespace {
// Formats like the console and hands each line to the ring.
class RingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit RingSink(LogRing& ring) : ring_(ring) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(msg, formatted);
        std::string line(formatted.data(), formatted.size());
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        ring_.Push(std::move(line));
    }
    void flush_() override {}

private:
    // Held by reference, so the ring must outlive the sink.
    LogRing& ring_;
};
} // namespace

LogRing& LogRing::Game() {
    static LogRing ring;
    return ring;
}

std::shared_ptr<spdlog::sinks::sink> LogRing::MakeSink(LogRing& ring) {
    auto sink = std::make_shared<RingSink>(ring);
    sink->set_pattern("%H:%M:%S %L %v");
    return sink;
}

} // namespace Quillon::Platform

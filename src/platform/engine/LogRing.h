#pragma once
// The last lines of the log, kept in memory for the on-screen console: a spdlog sink that
// writes every formatted line into a ring of fixed size (the oldest line goes when it is full),
// so a long run costs no more memory than the ring.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace spdlog::sinks {
class sink;
}

namespace Quillon::Platform {

class LogRing {
public:
    static constexpr size_t kDefaultCapacity = 200;

    explicit LogRing(size_t capacity = kDefaultCapacity) : capacity_(capacity ? capacity : 1) {}

    void Push(std::string line);
    // The newest `count` lines, oldest first.
    std::vector<std::string> Last(size_t count) const;
    size_t Size() const;
    size_t Capacity() const { return capacity_; }
    // Lines pushed since the ring was made: tells a reader whether anything new came.
    size_t Total() const;

    // The ring the game's log writes into from its first line on.
    static LogRing& Game();
    // A spdlog sink that formats each line and pushes it into `ring`.
    static std::shared_ptr<spdlog::sinks::sink> MakeSink(LogRing& ring);

private:
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    size_t capacity_;
    size_t total_ = 0;
};

} // namespace Quillon::Platform

#pragma once
// The runtime's composites (namespace Bt: the tween library has its own Sequence). Each runs its children
// within the same frame until one of them is still running, so a row of instant tasks completes in one tick.
//   Sequence        children in order; fails at the first failure, succeeds when all succeed.
//   Selector        children in order; succeeds at the first success, fails when all fail.
//   Parallel        every child each frame; fails (stopping the others) as soon as one fails,
//                   succeeds once all have succeeded.
//   RandomSelector  a Selector that tries its children in a fresh random order each time it
//                   starts, drawn from the world's random generator.
#include "platform/bt/Task.h"

#include <vector>

namespace Quillon::Platform::Bt {

class Sequence : public ParentTask {
public:
    int MinChildren() const override { return 0; }
    void OnStart() override { current_ = 0; }

protected:
    TaskStatus Tick() override;

private:
    size_t current_ = 0;
};

class Selector : public ParentTask {
public:
    int MinChildren() const override { return 0; }
    void OnStart() override { current_ = 0; }

protected:
    TaskStatus Tick() override;

private:
    size_t current_ = 0;
};

class Parallel : public ParentTask {
public:
    int MinChildren() const override { return 0; }
    void OnStart() override;

protected:
    TaskStatus Tick() override;

private:
    std::vector<TaskStatus> results_;
};

class RandomSelector : public ParentTask {
public:
    int MinChildren() const override { return 0; }
    void OnStart() override;
    // The order chosen at the last start (indexes into Children()).
    const std::vector<size_t>& Order() const { return order_; }

protected:
    TaskStatus Tick() override;

private:
    std::vector<size_t> order_;
    size_t current_ = 0;
};

} // namespace Quillon::Platform::Bt

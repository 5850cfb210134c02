#pragma once
// The runtime's decorators, each with exactly one child.
//   Inverter      swaps Success and Failure.
//   Repeater      runs its child `count` times, or forever with `repeatForever`; with
//                 `endOnFailure` a failing run ends it with Failure; otherwise Success at the end.
//   UntilSuccess  runs its child again until it succeeds, then succeeds.
//   UntilFailure  runs its child again until it fails, then fails.
// A repeating decorator starts the next run of its child on the next frame, never in the frame
// the previous run ended, so that a child that completes at once cannot lock up the frame.
#include "platform/bt/Task.h"

namespace Quillon::Platform::Bt {

class Decorator : public ParentTask {
public:
    int MinChildren() const override { return 1; }
    int MaxChildren() const override { return 1; }

protected:
    Task& Child() const { return *children_.front(); }
};

class Inverter : public Decorator {
protected:
    TaskStatus Tick() override;
};

// Shared loop of the repeating decorators.
class RepeatingDecorator : public Decorator {
public:
    void OnStart() override { waitTick_ = UINT64_MAX; }

protected:
    // Runs the child, or answers Inactive when its last run ended in this same tick.
    TaskStatus RunChild();
    // Asks for another run of the child on the next tick.
    TaskStatus RunAgainNextTick();

private:
    uint64_t waitTick_ = UINT64_MAX;
};

class Repeater : public RepeatingDecorator {
public:
    int count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    void DeclareFields(FieldBinder& fields) override;
    void OnStart() override;
    int Runs() const { return runs_; }

protected:
    TaskStatus Tick() override;

private:
    int runs_ = 0;
};

class UntilSuccess : public RepeatingDecorator {
protected:
    TaskStatus Tick() override;
};

class UntilFailure : public RepeatingDecorator {
protected:
    TaskStatus Tick() override;
};

} // namespace Quillon::Platform::Bt

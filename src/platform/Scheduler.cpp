/*
 * Runs posted work and timers frame by frame on behalf of a single current scheduler. `Post` and
 * `After` queue jobs and return a connection to them; `RunFrame` collects what is due and runs it,
 * with time standing still at the value read when the frame began.
 */
#include "platform/Scheduler.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

Scheduler* current = nullptr;

// Sums of frame times are inexact; without this a timer could miss its frame by a rounding error.
constexpr double TimerSlack = 1e-6;

}

Scheduler::Scheduler(const Clock& clock) : _clock(clock)
{
    if (current)
        throw std::logic_error("There is a scheduler already");
    current = this;
}

Scheduler::~Scheduler()
{
    current = nullptr;
}

Scheduler& Scheduler::Current()
{
    if (!current)
        throw std::logic_error("There is no scheduler");
    return *current;
}

Connection Scheduler::Post(Action work)
{
    return Announce(_nextFrame.emplace_back(MakeJob(std::move(work))));
}

Connection Scheduler::After(double seconds, Action work)
{
    // Cancelled timers are swept out here, so that those with long delays do not pile up.
    std::erase_if(_timers, [](const auto& timer) { return !timer.second->IsActive(); });
    return Announce(_timers.emplace(Time() + std::max(0.0, seconds), MakeJob(std::move(work)))->second);
}

void Scheduler::RunFrame()
{
    // A job that calls back into `RunFrame` gets no nested frame.
    if (_frameTime)
        return;
    _frameTime = _clock.Elapsed();
    ++_frameCount;

    // Jobs are collected before the first of them runs, so work posted by a job, even a timer of
    // zero seconds, waits for the next frame.
    auto jobs = std::exchange(_nextFrame, {});
    while (!_timers.empty() && _timers.begin()->first <= *_frameTime + TimerSlack)
        jobs.push_back(std::move(_timers.extract(_timers.begin()).mapped()));

    for (const auto& job : jobs) {
        if (!job->IsActive())
            continue;
        job->Cancel();
        Guarded(std::exchange(job->Work, nullptr));
    }
    _frameTime.reset();
}

std::optional<double> Scheduler::SecondsUntilWork() const
{
    if (std::ranges::any_of(_nextFrame, &Job::IsActive))
        return 0.0;
    // Timers are sorted by due time, so the first active one is the nearest.
    for (const auto& [due, job] : _timers) {
        if (job->IsActive())
            return std::max(0.0, due - _clock.Elapsed());
    }
    return std::nullopt;
}

double Scheduler::Time() const
{
    return _frameTime ? *_frameTime : _clock.Elapsed();
}

std::shared_ptr<Scheduler::Job> Scheduler::MakeJob(Action work)
{
    auto job = std::make_shared<Job>();
    job->Work = std::move(work);
    return job;
}

Connection Scheduler::Announce(std::shared_ptr<Job> job)
{
    if (!_frameTime)
        WorkArrived.Raise();
    return Connection(std::move(job));
}

}

#pragma once

#include "platform/Event.h"

#include <map>
#include <optional>

namespace platform {

class Clock;

/// The game's frame loop. Like the event loop there is one, and scopes and routines reach it through `Current`.
/// It needs frames only while work waits for one, so an idle game sleeps.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    static Scheduler& Current();

    /// Runs `work` in the next frame, after what was posted before it.
    Connection Post(Action work);
    /// Runs `work` in the first frame at least `seconds` from now.
    Connection After(double seconds, Action work);

    void RunFrame();
    /// 0 when work waits for the next frame; nothing when no work waits at all.
    std::optional<double> SecondsUntilWork() const;

    /// The time of the frame that is running; between frames, the time now.
    double Time() const;
    long FrameCount() const { return _frameCount; }

    /// Raised for work that arrives between frames.
    Event<> WorkArrived;

private:
    struct Job : Cancellable {
        Action Work;
    };

    std::shared_ptr<Job> MakeJob(Action work);
    Connection Announce(std::shared_ptr<Job> job);

    const Clock& _clock;
    std::vector<std::shared_ptr<Job>> _nextFrame;
    std::multimap<double, std::shared_ptr<Job>> _timers;
    std::optional<double> _frameTime;
    long _frameCount = 0;
};

}

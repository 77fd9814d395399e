#pragma once

#include "platform/Routine.h"

namespace platform {

/// Owns listeners, timers and routines, and ends them when it is cleared or destroyed.
/// Declare it after the members that they use.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Clear(); }

    void Own(Connection connection);
    void Clear();

    /// Subscribes to an event, a requester or an observable. An event's handler may ignore the arguments.
    template <class Source, class Handler>
    void Listen(const Source& source, Handler handler)
    {
        if constexpr (requires { source.Subscribe(handler); })
            Own(source.Subscribe(std::move(handler)));
        else
            Own(source.Subscribe([handler = std::move(handler)](const auto&...) { handler(); }));
    }

    /// Starts the routine now.
    void Run(Routine routine);
    void Post(Action work);
    void After(double seconds, Action work);
    /// Calls `tick` with each frame's duration. The game cannot sleep meanwhile, so clear the scope when done.
    void EveryFrame(std::function<void(double)> tick);
    void Every(double seconds, Action tick);

    /// Wraps a callback for someone who may outlive this scope. Once the scope has been cleared it does nothing.
    template <class Handler>
    auto Guard(Handler handler)
    {
        return [alive = Lifetime(), handler = std::move(handler)](auto&&... args) {
            if (!alive.expired())
                handler(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::weak_ptr<void> Lifetime();

    std::vector<Connection> _connections;
    std::shared_ptr<void> _lifetime;
};

}

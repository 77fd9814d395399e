#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

using Action = std::function<void()>;

/// Something that will run later, shared between whoever runs it and whoever may call it off.
class Cancellable {
public:
    virtual ~Cancellable() = default;

    bool IsActive() const { return _active; }
    virtual void Cancel() { _active = false; }

private:
    bool _active = true;
};

/// Owns a subscription, a timer or a routine, and cancels it when destroyed.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Cancellable> target) : _target(std::move(target)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept
    {
        const Connection previous(std::exchange(_target, std::move(other._target)));
        return *this;
    }
    ~Connection() { Disconnect(); }

    bool IsActive() const { return _target && _target->IsActive(); }

    void Disconnect()
    {
        if (const auto target = std::exchange(_target, nullptr))
            target->Cancel();
    }

private:
    std::shared_ptr<Cancellable> _target;
};

}

#pragma once

#include "platform/Connection.h"

#include <vector>

namespace platform {

template <class Signature>
class Handlers {
public:
    Handlers() = default;
    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

    /// Const, so that an owner can hand out a const reference that allows listening but not raising.
    Connection Subscribe(std::function<Signature> handler) const
    {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsActive(); });
        auto slot = std::make_shared<Slot>();
        slot->Handler = std::move(handler);
        _slots.push_back(slot);
        return Connection(std::move(slot));
    }

protected:
    struct Slot : Cancellable {
        std::function<Signature> Handler;
    };

    /// A copy, since a handler may subscribe, unsubscribe or destroy this list.
    std::vector<std::shared_ptr<Slot>> Snapshot() const { return _slots; }

private:
    mutable std::vector<std::shared_ptr<Slot>> _slots;
};

/// Tells its handlers in subscription order. One added during a raise hears the next raise.
template <class... Args>
class Event : public Handlers<void(Args...)> {
public:
    void Raise(Args... args)
    {
        for (const auto& slot : this->Snapshot()) {
            if (slot->IsActive())
                slot->Handler(args...);
        }
    }
};

/// A question that the last subscriber answers; with none, the answer is the type's default.
template <class Answer>
class Requester : public Handlers<Answer()> {
public:
    Answer Request() const
    {
        const auto candidates = this->Snapshot();
        for (auto slot = candidates.rbegin(); slot != candidates.rend(); ++slot) {
            if ((*slot)->IsActive())
                return (*slot)->Handler();
        }
        return {};
    }
};

/// An event that the container hands to sender and listeners, who need not know each other.
template <class Message>
using Signal = Event<const Message&>;

/// A value that tells a new subscriber its state at once, and every change after that.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value)
    {
        if (value == _value)
            return;
        _value = std::move(value);
        _changed.Raise(_value);
    }

    Connection Subscribe(const std::function<void(const T&)>& handler) const
    {
        auto connection = _changed.Subscribe(handler);
        handler(_value);
        return connection;
    }

private:
    T _value;
    Event<const T&> _changed;
};

}

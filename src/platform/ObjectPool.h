#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Keeps returned objects for the next taker. Ownership moves with the object, so none can be returned twice.
template <class T>
class ObjectPool {
public:
    /// A pool fills up only when more objects were out at once than it was sized for, so each one that it then lets
    /// go is logged as the error `droppedText`, when there is one.
    ObjectPool(std::function<std::unique_ptr<T>()> create, std::size_t mostKept, std::string droppedText = {})
        : _create(std::move(create)), _mostKept(mostKept), _droppedText(std::move(droppedText))
    {}

    /// Creates objects ahead of need, until `count` are waiting.
    void Warm(std::size_t count)
    {
        while (_idle.size() < std::min(count, _mostKept))
            _idle.push_back(_create());
    }

    std::unique_ptr<T> Take()
    {
        if (_idle.empty())
            return _create();
        auto object = std::move(_idle.back());
        _idle.pop_back();
        return object;
    }

    void Return(std::unique_ptr<T> object)
    {
        if (_idle.size() < _mostKept)
            _idle.push_back(std::move(object));
        else if (!_droppedText.empty())
            Log::Error("{}", _droppedText);
    }

    std::size_t IdleCount() const { return _idle.size(); }

private:
    std::function<std::unique_ptr<T>()> _create;
    std::size_t _mostKept;
    std::string _droppedText;
    std::vector<std::unique_ptr<T>> _idle;
};

}

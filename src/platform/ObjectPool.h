#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Keeps returned objects for the next taker. Ownership moves with the object, so none can be returned twice.
template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<std::unique_ptr<T>()> create, std::size_t mostKept)
        : _create(std::move(create)), _mostKept(mostKept)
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
    }

    std::size_t IdleCount() const { return _idle.size(); }

private:
    std::function<std::unique_ptr<T>()> _create;
    std::size_t _mostKept;
    std::vector<std::unique_ptr<T>> _idle;
};

}

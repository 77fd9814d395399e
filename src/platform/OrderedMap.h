/*
 * Stores key and value pairs in a vector and looks keys up by scanning it from the front, so a
 * lookup costs time in proportion to the size. Iteration follows insertion order, and assigning to
 * a known key keeps its place.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

/// A small map that keeps its entries in the order they were added, as stored texts need. Spelt like `std::map`.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Repeated keys in the list are not merged; `find` would stop at the first of them.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto begin() const { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    const Value& at(const Key& key) const
    {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("The given key was not present in the map");
        return found->second;
    }

    Value value_or(const Key& key, Value fallback) const
    {
        const auto found = find(key);
        return found != end() ? found->second : fallback;
    }

    // A missing key is appended with a value-initialised entry. The append may reallocate the
    // vector, so references and iterators taken earlier can dangle.
    Value& operator[](const Key& key)
    {
        const auto found = find(key);
        return found != end() ? found->second : _entries.emplace_back(key, Value{}).second;
    }

    void erase(const Key& key)
    {
        std::erase_if(_entries, [&key](const value_type& entry) { return entry.first == key; });
    }

    void clear() { _entries.clear(); }

    // Order counts: the same entries added in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}

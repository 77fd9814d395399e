#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace platform {

/// Integers, floats and texts by key, kept in memory and in an SQLite file. A flush is one transaction, so a kill at
/// any instant leaves the old contents or the new. It never throws: a failing disk is logged and the game goes on.
class PreferenceStore {
public:
    /// A damaged file is set aside under another name.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    /// A value of another type reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);

    /// Writes what has changed. What cannot be written is tried again at the next flush.
    void Flush();
    /// Forgets everything at once, and leaves no old value in any file.
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;
    class Database;

    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, Value value);
    void Open();
    /// For a file that exists but cannot be opened for writing, as on a read-only disk. Nothing is written after.
    void ReadWithoutWriting();
    void SetAside();
    void RemoveFiles();

    std::filesystem::path _file;
    std::unique_ptr<Database> _database;
    std::map<std::string, Value> _values;
    std::set<std::string> _changed;
    /// Whether what the file holds is known. Until then a flush would replace progress that was never read.
    bool _loaded = false;
    bool _wipePending = false;
    bool _readOnly = false;
};

}

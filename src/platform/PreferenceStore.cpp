/*
 * Keeps preferences in memory and mirrors them to one SQLite table. The constructor reads the
 * whole table into `_values`; setters and deletions change that map and note the key in
 * `_changed`, and `Flush` writes the noted keys in one transaction. `Database` reports failures as
 * `DatabaseError`, which the store catches to choose between setting the file aside, reading it
 * without writing, or trying again later. `_loaded` guards the file: while it is false, nothing is
 * written unless a wipe comes first.
 */
#include "platform/PreferenceStore.h"

#include "platform/Log.h"

#include <sqlite3.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), Code(code) {}

    /// A plain error from our fixed statements means that the table is not ours.
    bool MeansDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }

    int Code;
};

}

class PreferenceStore::Database {
public:
    /// With `readOnly`, an SQLite URI parameter such as "mode=ro", the file is only read.
    explicit Database(const fs::path& file, const char* readOnly = nullptr)
    {
        sqlite3* handle = nullptr;
        const int opened = readOnly ? sqlite3_open_v2(UriOf(file, readOnly).c_str(), &handle,
                                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                    : sqlite3_open(file.c_str(), &handle);
        // SQLite can hand back a handle even when opening fails. Owning it before the check lets
        // `Check` read its message and still gets it closed.
        _handle.reset(handle);
        Check(opened);
        SetTrusted(false);
        if (readOnly)
            return;
        // The value column has no declared type, so SQLite keeps integers, floats and texts in the
        // class they were bound with, and `ReadAll` can tell them apart.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        _write = Prepare("INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        _erase = Prepare("DELETE FROM prefs WHERE key = ?1");
    }

    std::map<std::string, Value> ReadAll()
    {
        std::map<std::string, Value> values;
        const auto rows = Prepare("SELECT key, value FROM prefs");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            auto& value = values[Text(rows.get(), 0)];
            if (const int type = sqlite3_column_type(rows.get(), 1); type == SQLITE_INTEGER)
                value = sqlite3_column_int(rows.get(), 1);
            else if (type == SQLITE_FLOAT)
                value = static_cast<float>(sqlite3_column_double(rows.get(), 1));
            else
                value = Text(rows.get(), 1);
        }
        SetTrusted(true);
        return values;
    }

    void Write(const std::set<std::string>& keys, const std::map<std::string, Value>& values)
    {
        // An exception before COMMIT leaves the transaction open; the caller must then drop this
        // object to undo it.
        Execute("BEGIN");
        for (const auto& key : keys) {
            const auto found = values.find(key);
            // A changed key that is missing from `values` was deleted, so its row goes too.
            auto* statement = found != values.end() ? _write.get() : _erase.get();
            Bind(statement, 1, key);
            if (found != values.end())
                std::visit([statement](const auto& value) { Bind(statement, 2, value); }, found->second);
            // The step's result is not looked at because `sqlite3_reset` returns the same failure,
            // and also readies the statement for the next key.
            sqlite3_step(statement);
            Check(sqlite3_reset(statement));
        }
        Execute("COMMIT");
        SetTrusted(true);
    }

private:
    struct Release {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    static void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
    static void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay unchanged
    // until the statement has run. In `Write` it belongs to the caller's containers, which outlive
    // the loop.
    static void Bind(sqlite3_stmt* statement, int index, const std::string& value)
    {
        sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Characters with a meaning in a URI are percent-encoded: "/tmp/a?b" with "mode=ro" becomes
    // "file:/tmp/a%3Fb?mode=ro". The unsigned cast keeps bytes above 127 from counting as control
    // characters where char is signed.
    static std::string UriOf(const fs::path& file, const char* parameter)
    {
        std::string uri = "file:";
        for (const char character : fs::absolute(file).string()) {
            if (character == '?' || character == '#' || character == '%' || static_cast<unsigned char>(character) < 32)
                uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
            else
                uri += character;
        }
        return uri + '?' + parameter;
    }

    static std::string Text(sqlite3_stmt* row, int column)
    {
        // The text must be fetched before its length, since the fetch may convert the column and
        // change the byte count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
    }

    /// Closing folds the log into the file, which must not happen to one that may be damaged.
    void SetTrusted(bool trusted)
    {
        sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, trusted ? 0 : 1, nullptr);
    }

    int Check(int code) const
    {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            throw DatabaseError(code, sqlite3_errmsg(_handle.get()));
        return code;
    }

    void Execute(const char* sql) { Check(sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // Declared before the statements so that it is destroyed after them: `sqlite3_close` refuses a
    // connection that still has unfinalised statements.
    std::unique_ptr<sqlite3, Release> _handle;
    Statement _write;
    Statement _erase;
};

PreferenceStore::PreferenceStore(fs::path file) : _file(std::move(file))
{
    std::error_code ignored;
    // A missing file holds nothing that a later flush could overwrite.
    _loaded = !fs::exists(_file, ignored);
    try {
        Open();
        _values = _database->ReadAll();
        _loaded = true;
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read {}: {}", _file.string(), error.what());
        // The connection must be closed before the file is renamed or reopened.
        _database.reset();
        if (error.MeansDamage())
            SetAside();
        else if (!_loaded)
            ReadWithoutWriting();
    }
}

PreferenceStore::~PreferenceStore()
{
    Flush();
}

template <class T>
T PreferenceStore::Get(const std::string& key, T fallback) const
{
    const auto found = _values.find(key);
    const auto* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const
{
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const
{
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, std::string fallback) const
{
    return Get(key, std::move(fallback));
}

void PreferenceStore::Set(const std::string& key, Value value)
{
    _values.insert_or_assign(key, std::move(value));
    _changed.insert(key);
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    if (_values.erase(key) > 0)
        _changed.insert(key);
}

void PreferenceStore::Flush()
{
    if (_changed.empty() && !_wipePending)
        return;
    try {
        // The wipe comes before the checks because it sets `_loaded`, which lets a file that could
        // not be read be replaced on request.
        if (_wipePending)
            RemoveFiles();
        if (!_loaded && _readOnly)
            throw std::runtime_error("it could only be read, and is kept as it is for the next start");
        if (!_loaded)
            throw std::runtime_error("what it holds could not be read, and is kept for the next start");
        if (!_database)
            Open();
        _database->Write(_changed, _values);
        // Reached only after the commit, so a failed write keeps its keys for the next flush.
        _changed.clear();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot write {}: {}", _file.string(), error.what());
        // Closing rolls the transaction back.
        _database.reset();
    }
}

void PreferenceStore::DeleteAll()
{
    _values.clear();
    _changed.clear();
    _wipePending = true;
    Flush();
}

void PreferenceStore::Open()
{
    std::error_code ignored;
    fs::create_directories(_file.parent_path(), ignored);
    _database = std::make_unique<Database>(_file);
}

void PreferenceStore::ReadWithoutWriting()
{
    // A read-only disk cannot take the shared-memory file; an immutable reading needs none, but misses the log.
    for (const auto* mode : {"mode=ro", "immutable=1"}) {
        try {
            _values = Database(_file, mode).ReadAll();
            _readOnly = true;
            Log::Warning("Read {} without writing to it", _file.string());
            return;
        } catch (const DatabaseError& error) {
            Log::Error("Cannot read {} with {}: {}", _file.string(), mode, error.what());
        }
    }
}

void PreferenceStore::SetAside()
{
    std::error_code error;
    std::string name;
    // Takes the first free number: with .damaged-1 present, the name ends in .damaged-2.
    for (int copy = 1; name.empty() || fs::exists(name, error); ++copy)
        name = fmt::format("{}.damaged-{}", _file.string(), copy);
    fs::remove(_file.string() + "-shm", error);
    // SQLite finds a log by the database's name plus "-wal", so both get the new name. There may
    // be no log, which is why the error of the last rename alone decides `_loaded`.
    fs::rename(_file.string() + "-wal", name + "-wal", error);
    fs::rename(_file, name, error);
    _loaded = !error;
}

void PreferenceStore::RemoveFiles()
{
    // If a removal throws, `_wipePending` stays set and `Flush` logs the failure, so the next
    // flush starts the wipe again.
    _database.reset();
    // Deleting rows would leave their bytes in free pages, in the log and in copies that were set aside.
    fs::remove(_file);
    for (const auto& entry : fs::directory_iterator(_file.parent_path())) {
        if (entry.path().filename().string().starts_with(_file.filename().string()))
            fs::remove(entry);
    }
    _wipePending = false;
    _loaded = true;
}

}

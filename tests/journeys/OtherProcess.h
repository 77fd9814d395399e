/*
 * Lets a test run another test of the same program as a separate process and then examine what
 * that process left behind. RunTestElsewhere returns as soon as the child is started, so the
 * caller has to wait for the child before reading its log or its save. LastLines gives the end of
 * the log, and StoredSave::Read opens the save database directly through SQLite.
 */
#pragma once

#include "data/Types.h"
#include "data/saves/SaveDataModel.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace journeys {

/// Runs one disabled test of this program in a process of its own, with its output in `log`. `before` may put a
/// command such as `unshare -m` in front.
inline pid_t RunTestElsewhere(const std::string& test, const std::filesystem::path& log,
                              const std::vector<std::string>& environment, std::vector<std::string> before = {})
{
    // The words of `before` come first, so {"unshare", "-m"} gives "unshare -m <program>
    // --gtest_filter=...", and argv[0] is then the wrapper.
    auto arguments = std::move(before);
    arguments.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    arguments.push_back("--gtest_filter=" + test);
    arguments.push_back("--gtest_also_run_disabled_tests");
    // These pointers lead into the strings of `arguments`, which must not grow or change until the
    // child is started. The same holds for `envp` and `variables`.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The caller's variables go in front of the inherited ones, because getenv normally finds the
    // first of two entries with the same name.
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of the log: standard error copies whatever standard output is at
    // that moment, so both end up in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    // Searches PATH, so a wrapper can be given by its bare name. The result is an error number,
    // with 0 for success. A caller must check for -1 before waiting, since waitpid takes -1 to
    // mean any child.
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : child;
}

inline std::string LastLines(const std::filesystem::path& file, std::size_t count = 40)
{
    std::ifstream in(file);
    std::deque<std::string> lines;
    // Holds at most `count` lines at a time, however long the log is. A file that cannot be opened
    // gives an empty text.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > count)
            lines.pop_front();
    }
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return text;
}

/// What another process left in a data folder, read apart from the game.
struct StoredSave {
    std::string Integrity;  ///< "ok" for a whole file.
    bool HasDocument = false;
    bool SetAside = false;  ///< The game found a document it could not read.
    data::SaveDataModel Document;

    // Adds up the main difficulties and skips the other entries of the map. An empty document
    // gives 0.
    int Progress() const
    {
        int total = 0;
        for (const auto& [difficulty, next] : Document.mapProgress) {
            if (std::ranges::find(data::MainDifficulties, difficulty) != data::MainDifficulties.end())
                total += next;
        }
        return total;
    }

    /// Throws when the document is there but cannot be read.
    static StoredSave Read(const std::filesystem::path& file)
    {
        StoredSave stored;
        sqlite3* handle = nullptr;
        // Without the create flag a missing file is an error instead of a new, empty database.
        // Write access lets SQLite roll back a journal left by a process that died in the middle
        // of a write.
        if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite hands out a handle even when opening fails, and it has to be closed too.
            sqlite3_close(handle);
            throw std::runtime_error("Cannot open " + file.string());
        }
        const auto each = [handle](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(handle));
            while (sqlite3_step(statement) == SQLITE_ROW)
                row(statement);
            sqlite3_finalize(statement);
        };
        const auto text = [](sqlite3_stmt* row, int column) {
            // The text is asked for before its length, because the first call may convert the
            // value and so change the length. A NULL column becomes an empty string.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
        };
        try {
            each("PRAGMA integrity_check", [&](sqlite3_stmt* row) { stored.Integrity += text(row, 0); });
            bool hasTable = false;
            each("SELECT 1 FROM sqlite_master WHERE name = 'prefs'", [&](sqlite3_stmt*) { hasTable = true; });
            // A database without the table is a valid answer: HasDocument stays false. Going on
            // would throw, as the next query could not be prepared.
            if (!hasTable) {
                sqlite3_close(handle);
                return stored;
            }
            each("SELECT key, value FROM prefs WHERE key IN ('save_data', 'save_data_unreadable')",
                 [&](sqlite3_stmt* row) {
                     if (text(row, 0) == "save_data_unreadable") {
                         stored.SetAside = true;
                     } else {
                         stored.HasDocument = true;
                         stored.Document.Overlay(text(row, 1));
                     }
                 });
        } catch (...) {
            sqlite3_close(handle);
            throw;
        }
        sqlite3_close(handle);
        return stored;
    }
};

}

#pragma once

#include "platform/Scope.h"
#include "platform/clients/IFirebaseClient.h"

#include <filesystem>
#include <map>

namespace platform {

class AnalyticsJournal;
class Device;
class Http;
class ServiceSettings;
struct Options;

/// Answers from `--remote-config`. Activated values stay in the data folder until a later fetch replaces them.
class LocalFirebaseClient : public IFirebaseClient {
public:
    LocalFirebaseClient(const Options& options, const ServiceSettings& settings, const Device& device, Http& http,
                        AnalyticsJournal& journal);

    Task<std::string> CheckAndFixDependencies() override;
    void OpenDefaultApp() override;
    Task<bool> RefreshInstallationsToken() override;
    Task<bool> Fetch() override;
    Routine Activate() override;
    std::optional<std::string> Find(const std::string& key) const override;
    void ReportException(const std::string& message) override;

    using Values = std::map<std::string, std::string>;

    /// Nothing when the text is not an object of values.
    static std::optional<Values> ParseValues(const std::string& text);

private:
    void Store() const;

    const Options& _options;
    const Device& _device;
    Http& _http;
    AnalyticsJournal& _journal;
    std::string _token;
    std::filesystem::path _file;
    Values _active;
    std::optional<Values> _fetched;
    Scope _scope;
};

}

/*
 * Keeps the player's progress as one document in memory and writes it as text to the preference
 * store. Init() comes first: it builds the document from the stored text, from save.json in the
 * data folder, or from both through the merger, then counts a session and saves. After that,
 * callers change the document through CurrentSaveData() and call SaveAll() to keep the change. A
 * digest of the last file taken in is stored beside the save, so that the same file is not merged
 * again at the next start.
 */
#include "contracts/IAnalyticsManager.h"
#include "data/Bindings.h"
#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/ISaveDataMerger.h"
#include "data/saves/ISaveService.h"
#include "data/saves/Records.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

#include <QCryptographicHash>
#include <QFile>

namespace data {

using namespace platform;

namespace {

// Renaming this key would leave existing saves unfound, and Load() would fall back to the file or
// a new document.
constexpr auto SaveKey = "save_data";
constexpr auto UnreadableKey = "save_data_unreadable";
constexpr auto MergedFileKey = "save_file_digest";

const char* TextOf(bool flag)
{
    return flag ? "True" : "False";
}

std::string DigestOf(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
}

class SaveService final : public ISaveService {
public:
    SaveService(PreferenceStore& store, const Device& device, const Clock& clock, const Preferences& preferences,
                Lazy<ISaveDataMerger> merger, Lazy<contracts::IAnalyticsManager> analytics,
                Lazy<ILevelsSaveData> levels, Lazy<ICommonSaveData> common)
        : _store(store),
          _file(device.DataFolder() / "save.json"),
          _clock(clock),
          _preferences(preferences),
          _merger(merger),
          _analytics(analytics),
          _levels(levels),
          _common(common)
    {}

    bool HasSaveData() const override { return _document.has_value(); }

    // The reference leads into the service's own document, so a change made through it is what the
    // next SaveAll() writes.
    SaveDataModel& CurrentSaveData() override
    {
        if (!_document)
            throw std::logic_error("The save document is not loaded yet");
        return *_document;
    }

    void SaveAll() override
    {
        _store.SetString(SaveKey, CurrentSaveData().ToText());
        _store.Flush();
    }

    // Load() must come first, since StartSession() uses the document without checking for it. The
    // inited flag is set last, when the new session is already saved.
    void Init() override
    {
        Load();
        _levels->UpdateLevelNumbers();
        StartSession();
        SaveAll();
        _common->SetInited(true);
    }

    void Clear() override
    {
        _store.DeleteAll();
        _document = NewDocument();
        // A file left here would be read at the next Load(), which finds no stored save, and the
        // old progress would come back.
        QFile::remove(_file);
    }

private:
    SaveDataModel NewDocument() const
    {
        SaveDataModel document;
        document.hints[BoosterType::RevealCell] = _preferences.HintRevealCellInitialAmount();
        document.hints[BoosterType::ClearMistakes] = _preferences.HintClearMistakesInitialAmount();
        document.hints[BoosterType::Skip] = _preferences.HintSkipInitialAmount();
        return document;
    }

    // Empty text gives no document, while text that can't be read throws; ReadStored() and
    // ReadFile() turn that into no document as well.
    std::optional<SaveDataModel> Read(const std::string& text) const
    {
        if (text.empty())
            return std::nullopt;
        auto document = NewDocument();
        document.Overlay(text);
        return document;
    }

    std::optional<SaveDataModel> ReadStored()
    {
        if (!_store.HasKey(SaveKey))
            return std::nullopt;
        const auto text = _store.GetString(SaveKey);
        Log::Info("Load save from Prefs key {} data is null or empty {}", SaveKey, TextOf(text.empty()));
        try {
            return Read(text);
        } catch (const std::exception& error) {
            Log::Error("Can't load save data from prefs {} data {}", error.what(), text);
            // The next write replaces the text, and it may be all there is of the player's progress.
            _store.SetString(UnreadableKey, text);
            return std::nullopt;
        }
    }

    std::string ReadFileText() const
    {
        QFile file(_file);
        if (!file.exists())
            return {};
        auto text = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        Log::Info("Load save from {} data is null or empty {}", _file.string(), TextOf(text.empty()));
        return text;
    }

    std::optional<SaveDataModel> ReadFile(const std::string& text) const
    {
        try {
            return Read(text);
        } catch (const std::exception& error) {
            Log::Error("Error while loading save data from file {}", error.what());
            Log::Error("Data from file {}", text);
            return std::nullopt;
        }
    }

    // On a first start with only a file, the file becomes the document and its digest is stored.
    // At the next start the digests match and the stored save is used alone. If that save is
    // unreadable, the file is read again even though its digest matches.
    void Load()
    {
        auto stored = ReadStored();
        const auto fileText = ReadFileText();
        const auto digest = DigestOf(fileText);
        // The file wins ties, so a second merge would take back the coins and boosters gained since the first.
        auto filed = stored && _store.GetString(MergedFileKey) == digest ? std::nullopt : ReadFile(fileText);
        Log::Info("prefs_save [{}] file save [{}]", stored ? "SaveDataModel" : "", filed ? "SaveDataModel" : "");

        if (!filed) {
            _document = stored ? std::move(*stored) : NewDocument();
            return;
        }
        if (stored) {
            auto kept = _merger->InitialMergeSaves(std::move(*stored), std::move(*filed));
            _merger->MergeWithOuterData(kept);
            filed = std::move(kept);
        }
        _document = std::move(filed);
        // Written before SaveAll(), so that one flush covers both the digest and the merged save.
        _store.SetString(MergedFileKey, digest);
        SaveAll();
    }

    void StartSession()
    {
        Increase(_document->sessionCount);
        // A report that fails must not leave the document half started.
        Guarded([this] { _analytics->session_start(); });

        const auto now = _clock.Now();
        const auto last = std::exchange(_document->lastSessionDate, now);
        // A minimum date means there was no earlier session. A return after 25 hours sets the
        // flag, one after 23 hours doesn't, and nothing here clears it again.
        if (!last.IsMin() && (now - last).Days() >= 1)
            _document->dayOneRetentionSent = true;
    }

    PreferenceStore& _store;
    std::filesystem::path _file;  ///< Where older versions kept the document. Never written.
    const Clock& _clock;
    const Preferences& _preferences;
    Lazy<ISaveDataMerger> _merger;
    Lazy<contracts::IAnalyticsManager> _analytics;
    Lazy<ILevelsSaveData> _levels;
    Lazy<ICommonSaveData> _common;
    std::optional<SaveDataModel> _document;
};

}

void BindSaveService(Container& container)
{
    container.Bind<SaveService>().As<ISaveService>();
}

}

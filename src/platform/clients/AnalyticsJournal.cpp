/*
 * Appends analytics events to one text file for each provider, a JSON object to a line. `Append`
 * builds the record with `Line`, writes it, and has `DropOlderHalf` shorten a file that has grown
 * past the limit. The trimming relies on each record ending in a newline.
 */
#include "platform/clients/AnalyticsJournal.h"

#include "platform/Device.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

namespace {

// Writes each alternative of an event value as its JSON kind. The `auto` overload takes what the
// others leave: the 64-bit integers, `float` and `double`.
struct ValueWriter {
    void operator()(std::monostate) const { Output.Literal("null"); }
    void operator()(bool value) const { Output.Literal(value ? "true" : "false"); }
    void operator()(int value) const { Output.Number(std::int64_t{value}); }
    void operator()(Decimal amount) const { Output.Number(amount.Value); }
    void operator()(const std::string& value) const { Output.String(value); }
    void operator()(auto number) const { Output.Number(number); }

    json::Writer& Output;
};

QByteArray Line(const std::string& event, const EventParameters& parameters)
{
    json::Writer writer(json::Compact);
    writer.Open('{');
    writer.Key("event");
    writer.String(event);
    writer.Key("params");
    writer.Open('{');
    for (const auto& [key, value] : parameters) {
        writer.Key(key);
        std::visit(ValueWriter{writer}, value);
    }
    writer.Close('}');
    writer.Close('}');
    return QByteArray::fromStdString(writer.Take()) + '\n';
}

void DropOlderHalf(QFile& file)
{
    // Keeps about the last 1,048,576 bytes: a file of 2,097,200 is read from offset 1,048,624.
    file.seek(file.size() - static_cast<qint64>(AnalyticsJournal::MostBytes / 2));
    // The offset usually falls inside a record, so the rest of that line is thrown away.
    file.readLine();
    // The new content replaces the journal only on `commit`, so a failed write leaves the old file
    // whole.
    QSaveFile shorter(file.fileName());
    if (shorter.open(QIODevice::WriteOnly) && shorter.write(file.readAll()) >= 0)
        shorter.commit();
}

}

AnalyticsJournal::AnalyticsJournal(const Device& device) : _folder(device.DataFolder() / "analytics") {}

void AnalyticsJournal::Append(const std::string& provider, const std::string& event, const EventParameters& parameters)
{
    std::error_code ignored;
    // A failure here needs no report of its own, because opening the file then fails and is
    // logged.
    std::filesystem::create_directories(_folder, ignored);
    QFile file(_folder / (provider + ".jsonl"));
    // Reading is needed as well as appending, because `DropOlderHalf` reads from this same open
    // file.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append) || file.write(Line(event, parameters)) < 0)
        Log::Warning("Cannot write the {} journal: {}", provider, file.errorString().toStdString());
    else if (std::cmp_greater(file.size(), MostBytes))
        DropOlderHalf(file);
}

void AnalyticsJournal::Erase()
{
    std::error_code error;
    // A folder that does not exist is no error, and the next `Append` creates it again.
    std::filesystem::remove_all(_folder, error);
    if (error)
        Log::Error("Cannot erase the analytics journals: {}", error.message());
}

}

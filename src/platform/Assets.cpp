/*
 * Reads packaged files from a Qt resource bundle linked into the program. The functions reach it
 * through Locate, whose empty result stands for a refused path: Exists then says false, ReadText
 * throws, and the other two return nothing.
 */
#include "platform/Assets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <fmt/format.h>

#include <stdexcept>

/// The content as one resource bundle; the build assembles it into the program.
extern "C" const unsigned char pondrel_content[];

namespace platform::assets {

namespace {

QString Locate(std::string_view path)
{
    // A static local, so the bundle is registered once, at the first lookup.
    static const bool registered = QResource::registerResource(pondrel_content);
    const auto located = QDir::cleanPath(":/content/" + QString::fromUtf8(path.data(), std::ssize(path)));
    // The raw path is searched, because cleanPath has already folded the dots away in `located`.
    // Two dots inside a name, as in "a..b", are refused too.
    return registered && path.find("..") == std::string_view::npos ? located : QString();
}

}

bool Exists(std::string_view path)
{
    return QFileInfo(Locate(path)).isFile();
}

std::string ReadText(std::string_view path)
{
    QFile file(Locate(path));
    if (!Exists(path) || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error(fmt::format("There is no asset \"{}\"", path));
    return file.readAll().toStdString();
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> paths;
    // QDir takes an empty path for the working directory, so a refused folder must not get that
    // far.
    if (const auto located = Locate(folder); !located.isEmpty()) {
        for (const auto& name : QDir(located).entryList(QDir::Files, QDir::Name))
            paths.push_back(fmt::format("{}/{}", folder, name.toStdString()));
    }
    return paths;
}

std::string ResourcePath(std::string_view path)
{
    return Exists(path) ? Locate(path).toStdString() : std::string();
}

}

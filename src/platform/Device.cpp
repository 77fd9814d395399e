/*
 * Answers questions about the build from generated constants and about the machine from Qt. The
 * language and region are both cut from LocaleName, so an implementation that overrides it changes
 * them too.
 */
#include "platform/Device.h"

#include "BuildInfo.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QNetworkInformation>
#include <QSysInfo>

namespace platform {

std::string Device::ApplicationId()
{
    return build::ApplicationId;
}

std::string Device::ApplicationVersion()
{
    return build::Version;
}

std::string Device::LanguageCode() const
{
    const auto name = LocaleName();
    // Without an underscore the search gives npos, and the whole name is the language.
    return name.substr(0, name.find('_'));
}

std::string Device::RegionCode() const
{
    const auto name = LocaleName();
    const auto separator = name.find('_');
    // The check is needed because npos + 1 wraps to 0, which would return the whole name as the
    // region.
    return separator == std::string::npos ? "" : name.substr(separator + 1);
}

SystemDevice::SystemDevice(std::filesystem::path dataFolder, bool offline)
    : _dataFolder(std::move(dataFolder)), _offline(offline)
{}

bool SystemDevice::IsDevelopmentBuild() const
{
    return build::IsDevelopment;
}

NetworkReachability SystemDevice::Reachability() const
{
    if (_offline)
        return NetworkReachability::NotReachable;
    // The backend is loaded once, at the first call that is not offline, and the outcome is kept.
    static const bool known = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const auto* network = known ? QNetworkInformation::instance() : nullptr;
    if (network && network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkReachability::NotReachable;
    if (network && network->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string SystemDevice::LocaleName() const
{
    return QLocale(QLocale::system().uiLanguages().value(0)).name().toStdString();
}

std::string SystemDevice::UniqueIdentifier() const
{
    // Mixing in the application's id gives other programs a different result for the same machine.
    // Sixteen bytes of the hash make 32 hex digits.
    const auto salted = QSysInfo::machineUniqueId() + build::ApplicationId;
    return QCryptographicHash::hash(salted, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

}

/*
 * Passes an address to the desktop if its scheme is on a short list, and otherwise logs it and
 * returns false.
 */
#include "platform/clients/LinkOpener.h"

#include "platform/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool SystemLinkOpener::Open(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    const auto scheme = address.scheme();
    // `QUrl` lowercases the scheme, so "HTTPS" matches too; an address without a scheme is
    // refused.
    if (address.isValid() && (scheme == "https" || scheme == "http" || scheme == "mailto"))
        return QDesktopServices::openUrl(address);
    Log::Warning("The link \"{}\" is not a web or mail address", url);
    return false;
}

}

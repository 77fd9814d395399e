/*
 * Drives the consent dialog: it passes the player's presses to GdprController and reports them to
 * the analytics catalogue. Links go through Open, which falls back to a packaged text named by the
 * notice.
 */
#include "services/consent/GdprInterfaceController.h"

#include "contracts/IAnalyticsManager.h"
#include "platform/clients/LinkOpener.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GdprController.h"

namespace services {

GdprInterfaceController::GdprInterfaceController(const std::string& minAge, GdprController& controller,
                                                 const GdprLinksSettings& links, platform::ILinkOpener& opener,
                                                 platform::Lazy<contracts::IAnalyticsManager> catalogue)
    : _minAge(QString::fromStdString(minAge)),
      _controller(controller),
      _links(links),
      _opener(opener),
      _catalogue(catalogue)
{}

void GdprInterfaceController::Initialize()
{
    _controller.OpenedGDPR();
    _catalogue->gdpr_show();
}

void GdprInterfaceController::Confirm()
{
    // The exchange runs only once _accepted is true, so a press before ticking the box does not
    // use up the single confirmation. A second press after a valid one stops here, and nothing is
    // saved or reported twice.
    if (!_accepted || std::exchange(_confirmed, true))
        return;
    _controller.AcceptPrivacyPolicy(true, true);
    _catalogue->gdpr_settings_saved_on();
}

void GdprInterfaceController::OpenTermsOfUse()
{
    Open(_links.TermsOfUseLink, "consent/terms");
    _controller.ShowTerms();
}

void GdprInterfaceController::OpenPrivacyPolicy()
{
    Open(_links.PrivacyPolicyLink, "consent/policy");
}

void GdprInterfaceController::Open(const std::string& link, const QString& notice)
{
    // Nobody should have to accept a text that they cannot read.
    if (link.empty() || !_opener.Open(link))
        Set(_notice, notice);
}

}

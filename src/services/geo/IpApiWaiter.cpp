/*
 * Fills the shared location data during the start; offline, it completes without a request.
 */
#include "services/geo/IpApiWaiter.h"

namespace services {

void IpApiWaiter::Execute()
{
    if (_device.IsOnline())
        CompleteAfter(LookUp());
    else
        Complete(true);
}

platform::Routine IpApiWaiter::LookUp()
{
    const auto answer = co_await _request.Request();
    // After a failed lookup the shared data keeps its earlier values.
    if (answer)
        _geoData = *answer;
}

}

/*
 * Collects the issues that the manager raises while values are mapped, and turns them into one
 * JSON report when the update event arrives. Both subscriptions are made in the constructor and
 * capture this object.
 */
#include "data/config/FirebaseEventsHandler.h"

#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <QString>

namespace data {

using namespace platform;

namespace {

struct RemoteConfigIssue {
    void Describe(auto& field)
    {
        field("applicationVersion", applicationVersion);
        field("affectedParameters", affectedParameters);
    }

    std::string applicationVersion;
    std::vector<contracts::AffectedParameter> affectedParameters;
};

}

FirebaseEventsHandler::FirebaseEventsHandler(contracts::IFirebaseManager& manager)
    : _manager(manager),
      _issueListener(manager.EventOnConfigIssue.Subscribe([this](const auto& issue) { _affected.push_back(issue); })),
      _updateListener(manager.EventOnConfigUpdated.Subscribe([this](bool isTimeOut) { OnConfigUpdated(isTimeOut); }))
{}

void FirebaseEventsHandler::OnConfigUpdated(bool isTimeOut)
{
    // A timeout is logged even with no issues collected; an ordinary update needs at least one.
    if (!isTimeOut && _affected.empty())
        return;
    const auto report = json::Write(RemoteConfigIssue{Device::ApplicationVersion(), _affected});
    // Lower-cases the whole report, names and values included; going through QString covers
    // letters beyond ASCII too.
    const auto message = "[remote_config_issue]: " + QString::fromStdString(report).toLower().toStdString();
    Log::Error("{}", message);
    if (!isTimeOut)
        _manager.ReportException(message);
}

}

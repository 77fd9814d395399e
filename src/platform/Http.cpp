/*
 * Sends one web request per call and returns its outcome as a value, with failures as text in
 * Error. Send checks the address, then waits on an Exchange, which gathers the body until the
 * reply finishes, grows too large or times out. All three lead to End, which raises Ended from a
 * scheduled step to resume Send.
 */
#include "platform/Http.h"

#include "platform/Scope.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <fmt/format.h>

namespace platform {

namespace {

/// One request in flight.
class Exchange {
public:
    Exchange(QNetworkReply* reply, const HttpRequest& request) : _reply(reply)
    {
        QObject::connect(reply, &QNetworkReply::readyRead, &_receiver, [this, limit = request.MostBytes] {
            Response.Body += _reply->readAll().toStdString();
            // Checked after each chunk is added, so a failed response can still carry a partial
            // body.
            if (Response.Body.size() > limit)
                End("The answer is too large");
        });
        QObject::connect(reply, &QNetworkReply::finished, &_receiver, [this] { OnFinished(); });
        _scope.After(request.TimeoutSeconds, [this] { End("Request timeout"); });
    }

    ~Exchange()
    {
        if (!_reply)
            return;
        // Abort emits finished, which must not reach an object that is being destroyed.
        _reply->disconnect(&_receiver);
        _reply->abort();
        _reply->deleteLater();
    }

    HttpResponse Response;
    Event<> Ended;

private:
    void OnFinished()
    {
        Response.Status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means no HTTP answer came, which leaves the cause to Qt's error. The status
        // goes first because Qt also reports an error for a 404.
        if (Response.Status != 0 && Response.Status / 100 != 2)
            End(fmt::format("HTTP status {}", Response.Status));
        else if (_reply->error() != QNetworkReply::NoError)
            End(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(_reply->error()));
        else
            End("");
    }

    void End(std::string error)
    {
        Response.Error = std::move(error);
        if (_reply) {
            // Otherwise abort would emit finished, run OnFinished inside this call and replace the
            // error.
            _reply->disconnect(&_receiver);
            _reply->abort();
        }
        // The caller goes on in a frame, like every other routine, and not inside Qt's network code.
        _scope.Clear();
        _scope.Post([this] { Ended.Raise(); });
    }

    // Becomes null if the reply is destroyed first, for instance along with its network manager.
    QPointer<QNetworkReply> _reply;
    QObject _receiver;
    Scope _scope;
};

HttpResponse Failure(std::string reason)
{
    return {.Error = std::move(reason)};
}

}

Http::Http() = default;
Http::~Http() = default;

Task<HttpResponse> Http::Send(HttpRequest request)
{
    if (request.Url.empty())
        co_return Failure("No address is configured");
    const QUrl url(QString::fromStdString(request.Url), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        co_return Failure("The address is not a web address");

    QNetworkRequest outgoing(url);
    for (const auto& [name, value] : request.Headers)
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    if (request.Body)
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(request.ContentType));
    // Created at the first valid request and shared by later ones.
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    // The presence of a body picks the method, so an empty one is still posted.
    Exchange exchange(request.Body ? _network->post(outgoing, QByteArray::fromStdString(*request.Body))
                                   : _network->get(outgoing),
                      request);
    co_await Next(exchange.Ended);
    co_return std::move(exchange.Response);
}

}

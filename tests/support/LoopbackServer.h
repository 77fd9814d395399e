#pragma once

#include <QTcpServer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace support {

class VirtualTime;

/// A real HTTP server on this machine. A path that has been given no answer gets a 404.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Target;  ///< The path with its query.
        std::string Head;
        std::string Body;
    };

    LoopbackServer();

    std::string Url(const std::string& path) const;

    void Answer(const std::string& path, const std::string& body, int status = 200);
    void AnswerEndlessly(const std::string& path);
    void AnswerWithoutHttp(const std::string& path);
    void StaySilent(const std::string& path);

    /// Runs frames while the game's clock stands still, so that no time-out can overtake the real network.
    /// Throws when the condition does not come to hold.
    static void ServeUntil(VirtualTime& time, const std::function<bool()>& condition);

    std::vector<Request> Requests;

private:
    void Read(QTcpSocket& socket);

    std::map<std::string, std::function<void(QTcpSocket&)>> _answers;
    QTcpServer _server;
};

}

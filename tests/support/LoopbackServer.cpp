/*
 * Serves prepared replies over a real local socket. Each path maps to a function that writes to
 * the connection; Read waits for a whole request, records it in Requests and calls the function
 * for its path. The sockets work through Qt events, so nothing is answered while the thread
 * handles none, and ServeUntil runs frames for that purpose.
 */
#include "support/LoopbackServer.h"

#include "support/VirtualTime.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <fmt/format.h>

namespace support {

namespace {

void Send(QTcpSocket& socket, const std::string& bytes)
{
    socket.write(QByteArray::fromStdString(bytes));
    // Qt closes the connection only after the pending bytes are written, so the reply is not cut
    // short.
    socket.disconnectFromHost();
}

std::string Response(int status, const std::string& body)
{
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

}

LoopbackServer::LoopbackServer()
{
    // No port is given, so the system picks a free one, which Url reads back.
    if (!_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(_server.errorString().toStdString());
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        while (auto* socket = _server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(*socket); });
    });
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", _server.serverPort(), path);
}

void LoopbackServer::Answer(const std::string& path, const std::string& body, int status)
{
    _answers[path] = [response = Response(status, body)](QTcpSocket& socket) { Send(socket, response); };
}

void LoopbackServer::AnswerEndlessly(const std::string& path)
{
    _answers[path] = [](QTcpSocket& socket) {
        // Each finished write queues another 16 KiB, so the body goes on for as long as the client
        // reads. The header written below sets this off.
        QObject::connect(&socket, &QTcpSocket::bytesWritten, [&socket] { socket.write(QByteArray(16 << 10, ' ')); });
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    };
}

void LoopbackServer::AnswerWithoutHttp(const std::string& path)
{
    _answers[path] = [](QTcpSocket& socket) { Send(socket, "\x01\x02 not a status line\r\n\r\n"); };
}

void LoopbackServer::StaySilent(const std::string& path)
{
    // An empty handler still counts as an answer, which keeps the path from getting a 404 and
    // leaves the connection open.
    _answers[path] = [](QTcpSocket&) {};
}

void LoopbackServer::ServeUntil(VirtualTime& time, const std::function<bool()>& condition)
{
    // This limit is 20 seconds of real time, as the virtual clock does not move here.
    for (const QDeadlineTimer patience(std::chrono::seconds(20)); !condition(); QThread::usleep(200)) {
        if (patience.hasExpired())
            throw std::runtime_error("Served in vain");
        time.Frame(0);
    }
}

void LoopbackServer::Read(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is examined whole
    // at the next readyRead.
    const auto received = socket.peek(socket.bytesAvailable());
    const auto headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0)
        return;
    const QString head = QString::fromLatin1(received.left(headSize));
    const auto body = received.mid(headSize + 4);
    // With a stated length of 10 and 6 bytes received, it waits for more. Without that header the
    // capture is empty and converts to 0, so the request is complete.
    if (body.size() < QRegularExpression("(?i)content-length: (\\d+)").match(head).captured(1).toInt())
        return;

    socket.readAll();
    const auto target = head.section(' ', 1, 1);
    Requests.push_back(
        {head.section(' ', 0, 0).toStdString(), target.toStdString(), head.toStdString(), body.toStdString()});
    // Answers are looked up without the query: "/a?b=1" finds the answer for "/a", while the
    // recorded Target keeps the query.
    if (const auto answer = _answers.find(target.section('?', 0, 0).toStdString()); answer != _answers.end())
        answer->second(socket);
    else
        Send(socket, Response(404, ""));
}

}

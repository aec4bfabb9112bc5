// A small HTTP server on the loopback interface: answers GET requests from a table of paths, so that
// downloads and pages are tested without the network. It runs in the test's event loop.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <string>
#include <vector>

namespace qarven::test {

class HttpStub {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;  // for a redirect
    };

    HttpStub()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

    // Paths without an answer get 404; a path answered with status 0 gets no answer at all.
    std::map<std::string, Answer> answers;
    std::vector<std::string> requested;  // request targets, queries included

private:
    void answer(QTcpSocket* socket)
    {
        std::string& request = pending_[socket];
        request += socket->readAll().toStdString();
        if (request.find("\r\n\r\n") == std::string::npos)
            return;
        const size_t start = request.find(' ') + 1;
        const std::string target = request.substr(start, request.find(' ', start) - start);
        pending_.erase(socket);
        requested.push_back(target);
        const auto found = answers.find(target);
        const Answer reply = found != answers.end() ? found->second : Answer{404, "not here", ""};
        if (reply.status == 0)
            return;
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Stub\r\nContent-Length: " +
                           std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
        if (!reply.location.empty())
            head += "Location: " + reply.location + "\r\n";
        const std::string type = target.find(".html") != std::string::npos ? "text/html" : "application/octet-stream";
        const std::string whole = head + "Content-Type: " + type + "\r\n\r\n" + reply.body;
        socket->write(whole.data(), static_cast<qint64>(whole.size()));  // bodies may hold zero bytes
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, std::string> pending_;  // requests not complete yet
};

}  // namespace qarven::test

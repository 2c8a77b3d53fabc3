/*
 * Serves an in-memory byte array over HTTP on a loopback port from its own thread and event loop,
 * and records each request line. startListening starts the thread and blocks until run has tried
 * to listen. run hands each complete request head to answer, which picks a reply by target path.
 * requests copies the log under the mutex, so other threads may read it.
 */
#include "BX_TestHttpServer.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

BX_TestHttpServer::BX_TestHttpServer(const QByteArray &video) : video(video)
{
}

BX_TestHttpServer::~BX_TestHttpServer()
{
    // quit ends the thread's event loop and wait joins it, so the server and its sockets are gone
    // before the members are destroyed.
    quit();
    wait();
}

bool BX_TestHttpServer::startListening()
{
    start();
    // run releases this whether or not listen worked; listenPort is only set on success.
    ready.acquire();
    return listenPort != 0;
}

QString BX_TestHttpServer::url(const QString &encodedPath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(listenPort).arg(encodedPath);
}

QStringList BX_TestHttpServer::requests() const
{
    QMutexLocker lock(&mutex);
    return seen;
}

void BX_TestHttpServer::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        listenPort = server.serverPort();
    // The server lives on this thread, so its connections and sockets are served by the exec loop
    // below.
    connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // what arrived of an unfinished request waits on the socket
                QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
                // With "GET /a HTTP/1.1\r\n\r\nGE" buffered, one request is answered and "GE" is
                // kept for the next read; request bodies are never parsed.
                int end;
                while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
                    const QByteArray request = buffer.left(end);
                    buffer.remove(0, end + 4);
                    answer(socket, request);
                }
                socket->setProperty("pending", buffer);
            });
        }
    });
    ready.release();
    exec();
}

void BX_TestHttpServer::answer(QTcpSocket *socket, const QByteArray &request)
{
    const QList<QByteArray> lines = request.split('\n');
    const QByteArray requestLine = lines.value(0).trimmed();
    {
        QMutexLocker lock(&mutex);
        seen.append(QString::fromLatin1(requestLine));
    }
    const QList<QByteArray> parts = requestLine.split(' ');
    const QByteArray method = parts.value(0);
    const QByteArray target = parts.value(1);
    qint64 from = 0;
    bool ranged = false;
    for (const QByteArray &line : lines) {
        // Only the start offset is read, so "bytes=10-20" is served from byte 10 to the end.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^range:\\s*bytes=(\\d+)-"),
                                                             QRegularExpression::CaseInsensitiveOption)
                                              .match(QString::fromLatin1(line.trimmed()));
        if (m.hasMatch()) {
            from = m.captured(1).toLongLong();
            ranged = true;
        }
    }

    QByteArray head;
    QByteArray body;
    // /silent never replies; /stall replies only to HEAD, so a GET waits forever.
    if (target == "/silent" || (target == "/stall" && method != "HEAD"))
        return;
    if (target == "/stall") {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/x-msvideo\r\nContent-Length: 100000\r\n\r\n");
        socket->flush();
        return;
    }
    if (target == "/clip.avi" || target == "/mein%20clip%20%C3%A4.avi") {
        // A start past the end yields an empty body; for a 1000-byte video and start 5000 the
        // range reads "bytes 1000-999/1000".
        if (from > video.size())
            from = video.size();
        body = video.mid(from);
        if (ranged) {
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + "-"
                   + QByteArray::number(video.size() - 1) + "/" + QByteArray::number(video.size()) + "\r\n";
        } else {
            head = "HTTP/1.1 200 OK\r\n";
        }
        head += "Content-Type: video/x-msvideo\r\nAccept-Ranges: bytes\r\n";
    } else if (target == "/moved") {
        head = "HTTP/1.1 302 Found\r\nLocation: /clip.avi\r\n";
    } else if (target == "/text") {
        head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
        body = "no video here\n";
    } else {
        head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
        body = "missing\n";
    }
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    socket->write(head);
    // The length header still counts the body a GET would get.
    if (method != "HEAD")
        socket->write(body);
    socket->flush();
}

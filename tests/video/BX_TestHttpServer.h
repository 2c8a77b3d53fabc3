#pragma once
// A tiny HTTP server on 127.0.0.1 for the web-address tests. It runs in a
// thread of its own, because the video decoder reads a stream blocking on
// the GUI thread. Routes:
//   /clip.avi and "/mein clip ä.avi"  the generated video (byte ranges served)
//   /moved                            302 to /clip.avi
//   /text                             200 with a short text
//   /silent                           accepts and never answers
//   /stall                            answers HEAD, never sends the video
//   anything else                     404
#include <QByteArray>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

class QTcpSocket;

class BX_TestHttpServer : public QThread
{
    Q_OBJECT
public:
    explicit BX_TestHttpServer(const QByteArray &video);
    ~BX_TestHttpServer() override;

    // starts the thread and waits until the server listens
    bool startListening();
    quint16 port() const { return listenPort; }
    QString url(const QString &encodedPath) const;
    // the request lines seen so far ("HEAD /clip.avi HTTP/1.1", ...)
    QStringList requests() const;

protected:
    void run() override;

private:
    void answer(QTcpSocket *socket, const QByteArray &request);

    QByteArray video;
    quint16 listenPort = 0;
    QSemaphore ready;
    mutable QMutex mutex;
    QStringList seen;
};

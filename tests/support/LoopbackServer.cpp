/*
 * Serves canned HTTP or HTTPS answers on the loopback interface. incomingConnection wraps each
 * accepted handle in a socket owned by the server and gathers its bytes until the blank line that
 * ends a request head. It then records the request line and writes answer whole or drips it out,
 * as answers and trickleMs say at that moment. TrustLoopbackCertificate swaps the process-wide TLS
 * defaults for its lifetime.
 */
#include "LoopbackServer.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace {

QByteArray supportFile(const char *name)
{
    // The folder comes from a compile definition; a missing file ends the run.
    QFile f(QStringLiteral(VAMBROLITH_TEST_SUPPORT_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("LoopbackServer: %s is missing", name);
    return f.readAll();
}

} // namespace

LoopbackServer::LoopbackServer(bool tls)
    : m_tls(tls)
{
    // No port is given, so the system picks a free one, which base reads back.
    if (!listen(QHostAddress::LocalHost))
        qFatal("LoopbackServer: can't listen");
}

QUrl LoopbackServer::base() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(serverPort()));
}

QByteArray LoopbackServer::http(int status, const QByteArray &reason, const QByteArray &body,
                                const QByteArray &headers, bool withLength)
{
    // http(200, "OK", "abc") gives "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection:
    // close\r\n\r\nabc"; each extra header must end with its own "\r\n".
    QByteArray a = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + headers;
    if (withLength)
        a += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return a + "Connection: close\r\n\r\n" + body;
}

QSslCertificate LoopbackServer::certificate()
{
    return QSslCertificate(supportFile("loopback-cert.pem"));
}

quint16 LoopbackServer::refusedPort()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost))
        qFatal("LoopbackServer: can't listen");
    // The port was free a moment ago, and nothing listens on it once s is destroyed.
    return s.serverPort(); // closed when s goes
}

void LoopbackServer::incomingConnection(qintptr handle)
{
    QTcpSocket *socket = nullptr;
    if (m_tls) {
        auto *tls = new QSslSocket(this);
        tls->setSocketDescriptor(handle);
        tls->setLocalCertificate(certificate());
        tls->setPrivateKey(QSslKey(supportFile("loopback-key.pem"), QSsl::Rsa));
        tls->startServerEncryption();
        socket = tls;
    } else {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
    }
    // Each connection's bytes so far live on the heap and are freed when its socket is destroyed.
    auto *seen = new QByteArray;
    connect(socket, &QObject::destroyed, socket, [seen] { delete seen; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, seen] {
        // had is true once the head was already complete, so bytes arriving later, such as a body,
        // neither record a second request nor send a second answer.
        const bool had = seen->contains("\r\n\r\n");
        *seen += socket->readAll();
        if (had || !seen->contains("\r\n\r\n"))
            return;
        requests.append(seen->left(seen->indexOf("\r\n")));
        if (!answers)
            return;
        // An answer without a blank line has no head to split off and is written whole.
        const qsizetype head = answer.indexOf("\r\n\r\n");
        if (trickleMs <= 0 || head < 0) {
            socket->write(answer);
            socket->disconnectFromHost();
            return;
        }
        socket->write(answer.left(head + 4));
        // The timer is a child of the socket, so it is destroyed along with the connection.
        auto *drip = new QTimer(socket);
        // The lambda copies the body at this moment and keeps its own count. Each tick writes one
        // byte, and once all are written the timer stops and the connection closes; an empty body
        // closes after one period.
        connect(drip, &QTimer::timeout, socket, [socket, drip, rest = answer.mid(head + 4), sent = qsizetype(0)]() mutable {
            if (sent < rest.size())
                socket->write(rest.mid(sent++, 1));
            if (sent == rest.size()) {
                drip->stop();
                socket->disconnectFromHost();
            }
        });
        drip->start(trickleMs);
    });
}

TrustLoopbackCertificate::TrustLoopbackCertificate()
    : m_before(QSslConfiguration::defaultConfiguration())
{
    // Only the CA list of a copy changes; the destructor puts the saved configuration back.
    QSslConfiguration c = m_before;
    c.addCaCertificate(LoopbackServer::certificate());
    QSslConfiguration::setDefaultConfiguration(c);
}

TrustLoopbackCertificate::~TrustLoopbackCertificate()
{
    QSslConfiguration::setDefaultConfiguration(m_before);
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

// A web server on 127.0.0.1 for the update check's tests: it reads one request per
// connection and writes answer, raw, then closes; or, with answers off, keeps the
// connection open and says nothing; or, with a trickle period, writes the answer's
// head at once and then its body one byte per period. With tls, it speaks HTTPS
// with the self-signed certificate kept beside this file.
class LoopbackServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LoopbackServer(bool tls = false);

    QByteArray answer;
    bool answers = true;
    int trickleMs = 0;
    // The request lines received ("GET /path HTTP/1.1"), in order.
    QList<QByteArray> requests;

    // "http(s)://127.0.0.1:<port>/".
    QUrl base() const;

    // An HTTP/1.1 answer with that status line's code and text, headers and body
    // (Content-Length added unless withLength is false).
    static QByteArray http(int status, const QByteArray &reason, const QByteArray &body,
                           const QByteArray &headers = QByteArray(), bool withLength = true);
    // The certificate the TLS server shows.
    static QSslCertificate certificate();
    // A port on 127.0.0.1 where nobody listens.
    static quint16 refusedPort();

protected:
    void incomingConnection(qintptr handle) override;

private:
    bool m_tls;
};

// Makes the loopback certificate trusted by every TLS connection for its lifetime.
class TrustLoopbackCertificate
{
public:
    TrustLoopbackCertificate();
    ~TrustLoopbackCertificate();

private:
    QSslConfiguration m_before;
};

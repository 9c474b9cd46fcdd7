#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// A web connection for one request at a time. Certificates are always validated
// (Qt's default; SSL errors are never ignored). A whole answer with an HTTP
// status, whatever the status, arrives as contentReceived; a request that got no
// answer, or one cut short (no connection, certificate refused, deadline passed,
// connection lost, an answer over the size limit), arrives as error.
class UrlConnection : public QObject
{
    Q_OBJECT
public:
    explicit UrlConnection(QObject *parent = nullptr);
    ~UrlConnection() override;

    bool followsRedirects() const { return m_followRedirects; }
    void setFollowsRedirects(bool follow) { m_followRedirects = follow; }
    // The largest answer taken, in bytes; a longer one is cut off as an error. 0: no limit.
    qint64 maxContentBytes() const { return m_maxContentBytes; }
    void setMaxContentBytes(qint64 bytes) { m_maxContentBytes = bytes; }
    // The number of the last error: a QNetworkReply::NetworkError (TimeoutError when the
    // deadline passed), or TooLargeError.
    int errorNumber() const { return m_errorNumber; }
    static constexpr int TooLargeError = 299;

    // Sends method ("GET", …) to url; a request still running is aborted first. The
    // timeout bounds the whole request, from now to the last byte of the answer, not
    // a silence: a server that trickles its answer is cut off all the same. 0: none.
    void send(const QString &method, const QUrl &url, int timeoutSeconds);
    void send(const QString &method, const QUrl &url, std::chrono::milliseconds timeout);
    // Aborts the running request, if any, without reporting it.
    void abort();
    bool isBusy() const { return !m_reply.isNull(); }

    // Made at the first request: the window's opening doesn't wait for Qt's network set-up.
    QNetworkAccessManager *manager();

signals:
    void contentReceived(const QUrl &url, int httpStatus, const QByteArray &content);
    void error(const QString &message);

private:
    void finished(QNetworkReply *reply);
    // Cuts the answer off once it is known to exceed the limit.
    void checkSize(QNetworkReply *reply);

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_followRedirects = false;
    qint64 m_maxContentBytes = 0;
    int m_errorNumber = 0;
};

#pragma once

#include "controls/UrlTransfer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

// A web connection for one request at a time. Certificates are always validated
// (Qt's default; SSL errors are never ignored). A whole answer with an HTTP
// status, whatever the status, arrives as contentReceived; a request that got no
// answer, or one cut short (no connection, certificate refused, deadline passed,
// connection lost, an answer over the size limit), arrives as error, and so does
// every request when the network module can't be loaded. The requests go through
// that module (UrlTransfer), loaded with the first one.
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
    // deadline passed), TooLargeError, or NoModuleError.
    int errorNumber() const { return m_errorNumber; }
    static constexpr int TooLargeError = UrlTransfer::TooLargeError;
    static constexpr int NoModuleError = UrlTransfer::NoModuleError;

    // Sends method ("GET", …) to url; a request still running is aborted first. The
    // timeout bounds the whole request, from now to the last byte of the answer, not
    // a silence: a server that trickles its answer is cut off all the same. 0: none.
    void send(const QString &method, const QUrl &url, int timeoutSeconds);
    void send(const QString &method, const QUrl &url, std::chrono::milliseconds timeout);
    // Aborts the running request, if any, without reporting it.
    void abort();
    bool isBusy() const { return m_noModulePending || (m_transfer && m_transfer->isBusy()); }

signals:
    void contentReceived(const QUrl &url, int httpStatus, const QByteArray &content);
    void error(const QString &message);

private:
    // Made at the first request; null when the module can't be loaded.
    UrlTransfer *transfer();
    void failed(int number, const QString &message);

    std::unique_ptr<UrlTransfer> m_transfer;
    bool m_noModulePending = false;
    bool m_followRedirects = false;
    qint64 m_maxContentBytes = 0;
    int m_errorNumber = 0;
};

// The "network" module: Qt Network, and the TLS and proxy libraries under it, are
// loaded with the first web request.
#include "controls/UrlTransfer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {

// Whether an error cut the answer short: a fault of the connection (lost, refused,
// timed out, aborted, TLS), of a proxy's connection, or of the answer's framing.
// The error Qt derives from an HTTP status of 400 or more (which one depends on
// the code: 400 and 418 give a protocol error, 407 the proxy-authentication one)
// comes only once the whole answer is in.
bool cutShort(QNetworkReply::NetworkError e)
{
    using E = QNetworkReply;
    return (e > E::NoError && e < E::ProxyConnectionRefusedError)
        || (e >= E::ProxyConnectionRefusedError && e <= E::UnknownProxyError
            && e != E::ProxyAuthenticationRequiredError)
        || e == E::ContentReSendError || e == E::ProtocolFailure;
}

// Whether the reply is a whole answer, judged by its body whatever its status.
bool isWholeAnswer(QNetworkReply::NetworkError e, const QVariant &status)
{
    if (!status.isValid())
        return false;
    return e == QNetworkReply::NoError || (status.toInt() >= 400 && !cutShort(e));
}

// Certificates are always validated (Qt's default; SSL errors are never ignored).
class NetworkTransfer final : public QObject, public UrlTransfer
{
public:
    explicit NetworkTransfer(const Reports &reports) : m_reports(reports) { }
    ~NetworkTransfer() override { abort(); }

    void send(const Request &r) override
    {
        abort();
        m_maxContentBytes = r.maxContentBytes;
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        QNetworkRequest request(r.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             r.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                               : QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = m_manager->sendCustomRequest(request, r.method.toUpper().toLatin1());
        m_reply = reply;
        // Qt's transfer timeout counts only silence; the deadline counts from the send.
        if (r.timeout.count() > 0) {
            auto *deadline = new QTimer(reply);
            deadline->setSingleShot(true);
            deadline->setTimerType(Qt::PreciseTimer);
            connect(deadline, &QTimer::timeout, reply, [reply] {
                reply->setProperty("timedOut", true);
                reply->abort(); // finishes the reply: reported there
            });
            connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
            deadline->start(r.timeout);
        }
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { checkSize(reply); });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] { checkSize(reply); });
    }

    void abort() override
    {
        if (QNetworkReply *reply = m_reply.data()) {
            m_reply.clear();
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

    bool isBusy() const override { return !m_reply.isNull(); }

private:
    // Cuts the answer off once it is known to exceed the limit.
    void checkSize(QNetworkReply *reply)
    {
        if (m_maxContentBytes <= 0 || reply->property("tooLarge").toBool())
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > m_maxContentBytes
            || (announced.isValid() && announced.toLongLong() > m_maxContentBytes)) {
            reply->setProperty("tooLarge", true);
            reply->abort(); // finishes the reply: reported there
        }
    }

    void finished(QNetworkReply *reply)
    {
        if (m_reply == reply)
            m_reply.clear();
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool timedOut = reply->property("timedOut").toBool();
        const bool whole = !timedOut && isWholeAnswer(reply->error(), status);
        const QByteArray content = whole ? reply->readAll() : QByteArray();
        if (reply->property("tooLarge").toBool() || (m_maxContentBytes > 0 && content.size() > m_maxContentBytes)) {
            m_reports.failed(TooLargeError, QStringLiteral("Answer larger than %1 bytes").arg(m_maxContentBytes));
        } else if (timedOut) {
            m_reports.failed(QNetworkReply::TimeoutError,
                             QCoreApplication::translate("QNativeSocketEngine", "Network operation timed out"));
        } else if (whole) {
            m_reports.received(reply->url(), status.toInt(), content);
        } else {
            m_reports.failed(int(reply->error()), reply->errorString());
        }
    }

    Reports m_reports;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 m_maxContentBytes = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT UrlTransfer *vambrolith_url_transfer(const UrlTransfer::Reports &reports)
{
    return new NetworkTransfer(reports);
}

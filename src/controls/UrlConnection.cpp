#include "controls/UrlConnection.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

} // namespace

UrlConnection::UrlConnection(QObject *parent)
    : QObject(parent)
{
}

UrlConnection::~UrlConnection()
{
    abort();
}

QNetworkAccessManager *UrlConnection::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

void UrlConnection::send(const QString &method, const QUrl &url, int timeoutSeconds)
{
    send(method, url, std::chrono::seconds(timeoutSeconds));
}

void UrlConnection::send(const QString &method, const QUrl &url, std::chrono::milliseconds timeout)
{
    abort();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         m_followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                           : QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager()->sendCustomRequest(request, method.toUpper().toLatin1());
    m_reply = reply;
    // Qt's transfer timeout counts only silence; the deadline counts from the send.
    if (timeout.count() > 0) {
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        deadline->setTimerType(Qt::PreciseTimer);
        connect(deadline, &QTimer::timeout, reply, [reply] {
            reply->setProperty("timedOut", true);
            reply->abort(); // finishes the reply: reported there
        });
        connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(timeout);
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { checkSize(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { checkSize(reply); });
}

void UrlConnection::abort()
{
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void UrlConnection::checkSize(QNetworkReply *reply)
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

void UrlConnection::finished(QNetworkReply *reply)
{
    if (m_reply == reply)
        m_reply.clear();
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool timedOut = reply->property("timedOut").toBool();
    const bool whole = !timedOut && isWholeAnswer(reply->error(), status);
    const QByteArray content = whole ? reply->readAll() : QByteArray();
    if (reply->property("tooLarge").toBool() || (m_maxContentBytes > 0 && content.size() > m_maxContentBytes)) {
        m_errorNumber = TooLargeError;
        emit error(QStringLiteral("Answer larger than %1 bytes").arg(m_maxContentBytes));
    } else if (timedOut) {
        m_errorNumber = QNetworkReply::TimeoutError;
        emit error(QCoreApplication::translate("QNativeSocketEngine", "Network operation timed out"));
    } else if (whole) {
        emit contentReceived(reply->url(), status.toInt(), content);
    } else {
        m_errorNumber = int(reply->error());
        emit error(reply->errorString());
    }
}

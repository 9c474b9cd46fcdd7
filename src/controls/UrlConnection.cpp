#include "controls/UrlConnection.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Whether the reply is a whole answer: no error, or only the one Qt derives from an
// HTTP status (the content and server codes). A connection lost, a timeout or a
// protocol fault after the status line leaves the content incomplete.
bool isWholeAnswer(QNetworkReply::NetworkError e)
{
    return e == QNetworkReply::NoError
        || (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError
            && e != QNetworkReply::ContentReSendError)
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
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
    abort();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         m_followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                           : QNetworkRequest::ManualRedirectPolicy);
    if (timeoutSeconds > 0)
        request.setTransferTimeout(timeoutSeconds * 1000);
    QNetworkReply *reply = manager()->sendCustomRequest(request, method.toUpper().toLatin1());
    m_reply = reply;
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
    const bool whole = status.isValid() && isWholeAnswer(reply->error());
    const QByteArray content = whole ? reply->readAll() : QByteArray();
    if (reply->property("tooLarge").toBool() || (m_maxContentBytes > 0 && content.size() > m_maxContentBytes)) {
        m_errorNumber = TooLargeError;
        emit error(QStringLiteral("Answer larger than %1 bytes").arg(m_maxContentBytes));
    } else if (whole) {
        emit contentReceived(reply->url(), status.toInt(), content);
    } else {
        m_errorNumber = int(reply->error());
        emit error(reply->errorString());
    }
}

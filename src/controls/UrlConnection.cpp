/*
 * Wraps a UrlTransfer loaded from the "network" module and turns its reports into Qt signals.
 * transfer() creates the transfer on first use, with callbacks that either emit contentReceived or
 * record the error number and emit error. send aborts any earlier request first; if the module
 * can't be loaded, the failure is reported on the next pass of the event loop.
 */
#include "controls/UrlConnection.h"

#include "platform/LoadableModule.h"

#include <QTimer>

UrlConnection::UrlConnection(QObject *parent)
    : QObject(parent)
{
}

UrlConnection::~UrlConnection()
{
    abort();
}

UrlTransfer *UrlConnection::transfer()
{
    if (!m_transfer) {
        using Entry = UrlTransfer *(*)(const UrlTransfer::Reports &);
        const auto entry = reinterpret_cast<Entry>(LoadableModule::Entry("network", UrlTransferEntry));
        // A failed load is not remembered, so each send tries to load the module again.
        if (!entry)
            return nullptr;
        UrlTransfer::Reports reports;
        reports.received = [this](const QUrl &url, int status, const QByteArray &content) {
            emit contentReceived(url, status, content);
        };
        // Failures go through failed so that m_errorNumber is set before error is emitted.
        reports.failed = [this](int number, const QString &message) { failed(number, message); };
        m_transfer.reset(entry(reports));
    }
    return m_transfer.get();
}

void UrlConnection::send(const QString &method, const QUrl &url, int timeoutSeconds)
{
    send(method, url, std::chrono::seconds(timeoutSeconds));
}

void UrlConnection::send(const QString &method, const QUrl &url, std::chrono::milliseconds timeout)
{
    abort();
    if (UrlTransfer *t = transfer()) {
        t->send({ method, url, timeout, m_followRedirects, m_maxContentBytes });
        return;
    }
    // Told as any failed request is: later, from the event loop.
    m_noModulePending = true;
    // m_noModulePending lets abort or a later send cancel this report. Two sends in a row that
    // both find no module give a single error, because only the first timer still finds the flag
    // set.
    QTimer::singleShot(0, this, [this] {
        if (!m_noModulePending)
            return;
        m_noModulePending = false;
        failed(NoModuleError, QStringLiteral("Network support missing: %1 could not be loaded")
                                  .arg(LoadableModule::FileName("network")));
    });
}

void UrlConnection::abort()
{
    m_noModulePending = false;
    if (m_transfer)
        m_transfer->abort();
}

void UrlConnection::failed(int number, const QString &message)
{
    // The number is stored before the signal so that handlers of error can read this failure's
    // number.
    m_errorNumber = number;
    emit error(message);
}

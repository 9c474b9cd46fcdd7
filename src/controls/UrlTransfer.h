#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

// UrlConnection's requests over Qt Network. They live in the "network" module (see
// LoadableModule), loaded with the first request, so that start-up maps neither Qt
// Network nor the libraries under it.
class UrlTransfer
{
public:
    // The error numbers of our own, beside Qt's QNetworkReply::NetworkError.
    static constexpr int TooLargeError = 299;
    static constexpr int NoModuleError = 298;

    struct Request
    {
        QString method;
        QUrl url;
        std::chrono::milliseconds timeout { 0 }; // 0: none
        bool followRedirects = false;
        qint64 maxContentBytes = 0; // 0: no limit
    };
    // How a request ended, told once it is over (never from within send).
    struct Reports
    {
        std::function<void(const QUrl &url, int httpStatus, const QByteArray &content)> received;
        std::function<void(int number, const QString &message)> failed;
    };

    virtual ~UrlTransfer() = default;
    // Sends the request; one still running is aborted first, without a report.
    virtual void send(const Request &request) = 0;
    // Aborts the running request, if any, without a report.
    virtual void abort() = 0;
    virtual bool isBusy() const = 0;
};

// The module's entry point, whose caller owns the transfer it makes:
// extern "C" UrlTransfer *vambrolith_url_transfer(const UrlTransfer::Reports &reports);
inline constexpr const char *UrlTransferEntry = "vambrolith_url_transfer";

#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Service.h"

#include <QList>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

/// The HTTP client. It follows only http and https addresses and returns cookies by itself.
/// Every outcome arrives from the event loop; cancelling the task, or the end of its owner, aborts the transfer.
/// A transfer fails on a network error, a status outside 200-299, or a body shorter than announced.
class Http : public Service<Http> {
public:
    using Form = QList<std::pair<QString, QString>>;
    /// The body, or nothing after a failure.
    using Answer = Callback<std::optional<QByteArray>>;
    /// Bytes received, and bytes announced or 0.
    using Progress = Callback<qint64, qint64>;

    /// A body held in memory may be this long.
    static constexpr qint64 MAX_BODY = qint64{32} << 20;

    Http();
    ~Http();

    static bool isWebAddress(const QString& url);

    Task fetch(const QString& url, const Answer& done, const Progress& progress = {});
    Task post(const QString& url, const Form& form, const Answer& done);
    /// Streams the body to a file, making missing folders. The file appears only when it is whole.
    Task download(const QString& url, const QString& path, const Callback<bool>& done, const Progress& progress = {});

    /// The number of transfers under way.
    int pending() const { return _pending; }

private:
    using Sink = std::function<bool(const QByteArray&)>;

    QNetworkReply* send(const QString& url, const std::optional<QByteArray>& form);
    Task collect(QNetworkReply* reply, const Answer& done, const Progress& progress);
    /// Returns the function that aborts the transfer.
    std::function<void()> follow(QNetworkReply* reply, const Sink& sink, const Progress& progress,
                                 const std::function<void(bool)>& finished);

    int _pending = 0;
    std::unique_ptr<QNetworkAccessManager> _manager;
    Owner _owner;
};

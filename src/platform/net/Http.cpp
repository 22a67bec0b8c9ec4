/*
 * Sends GET and POST requests and delivers each body in memory or as a file. send() gives a reply,
 * or null for an address it refuses; follow() feeds the arriving chunks to a sink and reports the
 * end at most once. fetch() and post() differ from download() in that sink and in what they do at
 * the end. Cancelling runs the function that follow() returns, which reports nothing.
 */
#include "platform/net/Http.h"

#include "platform/core/Files.h"
#include "platform/core/Trace.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

namespace {

constexpr qint64 READ_BUFFER = 1 << 20;

QByteArray encode(const Http::Form& form)
{
    QByteArrayList pairs;
    // Encoding both sides keeps a separator inside a value apart from the real ones: the name q
    // with the value a&b becomes q=a%26b.
    for (const auto& [name, value] : form)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

bool isSuccess(const QNetworkReply& reply)
{
    // Without a status the attribute reads as 0 and counts as a failure; 204 / 100 is 2, 304 / 100
    // is 3.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
}

qint64 announcedLength(const QNetworkReply& reply)
{
    return std::max<qint64>(0, reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

} // namespace

Http::Http() = default;

Http::~Http()
{
    if (!_manager)
        return;
    // The handlers hold this object, and a reply destroyed along with the manager must not call
    // them any more.
    for (QNetworkReply* reply : _manager->findChildren<QNetworkReply*>())
        reply->disconnect(_manager.get());
}

bool Http::isWebAddress(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

Task Http::fetch(const QString& url, const Answer& done, const Progress& progress)
{
    return collect(send(url, std::nullopt), done, progress);
}

Task Http::post(const QString& url, const Form& form, const Answer& done)
{
    return collect(send(url, encode(form)), done, {});
}

Task Http::download(const QString& url, const QString& path, const Callback<bool>& done, const Progress& progress)
{
    // The file goes with the transfer's end, not with the reply, so that nothing half-written lingers.
    const auto file = std::make_shared<std::optional<QSaveFile>>();
    const auto open = [file, path] {
        return file->has_value() || (files::makeParentFolder(path) && file->emplace(path).open(QIODevice::WriteOnly));
    };
    const auto sink = [file, open](const QByteArray& chunk) { return open() && (*file)->write(chunk) == chunk.size(); };
    const auto abort = follow(send(url, std::nullopt), sink, progress, [file, open, done](bool ok) {
        // An empty body never reaches the sink, so open() creates its file here. QSaveFile puts
        // its temporary file in place only in commit(); a reset() without it discards the data.
        ok = ok && done && open() && (*file)->commit();
        file->reset();
        done.finish(ok);
    });
    done.whenCancelled([abort, file] {
        abort();
        file->reset();
    });
    return done.task();
}

QNetworkReply* Http::send(const QString& url, const std::optional<QByteArray>& form)
{
    if (!isWebAddress(url))
        return nullptr;
    if (!_manager)
        _manager = std::make_unique<QNetworkAccessManager>();
    trace(form ? "post" : "get", url);

    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept-Encoding", "identity"); // Keeps the announced length the true one.
    if (!form)
        return _manager->get(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return _manager->post(request, *form);
}

Task Http::collect(QNetworkReply* reply, const Answer& done, const Progress& progress)
{
    const auto body = std::make_shared<QByteArray>();
    const auto sink = [body](const QByteArray& chunk) { return body->append(chunk).size() <= MAX_BODY; };
    done.whenCancelled(follow(reply, sink, progress, [body, done](bool ok) {
        done.finish(ok ? std::optional(std::move(*body)) : std::nullopt);
    }));
    return done.task();
}

std::function<void()> Http::follow(QNetworkReply* reply, const Sink& sink, const Progress& progress,
                                   const std::function<void(bool)>& finished)
{
    if (!reply) {
        // Posted, so that a refused address also fails from the event loop and not inside the
        // caller's fetch().
        _owner.post([finished] { finished(false); });
        return [] {};
    }

    struct Transfer {
        QPointer<QNetworkReply> reply; ///< Null once it is over.
        qint64 received = 0;
    };
    const auto transfer = std::make_shared<Transfer>(Transfer{reply});
    const auto abort = [this, transfer] {
        // Taking the pointer first makes a second call do nothing, so _pending drops once per
        // transfer. The disconnect must precede abort(), which emits finished() and would
        // otherwise report a cancelled transfer.
        if (const auto running = std::exchange(transfer->reply, nullptr)) {
            --_pending;
            running->disconnect(_manager.get());
            running->abort();
            running->deleteLater();
        }
    };
    const auto end = [abort, finished](bool ok) {
        abort();
        finished(ok);
    };
    const auto drain = [=] {
        // Reading comes before the status check, so that an error page is thrown away rather than
        // left to fill the limited buffer.
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || !isSuccess(*reply))
            return;
        transfer->received += chunk.size();
        if (sink(chunk))
            progress(transfer->received, announcedLength(*reply));
        else
            end(false);
    };

    ++_pending;
    reply->setReadBufferSize(READ_BUFFER);
    QObject::connect(reply, &QNetworkReply::readyRead, _manager.get(), drain);
    QObject::connect(reply, &QNetworkReply::finished, _manager.get(), [=] {
        drain();
        // The last drain() may itself have ended the transfer, through a refusing sink or a cancel
        // from the progress callback. With 1000 bytes announced, 800 received fail; with none
        // announced, any count passes.
        if (transfer->reply)
            end(reply->error() == QNetworkReply::NoError && isSuccess(*reply) &&
                transfer->received >= announcedLength(*reply));
    });
    return abort;
}

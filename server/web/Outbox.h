#pragma once

#include <QString>

namespace server {

/// Where mail and text messages go instead of out: numbered text files that only the server's user can read.
class Outbox {
public:
    explicit Outbox(QString folder) : _folder(std::move(folder)) {}

    /// False when the message could not be written.
    bool send(const QString& recipient, const QString& text) const;

private:
    QString _folder;
};

} // namespace server

#pragma once

#include "server/web/Action.h"

class QJsonDocument;

namespace server {

/// The folder www/: its files, and the actions that answer from the lists in it.
/// A list is read afresh each time, so it can be edited while the server runs.
class Library {
public:
    explicit Library(QString folder) : _folder(std::move(folder)) {}

    Actions actions() const;
    /// Never anything outside the folder, not even through a link.
    Response file(const QString& path) const;

private:
    QJsonDocument list(const QString& path) const;
    Answer catalogue(const Call& call) const;
    Answer messages(const Call& call) const;
    Answer dailyCharacter(const Call& call) const;
    Answer lookUp(const QString& path, const QString& key, const QString& member) const;

    QString _folder;
};

} // namespace server

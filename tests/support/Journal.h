#pragma once

#include <QHash>
#include <QStringList>

/// Collects the debug trace while it lives, by topic.
class Journal {
public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    QStringList entries(const QString& topic) const { return _entries.value(topic); }
    /// Every entry of every topic.
    QStringList all() const;
    /// The entries since the last take() of that topic.
    QStringList take(const QString& topic) { return _entries.take(topic); }
    /// Forgets everything so far, so that a long run does not grow on its account.
    void clear() { _entries.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QHash<QString, QStringList> _entries;
};

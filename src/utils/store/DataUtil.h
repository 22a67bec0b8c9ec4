#pragma once

#include "entity/Rows.h"
#include "utils/store/SqliteUtil.h"

/// Reads a course database. While none is open every query finds nothing.
class DataUtil {
public:
    // False when one is open already, or when the file cannot be opened.

    /// The current course's.
    bool load();
    bool load(int courseId);
    /// The built-in one, which is the starter course and also holds the finder's and the videos' tables.
    bool loadDefault() { return load(CourseRow::STARTER_ID); }
    void unload() { _database.release(); }

    std::optional<ZiRow> getHzInfo(const QString& hz) const;
    /// The characters with that tone-marked pinyin, commonest first.
    QStringList getHzByPinyin(const QString& py) const;
    /// From "lv4" to "lǜ"; empty when there is no such syllable.
    QString getPinyinByPy(const QString& py) const;
    /// The syllables, with their tone digits, that begin with `py`.
    QStringList getpyGroupByPy(const QString& py) const;

    std::optional<CardRow> getCardInfo(int id) const;
    QList<CardRow> getCardInfoAll() const;
    int getCardTotal() const;
    /// The cards that hold the character.
    QList<CardRow> getCardIdByHz(const QString& hz) const;
    std::optional<CatalogueRow> getPackInfo() const;

    std::optional<HzEncRow> getHzEncInfo(const QString& hz) const;
    bool hzExistEncInfo(const QString& hz) const { return getHzEncInfo(hz).has_value(); }

private:
    SqliteUtil _database;
};

#pragma once

#include <QString>

// The rows of the databases, with their columns' names.

/// A card of a course: two characters.
struct CardRow {
    int id = 0; ///< From 1.
    QString hz;
    QString py; ///< Both syllables, joined by "|".
    QString ci1;
    QString ci2;
    QString jz1;
    QString jz2;
};

/// A character of the finder.
struct ZiRow {
    QString hz;
    QString pinyin;
    QString ci;
};

/// A character that has a video.
struct HzEncRow {
    int id = 0;
    QString hz;
    QString enc; ///< The file's name without ".enc".
};

struct StrokesRow {
    int id = 0;
    QString hanzi;
    int strokes_nums = 0;
    QString point;
};

/// The basic facts of a character.
struct JichuRow {
    QString hanzi;
    QString pinyin;
    QString bushou;
    QString jiegou;
    QString bihua;
    QString cizu;
    QString bs_char; ///< For each stroke, the character that names its sound.
};

struct HzInfoRow {
    int id = 0; ///< Its number in the picture and sound packs.
    QString hz;
    QString py;
};

struct HzTestRow {
    QString hz;
    QString ci;
    QString asw; ///< Characters that serve as wrong answers.
};

/// A course of the catalogue, or as a course database describes itself.
struct CatalogueRow {
    int memid = 0;
    QString title;
    QString title2;
    int hzcnt = 0;
    int type = 0;
    QString d_url;
    int toplevel = 0;

    QString fullTitle() const { return title + title2; }
};

/// A course of the child's own list.
struct CourseRow {
    static constexpr int STARTER_ID = 0;

    int id = STARTER_ID;
    QString title;
    QString title2;
    int hzcnt = 0;
    int type = 0;
    int level = 1;
    QString d_url;
    bool is_studying = false;

    bool isStarter() const { return id <= STARTER_ID; }
    QString fullTitle() const { return title + title2; }
};

/// A studied card.
struct StudyRow {
    int id = 0;
    QString hz;
    QString time;
};

struct MessageRow {
    int nid = 0;
    QString title;
    QString url;
    QString time;
    int toplevel = 0;
    bool read_flg = false;
};

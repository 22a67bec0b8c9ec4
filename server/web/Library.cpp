/*
 * Serves the files of one folder and answers actions from JSON lists in it. actions() maps action
 * names to handlers, most of which need no log-in; the simple ones share lookUp(), which finds one
 * key in one list. Each handler reads its list through list(), so nothing is cached between calls.
 */
#include "server/web/Library.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace server {
namespace {

QByteArray contentTypeOf(const QFileInfo& file)
{
    static const QHash<QString, QByteArray> TYPES{
        {"html", "text/html; charset=utf-8"},
        {"css", "text/css"},
        {"xml", "application/xml"},
        {"json", "application/json"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"mp3", "audio/mpeg"},
        {"mp4", "video/mp4"},
        {"txt", "text/plain; charset=utf-8"},
    };
    // Suffixes are compared with case, so "PNG" gets the general type.
    return TYPES.value(file.suffix(), "application/octet-stream");
}

} // namespace

Actions Library::actions() const
{
    // The handlers keep a pointer to this object, so it must outlive the actions it returns.
    const auto method = [this](Answer (Library::*member)(const Call&) const) { return std::bind_front(member, this); };
    // Arguments are the list, the request field that holds the key, and the member under which the
    // answer carries the value.
    const auto table = [this](const char* path, const char* field, const char* member) {
        return [=, this](const Call& call) { return lookUp(path, call.field(field), member); };
    };
    using enum Action::Endpoint;
    using enum Action::Access;
    return {
        {"GetMemberInfo", {Main, Anyone, method(&Library::catalogue)}},
        {"GetNewsInfo", {Main, LoggedIn, method(&Library::messages)}},
        {"getWordsEveryDay", {Main, Anyone, method(&Library::dailyCharacter)}},
        {"getAdvertInfo", {Main, Anyone, table("app/drov/advert.json", "p_code", "data")}},
        {"GetCardStory", {Main, Anyone, table("plix/stories.json", "hanzi", "snd_url")}},
        {"GetOneHanZiDBData", {Sibling, Anyone, table("plix/origins.json", "hanzi", "origin")}},
    };
}

Response Library::file(const QString& path) const
{
    const QString root = QFileInfo(_folder).canonicalFilePath();
    // The canonical path has links and ".." resolved, and is empty when the file does not exist.
    const QFileInfo file(path.contains(QChar::Null) ? QString() : QFileInfo(root + '/' + path).canonicalFilePath());
    // The slash after the root keeps out a neighbour whose name merely begins like the folder's.
    // An empty root, from a missing folder, would let any absolute path match.
    if (root.isEmpty() || !file.filePath().startsWith(root + '/') || !file.isFile() || !file.isReadable())
        return {.status = 404, .body = "Not found\n"};
    return {.contentType = contentTypeOf(file), .file = file.filePath()};
}

QJsonDocument Library::list(const QString& path) const
{
    // A list that is missing or is not valid JSON reads as an empty document, so callers see an
    // empty array or object.
    return QJsonDocument::fromJson(files::read(_folder + '/' + path).value_or(QByteArray()));
}

Answer Library::catalogue(const Call& call) const
{
    QJsonArray courses;
    for (const auto& entry : list("app/drov/catalogue.json").array()) {
        QJsonObject course = entry.toObject();
        // Replaces the relative path with a full address built on the origin the client used, so
        // the link works from where the client is.
        course["d_url"] = call.origin + '/' + course.take("path").toString();
        courses << course;
    }
    return Answer::ok({{"data", courses}});
}

Answer Library::messages(const Call& call) const
{
    const QJsonArray all = list("app/drov/messages.json").array();
    const int wanted = call.field("findnums").toInt();
    QJsonArray chosen;
    // A negative start counts as 0, and a missing findnums gives no messages. With 10 messages,
    // startpos 8 and findnums 5 give the last two.
    for (qsizetype i = std::max(0, call.field("startpos").toInt()); i < all.size() && chosen.size() < wanted; ++i)
        chosen << all[i];
    return Answer::ok({{"data", chosen}});
}

Answer Library::dailyCharacter(const Call& call) const
{
    const QJsonArray characters = list("app/drov/calendar.json").array();
    const QDate day = QDate::fromString(call.field("date"), "yyyy-MM-dd");
    // The empty list must be ruled out before the remainder below, which would divide by zero.
    if (characters.isEmpty() || !day.isValid() || day > Clock::get().today())
        return Answer::refused();
    // Consecutive days step through the list and wrap at its end. 2000-01-01 is Julian day
    // 2451545, so a list of 10 gives entry 5. Changing the length of the list changes which entry
    // a date gets.
    QJsonObject entry = characters[day.toJulianDay() % characters.size()].toObject();
    entry["time"] = call.field("date");
    return Answer::ok({{"data", QJsonArray{entry}}});
}

Answer Library::lookUp(const QString& path, const QString& key, const QString& member) const
{
    const QJsonValue found = list(path).object().value(key);
    // A key that is present with the value null still counts as found.
    return found.isUndefined() ? Answer::refused() : Answer::ok({{member, found}});
}

} // namespace server

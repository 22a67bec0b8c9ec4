/*
 * Looks up the SVG body of an emoji in the package's icon list, which is read and parsed on the
 * first call and kept for later ones.
 */
#include "art/Emoji.h"

#include "common/Tool.h"
#include "platform/display/SvgDrawing.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tools {

std::optional<QString> Emoji::find(const QString& name)
{
    static const QJsonObject ICONS =
        QJsonDocument::fromJson(readFile(packagePath("emoji/icons.json")))["icons"].toObject();
    QString body = ICONS[name]["body"].toString();
    if (body.isEmpty() || !SvgDrawing::isSafe("<svg>" + body.toUtf8() + "</svg>"))
        return std::nullopt;
    return body;
}

} // namespace tools

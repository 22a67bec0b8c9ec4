/*
 * Requests the advert for one platform code and, if the answer holds none that is switched on,
 * asks once more for all platforms.
 */
#include "utils/web/AdvertUtil.h"

#include "base/Json.h"
#include "ui/Global.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr const char* ALL_PLATFORMS = "all";

AdvertInfo readAdvert(const QJsonObject& data)
{
    return {._on = json::toInt(data["onoff"]),
            ._starttime = json::toText(data["starttime"]),
            ._endtime = json::toText(data["endtime"]),
            ._url = json::toText(data["url"]),
            ._gotourl = json::toText(data["gotourl"])};
}

} // namespace

void AdvertUtil::loadByApi(const QString& platform)
{
    const auto handler = [this, platform](const PostPHP& request) { answered(request, platform); };
    make<PostPHP>(owned(handler))->getAdvertInfo(platform);
}

void AdvertUtil::answered(const PostPHP& request, const QString& platform)
{
    const AdvertInfo advert = request.isAccepted() ? readAdvert(request.value("data").toObject()) : AdvertInfo();
    if (advert._on <= 0) {
        // Ends the search: when the request for "all" brings nothing either, no third one follows.
        // An advert that is on but does not run today also ends it, without a further request.
        if (platform != ALL_PLATFORMS)
            loadByApi(ALL_PLATFORMS);
    } else if (Global::__userInfo && advert.runsOn(Global::__userInfo->_curday)) {
        _show(advert);
    }
}

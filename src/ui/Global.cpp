/*
 * Keeps what the whole app shares: addresses, the settings store, the learning path, the toast and
 * key events. start() comes first in a run: it derives the addresses from the deployment and
 * registers the reset of the shared static state for the run's end. Settings pass through one
 * store, opened at its first use. The toast and its timer sit in per-run state, so alert(),
 * alertCancel() and raiseAlert() all work on the same one.
 */
#include "ui/Global.h"

#include "platform/core/PerRun.h"
#include "platform/device/Device.h"
#include "platform/device/SettingsStore.h"
#include "platform/text/TextField.h"
#include "ui/AppRoot.h"
#include "ui/widget/Toast.h"

#include <QCoreApplication>

namespace {

QString withoutEndSlash(QString url)
{
    // There may be several slashes: "a//" becomes "a". An empty address ends the loop at once and
    // stays empty.
    while (url.endsWith('/'))
        url.chop(1);
    return url;
}

struct ToastState : Owner {
    Ref<Toast> shown;
    Task timer;
};

} // namespace

void Global::start(const Deployment& deployment)
{
    perRun<Deployment>() = deployment;

    // Order matters from here on: WEB_ROOT feeds STR_NEW_ROOT_URL, which feeds STR_APPDATA_URL,
    // which feeds the video and update addresses.
    WEB_ROOT = withoutEndSlash(deployment.value("web/root"));
    STR_NEW_ROOT_URL = WEB_ROOT + "/app/drov/";
    STR_APPLINK_URL = STR_NEW_ROOT_URL + "v3/applink_v3.php";
    PRIVACY_URL = STR_NEW_ROOT_URL + "privacy.html";
    LEGAL_URL = STR_NEW_ROOT_URL + "legal.html";
    STR_APPDATA_URL = STR_NEW_ROOT_URL + "upload/";
    VIDEO2_URL_ROOT = STR_APPDATA_URL + "new_enc2/";
    VIDEO4_URL_ROOT = STR_APPDATA_URL + "new_enc4/";
    APK_UPDATEXML_URL = STR_APPDATA_URL + "apk/update.xml";
    HML_VIDEO_URL = STR_APPDATA_URL + "video/hml";
    LM_VIDEO1_URL = STR_APPDATA_URL + "video/lm1";
    LM_VIDEO2_MP4_URL = STR_APPDATA_URL + "video/lm2.mp4";
    LM_VIDEO3_MP4_URL = STR_APPDATA_URL + "video/lm3.mp4";

    const QString ownRoot = withoutEndSlash(deployment.value("web/appRoot"));
    // Tested after the slashes are cut, so a value of just "/" falls back to WEB_ROOT as well.
    const QString appRoot = ownRoot.isEmpty() ? WEB_ROOT : ownRoot;
    STR_APPLINK_URL_YZCODE = appRoot + "/drov/sms.php";
    STR_APPLINK_URL_plix = appRoot + "/plix/applink.php";
    STR_APPLINK_URL_PLIX_UPLOAD = appRoot + "/plix/upload/";

    // A value such as "/x" is a path on our own server and gets WEB_ROOT in front; anything else
    // is taken as it stands.
    const auto link = [&](const char* key) {
        const QString url = deployment.value(key);
        return url.startsWith('/') ? WEB_ROOT + url : url;
    };
    APP_DOWN_URL = link("links/companionApp");
    PRODOUCTS_URL = link("links/products");

    // Static members outlive a run, so without this the next one would begin with the last
    // learner, card and store. The addresses need no reset, because start() overwrites them.
    atEndOfRun([] {
        __uic.reset();
        __userInfo.reset();
        _data.reset();
        __so.reset();
        __curCardId = 1;
        cardAutoPlay = false;
        __studyTime = 0;
        _isLujingMode = false;
        _lujingMode.clear();
        PHONE_PLATFORM = "debug";
        _uuid.clear();
    });
}

const Deployment& Global::deployment()
{
    return perRun<Deployment>();
}

void Global::initLujingMode()
{
    // With nothing saved, the mode is off and the path empty.
    _isLujingMode = getValue("_isLujingMode").toBool();
    _lujingMode.clear();
    for (const QVariant& segment : getValue("_lujingMode").toList())
        _lujingMode << segment.toInt();
}

void Global::saveLujingMode()
{
    setValue("_lujingMode", QVariantList(_lujingMode.begin(), _lujingMode.end()));
    setValue("_isLujingMode", _isLujingMode);
}

bool Global::isLujingVisible(int index)
{
    // The index counts from 0 and the path from 1: with the path {1, 3}, the indexes 0 and 2 are
    // visible. While the mode is off none is, though the list is kept.
    return _isLujingMode && _lujingMode.contains(index + 1);
}

SettingsStore& Global::store()
{
    if (!__so)
        __so = std::make_shared<SettingsStore>(Device::get().storageFolder(), "com.velmo.drov", QStringList{"passwd"});
    return *__so;
}

QVariant Global::getValue(const QString& key)
{
    return store().value(key);
}

void Global::setValue(const QString& key, const QVariant& value)
{
    store().setValue(key, value);
}

bool Global::firstTime(const QString& key)
{
    if (getValue(key).toBool())
        return false;
    // Stored before the caller acts on the answer, so an interruption there brings no second first
    // time. The key must serve this purpose alone, as a true value from elsewhere would count as
    // already asked.
    setValue(key, true);
    return true;
}

void Global::alert(const QString& str, Millis times, const Callback<>& endCb)
{
    alertCancel();
    auto& state = perRun<ToastState>();
    state.shown = make<Toast>(str);
    // Without a text there is nothing to read, and an empty box would look broken; it still takes its time.
    if (__uic && !str.isEmpty())
        __uic->addChild(state.shown);
    // By its own reference, because `endCb` may already have shown the next toast.
    state.timer = state.after(times, [toast = state.shown, endCb] {
        endCb();
        toast->removeFromParent();
    });
}

void Global::alertCancel()
{
    if (const auto toast = std::exchange(perRun<ToastState>().shown, nullptr))
        toast->removeFromParent();
}

void Global::raiseAlert()
{
    // The parent is checked because `shown` still holds a toast whose time is up, or one with an
    // empty text; adding those would make them appear.
    if (const auto& toast = perRun<ToastState>().shown; toast && __uic && toast->parent() == __uic.get())
        __uic->addChild(toast);
}

void Global::runKeyEvent(Key keyCode)
{
    runKeyEvent(keyCode, Keyboard::Down);
    runKeyEvent(keyCode, Keyboard::Up);
}

void Global::runKeyEvent(Key keyCode, EventType<KeyEvent> keyType)
{
    // Without a root there is nobody to receive the key, and it is dropped.
    if (AppRoot::_this)
        AppRoot::_this->bubble(keyType, {.keyCode = keyCode});
}

void Global::setTextFieldStyle(TextField& tf, int maxChar, bool bPassword, const QString& restrict, int txtSize)
{
    // The cast is needed because braces refuse to narrow an int variable to a double.
    tf.setFormat({.font = ENFONT, .size = static_cast<double>(txtSize)});
    tf.makeEditable({.maxLength = maxChar, .allowed = restrict, .masked = bPassword});
}

QString Global::appVersion()
{
    return QCoreApplication::applicationVersion();
}

#pragma once

#include "base/Deployment.h"
#include "platform/core/Ref.h"
#include "platform/display/Input.h"
#include "ui/GlobalTexts.h"

#include <QList>
#include <QVariant>

#include <optional>

class DataUtil;
class SettingsStore;
class TextField;
class UserInfo;

/// What every part of the app may need. It names no screen, so anything may include it.
class Global : public GlobalTexts {
public:
    Global() = delete;

    /// Begins a run: works out the addresses and arranges for all state here to be reset when the run ends.
    static void start(const Deployment& deployment);

    // The stage.

    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    static constexpr int DIALOG_TEXT_SIZE = 32;

    /// From design units to pixels. The UI root is not scaled; each of its children applies these itself.
    static inline double __scaleX = 1;
    static inline double __scaleY = 1;
    static inline int __visibleWidth = 0;
    static inline int __visibleHeight = 0;
    static inline Ref<Node> __uic;

    /// The fonts for characters, for pinyin and for the interface.
    static constexpr const char* CHFONT = "KaiTiFont";
    static constexpr const char* PYFONT = "PinYiFont";
    static constexpr const char* ENFONT = "HeiTiFont";

    // The learner.

    static inline Ref<UserInfo> __userInfo;
    /// The built-in course database.
    static inline Ref<DataUtil> _data;
    static inline int __curCardId = 1;
    static inline bool cardAutoPlay = false;
    /// Minutes since the study-time lock last opened.
    static inline unsigned __studyTime = 0;

    static inline bool _isLujingMode = false;
    /// The segments of the chosen learning path, counted from 1, in playing order.
    static inline QList<int> _lujingMode;
    static void initLujingMode();
    static void saveLujingMode();
    /// Whether the segment with that index, counted from 0, is on the learning path now in force.
    static bool isLujingVisible(int index);

    /// Asks the server once a minute whether the account has been used on another device. When it has,
    /// the poll stops and calls the notice with the server's text for the time of that use.
    static void repeatStart();
    static void repeatStop();
    static void whenRepeatLogin(const Callback<QString>& notice);

    // Addresses.

    static const Deployment& deployment();
    static inline QString WEB_ROOT;
    static inline QString STR_APPLINK_URL;
    static inline QString STR_APPDATA_URL;
    static inline QString STR_NEW_ROOT_URL;
    static inline QString VIDEO2_URL_ROOT;
    static inline QString VIDEO4_URL_ROOT;
    static inline QString APK_UPDATEXML_URL;
    static inline QString HML_VIDEO_URL;
    static inline QString LM_VIDEO1_URL;
    static inline QString LM_VIDEO2_MP4_URL;
    static inline QString LM_VIDEO3_MP4_URL;
    static inline QString PRIVACY_URL;
    static inline QString LEGAL_URL;
    static inline QString STR_APPLINK_URL_YZCODE;
    static inline QString STR_APPLINK_URL_plix;
    static inline QString STR_APPLINK_URL_PLIX_UPLOAD;
    static inline QString APP_DOWN_URL;
    static inline QString PRODOUCTS_URL;

    // The settings store. The value under "passwd" is kept encrypted.

    /// Invalid when the key is missing.
    static QVariant getValue(const QString& key);
    /// On the disk when it returns. No value removes the key.
    static void setValue(const QString& key, const QVariant& value = {});
    /// True the first time it is asked about `key` on this installation, and false ever after.
    static bool firstTime(const QString& key);

    // Toast, keys and fields.

    /// Shows a line of text at the bottom of the screen, then calls `endCb`.
    /// It replaces the toast before it, whose `endCb` is never called. An empty text shows nothing.
    static void alert(const QString& str, Millis times = 3000ms, const Callback<>& endCb = {});
    static void alertCancel();
    /// Puts a toast that is showing back above everything on the UI root.
    static void raiseAlert();

    /// Sends a key as if it came from the remote: down and up, or only the one event.
    static void runKeyEvent(Key keyCode);
    static void runKeyEvent(Key keyCode, EventType<KeyEvent> keyType);

    /// Makes `tf` an input field. `restrict` lists characters and ranges, like "0-9a-zA-Z".
    static void setTextFieldStyle(TextField& tf, int maxChar, bool bPassword = false, const QString& restrict = {},
                                  int txtSize = 42);

    // The device.

    /// The distribution channel.
    static inline QString PHONE_PLATFORM = "debug";

    static bool isIos();
    static bool isAndroid();
    static bool isWindows();
    /// The device id; empty on systems that have none.
    static QString getUUId();
    static bool isWifi();
    static void installApp(const QString& appFile);
    /// Empty off Android, and for a file that is no package.
    static QString getApkVersion(const QString& apkFile);
    static QString appVersion();
    /// Once on, it stays on until the app ends.
    static void keepAwake(bool bOffOn);

private:
    static SettingsStore& store();

    static inline Ref<SettingsStore> __so;
    static inline QString _uuid;
};

/*
 * Fetches the update list, picks this channel's entry and compares its version with the running
 * app's. A newer one is offered in a dialog, and on a yes an Android device installs the package
 * it already has or downloads it first. _offer carries the chosen entry through all these steps,
 * so check() must set it before offer() runs.
 */
#include "ui/UpdateUtil.h"

#include "platform/core/Files.h"
#include "ui/Global.h"
#include "ui/dialog/AlertDlg.h"
#include "ui/dialog/ProgressDlg.h"
#include "utils/helpers/Xml.h"
#include "utils/storage/AppFile.h"
#include "utils/storage/ChannelUtil.h"

#include <QFile>
#include <QUrl>
#include <QVersionNumber>

namespace {

constexpr const char* STR_DOWNLOAD_FAILED = "下载APK失败！";

bool isNewer(const QString& version, const QString& than)
{
    // Compared number by number, so 1.10 is newer than 1.9; normalizing drops end zeros, so 1.2.0
    // equals 1.2. An empty text gives a version without numbers, which is newer than nothing.
    return QVersionNumber::fromString(version).normalized() > QVersionNumber::fromString(than).normalized();
}

/// A package is code that will run, so it must not come in the clear from just anywhere.
bool isTrusted(const QUrl& package)
{
    return package.scheme() == "https" || package.host() == QUrl(Global::WEB_ROOT).host();
}

} // namespace

void UpdateUtil::load(const QString& url)
{
    // The list is looked up by the channel's code, which a quick answer may come before.
    Http::get().fetch(url, owned([this](const std::optional<QByteArray>& list) {
                          // The list is copied into the function, since the fetched one may be
                          // gone by the time the channel is known.
                          ChannelUtil::whenRead(owned([this, list] { check(list); }));
                      }));
}

void UpdateUtil::check(const std::optional<QByteArray>& list)
{
    const auto found = list ? findOffer(*list) : std::nullopt;
    if (!found)
        return;
    _offer = *found;
    // When the offer is not newer, a package left from an earlier update has served its purpose
    // and is deleted. An empty offer ends there too.
    if (isNewer(_offer.version, Global::appVersion()))
        offer();
    else
        QFile::remove(AppFile::getApkPath());
}

std::optional<UpdateUtil::Offer> UpdateUtil::findOffer(const QByteArray& list)
{
    Offer found;
    QXmlStreamReader xml(list);
    // Enters the root element; the loop then goes through its children.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const bool isOurs = xml.name() == u"item" && xml.attributes().value("id") == Global::PHONE_PLATFORM;
        // Read for foreign items too, because this moves the reader past the element. If several
        // items match, the last one counts.
        const auto fields = readChildTexts(xml);
        if (isOurs)
            found = {fields["version"], fields["url"], fields["info"]};
    }
    // A syntax error also ends the loop, so it is checked here, and an offer found before it is
    // discarded.
    return xml.hasError() ? std::nullopt : std::optional(found);
}

void UpdateUtil::offer()
{
    const auto answered = [this](int result) {
        if (result == AlertDlg::RESULT_YES && Global::isAndroid())
            update();
    };
    // 768 by 432. Multiplying first matters, as 3 / 5 alone is 0 in whole numbers.
    const auto dialog = make<AlertDlg>(_offer.info, owned(answered), Global::WIDTH * 3 / 5, Global::HEIGHT * 3 / 5);
    dialog->_title = "发现新版本v" + _offer.version;
    dialog->_yesStr = "立即更新";
    dialog->_noStr = "稍候更新";
    dialog->_bCancel = false;
    dialog->startScene();
}

void UpdateUtil::update()
{
    const QString package = AppFile::getApkPath();
    // A package at least as new as the offer is installed without another download. One whose
    // version cannot be read counts as older and is fetched again.
    if (files::exists(package) && !isNewer(_offer.version, Global::getApkVersion(package)))
        Global::installApp(package);
    else if (isTrusted(_offer.url))
        download();
    else
        Global::alert(STR_DOWNLOAD_FAILED);
}

void UpdateUtil::download()
{
    _progressDlg = make<ProgressDlg>();
    _progressDlg->_titleStr = "正在更新";
    _progressDlg->_btnStr = "取消更新";
    _progressDlg->_bCancel = false;
    _progressDlg->startScene();
    // Closing the dialog is what stops the download, whoever closes it.
    listen(*_progressDlg, CustomEvent::EXIT_SCENE, [this] { _download.unload(); });

    _download._fcallfunc = owned([this](DLFile::Status status) { downloaded(status); });
    _download._progressFun = owned([this](qint64 received, qint64 total) {
        _progressDlg->_curPos = static_cast<double>(received);
        _progressDlg->_totalPos = static_cast<double>(total);
        _progressDlg->dispatch(CustomEvent::UPDATE_PROGRESS);
    });
    // Last, so that the dialog and both functions are in place for the first report.
    _download.load(_offer.url, AppFile::getApkPath());
}

void UpdateUtil::downloaded(DLFile::Status status)
{
    if (status == DLFile::SUCCESS)
        Global::installApp(AppFile::getApkPath());
    else if (status == DLFile::FAIL)
        Global::alert(STR_DOWNLOAD_FAILED);
    // Closes for every status; one that is neither success nor failure shows no toast.
    _progressDlg->endScene();
}

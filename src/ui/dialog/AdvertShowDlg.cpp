#include "ui/dialog/AdvertShowDlg.h"

#include "platform/device/Device.h"
#include "platform/display/Picture.h"
#include "platform/net/Http.h"
#include "ui/Symbols.h"

AdvertShowDlg::AdvertShowDlg(AdvertInfo info) : _info(std::move(info)) {}

void AdvertShowDlg::load()
{
    BaseDialog::load();
    _loadingPic = makeSymbol("LoadingPic");
    addUI(_loadingPic, CENTER, CENTER);
    // From the start, so that a download that stalls cannot hold the app.
    showBtn(false, false, true);

    Http::get().fetch(_info._url, owned([this](const std::optional<QByteArray>& bytes) {
                          if (const QImage image = Picture::decode(bytes.value_or(QByteArray())); image.isNull())
                              endScene();
                          else
                              showPicture(image);
                      }));
}

void AdvertShowDlg::showPicture(const QImage& image)
{
    std::exchange(_loadingPic, nullptr)->removeFromParent();

    const auto picture = make<Picture>(image);
    picture->setName("advert");
    picture->setScale(std::min({1.0, _width / picture->width(), _height / picture->height()}));
    picture->setPointerMode(_info._gotourl.isEmpty() ? PointerMode::Whole : PointerMode::Button);
    addUI(picture, CENTER, CENTER, indexOf(*_backBtn));
    listen(*picture, Pointer::Click, [this] { Device::openWebAddress(_info._gotourl); });
}

void AdvertShowDlg::clickBg()
{
    if (!_loadingPic)
        BaseDialog::clickBg();
}

void AdvertShowDlg::keyHandle(const KeyEvent& e)
{
    if (e.released(Key::Back) || (e.released(Key::Enter) && !_loadingPic))
        endScene();
}

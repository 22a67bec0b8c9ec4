#pragma once

#include "entity/AdvertInfo.h"
#include "ui/dialog/BaseDialog.h"

/// Shows an advert's picture; a tap on it opens the advert's link. Ends by itself when the picture does not load.
class AdvertShowDlg : public BaseDialog {
public:
    explicit AdvertShowDlg(AdvertInfo info);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void clickBg() override;

private:
    void showPicture(const QImage& image);

    AdvertInfo _info;
    Ref<Node> _loadingPic; ///< Until the picture is there.
};

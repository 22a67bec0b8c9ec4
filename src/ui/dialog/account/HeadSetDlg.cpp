/*
 * Lets the user pick a head with the pointer or the remote and stores its number in the user info.
 * A head's number is also its frame in the clips, counted from 1. Scrolling and selecting change
 * only _start and _selected; the large picture holds the actual choice, and submit() reads the
 * number back from it.
 */
#include "ui/dialog/account/HeadSetDlg.h"

#include "ui/Global.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/web/UserInfo.h"

namespace {

// With 6 heads and 5 places this is 1, so the strip starts at head 1 or head 2.
constexpr int LAST_START = HeadSetDlg::DEF_HEAD_TOTAL - HeadSetDlg::SHOW_HEAD_NUM;
const QStringList THUMBNAILS{"image1", "image2", "image3", "image4", "image5"};

} // namespace

HeadSetDlg::HeadSetDlg() : AccountDlg("HeadSetDialog"), _largeHead(_art->child<Clip>("image_mc"))
{
    _largeHead->stopAt(Global::__userInfo ? Global::__userInfo->_defheadid : 1);
    scrollTo(0);
}

void HeadSetDlg::keyReleased(Key key)
{
    const bool isInStrip = _row == THUMBNAIL_ROW;
    if (key == Key::Up || key == Key::Down) {
        moveRow(key == Key::Up ? -1 : +1);
    } else if (isInStrip && key == Key::Left) {
        moveSelection(-1);
    } else if (isInStrip && key == Key::Right && selectedHead() < DEF_HEAD_TOTAL) {
        // At _start 1 and _selected 4 the head is 6, the last one, and Right does nothing, not
        // even make a sound.
        moveSelection(+1);
    } else if (isInStrip && key == Key::Enter) {
        showSelected();
        SoundPlayer::playEffect("select");
    } else if (_row == CONFIRM_ROW || key == Key::Back) {
        // Back gets through from each row, but Enter reaches the base class only from the confirm
        // row.
        AccountDlg::keyReleased(key);
    }
}

void HeadSetDlg::clickUp(const PointerEvent& e)
{
    const QString& name = e.targetName();
    if (name == "ok") {
        // From the strip, "ok" takes the selected thumbnail first. From the other rows the large
        // picture stays as it is.
        if (_row == THUMBNAIL_ROW)
            showSelected();
        return submit();
    }

    _selected = std::max(0, static_cast<int>(THUMBNAILS.indexOf(name)));
    if (THUMBNAILS.contains(name))
        showSelected();
    else if (name == "left_btn" || name == "right_btn")
        scrollTo(_start + (name == "left_btn" ? -1 : +1));
    else
        return AccountDlg::clickUp(e);
    SoundPlayer::playEffect("select");
}

void HeadSetDlg::moveRow(int step)
{
    const int row = std::clamp<int>(_row + step, CONFIRM_ROW, IDLE_ROW);
    // At the top or bottom row the clamp gives the same row again, and no sound is played.
    if (std::exchange(_row, row) != row)
        SoundPlayer::playEffect("select");
}

void HeadSetDlg::moveSelection(int step)
{
    // At the edge of the strip the heads move instead of the selection: from _start 0 and
    // _selected 4, a step of +1 gives _start 1, and the selected head goes from 5 to 6.
    if (const int next = _selected + step; next >= 0 && next < SHOW_HEAD_NUM)
        _selected = next;
    else
        scrollTo(_start + step);
    SoundPlayer::playEffect("select");
}

void HeadSetDlg::scrollTo(int start)
{
    _start = std::clamp(start, 0, LAST_START);
    for (int i = 0; i < SHOW_HEAD_NUM; ++i)
        _art->child<Clip>(THUMBNAILS[i])->stopAt(_start + i + 1);
    _art->child("left_btn")->setVisible(_start > 0);
    _art->child("right_btn")->setVisible(_start < LAST_START);
}

void HeadSetDlg::submit()
{
    if (Global::__userInfo)
        Global::__userInfo->_defheadid = _largeHead->currentFrame();
    if (BaseScene* const home = mainScene())
        home->dispatch(CustomEvent::UPDATE_USER_HEAD);
    endScene();
}

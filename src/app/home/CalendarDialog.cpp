/*
 * Shows one calendar page per day and turns between days, taking each from the store or else from
 * the network. show() is the hub: it asks for a day that is not stored, downloads a picture that
 * is not on disk, and otherwise reads the picture and turns the page. Both network steps call
 * show() again when they succeed, so a new day passes through it up to three times. _pending holds
 * the step under way, and _loading blocks keys and swipes until it ends.
 */
#include "app/home/CalendarDialog.h"

#include "app/video/VideoTV.h"
#include "base/Json.h"
#include "model/HzData.h"
#include "model/HzModel.h"
#include "platform/core/Files.h"
#include "platform/display/Picture.h"
#include "ui/Global.h"
#include "utils/helpers/TimeUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/storage/AppFile.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"
#include "utils/store/DataUtil.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr const char* NO_SUCH_DAY = "wrongSou01";

/// True when the answer was about that day, and the day is stored now.
bool storeDay(const PostPHP& request, const QString& day)
{
    // The answer must carry the very day that was asked for. Reading the day back from the store
    // at the end matters, because getComplete() calls show() on success and would ask the server
    // again if nothing had been kept.
    const QJsonValue entry = request.value("data")[0];
    if (!request.isAccepted() || !TimeUtil::parse(day).isValid() || json::toText(entry["time"]) != day)
        return false;
    RecordInfo& record = RecordInfo::getInstance();
    record.addHzCalendar({day, json::toText(entry["hanzi"]), json::toText(entry["pic_url"])});
    return record.getHzCalendar(day).has_value();
}

} // namespace

void CalendarDialog::load()
{
    BaseScene::load();
    HzModel::getInstance().load();
    HzSoundData::load();
    _view = add<CalendarView>();
    onPointer(Pointer::Click, [this](const PointerEvent& e) { clickHandle(e); });
    onPointer(Pointer::Swipe, [this](const PointerEvent& e) { swipeHandle(e); });

    // The server's day is both the first page and the latest one that can be reached;
    // getComplete() may move both back by a day.
    _curtime = _maxTime = Global::__userInfo->_curday;
    Global::setValue(LAST_OPENED_KEY, _maxTime);
    show(_curtime);

    removeMainScene();
    AppRuningInfo::countOpening(AppRuningInfo::CAlENDAR_COUNT);
}

void CalendarDialog::unload()
{
    BaseScene::unload();
    addMainScene();
    AppRuningInfo::countSeconds(AppRuningInfo::CAlENDAR_TIME);
    HzModel::getInstance().unload();
    HzSoundData::unload();
}

/// The page lies on its side, with the later day's arrow at the top of the screen and the earlier one's at the
/// bottom: Up and Down turn to them, and Enter does what a tap on the play button, or else on the page, does.
void CalendarDialog::keyHandle(const KeyEvent& e)
{
    if (e.released(Key::Back))
        endScene();
    else if (!_view || _loading)
        return;
    else if (e.released(Key::Up))
        swipeRight();
    else if (e.released(Key::Down))
        swipeLeft();
    else if (e.released(Key::Enter) && _view->offersVideo())
        playVideo();
    else if (e.released(Key::Enter))
        playHzSound();
}

void CalendarDialog::clickHandle(const PointerEvent& e)
{
    const QString& name = e.targetName();
    if (name == CalendarView::EARLIER)
        swipeLeft();
    else if (name == CalendarView::LATER)
        swipeRight();
    else if (name == CalendarView::PAGE)
        playHzSound();
    else if (name == CalendarView::PLAY)
        playVideo();
    else if (name == CalendarView::BACK)
        backBtnClick();
}

void CalendarDialog::swipeHandle(const PointerEvent& e)
{
    // The view is turned by -90 degrees, so a sideways swipe on the page is a vertical one on the
    // stage. Upwards there is rightwards on the page, which brings in the earlier day from the
    // left.
    if (_loading)
        return;
    if (e.offset.y() < 0)
        swipeLeft();
    else if (e.offset.y() > 0)
        swipeRight();
}

void CalendarDialog::swipeLeft()
{
    // The arrow's visibility doubles as the limit: it is hidden once an earlier day could not be
    // fetched.
    if (!_view->offersEarlier())
        return;
    _rightIn = false;
    show(TimeUtil::getSubTime(_curtime, -1));
}

void CalendarDialog::swipeRight()
{
    _rightIn = true;
    // Going forward proves that there is a day to come back to, so the earlier arrow returns even
    // if it was hidden at the end of the range.
    _view->offerEarlier(true);
    if (_curtime == _maxTime)
        SoundPlayer::playEffect(NO_SUCH_DAY);
    else
        show(TimeUtil::getSubTime(_curtime, 1));
}

void CalendarDialog::show(const QString& day)
{
    // The latest wish counts, so that a slow answer cannot turn the page back.
    _pending.cancel();
    _loading = true;

    const auto info = RecordInfo::getInstance().getHzCalendar(day);
    if (!info)
        return getHzCalendar(day);
    // Set only once the day is known to be stored, so a failed request leaves _curtime as it was
    // and the next swipe counts from there.
    _curtime = day;
    if (files::exists(AppFile::getCalendarFile(day)))
        showCalendar(*info);
    else
        downloadPicture(*info);
}

void CalendarDialog::getHzCalendar(const QString& day)
{
    _view->showLoading(true);
    const PostPHP::Handler answered =
        owned([this, day](const PostPHP& request) { getComplete(day, storeDay(request, day)); });
    // Keeping the handler's task lets the next show() cancel this answer.
    _pending = answered.task();
    make<PostPHP>(answered)->getWordsEveryDay(day);
}

void CalendarDialog::getComplete(const QString& day, bool isFetched)
{
    _loading = false;
    _view->showLoading(false);
    _view->offerEarlier(true);

    const QString dayBefore = TimeUtil::getSubTime(day, -1);
    if (isFetched) {
        // If today has no entry yet, the day before becomes both the current and the latest day.
        // This happens once: the day before is not _curday, so if that fails too, the last branch
        // plays the sound and hides the earlier arrow.
        show(day);
    } else if (day == Global::__userInfo->_curday && !dayBefore.isEmpty()) {
        _curtime = _maxTime = dayBefore;
        show(dayBefore);
    } else {
        SoundPlayer::playEffect(NO_SUCH_DAY);
        _view->offerEarlier(false);
    }
}

void CalendarDialog::downloadPicture(const HzCalendarInfo& info)
{
    _view->showLoading(true);
    _download._fcallfunc = owned([this, day = info._time](DLFile::Status status) {
        // Cleared before show() runs again, which sets it anew for reading the file.
        _loading = false;
        _view->showLoading(false);
        if (status == DLFile::SUCCESS)
            show(day);
    });
    _pending = _download._fcallfunc.task();
    _download.load(Global::STR_APPDATA_URL + info._imgUrl, AppFile::getCalendarFile(info._time));
}

void CalendarDialog::showCalendar(const HzCalendarInfo& info)
{
    const auto read = [this, hz = info._hz](const std::optional<QByteArray>& bytes) {
        _loading = false;
        _hz = hz;
        _view->showLoading(false);
        // The later arrow is hidden on the latest day, though Up or a swipe still reaches
        // swipeRight(), which answers with a sound.
        _view->offerLater(_curtime != _maxTime);
        _view->offerVideo(Global::_data->hzExistEncInfo(hz));
        // A file that could not be read is decoded from empty bytes, which gives an empty page
        // instead of none. The character is spoken once the page has slid in.
        _view->turnTo(Picture::decode(bytes.value_or(QByteArray())), _rightIn, owned([this] { playHzSound(); }));
        SoundPlayer::playEffect("openCardSou");
    };
    _pending = files::readLater(AppFile::getCalendarFile(info._time), owned(read), Http::MAX_BODY);
}

void CalendarDialog::playHzSound() const
{
    // Before the first page _hz is empty; a character without a row is passed over in silence.
    if (const auto row = HzModel::getInstance().getHzInfo(_hz))
        SoundPlayer::playSoundByteArray(HzSoundData::getDataById(row->id));
}

void CalendarDialog::playVideo()
{
    make<VideoTV>(QStringList{_hz}, 0, false)->startScene();
    CardInfo::markStudiedByHz(_hz);
}

/*
 * Runs the pinyin keyboard page: a tap or key press moves the cursor or chooses what it is on, and
 * each change of the choice starts a new search. SyllableChoice decides which keys are allowed,
 * FinderCursor where an arrow leads, and HanziRow shows the characters found. A tap sets the
 * cursor and then acts as Enter, so touch and keys share one path. Input is ignored until the
 * opening has finished and while the row slides.
 */
#include "app/finder/FindfontPage.h"

#include "app/finder/MsgHanzi.h"
#include "ui/AppStyle.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/DataUtil.h"

namespace {

using enum FinderCursor::Group;
using Look = FinderKey::Look;
using Outcome = SyllableChoice::Outcome;

// These fit the background art.
constexpr QRectF PINYIN_LINE(540, 4, 200, 66);
constexpr int ROW_Y = 88;
constexpr QPointF FIRST_INITIAL(36.5, 240);
constexpr QPointF FIRST_FINAL(36.5, 404);
constexpr QPointF FIRST_TONE(440.5, 644);
constexpr QSizeF KEY_PITCH(101, 74);

constexpr int PINYIN_SIZE = 40;
constexpr double HAND_SCALE = 0.8;
constexpr int HAND_INSET = 30;

constexpr const char* TONE_HOW_TO = "S-001";
constexpr const char* TONE_NOTHING_FOUND = "S-002";

template <class KeyClass>
void addKeys(std::vector<Ref<FinderKey>>& keys, qsizetype count, QPointF origin)
{
    for (int i = 0; i < count; ++i) {
        // Key 13 falls in row 1, column 1, so it stands 101 to the right of the origin and 74
        // below it.
        const auto [row, column] = std::div(i, FinderCursor::COLUMNS);
        keys.push_back(make<KeyClass>(i));
        keys.back()->setPosition(origin + QPointF(column * KEY_PITCH.width(), row * KEY_PITCH.height()));
    }
}

QString keySound(const QString& prefix, int number)
{
    // Sound names count from 1 with two digits: number 4 with "MC-PY-SM" gives "MC-PY-SM05".
    return prefix + QString::number(number + 1).rightJustified(2, '0');
}

Look lookOf(FinderCursor key, const SyllableChoice& choice)
{
    const auto look = [&key](std::optional<int> chosen, bool isAllowed) {
        // The chosen key shows as selected before its permission is looked at. An empty optional
        // equals no number, so nothing is selected then.
        return chosen == key.number ? Look::Selected : isAllowed ? Look::Normal : Look::Disabled;
    };
    if (key.group == Yunmu)
        return look(choice.finalKey(), choice.allowsFinal(key.number));
    if (key.group == Shengdiao)
        return look(choice.toneKey(), choice.allowsTone(key.number));
    // Initials are never disabled, because choosing one drops the final and tone and starts
    // afresh.
    return look(choice.initialKey(), true);
}

} // namespace

// The lookup reads Global::_data each time it is called, not when the page is made.
FindfontPage::FindfontPage() : _choice([](const QString& start) { return Global::_data->getpyGroupByPy(start); }) {}

void FindfontPage::load()
{
    BaseScene::load();
    addChild(makeSymbol("Beijing"));
    addPinyinLine();
    _row = add<HanziRow>();
    _row->setY(ROW_Y);
    addKeyboard();
    showBtn(false, false, true);
    onPointer(Pointer::Click, [this](const PointerEvent& e) { tap(e); });

    SoundPlayer::playEffect("great");
    // Until this callback sets _keyActivity, acceptsInput turns every tap and key away.
    Utils::playZhuang(*this, owned([this] {
        removeMainScene();
        _keyActivity = true;
        Utils::addTishi(*this, {}, TONE_HOW_TO);
    }));
    AppRuningInfo::countOpening(AppRuningInfo::XYX_2_COUNT);
}

void FindfontPage::unload()
{
    // The main scene, taken away in load's callback, is put back when the page goes.
    BaseScene::unload();
    addMainScene();
    AppRuningInfo::countSeconds(AppRuningInfo::XYX_2_TIME);
}

void FindfontPage::addPinyinLine()
{
    _pinyinLine = add<TextField>(QString(), AppStyle::getPyFormat(PINYIN_SIZE, Align::Center, Palette::INK),
                                 TextBox{PINYIN_LINE.width(), PINYIN_LINE.height(), false, VerticalAlign::Middle});
    _pinyinLine->setName("pinyinLine");
    _pinyinLine->setPosition(PINYIN_LINE.topLeft());
}

void FindfontPage::addKeyboard()
{
    addKeys<ShengMuMc>(_keys, SyllableChoice::INITIALS.size(), FIRST_INITIAL);
    addKeys<YunMuMc>(_keys, SyllableChoice::FINALS.size(), FIRST_FINAL);
    addKeys<ShengDiaoMc>(_keys, SyllableChoice::TONES, FIRST_TONE);
    const auto keyboard = add<Node>();
    keyboard->setName("keyboard");
    // The keys live in _keys as well as in the keyboard node, so changing their drawing order
    // later does not disturb _keys.
    for (const auto& key : _keys)
        keyboard->addChild(key);

    _hand = makeSymbol("Hand");
    _hand->setName("hand");
    _hand->setScale(HAND_SCALE);
    _hand->setPointerMode(PointerMode::Ignored);
    _hand->setOrnament(true);
}

void FindfontPage::tap(const PointerEvent& e)
{
    // _keyActivity is tested before the row, which does not exist until load has made it.
    if (!acceptsInput())
        return;
    // The cursor must be set before Enter is sent, since enter acts on whatever the cursor is on.
    // The names of the two arrows are given in HanziRow.
    if (const auto* key = dynamic_cast<FinderKey*>(e.target)) {
        _cursor = key->place;
        Global::runKeyEvent(Key::Enter, Keyboard::Up);
    } else if (e.targetName() == "leftMc") {
        _row->page(-1);
    } else if (e.targetName() == "rightMc") {
        _row->page(1);
    }
}

void FindfontPage::keyHandle(const KeyEvent& e)
{
    // Only the release counts, so holding a key down does not repeat it.
    if (!acceptsInput() || !e.isUp())
        return;
    Utils::removeTishi();
    // The range test for arrows relies on Key listing the four of them together, from Left to
    // Down.
    if (e.keyCode == Key::Enter)
        enter();
    else if (e.keyCode == Key::Back)
        endScene();
    else if (e.keyCode >= Key::Left && e.keyCode <= Key::Down)
        moveFocus(e.keyCode);
}

void FindfontPage::moveFocus(Key arrow)
{
    // The row's state goes along so that the cursor enters it at the first tile in view, not at
    // one that has been paged away.
    _cursor = _cursor.moved(arrow, _row->tiles());
    if (_cursor.group == Hanzi) {
        // A focused tile shows its own selected look, so the hand is taken off the keyboard.
        _hand->removeFromParent();
        _row->setFocus(_cursor.number);
        return;
    }
    _row->setFocus({});
    // The search cannot miss: a moved cursor is never None, tiles were dealt with above, and _keys
    // has a key for each remaining place.
    const auto& key = *std::ranges::find(_keys, _cursor, &FinderKey::place);
    key->parent()->addChild(key); // Above its neighbours, which would cover the hand.
    key->addChild(_hand);
    _hand->setPosition(key->width() - HAND_INSET, HAND_INSET);
}

void FindfontPage::enter()
{
    const int number = _cursor.number;
    switch (_cursor.group) {
    // The choice is made first and its outcome decides whether the key's sound is played. Tones
    // pass no sound of their own, as update speaks the syllable if characters are found.
    case Shengmu:
        return choose(_choice.chooseInitial(number), keySound("MC-PY-SM", number));
    case Yunmu:
        return choose(_choice.chooseFinal(number), keySound("MC-PY-YM", number));
    case Shengdiao:
        return choose(_choice.chooseTone(number));
    case Hanzi:
        // The number still fits the list: a new search runs only after a key is chosen, and the
        // cursor is then on that key, not on a tile.
        make<MsgHanzi>(_findHzArray, number, _choice.noTonePy())->popUpScene(this);
        return;
    case None:
        return;
    }
}

void FindfontPage::choose(Outcome outcome, const QString& keySound)
{
    // An Unchanged outcome passes through all three tests, so pressing the same final or tone
    // twice neither plays a sound nor searches again.
    if (outcome == Outcome::Refused)
        SoundPlayer::playEffect("error");
    if (outcome == Outcome::Chosen && !keySound.isEmpty())
        SoundPlayer::playYinbiao(keySound);
    if (outcome == Outcome::Chosen || outcome == Outcome::Cleared) {
        showChoice();
        update();
    }
}

void FindfontPage::showChoice()
{
    // Every key is gone through, because one choice can change which keys of other groups are
    // allowed.
    for (const auto& key : _keys)
        key->setLook(lookOf(key->place, _choice));
}

/// Searches for what is chosen now.
void FindfontPage::update()
{
    const auto& data = Global::_data;
    const QString pinyin = data->getPinyinByPy(_choice.noTonePy());
    const bool hasTone = _choice.toneKey().has_value();
    // Without a pinyin from the database, the line shows the spelling without its tone.
    _pinyinLine->setText(pinyin.isEmpty() ? _choice.spelling() : pinyin);
    // If a tone is chosen but the syllable has no pinyin, the line holds the toneless spelling.
    // Searching for that would ignore the tone, so the result is left empty instead.
    _findHzArray = hasTone && pinyin.isEmpty() ? QStringList() : data->getHzByPinyin(_pinyinLine->text());

    std::vector<Ref<HanziMc>> tiles;
    // Each tile's number is the count before it is added, so it equals the character's index in
    // _findHzArray. The cursor, the row and MsgHanzi all rely on this.
    for (const QString& hz : std::as_const(_findHzArray))
        tiles.push_back(make<HanziMc>(static_cast<int>(tiles.size()), hz, data->hzExistEncInfo(hz)));
    _row->setTiles(std::move(tiles));

    // The hint that nothing was found waits for a tone; before that, an empty result stays silent.
    if (!_findHzArray.isEmpty())
        SoundPlayer::playZi(_choice.noTonePy());
    else if (hasTone)
        Utils::addTishi(*this, {}, TONE_NOTHING_FOUND);
}

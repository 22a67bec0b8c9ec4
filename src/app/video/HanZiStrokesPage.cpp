/*
 * Runs the page around one index into a string of characters: the texts, the stroke drawing and
 * the tracing all belong to the character at that index. completeHandler() builds the page once
 * the movie is there. After that, clicks and remote keys meet in activate(), which leaves,
 * demonstrates, starts tracing or steps. Demonstration and tracing share one drawing, and the
 * tracer reports each stroke to judged(), which marks it and points out the next. Idle hints run
 * beside this and start counting anew on touches, on a pause and during a demonstration.
 */
#include "app/video/HanZiStrokesPage.h"

#include "ui/Global.h"
#include "ui/widget/FocusRing.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/HanZiDataUtil.h"

namespace {

// In the order of the enum Button, whose values index this array. A name out of place would give a
// button another one's action.
constexpr std::array BUTTON_NAMES{"esc", "yanshi", "lx", "prev", "next"};
constexpr int AT_REST = 1;
constexpr int PRESSED = 2;

constexpr int DRAWING_MARGIN = 5;
/// A longer text in the radical's column is no radical but a remark.
constexpr int LONGEST_RADICAL = 2;

constexpr int FIRST_HINT = 10;
constexpr int LAST_HINT = 30;

} // namespace

// A character missing from the list is put in front, so the index is never -1: 木 with 水火 gives 木水火
// and index 0, while 火 with 水火 gives index 1. The index is searched in the finished member, so
// _allHZStr must stay declared before _hzcnt.
HanZiStrokesPage::HanZiStrokesPage(const QString& hanzi, const QString& allHZStr)
    : _allHZStr(allHZStr.contains(hanzi) ? allHZStr : hanzi + allHZStr), _hzcnt(_allHZStr.indexOf(hanzi))
{}

void HanZiStrokesPage::load()
{
    BaseScene::load();
    loadSwf("data/swf_ui/strokes");
}

void HanZiStrokesPage::completeHandler()
{
    BaseScene::completeHandler();
    // Until this is set, keyHandle() lets only Back through.
    _mc = _rootMC->child<Clip>("mc");
    addButtons();
    showTexts(_allHZStr.mid(_hzcnt, 1));
    // Must come before playDemo(), which does nothing without a drawing.
    addDrawing();
    playDemo();
    startTishi();
}

void HanZiStrokesPage::addButtons()
{
    for (int button = 0; button < BUTTON_COUNT; ++button) {
        _buttons[button] = _mc->child<Clip>(BUTTON_NAMES[button]);
        listen(*_buttons[button], Pointer::Down, [this, button] { _buttons[button]->stopAt(PRESSED); });
        listen(*_buttons[button], Pointer::Click, [this, button] {
            focus(button);
            activate(button);
        });
    }
    onPointer(Pointer::Down, [this](const PointerEvent&) { resetTishi(); });
    // Releases every button, because the pointer may have left the one it pressed.
    onPointer(Pointer::Up, [this](const PointerEvent&) {
        resetTishi();
        releaseButtons();
    });
    _focusRing = make<FocusRing>();
    focus(_focus);
}

void HanZiStrokesPage::addDrawing()
{
    const auto drawing = make<HanZiStrokes>();
    // Without strokes _hzStrokes stays null and the placeholder stays visible; demonstration and
    // tracing then do nothing.
    if (!drawing->analyzeObject(_allHZStr.mid(_hzcnt, 1)))
        return;
    const auto place = _mc->child("miaohong");
    drawing->setName("drawing");
    // The margin is taken off both sides: a placeholder 210 wide leaves 200 for the box.
    drawing->setScale((place->width() - 2 * DRAWING_MARGIN) / HanZiStrokes::BOX.width());
    drawing->setPosition(place->x() + DRAWING_MARGIN, place->y());
    // Takes the placeholder's depth, so what lay above the placeholder also lies above the
    // drawing.
    _mc->insertChild(drawing, _mc->indexOf(*place));
    place->setVisible(false);
    _mc->child("cheer")->setPointerMode(PointerMode::Ignored);
    _hzStrokes = drawing;
}

void HanZiStrokesPage::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (e.released(Key::Back)) {
        endScene();
    } else if (!_mc) {
        return;
    } else if (e.pressed(Key::Enter)) {
        _buttons[_focus]->stopAt(PRESSED);
    } else if (e.released(Key::Enter)) {
        // The focus may have moved while Enter was held, so all buttons are released and not just
        // the focused one.
        releaseButtons();
        activate(_focus);
    } else if (e.released(Key::Up) || e.released(Key::Left)) {
        // Up treats PREV and NEXT as one row and goes from either to LX; Left goes from NEXT to
        // PREV.
        focus(e.keyCode == Key::Up && _focus == NEXT ? LX : _focus - 1);
    } else if (e.released(Key::Down) || e.released(Key::Right)) {
        focus(_focus + 1);
    }
}

void HanZiStrokesPage::focus(int button)
{
    // The focus stops at both ends: -1 becomes ESC and 5 becomes NEXT.
    _focus = std::clamp(button, 0, BUTTON_COUNT - 1);
    _focusRing->surround(*_buttons[_focus]);
}

void HanZiStrokesPage::releaseButtons()
{
    for (const auto& button : _buttons)
        button->stopAt(AT_REST);
}

void HanZiStrokesPage::activate(int button)
{
    if (button == ESC)
        endScene();
    else if (button == YANSHI)
        playDemo();
    else if (button == LX)
        startTracing();
    else
        step(button == PREV ? -1 : 1);
}

void HanZiStrokesPage::step(int by)
{
    // With three characters and index 2, a step forward would give 3, so it only shows the message
    // and the index stays.
    if (_hzcnt + by < 0 || _hzcnt + by >= _allHZStr.size()) {
        Global::alert(by < 0 ? "已经到顶了" : "已经到底了");
        return;
    }
    _hzcnt += by;
    const QString hanzi = _allHZStr.mid(_hzcnt, 1);
    if (_hzStrokes && _hzStrokes->analyzeObject(hanzi)) {
        showTexts(hanzi);
        playDemo();
    }
}

void HanZiStrokesPage::showTexts(const QString& hanzi)
{
    const auto facts = HanZiDataUtil::getInstance().getHzBaseByHZ(hanzi);
    const auto set = [this](const char* field, const QString& text) { _mc->child<TextField>(field)->setText(text); };
    set("hanzi", hanzi);
    // Empties the fields, or the facts of the previous character would stand beside this one.
    if (!facts) {
        for (const char* field : {"py", "bs", "bh", "cz"})
            set(field, {});
        return;
    }
    set("py", facts->pinyin);
    set("bs", facts->bushou.size() <= LONGEST_RADICAL ? "部首: " + facts->bushou : "结构: " + facts->jiegou);
    set("bh", "笔画数: " + facts->bihua);
    set("cz", QString(facts->cizu).replace(' ', '\n')); // Wrapping would break a word in two.
}

void HanZiStrokesPage::playDemo()
{
    // Tracing ends first, so that the tracer does not work on the drawing while it demonstrates.
    _tracer.reset();
    if (_hzStrokes)
        _hzStrokes->playDemo();
}

void HanZiStrokesPage::startTracing()
{
    if (!_hzStrokes)
        return;
    _hzStrokes->clearLcd();
    _hzStrokes->drawAllOutLine();
    pointOut(0);
    // Replaces an earlier tracer, so pressing the button again starts over at stroke 0.
    _tracer = make<StrokeTracer>(_hzStrokes, TracingCheck::Rule::Practice,
                                 owned([this](StrokeTracer::Verdict verdict, int stroke) { judged(verdict, stroke); }));
}

void HanZiStrokesPage::pointOut(int stroke)
{
    _hzStrokes->drawOutLine(stroke, HanZiStrokes::CL_G);
    _hzStrokes->flashInLine(stroke);
}

void HanZiStrokesPage::judged(StrokeTracer::Verdict verdict, int stroke)
{
    // The drawing is left as it is, so the same stroke stays pointed out for another try.
    if (verdict == StrokeTracer::Verdict::Wrong) {
        SoundPlayer::playEffect("wrongSou01");
        return;
    }
    _hzStrokes->drawOutLine(stroke, HanZiStrokes::CL_EEE, HanZiStrokes::CL_R);
    // Accepted means that another stroke follows, since stroke + 1 is pointed out at once. The
    // remaining verdict ends the character.
    if (verdict == StrokeTracer::Verdict::Accepted) {
        pointOut(stroke + 1);
        SoundPlayer::playEffect("rightSou02");
    } else {
        _hzStrokes->stopGuide();
        SoundPlayer::playToneRand({"xieyxie05", "xieyxie06"});
        _mc->child<Clip>("cheer")->playFrom("start");
    }
}

void HanZiStrokesPage::tishiHandler(int count)
{
    if (_hzStrokes && _hzStrokes->isPlayDemo()) {
        // Time spent watching does not count as idle.
        resetTishi();
    } else if (count == FIRST_HINT && !std::exchange(_isToneShow, true)) {
        SoundPlayer::playToneRand({"xieyxie01", "xieyxie02"});
    } else if (count >= LAST_HINT) {
        stopTishi();
        SoundPlayer::playToneRand({"xieyxie03", "xieyxie04"});
    }
}

void HanZiStrokesPage::pause()
{
    BaseScene::pause();
    resetTishi();
    if (_hzStrokes)
        _hzStrokes->setPaused(true);
}

void HanZiStrokesPage::resume()
{
    BaseScene::resume();
    if (_hzStrokes)
        _hzStrokes->setPaused(false);
}

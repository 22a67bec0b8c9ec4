#include "ui/dialog/GameWaitingDlg.h"

#include "platform/core/Chance.h"
#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/match/GameCard.h"
#include "utils/strokes/HanZiStrokes.h"

namespace {

constexpr int CARD_SIZE = 300;
constexpr int CARD_TOTALS = 3;
constexpr int HZ_NORMAL_SIZE = 400;
constexpr int TEXT_SIZE = 30;
constexpr int TEXT_MARGIN = 40;
constexpr int LOADING_SIZE = 50;
constexpr int LOADING_GAP = 10;

} // namespace

GameWaitingDlg::GameWaitingDlg(QString msg, const QStringList& hzArray, int type)
    : BaseDialog(0.8), _msg(std::move(msg)),
      _hz(hzArray.isEmpty() ? chance::pick(QString("龙舟虎王推开杏子老鼠山谷")) : chance::pick(hzArray)), _type(type)
{}

void GameWaitingDlg::load()
{
    BaseDialog::load();
    if (_type == 0)
        showCards();
    else
        showStrokes();
    showBtn(false, false, true);
    showMessage();
}

void GameWaitingDlg::showCards()
{
    const int gap = (_width - CARD_TOTALS * CARD_SIZE) / (CARD_TOTALS + 1);
    int left = gap;
    for (const auto face : {BiyibiHzInfo::CARD_TYPE_HZ, BiyibiHzInfo::CARD_TYPE_SOUND, BiyibiHzInfo::CARD_TYPE_IMAGE}) {
        const auto card = add<GameCard>(CARD_SIZE, BiyibiHzInfo{_hz, face});
        card->setPosition(left + CARD_SIZE / 2.0, _height / 2.0);
        card->Flip();
        left += CARD_SIZE + gap;
    }
}

void GameWaitingDlg::showStrokes()
{
    const auto character = make<HanZiStrokes>();
    if (!character->analyzeObject(_hz))
        return;
    addUI(makeSymbol("HzWriteBg"), CENTER, CENTER);
    character->setSize(HZ_NORMAL_SIZE, HZ_NORMAL_SIZE);
    addUI(character, CENTER, CENTER);
    character->playDemo();
    listen(*character, Pointer::Click, [demo = character.get()] { demo->playDemo(); });
}

void GameWaitingDlg::showMessage()
{
    const auto text = BaseSprite::createTextEng(_msg, TEXT_SIZE, false, Align::Center, Palette::WHITE);
    addUI(text, CENTER, _height - text->height() - TEXT_MARGIN);
    const auto loading = makeSymbol("LoadingPic");
    loading->setSize(LOADING_SIZE, LOADING_SIZE);
    addUI(loading, text->x() - LOADING_SIZE - LOADING_GAP, text->bounds().center().y() - LOADING_SIZE / 2.0);
}

void GameWaitingDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (!e.released(Key::Back))
        return;
    CommTsDlg::confirm(*this, "强制退出将看不到对方的结果，确定要退出吗？", [this] {
        _eventInfo = true;
        endScene();
    });
}

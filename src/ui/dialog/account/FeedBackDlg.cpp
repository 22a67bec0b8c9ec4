/*
 * Sends the typed text to the server once it has at least 5 characters, and closes when the server
 * accepts it. The field starts out with a hint in it, and _showsHint tells that hint from real
 * input until the first focus clears it.
 */
#include "ui/dialog/account/FeedBackDlg.h"

#include "ui/Global.h"
#include "ui/Palette.h"

namespace {

constexpr int FEEDBACK_MIN = 5;
constexpr int FEEDBACK_MAX = 200;
constexpr int FREE_TEXT = 0;
constexpr double LIFTED_TOP = -30;
constexpr quint32 HINT_COLOR = 0x999999;

} // namespace

FeedBackDlg::FeedBackDlg() : AccountDlg("FeedBackDialog"), _text(addField("txt", {FEEDBACK_MAX}))
{
    _lift.top = LIFTED_TOP;
    _text->setColor(HINT_COLOR);
    // On the focus rather than on the on-screen keyboard, which a desktop never opens.
    listen(*_text, TextField::FocusIn, [this] { removeHint(); });
}

void FeedBackDlg::load()
{
    _startsFocused = _broadflg;
    AccountDlg::load();
}

void FeedBackDlg::removeHint()
{
    // The exchange lets this run once: a later focus finds false and leaves the user's own text
    // alone.
    if (!std::exchange(_showsHint, false))
        return;
    _text->setText({});
    _text->setColor(Palette::BLACK);
}

void FeedBackDlg::submit()
{
    // Text in the field does not count while the hint is still up, because nobody has typed it.
    if (_showsHint || _text->text().isEmpty())
        return Global::alert("您还没有输入任何内容");
    if (_text->text().size() < FEEDBACK_MIN)
        return Global::alert("必须输入5个字以上");

    // A refused text leaves the dialog open, so the user can send it again without retyping.
    const auto answered = [this](const PostPHP& request) {
        Global::alert(request.isAccepted() ? "反馈成功" : "反馈失败");
        if (request.isAccepted())
            endScene();
    };
    make<PostPHP>(showWaitingFor(answered))->sendFeekback(FREE_TEXT, _text->text());
}

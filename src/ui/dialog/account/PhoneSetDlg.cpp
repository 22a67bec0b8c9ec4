/*
 * Binds a phone number in two requests: requestCode() has a code sent to the number, and submit()
 * has the server check the code the user typed. Both go through ask(), which adds the user and the
 * number. While a code is on its way, the waiting text takes the place of the button, and
 * showWait() and endWait() switch between the two.
 */
#include "ui/dialog/account/PhoneSetDlg.h"

#include "ui/Global.h"
#include "ui/dialog/account/AccountRules.h"
#include "utils/web/UserInfo.h"

using namespace AccountRules;

namespace {

constexpr int CODE_LENGTH = 6;
constexpr int RESEND_SECONDS = 30;
constexpr int BINDING_MESSAGE = 1;
constexpr double LIFTED_TOP = -40;

/// Tells the user what is wrong when the field is not filled.
bool isFilled(const TextField& field, const char* whenEmpty, const char* whenShort)
{
    // Both fields have a fixed length, so their maximum is also the only length accepted.
    const bool isFull = field.text().size() == field.input().maxLength;
    if (!isFull)
        Global::alert(field.text().isEmpty() ? whenEmpty : whenShort);
    return isFull;
}

} // namespace

PhoneSetDlg::PhoneSetDlg()
    : AccountDlg("PhoneSetDialog"), _phone(addField("phone", {PHONE_LENGTH, PHONE_RESTRICT})),
      _code(addField("yzcode", {CODE_LENGTH, PHONE_RESTRICT})), _waitText(_art->child<TextField>("waittf")),
      _getCodeButton(_art->child("getcode_btn"))
{
    _lift = {.top = LIFTED_TOP, .holdsWhileEditing = true};
    _phone->setText(Global::__userInfo->_phone);
    endWait();
    listen(*_getCodeButton, Pointer::Click, [this] { requestCode(); });
}

bool PhoneSetDlg::checkNumber() const
{
    return isFilled(*_phone, Global::STR_PHONE_NULL, Global::STR_PHONE_ERROR);
}

bool PhoneSetDlg::checkCode() const
{
    return isFilled(*_code, Global::STR_PHONE_CODE_NULL, Global::STR_PHONE_CODE_ERR);
}

void PhoneSetDlg::ask(const QString& action, QVariantMap fields, Answered answered)
{
    const auto request = make<PostPHP>(showWaitingFor(std::move(answered)));
    // The common fields go in last and would replace an entry of the same name from the caller.
    fields.insert({{"uid", Global::__userInfo->_id}, {"phone", _phone->text()}, {"type", BINDING_MESSAGE}});
    request->_variables = fields;
    request->load(action, Global::STR_APPLINK_URL_YZCODE);
}

void PhoneSetDlg::requestCode()
{
    if (!checkNumber())
        return;
    // Hides the button before the request goes out, so that it cannot be tapped twice. The text
    // stays at 30 until the server accepts.
    showWait(RESEND_SECONDS);
    ask("sendSMSMessage", {}, [this](const PostPHP& request) {
        if (request.isAccepted()) {
            // Thirty ticks take the text from 30 down to 0, and the next one brings the button
            // back.
            _countdown = every(1s, [this] { _secondsLeft > 0 ? showWait(_secondsLeft - 1) : endWait(); });
            return;
        }
        // With an empty fallback, an answer that gives no reason shows no message.
        if (const QString reason = request.errInfo({}); !reason.isEmpty())
            Global::alert(reason);
        endWait();
    });
}

void PhoneSetDlg::showWait(int seconds)
{
    _secondsLeft = seconds;
    _waitText->setText(QString("等待:%1秒").arg(seconds));
    _waitText->setVisible(true);
    _getCodeButton->setVisible(false);
}

void PhoneSetDlg::endWait()
{
    // Runs for the last tick, for a refused request and from the constructor, where no countdown
    // has been started yet.
    _countdown.cancel();
    _waitText->setVisible(false);
    _getCodeButton->setVisible(true);
}

void PhoneSetDlg::submit()
{
    // The number is checked first, and a failure there skips the code, so the user gets one
    // message at a time.
    if (!checkNumber() || !checkCode())
        return;
    // Keeps the number as it was sent, so that later typing in the field cannot change which
    // number is stored.
    ask("checkSMSMessage", {{"code", _code->text()}}, [this, number = _phone->text()](const PostPHP& request) {
        if (!request.isAccepted())
            return Global::alert(request.errInfo(Global::STR_PHONE_UPDATE_ERR));
        Global::__userInfo->_phone = number;
        Global::alert(Global::STR_PHONE_UPDATE_OK);
        endScene();
    });
}

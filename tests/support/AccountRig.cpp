/*
 * Plays the account screens' user: answers are set on the local server, and fields are filled by
 * tap and keys.
 */
#include "support/AccountRig.h"

AccountRig::AccountRig(const QString& system) : AppRig({.system = system})
{
    launchToMainMenu();
}

void AccountRig::answer(const QString& action, int result, QJsonObject members)
{
    members["RES_NUMS"] = result;
    server.setAnswer(action, members);
}

void AccountRig::fill(const QString& field, const QString& text)
{
    tap(field);
    // Typed text would otherwise join the old.
    find<TextField>(field)->setText({});
    type(text);
}

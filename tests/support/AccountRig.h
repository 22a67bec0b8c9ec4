#pragma once

#include "platform/text/TextField.h"
#include "support/AppRig.h"
#include "utils/web/UserInfo.h"

/// The app on its main menu with a new account, and what tests of the account's screens need.
class AccountRig : public AppRig {
public:
    /// By default on the system whose user centre has no gate.
    explicit AccountRig(const QString& system = "windows");

    UserInfo& account() { return *Global::__userInfo; }

    /// From now on the server gives this answer to the action; `result` is its `RES_NUMS`.
    void answer(const QString& action, int result, QJsonObject members = {});
    /// From now on the action fails on the network.
    void fail(const QString& action) { server.setFault(action, LocalServer::Fault::Error); }

    /// Taps a field and types over what it holds.
    void fill(const QString& field, const QString& text);
    QString textOf(const QString& field) { return find<TextField>(field)->text(); }
    int frameOf(const QString& clip) { return find<Clip>(clip)->currentFrame(); }
};

/// What a scene has sent with "ExitScene", each time.
class SceneResults : public QList<std::any> {
public:
    explicit SceneResults(BaseScene& scene)
    {
        _owner.listen(scene, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) { append(e._info); });
    }

    /// Throws unless there is exactly one result, of that type.
    template <class T>
    T only() const
    {
        return std::any_cast<T>(size() == 1 ? first() : std::any());
    }

private:
    Owner _owner;
};

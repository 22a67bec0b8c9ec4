#pragma once

#include <QtGlobal>

/// Base of the facilities that exist once per program (the clock, the stage, the mixer).
/// Whoever constructs one decides how long it lives; everybody else reaches it through get().
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return _instance != nullptr; }

    static T& get()
    {
        if (!_instance)
            qFatal("%s: the service is not running", Q_FUNC_INFO);
        return static_cast<T&>(*_instance);
    }

protected:
    Service()
    {
        if (_instance)
            qFatal("%s: the service is running already", Q_FUNC_INFO);
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

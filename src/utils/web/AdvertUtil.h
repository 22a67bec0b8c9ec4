#pragma once

#include "entity/AdvertInfo.h"
#include "utils/web/PostPHP.h"

/// Asks the server for the advert of this distribution channel or, failing that, the one for all channels.
/// Every failure is silent.
class AdvertUtil : public Owner {
public:
    /// `show` is called for an advert that is switched on and runs on the account's server day.
    explicit AdvertUtil(Callback<AdvertInfo> show) : _show(std::move(show)) {}

    /// For the app's own platform code unless another is given.
    void loadByApi(const QString& platform = {});

private:
    void answered(const PostPHP& request, const QString& platform);

    Callback<AdvertInfo> _show;
};

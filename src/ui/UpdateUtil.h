#pragma once

#include "platform/core/Ref.h"
#include "utils/download/DLFile.h"

class ProgressDlg;

/// Looks in the server's update list for a newer version, offers it, and on Android downloads and installs it.
/// A list that cannot be had or read is passed over in silence.
class UpdateUtil : private Owner {
public:
    void load(const QString& url);

private:
    struct Offer {
        QString version;
        QString url;
        QString info;
    };

    /// Nothing when the list is no XML; an empty offer when it has none for this channel.
    static std::optional<Offer> findOffer(const QByteArray& list);
    void check(const std::optional<QByteArray>& list);
    void offer();
    void update();
    void download();
    void downloaded(DLFile::Status status);

    Offer _offer;
    DLFile _download;
    Ref<ProgressDlg> _progressDlg;
};

#pragma once

#include "ui/BaseUI.h"
#include "utils/download/DLFile.h"

class SwfFullDlg;

/// A rectangle in which one movie of the web server plays. It takes the movie from the cache or downloads it,
/// shows the progress or the failure, and can fill the screen. The movie never sees the pointer.
/// A cached file that does not load is deleted, so that the next attempt downloads it afresh.
class MovieView : public BaseUI {
public:
    /// The movie; null until it has loaded.
    const Ref<Clip>& movie() const { return _swfMC; }
    bool isPlaying() const { return _isPlaying; }

    /// Enters or leaves full screen. Playing goes on as it is.
    void swfFull();
    bool isFull() const { return !_fullDlg.expired(); }

    /// Leaves full screen, stops every sound of the app, and gives up the movie or its download.
    virtual void unload();

protected:
    struct Look {
        int textSize;
        QString failureText;
        bool showsLoading = true;
    };

    MovieView(int w, int h, Look look);

    /// Starts loading, and reports once, from the event loop. An empty `cachePath` keeps the movie in memory only.
    /// False, and nothing happens, in a view without size.
    bool fetch(const QString& url, const QString& cachePath, const Callback<bool>& loadComplete);
    /// There is a cached file, which is being read.
    virtual void cacheFound() {}
    /// The movie within a file as the server sends it.
    virtual QByteArray unpack(QByteArray file) const { return file; }
    /// The movie is in place, running from its first frame. The owner hears of it next.
    virtual void movieShown() = 0;
    virtual void fullChanged() {}

    void showProgress(int percent);
    /// Lets the movie run, up to its last frame, or holds it and all within it still and silent.
    void setRunning(bool running);

    bool _isPlaying = false;

private:
    void reset();
    void download(const QString& url);
    void readCache();
    void open(QByteArray file);
    void show(const Movie& movie);
    void fail();
    void showStatus(const QString& picture, const QString& text);

    Look _look;
    QString _cachePath;
    Callback<bool> _loadComplete;
    std::optional<DLFile> _download;
    Task _reading;
    Ref<Clip> _swfMC;
    Ref<TextField> _text;
    std::weak_ptr<SwfFullDlg> _fullDlg; ///< The view's parent while it is open.
};

#pragma once

#include "platform/text/RichText.h"

#include <QUrl>

/// A web page with its pictures in a box, scrolled by dragging or with the wheel. Links open in the browser.
/// It runs no script, and nothing in a page can make it fetch other than http and https addresses.
class WebView : public Node {
public:
    explicit WebView(QSizeF size);

    /// Replaces the page, giving up whatever the last one was still fetching.
    void load(const QString& url);
    void scrollBy(double distance);

private:
    struct Drag {
        double startY = 0;
        double startScroll = 0;
        bool hasMoved = false;
    };

    void showPage(const QByteArray& bytes);
    void showStatus(const QString& symbol);
    void fetchPictures(QStringList sources);
    void scrollTo(double scroll);
    void drawScrollBar();

    void beginDrag(const PointerEvent& e);
    void followDrag(const PointerEvent& e);
    void openLink(const PointerEvent& e);
    QString resolve(const QString& reference) const;

    const QSizeF _size;
    QUrl _url;
    Ref<RichText> _page;
    Ref<Node> _status;
    Ref<Node> _scrollBar;
    Task _transfer;
    Task _dragging;
    Drag _drag;
};

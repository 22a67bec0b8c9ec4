#pragma once

#include "entity/Rows.h"
#include "ui/BaseScene.h"

class WebView;

/// One message of a list as its web page, with buttons to its neighbours. Showing a message marks it read.
class NewsContent : public BaseScene {
public:
    NewsContent(int index, QList<MessageRow> list);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

private:
    void showMessage(int index);

    int _index;
    QList<MessageRow> _messages;
    Ref<Clip> _art;
    Ref<WebView> _webView;
};

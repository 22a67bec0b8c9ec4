#pragma once

#include "entity/Rows.h"
#include "ui/BaseScene.h"

/// The account's messages, five to a page, the unread ones in red. With none to show it ends as it opens.
class NewsListPage : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

private:
    int pageCount() const;
    void showPage(int page);
    Ref<Node> rowAt(int row) const;
    void openRow(int row);

    Ref<Clip> _art;
    QList<MessageRow> _messages;
    int _page = 0;
};

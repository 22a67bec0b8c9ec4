#pragma once

#include "entity/Rows.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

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
    void chooseRow(int row);

    Ref<Clip> _art;
    QList<MessageRow> _messages;
    int _page = 0;
    /// The row on which Enter opens, on the page shown.
    int _row = 0;
    Ref<FocusRing> _focusRing = make<FocusRing>();
};

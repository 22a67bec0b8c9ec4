#pragma once

#include "platform/movie/Clip.h"

/// The four items of the main menu, side by side, with the focused one in the middle.
class MenuCarousel : public Owner, public EventSource {
public:
    enum class Item { Learn = 1, Compare, Practise, Play };

    /// An item has taken on its focused look.
    static constexpr EventType<> Focused{"focused"};

    /// Takes charge of the movie's `item_mc`, with the first item focused.
    explicit MenuCarousel(Ref<Clip> itemMc);

    Item current() const { return static_cast<Item>(_cur_item); }
    bool isCurrent(const Node* node) const { return node == item(_cur_item).get(); }

    /// Slides on by `step`, 1 or -1, if there is an item on that side.
    void moveItem(int step);
    void setItemFocus();
    /// The focus has gone elsewhere.
    void clearItemFocus();
    void speakItem(const Callback<>& done = {}) const;

    void setVisible(bool visible) { _itemMc->setVisible(visible); }
    /// Leaves the stage to a guide.
    void park();
    void slideIn(const Callback<>& done);

private:
    Ref<Clip> item(int number) const;
    /// The current item looks chosen while it has the focus and no dialog lies over the menu.
    void showLook();

    Ref<Clip> _itemMc;
    int _cur_item = 1;
    bool _isFocused = false;
};

#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

#include <optional>

class TextLayout;

/// A text in a box; its width and height are the box's. After makeEditable() it is an input field.
class TextField : public Node {
public:
    /// The user has changed the text.
    static constexpr EventType<> Edited{"edited"};
    static constexpr EventType<> FocusIn{"focusIn"};
    static constexpr EventType<> FocusOut{"focusOut"};

    struct InputRules {
        int maxLength = 0; ///< 0 for no limit.
        QString allowed;   ///< Characters and ranges, like "0-9a-z_"; empty for any.
        bool masked = false;
    };

    enum class Edit { DeleteBefore, DeleteAfter, CaretLeft, CaretRight, CaretToStart, CaretToEnd };

    explicit TextField(QString text = {}, TextFormat format = {}, const TextBox& box = {});

    const QString& text() const { return _text; }
    void setText(const QString& text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setColor(quint32 color);

    const TextBox& box() const { return _box; }
    void setBox(const TextBox& box);
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setOverflow(Overflow overflow);
    void setVerticalAlign(VerticalAlign align);

    double textWidth() const;
    double textHeight() const;
    int lineCount() const;

    /// How far a text wider than the box is moved to the left.
    double scrollX() const { return _scroll.x(); }
    double maxScrollX() const;
    void setScrollX(double scroll);

    // Editing.

    void makeEditable(const InputRules& rules);
    const InputRules& input() const { return _input; }
    bool hasFocus() const;
    /// Takes the input focus and asks for the on-screen keyboard.
    void takeFocus();

    /// Inserts at the caret as much of `text` as the rules allow.
    void type(const QString& text);
    void edit(Edit edit);
    /// Shows at the caret what an input method has not committed yet.
    void setComposition(const QString& text);
    QRectF caretRect() const;

protected:
    Ref<const Artwork> content() const override;
    QRectF contentBounds() const override { return {0, 0, _box.width, _box.height}; }
    bool contentContains(QPointF point) const override { return contentBounds().contains(point); }

private:
    friend class Stage;

    const Ref<const TextLayout>& layout() const;
    QString shownText() const;
    /// The same for texts that look the same.
    quint64 lookKey(const std::optional<QRectF>& clip) const;
    void relayout();
    void focusChanged();
    void moveCaret(qsizetype index);
    void replace(qsizetype from, qsizetype to, const QString& text);

    QString _text;
    TextFormat _format;
    TextBox _box;
    QPointF _scroll;
    mutable Ref<const TextLayout> _layout;
    mutable Ref<const Artwork> _look;

    bool _isEditable = false;
    InputRules _input;
    qsizetype _caret = 0;
    QString _composition;
    Ref<Node> _caretMark;
    Task _blinking;
};

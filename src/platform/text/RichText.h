#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

/// HTML in a box, in the subset that QTextDocument lays out. It runs no script and fetches nothing:
/// the only pictures it shows are those handed to setPicture().
class RichText : public Node {
public:
    /// The box starts as large as the text.
    RichText(const QString& html, const TextFormat& format);

    void setHtml(const QString& html);
    QString plainText() const;

    /// The `src` of every picture in the text.
    QStringList pictureSources() const;
    /// Pictures wider than the box are reduced to fit.
    void setPicture(const QString& source, const QImage& image);

    /// The text wraps within the width.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double textWidth() const;
    double textHeight() const;

    double scrollY() const { return _scrollY; }
    double maxScrollY() const { return std::max(0.0, textHeight() - _size.height()); }
    void setScrollY(double scroll);

    /// The `href` of the link at a local point; empty for none.
    QString linkAt(QPointF point) const;

protected:
    Ref<const Artwork> content() const override;

private:
    class Document;
    class Look;

    void changed();

    Ref<Document> _document;
    quint32 _color;
    QSizeF _size;
    double _scrollY = 0;
    mutable Ref<const Artwork> _look;
};

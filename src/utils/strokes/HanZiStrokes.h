#pragma once

#include "platform/display/Picture.h"
#include "utils/strokes/Strokes.h"

/// Shows a character stroke by stroke: its outlines, the demonstration of its stroke order, a guide along
/// one stroke, and a finger's trail. It always spans its whole box and takes the pointer there; scale it to fit.
/// A stroke index out of range is ignored. StrokeTracer makes it traceable.
class HanZiStrokes : public Node {
public:
    static constexpr QRectF BOX{0, 0, Strokes::ORG_WIDTH, Strokes::ORG_HEIGHT};

    static constexpr quint32 CL_R = 0xFFFF0000;
    static constexpr quint32 CL_G = 0xFF00FF00;
    static constexpr quint32 CL_WE = 0xFFFFFF;
    static constexpr quint32 CL_EEE = 0xFF808080;

    HanZiStrokes();

    /// Takes the strokes of `hanzi` from the strokes database, and clears the drawing.
    /// False, and nothing changes, when the database lacks the character.
    bool analyzeObject(const QString& hanzi);

    /// In writing order.
    std::vector<Strokes> mStrokes;
    int totals() const { return static_cast<int>(mStrokes.size()); }

    /// Stops the demonstration or the guide, and wipes everything drawn. The strokes stay.
    void clearLcd();

    /// Draws one stroke over what is there, with a line in `cl` and filled with `cl2`.
    void drawOutLine(int select, quint32 cl = CL_EEE, quint32 cl2 = CL_WE);
    void drawAllOutLine(quint32 cl = CL_EEE, quint32 cl2 = CL_WE);

    /// Runs an arrow along a stroke again and again, in place of any other guide or demonstration.
    void flashInLine(int select, quint32 cl = CL_R);
    void stopGuide();

    /// Writes the character in red from its first stroke, speaking each stroke's name.
    void playDemo();
    bool isPlayDemo() const { return _isPlayDemo; }
    /// Holds the demonstration where it is, or lets it go on.
    void setPaused(bool paused) { _isPaused = paused; }

    /// Adds a piece to the trail.
    void fillBox1(QPointF pt1, QPointF pt2);
    void clearFill();

private:
    bool hasStroke(int index) const { return index >= 0 && index < totals(); }
    void stopTimer();
    void drawGuide(const QList<QPoint>& line, int count, quint32 cl);
    void beginDemoStroke(int index);
    void stepDemo();
    void paint(Strokes& stroke, QPoint brush);

    Ref<Node> _strokesSp;
    Ref<Node> _circleMask;
    Ref<Node> _inlineSprite;
    Ref<Picture> _bm; ///< What the brush has painted of the present stroke.

    QString bs_char; ///< For each stroke one character that names its sound.
    Task _timer;     ///< Of the demonstration or the guide.
    bool _isPlayDemo = false;
    bool _isPaused = false;
    int _strokescnt = 0;
    int _inlinecnt = 0;
};

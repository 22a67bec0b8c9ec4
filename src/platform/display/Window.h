#pragma once

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <QRasterWindow>

class QInputMethodQueryEvent;
class QSinglePointEvent;

/// Shows the stage and feeds it the system's input.
class Window final : public QRasterWindow {
public:
    /// How far into a picture bitmaps of new art may still be made; what it leaves rough, the next pictures make sharp.
    static constexpr std::chrono::milliseconds RASTER_TIME_PER_PICTURE{2};

    explicit Window(Stage& stage);

    /// Shows the picture in that file as the window's icon once the first picture is up: reading it, and
    /// looking for the plugins that can, takes a few milliseconds that the first picture need not wait for.
    void setIconFile(const QString& path);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void scheduleRefresh(Millis delay);
    void refresh();
    void updateActivity();
    void updateCursor();
    void answerInputMethod(QInputMethodQueryEvent& query) const;
    QPointF stagePosition(const QSinglePointEvent& event) const;

    Stage& _stage;
    Renderer _renderer;
    Clock::Time _lastRefresh{0};
    Task _refresh;
    Task _sharpening;
    bool _isFirstPicture = true;
    QString _iconFile;
    QHash<int, Key> _heldKeys; ///< What each held key meant when it went down.
    Owner _owner;
};

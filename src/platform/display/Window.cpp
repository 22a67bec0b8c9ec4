/*
 * Joins a stage to a window of the system. A change on the stage schedules a refresh, in which the
 * renderer finds the region that differs and Qt is asked to repaint it; paintEvent() then paints
 * it. Input goes the other way, from Qt's events to the pointer tracker, the focused text field
 * and events on the stage. The stage counts in device pixels and Qt in logical ones, so positions
 * and sizes are converted by devicePixelRatio() on the way.
 */
#include "platform/display/Window.h"

#include "platform/core/Trace.h"
#include "platform/text/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr auto SHARPENING_DELAY = 160ms;

Key remoteKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return Key::Enter;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Escape:
    case Qt::Key_Back:
    case Qt::Key_Backspace:
        return Key::Back;
    case Qt::Key_Menu:
    case Qt::Key_F1:
        return Key::Menu;
    default:
        return Key::Other;
    }
}

void edit(TextField& field, const QKeyEvent& event)
{
    static const QHash<int, TextField::Edit> EDITS{
        {Qt::Key_Backspace, TextField::Edit::DeleteBefore}, {Qt::Key_Delete, TextField::Edit::DeleteAfter},
        {Qt::Key_Left, TextField::Edit::CaretLeft},         {Qt::Key_Right, TextField::Edit::CaretRight},
        {Qt::Key_Home, TextField::Edit::CaretToStart},      {Qt::Key_End, TextField::Edit::CaretToEnd},
    };
    // The table comes before the text, because keys such as Backspace carry a control character as
    // their text, which would otherwise be typed.
    if (EDITS.contains(event.key()))
        field.edit(EDITS[event.key()]);
    else if (event.matches(QKeySequence::Paste))
        field.type(QGuiApplication::clipboard()->text());
    else
        field.type(event.text());
}

QRect scaled(const QRect& rect, double factor)
{
    // Rounds outwards, so that no changed pixel is lost at the edges: columns 3 to 5 at a factor
    // of 0.5 cover 1.5 to 3 and become columns 1 and 2.
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
}

QRegion scaled(const QRegion& region, double factor)
{
    QRegion result;
    for (const QRect& rect : region)
        result += scaled(rect, factor);
    return result;
}

} // namespace

Window::Window(Stage& stage) : _stage(stage)
{
    resize(stage.size() / devicePixelRatio());

    _owner.listen(stage, Stage::Changed, [this] {
        // At most one picture for each tick of the clock.
        const auto wait = _lastRefresh + Clock::TICK - 2ms - Clock::get().elapsed();
        // A refresh 5 ms ago leaves a wait of TICK less 7 ms; after a longer pause the result is
        // negative, as the time has already passed.
        scheduleRefresh(std::chrono::duration_cast<Millis>(wait));
    });

    QInputMethod* const input = QGuiApplication::inputMethod();
    _owner.listen(stage, Stage::KeyboardWanted, [input] { input->show(); });
    _owner.listen(stage, Stage::FocusChanged, [this, input] {
        // Clears what was being composed for the field before; update() then makes Qt ask again,
        // and answerInputMethod() answers for the new one.
        input->reset();
        input->update(Qt::ImQueryAll);
        if (!_stage.focus())
            input->hide();
    });
    connect(input, &QInputMethod::visibleChanged, this, [this, input] {
        // Desktop input methods call themselves visible too, but cover nothing.
        if (!input->isVisible())
            _stage.dispatch(Keyboard::Closed);
        else if (!input->keyboardRectangle().isEmpty())
            _stage.dispatch(Keyboard::Opened);
    });
    connect(this, &QWindow::windowStateChanged, this, &Window::updateActivity);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Window::updateActivity);
}

// Before the first picture the path is only kept. paintEvent() posts the loading afterwards, so
// that reading the icon does not hold up that picture.
void Window::setIconFile(const QString& path)
{
    _iconFile = path;
    if (!_isFirstPicture)
        setIcon(QIcon(path));
}

void Window::scheduleRefresh(Millis delay)
{
    // A request is dropped while another is pending, even if it asked for a shorter delay. Nothing
    // is scheduled for a window that is not exposed; its next Expose event refreshes it.
    if (!_refresh.isActive() && isExposed())
        _refresh = _owner.after(delay, [this] { refresh(); });
}

void Window::refresh()
{
    _lastRefresh = Clock::get().elapsed();
    // Cleared before the tree is read, so that a change from here on is announced again.
    _stage.markPainted();
    const QRegion changed = _renderer.update(_stage, _stage.size());
    if (!changed.isEmpty())
        update(scaled(changed, 1 / devicePixelRatio()));
    // When a movement stops, no further change need come from the stage, so this task brings the
    // refresh that makes the picture sharp.
    if (_renderer.hasMotion())
        _sharpening = _owner.after(SHARPENING_DELAY, [this] { scheduleRefresh(0ms); });
    // The stage has already been marked as painted, so the changes held back would not ask for a
    // refresh themselves.
    if (_renderer.isWaiting())
        scheduleRefresh(std::chrono::duration_cast<Millis>(Clock::TICK));
}

void Window::paintEvent(QPaintEvent* event)
{
    const double ratio = devicePixelRatio();
    QPainter painter(this);
    // Undoes the scale that Qt applies for the ratio, so that one unit is one stage pixel. At a
    // ratio of 2, an exposed strip 10 wide is painted as 20 stage pixels.
    painter.scale(1 / ratio, 1 / ratio);
    // The window opens on a whole picture; only later ones may leave new art rough for a moment.
    _renderer.limitTimePerFrame(_isFirstPicture ? std::nullopt : std::optional(RASTER_TIME_PER_PICTURE));
    _renderer.paint(painter, scaled(event->region(), ratio));
    if (_renderer.isRough())
        scheduleRefresh(std::chrono::duration_cast<Millis>(Clock::TICK));
    // The benchmark times the launch up to this line of the trace.
    if (std::exchange(_isFirstPicture, false)) {
        trace("window", "first picture");
        if (!_iconFile.isEmpty())
            _owner.post([this] { setIcon(QIcon(_iconFile)); });
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    _stage.resize(event->size() * devicePixelRatio());
    // Refreshes at once instead of through scheduleRefresh(), which could wait for most of a tick.
    if (isExposed())
        refresh();
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
        // Qt sends Expose when the window is hidden as well, hence the test.
        if (isExposed())
            refresh();
        break;
    case QEvent::Close:
        _stage.dispatch(Stage::Closing);
        break;
    case QEvent::Leave:
        _stage.pointer().leave();
        break;
    case QEvent::InputMethod:
        if (const auto field = _stage.focus()) {
            const auto& input = static_cast<QInputMethodEvent&>(*event);
            // One event can both commit text and carry a new composition; the committed part goes
            // in first.
            field->type(input.commitString());
            field->setComposition(input.preeditString());
        }
        return true;
    case QEvent::InputMethodQuery:
        answerInputMethod(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    default:
        break;
    }
    return QRasterWindow::event(event);
}

void Window::answerInputMethod(QInputMethodQueryEvent& query) const
{
    const auto field = _stage.focus();
    query.setValue(Qt::ImEnabled, field != nullptr);
    // Without a field, the answer that input is disabled is all that is given.
    if (!field)
        return;
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase;
    if (field->input().masked)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData;
    if (!field->input().allowed.isEmpty())
        hints |= Qt::ImhLatinOnly | Qt::ImhNoPredictiveText;
    query.setValue(Qt::ImHints, hints.toInt());
    // The caret goes from the field's coordinates to stage pixels, and below to the logical pixels
    // Qt expects.
    const QRect caret = field->stageTransform().mapRect(field->caretRect()).toRect();
    query.setValue(Qt::ImCursorRectangle, scaled(caret, 1 / devicePixelRatio()));
}

void Window::updateActivity()
{
    // Merely losing the focus (ApplicationInactive) does not count: a child's story plays on.
    const auto state = QGuiApplication::applicationState();
    const bool isAway = windowStates().testFlag(Qt::WindowMinimized) || state == Qt::ApplicationSuspended ||
                        state == Qt::ApplicationHidden;
    // Two signals lead here and may report the same change; setActive() ignores the repeat.
    _stage.setActive(!isAway);
}

QPointF Window::stagePosition(const QSinglePointEvent& event) const
{
    return event.position() * devicePixelRatio();
}

void Window::updateCursor()
{
    const auto shape = _stage.pointer().isOverButton() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Compared first, since this runs on every mouse move.
    if (cursor().shape() != shape)
        setCursor(shape);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _stage.pointer().press(stagePosition(*event));
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    _stage.pointer().move(stagePosition(*event));
    updateCursor();
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _stage.pointer().release(stagePosition(*event));
    updateCursor();
}

void Window::wheelEvent(QWheelEvent* event)
{
    // Touchpads report pixels; a plain wheel reports eighths of a degree, usually 120 a notch,
    // which makes 60 pixels. The sign is turned, so a notch away from the user scrolls by -60.
    const QPoint pixels = event->pixelDelta().isNull() ? event->angleDelta() / 2 : event->pixelDelta();
    _stage.pointer().scroll(stagePosition(*event), -pixels);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const Turn turn;
    const auto field = _stage.focus();
    // In a field Backspace deletes a character, so it must not also count as Back.
    const Key key = field && event->key() == Qt::Key_Backspace ? Key::Other : remoteKey(event->key());
    // Kept so that the release sends the same key as the press. If Backspace went down in a field
    // that then lost the focus, its Up is still Other and not Back.
    _heldKeys[event->key()] = key;
    if (field)
        edit(*field, *event);
    _stage.dispatch(Keyboard::Down, {.keyCode = key});
}

// A held key sends Down again with each repeat, but Up only once. take() forgets the key, so its
// next release needs a new press.
void Window::keyReleaseEvent(QKeyEvent* event)
{
    // A key that went down elsewhere, like the Enter that started the app, is not ours to act on.
    if (!event->isAutoRepeat() && _heldKeys.contains(event->key()))
        _stage.dispatch(Keyboard::Up, {.keyCode = _heldKeys.take(event->key())});
}

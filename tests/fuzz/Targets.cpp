/*
 * Feeds arbitrary bytes to the readers of movies, packs, course packages and match streams. What
 * the readers return is mostly ignored, since bad input may be refused; a run goes wrong by
 * crashing or hanging. For packs and match streams a Steering turns the first bytes into numbers
 * or lengths, and the rest is what gets read.
 */
#include "fuzz/Targets.h"

#include "net/JsonStream.h"
#include "platform/display/Renderer.h"
#include "platform/movie/Clip.h"
#include "platform/movie/Movie.h"
#include "utils/pack/CoursePackage.h"
#include "utils/pack/PackFormat.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace fuzz {
namespace {

/// Enough to visit every kind of layer without making a single input slow.
constexpr int FRAMES_PAINTED = 8;

/// The input's first bytes steer the run; the rest is the material.
struct Steering {
    explicit Steering(const QByteArray& bytes, qsizetype length) : _head(bytes.left(length)) {}
    // Gives the next byte as 0 to 255, or its remainder when `modulo` is positive: 200 with modulo
    // 64 gives 8. Once the bytes are used up it gives 0, so a short input still runs to its end.
    int next(int modulo)
    {
        const int value = _at < _head.size() ? static_cast<uchar>(_head[_at++]) : 0;
        return modulo > 0 ? value % modulo : value;
    }

private:
    QByteArray _head;
    qsizetype _at = 0;
};

} // namespace

void movie(const QByteArray& bytes)
{
    const Ref<Movie> loaded = Movie::fromBytes(bytes);
    if (!loaded)
        return;
    const Ref<Clip> root = loaded->createRoot();
    QImage screen(160, 90, QImage::Format_RGB32);
    // Frames count from 1, so the last one is included.
    for (int frame = 1; frame <= std::min(root->totalFrames(), FRAMES_PAINTED); ++frame) {
        root->stopAt(frame);
        // Width and height are scaled separately, so the whole movie fills the small screen
        // whatever its proportions.
        const QTransform fit = QTransform::fromScale(double(screen.width()) / loaded->size().width(),
                                                     double(screen.height()) / loaded->size().height());
        Renderer::paintOnce(DisplayList(*root, fit, screen.rect()), screen);
    }
}

void pack(const QByteArray& bytes)
{
    constexpr qsizetype STEERING = 6;
    Steering steer(bytes, STEERING);
    const QByteArray material = bytes.mid(STEERING);
    // Each round uses three steering bytes, so six are enough for two rounds.
    for (int i = 0; i < STEERING / 3; ++i) {
        // Taking 8 away gives numbers from -8 to 247, so that negative ones are tried too.
        pack::cardItem(material, steer.next(0) - 8, steer.next(0) - 8);
        pack::blob(material, steer.next(0) - 8);
    }
}

void coursePackage(const QByteArray& bytes)
{
    const QTemporaryDir scratch;
    const QString path = scratch.filePath("card_1.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return;
    // Closing writes out what is still buffered; unpack opens the file by its path and would
    // otherwise miss it.
    file.close();
    coursePackage::unpack(path, scratch.filePath("course"));
}

void matchStream(const QByteArray& bytes)
{
    constexpr qsizetype STEERING = 8;
    Steering steer(bytes, STEERING);
    JsonStream stream;
    for (qsizetype at = STEERING; at < bytes.size();) {
        // Pieces are 1 to 64 bytes long: a steering byte of 130 gives 1 + 2 = 3. The added 1 keeps
        // the loop moving, and after the eighth piece the rest arrives byte by byte.
        const qsizetype piece = 1 + steer.next(64);
        stream.read(bytes.mid(at, piece));
        at += piece;
    }
}

} // namespace fuzz

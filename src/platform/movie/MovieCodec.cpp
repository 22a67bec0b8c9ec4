/*
 * Turns a movie into bytes and back. Each fields() overload lists a record's members once, and
 * Writer or Reader, passed in as io, walks them in that order and calls fields() again for nested
 * records. Changing the order or a member therefore changes the format in both directions.
 * decode() hands out a movie only if the magic fits, every byte is used up and isValid() agrees.
 */
#include "platform/movie/MovieData.h"

#include <QtEndian>

#include <bit>

namespace {

constexpr QByteArrayView MAGIC("DRMV\1", 5);
constexpr qsizetype MAX_FILE_BYTES = 16 << 20;
// One allowance for all lists of a file together, nested ones included: a layer with 3 keys uses
// 4.
constexpr qsizetype MAX_ELEMENTS = 200'000;

// The fields of each record in file order, once for both directions.

void fields(auto& io, Pose& pose)
{
    io(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha);
}

void fields(auto& io, MovieData::Key& key)
{
    io(key.frame);
    io.choice(key.ease, MovieData::Ease::Elastic);
    io(key.pose);
}

void fields(auto& io, MovieData::Layer& layer)
{
    io.choice(layer.kind, MovieData::Kind::Clip);
    io(layer.index, layer.name, layer.first, layer.last, layer.mask, layer.keys);
}

void fields(auto& io, MovieData::Cue& cue)
{
    io(cue.frame, cue.sound, cue.frames);
}

void fields(auto& io, MovieData::Timeline& clip)
{
    io(clip.frames, clip.isButton, clip.isSynced, clip.labels, clip.stops, clip.cues, clip.layers);
}

void fields(auto& io, MovieData::Text& text)
{
    TextFormat& format = text.format;
    io(text.text, format.font, format.size, format.color, format.bold, format.letterSpacing, format.leading,
       format.outlineWidth, format.outlineColor, text.box.width, text.box.height, text.box.wrap);
    io.choice(format.align, Align::Right);
    io.choice(text.box.verticalAlign, VerticalAlign::Middle);
    io.choice(text.box.overflow, Overflow::Elide);
}

void fields(auto& io, MovieData& movie)
{
    io(movie.width, movie.height, movie.frameRate, movie.drawings, movie.texts, movie.sounds, movie.clips);
}

class Writer {
public:
    QByteArray bytes = MAGIC.toByteArray();

    void operator()(auto&... values) { (write(values), ...); }

    template <class Enum>
    void choice(Enum value, Enum /*last*/)
    {
        word(static_cast<quint32>(value));
    }

private:
    void word(quint32 value)
    {
        const quint32 bigEndian = qToBigEndian(value);
        bytes.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
    }

    template <class T>
    void write(T& value)
    {
        // Integers and bools take 4 bytes alike; a mask of -1 becomes 0xFFFFFFFF and is cast back
        // to -1 on reading. Doubles are narrowed to float, so 0.1 does not come back exactly.
        if constexpr (std::is_integral_v<T>)
            word(static_cast<quint32>(value));
        else if constexpr (std::is_floating_point_v<T>)
            word(std::bit_cast<quint32>(static_cast<float>(value)));
        else
            fields(*this, value);
    }

    void write(QByteArray& data)
    {
        word(static_cast<quint32>(data.size()));
        bytes += data;
    }

    void write(QString& text)
    {
        QByteArray utf8 = text.toUtf8();
        write(utf8);
    }

    template <class T>
    void write(QList<T>& list)
    {
        word(static_cast<quint32>(list.size()));
        for (T& element : list)
            write(element);
    }

    void write(QMap<QString, int>& map)
    {
        // Labels become two lists, all names and then all frames; QMap gives both in key order, so
        // entries at the same place belong together.
        QStringList keys = map.keys();
        QList<int> values = map.values();
        (*this)(keys, values);
    }
};

/// After the first fault it reads zeros, so that callers need to ask only once, at the end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : _rest(bytes) {}

    bool readAll() const { return _isSound && _rest.isEmpty(); }

    void operator()(auto&... values) { (read(values), ...); }

    template <class Enum>
    void choice(Enum& value, Enum last)
    {
        // A number past the last enumerator is a fault: for Ease, whose last is 7, a 9 yields 0
        // and fails the whole read.
        value = static_cast<Enum>(atMost(word(), static_cast<qsizetype>(last)));
    }

private:
    qsizetype atMost(qsizetype value, qsizetype limit)
    {
        // The flag never recovers: after one fault even a fitting value gives 0, so take() hands
        // out nothing and lists stay empty.
        _isSound = _isSound && value >= 0 && value <= limit;
        return _isSound ? value : 0;
    }

    QByteArrayView take(qsizetype count)
    {
        count = atMost(count, _rest.size());
        return std::exchange(_rest, _rest.sliced(count)).first(count);
    }

    quint32 word()
    {
        const QByteArrayView bytes = take(sizeof(quint32));
        // take() gives either all 4 bytes or none: with 3 left, the word is a fault and reads as
        // 0.
        return bytes.isEmpty() ? 0 : qFromBigEndian<quint32>(bytes.data());
    }

    template <class T>
    void read(T& value)
    {
        if constexpr (std::is_integral_v<T>)
            value = static_cast<T>(word());
        else if constexpr (std::is_floating_point_v<T>)
            value = std::bit_cast<float>(word());
        else
            fields(*this, value);
    }

    void read(QByteArray& data) { data = take(word()).toByteArray(); }
    void read(QString& text) { text = QString::fromUtf8(take(word())); }

    template <class T>
    void read(QList<T>& list)
    {
        // The count is checked before any element is made, and charged before the elements are
        // read, since those may hold lists that draw on the same allowance.
        const qsizetype count = atMost(word(), _elementsLeft);
        _elementsLeft -= count;
        for (qsizetype i = 0; i < count && _isSound; ++i)
            read(list.emplace_back());
    }

    void read(QMap<QString, int>& map)
    {
        QStringList keys;
        QList<int> values;
        (*this)(keys, values);
        // A name without a frame gets 0, which isValidTimeline() refuses; a repeated name keeps
        // its last frame.
        for (qsizetype i = 0; i < keys.size(); ++i)
            map[keys[i]] = values.value(i);
    }

    QByteArrayView _rest;
    qsizetype _elementsLeft = MAX_ELEMENTS;
    bool _isSound = true;
};

} // namespace

QByteArray MovieData::encode() const
{
    // fields() takes records by non-const reference so that Reader can fill them, hence the copy
    // for Writer.
    MovieData copy = *this;
    Writer writer;
    writer(copy);
    return writer.bytes;
}

std::optional<MovieData> MovieData::decode(const QByteArray& bytes)
{
    if (bytes.size() > MAX_FILE_BYTES || !bytes.startsWith(MAGIC))
        return std::nullopt;
    MovieData movie;
    Reader reader(QByteArrayView(bytes).sliced(MAGIC.size()));
    reader(movie);
    if (!reader.readAll() || !movie.isValid())
        return std::nullopt;
    return movie;
}

/*
 * Turns SVG text into shapes that can be measured, hit and painted. isSafe() walks the XML against
 * limits and a list of element names; parse() renders the text once onto a Recorder, a paint
 * device whose engine stores paths instead of pixels. A call_once lets the helper thread of
 * parseAhead() and the painting thread ask for the same drawing. _isParsed tells
 * copyForElsewhere() without waiting whether the shapes are complete.
 */
#include "platform/display/SvgDrawing.h"

#include "platform/core/PerRun.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr qsizetype MAX_BYTES = 1 << 20;
constexpr int MAX_DEPTH = 32;
constexpr double MAX_COORDINATE = 30'000;
constexpr double MAX_DASHES = 2'000;
constexpr int CANVAS = 1000;

constexpr std::array ELEMENTS{u"svg",  u"g",       u"path", u"rect",     u"circle",         u"ellipse",
                              u"line", u"polygon", u"defs", u"polyline", u"linearGradient", u"radialGradient",
                              u"stop"};

bool isHarmless(const QXmlStreamReader& xml)
{
    const auto isKnown = [&](const char16_t* name) { return xml.qualifiedName() == QStringView(name); };
    // name() leaves out the namespace prefix, so xlink:href is caught along with href.
    const auto refersElsewhere = [](const QXmlStreamAttribute& attribute) {
        return attribute.name() == u"href" || attribute.name() == u"style";
    };
    return std::ranges::any_of(ELEMENTS, isKnown) && std::ranges::none_of(xml.attributes(), refersElsewhere);
}

/// Shapes of absurd size, or cut into absurdly many dashes, would take for ever to paint.
bool isReasonable(const Graphics::Shape& shape)
{
    const QRectF world(-MAX_COORDINATE, -MAX_COORDINATE, 2 * MAX_COORDINATE, 2 * MAX_COORDINATE);
    // A pen reaches half its width to either side of the path. The extra unit gives even a single
    // point an extent of some size, since contains() is false for a null rectangle.
    const double reach = shape.line.widthF() + 1;
    const QRectF extent = shape.path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    const QRectF placed = shape.transform.mapRect(extent);
    // One NaN or infinity among the four makes the sum non-finite, so a single test covers them
    // all.
    if (!qIsFinite(extent.width() + extent.height() + placed.width() + placed.height()) || !world.contains(extent) ||
        !world.contains(placed))
        return false;
    if (shape.line.style() != Qt::CustomDashLine)
        return true;
    double period = 0;
    for (const double length : shape.line.dashPattern()) {
        // Written this way round so that NaN is refused as well as a negative length.
        if (!(length >= 0))
            return false;
        period += length * shape.line.widthF();
    }
    // Dash lengths count in pen widths. A path 1000 long with a pen 2 wide and the pattern 4, 1
    // has a period of 10, so 100 periods of 2 entries: 1000 * 2 is below 2000 * 10 and passes.
    // Multiplying instead of dividing also refuses a period of zero.
    return shape.path.length() * static_cast<double>(shape.line.dashPattern().size()) < MAX_DASHES * period;
}

/// A paint device that keeps the shapes painted on it. They can be measured and hit, which an SVG renderer's cannot.
class Recorder final : public QPaintDevice {
public:
    explicit Recorder(Graphics& target) : _engine(target) {}

    QPaintEngine* paintEngine() const override { return &_engine; }

private:
    class Engine final : public QPaintEngine {
    public:
        // AllFeatures keeps QPainter from emulating transforms, gradients or opacity, so record()
        // can read them from the painter's state.
        explicit Engine(Graphics& target) : QPaintEngine(AllFeatures), _target(target) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath& path) override { record(path, painter()->brush()); }

        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            QPainterPath path;
            path.addPolygon(QList(points, points + count));
            path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
            if (mode != PolylineMode)
                path.closeSubpath();
            // In PolylineMode the points are an open line, which has no fill even while the
            // painter has a brush set.
            record(path, mode == PolylineMode ? QBrush() : painter()->brush());
        }

    private:
        void record(const QPainterPath& path, const QBrush& fill)
        {
            Graphics::Shape shape{path, fill, painter()->pen(), painter()->worldTransform(), painter()->opacity()};
            // A pen without a brush draws nothing; as NoPen it is recognised by the test for blank
            // shapes below.
            if (shape.line.brush().style() == Qt::NoBrush)
                shape.line = Qt::NoPen;
            const bool isBlank = fill.style() == Qt::NoBrush && shape.line.style() == Qt::NoPen;
            if (!isBlank && isReasonable(shape))
                _target.add(std::move(shape));
        }

        Graphics& _target;
    };

    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this answer by the same scale, so the scale itself stands for a ratio of
            // 1.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return CANVAS;
        }
    }

    // Mutable because paintEngine() is const but has to hand out a pointer that can be changed
    // through.
    mutable Engine _engine;
};

} // namespace

bool SvgDrawing::isSafe(const QByteArray& svg)
{
    if (svg.size() > MAX_BYTES || !svg.startsWith("<svg"))
        return false;
    QXmlStreamReader xml(svg);
    int depth = 0;
    // atEnd() is also true after an error, so malformed text leaves the loop and is caught by
    // hasError().
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Entities are declared in a DTD; without one a short text cannot define some that expand
        // into a much longer one.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::ProcessingInstruction)
            return false;
        if (token == QXmlStreamReader::StartElement && (++depth > MAX_DEPTH || !isHarmless(xml)))
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return !xml.hasError();
}

SvgDrawing::SvgDrawing(QByteArray svg) : _source(std::move(svg))
{
    // Named by content, so that a screen opened again finds its bitmaps still cached.
    constexpr quint64 CONTENT_ID = quint64{1} << 63;
    // Taken here because parse() empties _source.
    _id = CONTENT_ID | qHash(_source);
}

SvgDrawing::SvgDrawing(const SvgDrawing& parsed, Graphics shapes) : _shapes(std::move(shapes))
{
    _id = parsed._id;
    // Uses up the flag with an empty call. Otherwise the first parse() of the copy would render
    // its empty source.
    std::call_once(_parsing, [] {});
    _isParsed = true;
}

void SvgDrawing::parse() const
{
    std::call_once(_parsing, [this] {
        QSvgRenderer renderer(std::exchange(_source, {}));
        const QRectF canvas(0, 0, CANVAS, CANVAS);
        // The view box equals the target rectangle, so one user unit stays one unit whatever size
        // or view box the document states.
        renderer.setViewBox(canvas);
        Recorder recorder(_shapes);
        QPainter painter(&recorder);
        renderer.render(&painter, canvas);
        // Pairs with the acquire in copyForElsewhere(): a thread that reads true also sees the
        // finished shapes.
        _isParsed.store(true, std::memory_order_release);
    });
}

void SvgDrawing::parseAhead(std::vector<Ref<const SvgDrawing>> drawings)
{
    // The drawings of a movie are parsed in turn on one helper, while the painting thread parses what it needs
    // first; a helper for each would hold up the start, whose first picture needs only a few of its drawings.
    struct Parsers {
        Parsers() { pool.setMaxThreadCount(2); }
        ~Parsers()
        {
            // Lists not yet begun are dropped; those being parsed are waited for.
            pool.clear();
            pool.waitForDone();
        }
        QThreadPool pool;
    };
    // A list is one job, so two lists can be parsed side by side while a third waits. The job's
    // references keep its drawings alive until it ends.
    perRun<Parsers>().pool.start([drawings = std::move(drawings)] {
        for (const Ref<const SvgDrawing>& drawing : drawings)
            drawing->parse();
    });
}

std::shared_ptr<const Artwork> SvgDrawing::copyForElsewhere() const
{
    if (!_isParsed.load(std::memory_order_acquire))
        return nullptr;
    // Uses new because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<const Artwork>(new SvgDrawing(*this, _shapes.deepCopy()));
}

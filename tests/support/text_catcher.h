// A paint device that draws nothing and keeps what was painted where: each
// text with the box it takes, and the box round every shape, both as they
// land on the device, the painter's transform applied.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

namespace testing_support {

struct DrawnText {
    QString Text;
    QRectF Box;
};

class TextCatcher : public QPaintDevice {
public:
    explicit TextCatcher(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Texts() const { return engine_.texts; }
    // The box round every shape and text painted; empty when nothing was.
    QRectF Bounds() const { return engine_.bounds; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    // Takes every transform itself, so that the painter hands each shape and
    // text over as drawn, with the transform to place it by.
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
        }
        void Add(const QRectF& box) { bounds = bounds.isNull() ? box : bounds.united(box); }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Add(transform.mapRect(r)); }
        void drawPath(const QPainterPath& path) override { Add(transform.mapRect(path.boundingRect())); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            Add(transform.mapRect(QPolygonF(QList<QPointF>(points, points + count)).boundingRect()));
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int k = 0; k < count; ++k) Add(transform.mapRect(QRectF(lines[k].p1(), lines[k].p2()).normalized()));
        }
        void drawRects(const QRectF* rects, int count) override {
            for (int k = 0; k < count; ++k) Add(transform.mapRect(rects[k]));
        }
        void drawEllipse(const QRectF& r) override { Add(transform.mapRect(r)); }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QFontMetricsF metrics(item.font());
            const QRectF box = transform.mapRect(
                QRectF(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()), metrics.height()));
            texts.push_back({item.text(), box});
            Add(box);
        }
        Type type() const override { return User; }
        QTransform transform;
        QRectF bounds;
        std::vector<DrawnText> texts;
    };
    QSize size_;
    mutable Engine engine_;
};

}  // namespace testing_support

// The heap picture as painted, on real steps of real operations, at the
// screen's scale the test is built for: the cursor filled, the record a step
// is about outlined, a ghost grey, a dangling pointer red, nil a slash, the
// legend under it all, each where the layout says. With HEAP_PICTURE_DIR set
// it also saves each step it paints there, for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "heapview/picture/layout.h"
#include "heapview/picture/painter.h"
#include "heapview/window/picture_widget.h"
#include "lists/cursor_list_steps.h"
#include "tests/support/recorded_operations.h"
#include "tests/support/shown_step.h"

namespace {

using heapview::HeapBox;
using heapview::HeapPictureWidget;
using testing_support::ReplayPtr;

// Every step of a replay painted, from the last back, as the view opens it.
struct Painted {
    Painted(ReplayPtr replay, const char* name) : replay(std::move(replay)) {
        widget.resize(700, 330);
        widget.show();
        testing_support::ShowStep(widget, this->replay, this->replay->Size() - 1, true);
        const QString dir = qEnvironmentVariable("HEAP_PICTURE_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QString scale = QString::number(widget.devicePixelRatioF());
        for (std::size_t i = this->replay->Size(); i-- > 0;) {
            Show(i);
            image.save(QStringLiteral("%1/%2-x%3-%4.png").arg(dir, name, scale).arg(i, 2, 10, QChar('0')));
        }
    }

    void Show(std::size_t step) {
        testing_support::ShowStep(widget, replay, step, false);
        QApplication::processEvents();
        image = widget.grab().toImage();
        snapshot = heapview::ViewOf(replay, step).Shown;
    }

    // The colour painted at a point of the picture.
    QColor At(double x, double y) const {
        const QPointF inWidget = widget.ViewportPoint(QPointF(x, y)) + QPointF(widget.viewport()->pos());
        const double ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(inWidget.x() * ratio), static_cast<int>(inWidget.y() * ratio));
    }

    const HeapBox& BoxOf(std::size_t record) const { return *widget.Picture().BoxOf(record); }

    ReplayPtr replay;
    HeapPictureWidget widget;
    heapview::HeapSnapshot snapshot;
    QImage image;
};

bool Reddish(const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool Orange(const QColor& c) { return c.red() > 200 && c.green() > 70 && c.green() < 160 && c.blue() < 80; }
bool Grey(const QColor& c) { return std::abs(c.red() - c.blue()) < 12 && c.red() > 120 && c.red() < 215; }
bool Dark(const QColor& c) { return c.lightness() < 90; }
bool Yellow(const QColor& c) { return c.red() > 230 && c.green() > 200 && c.blue() < 170; }

// Deleting the middle record of a doubly linked list, painted step by step.
TEST(HeapPicturePaint, ADeleteIsPaintedAsItIsLaidOut) {
    testing_support::Duolist list({20, 30, 40}, 1);
    const ReplayPtr replay = list.Record([](lists::TDListNode*& c) { lists::DeleteAtCursor(c); });
    ASSERT_NE(replay, nullptr);
    Painted painted(replay, "duolist-delete");

    // At the start: the cursor's record filled yellow; nil a dark slash
    // through the middle of the first record's Prev field.
    painted.Show(0);
    const HeapBox cursor = painted.BoxOf(1);
    const heapview::HeapRect value = cursor.Fields[1].Rect;
    EXPECT_TRUE(Yellow(painted.At(value.X + 4, value.Bottom() - 4)));
    const heapview::HeapRect prev = painted.BoxOf(0).Fields[0].Rect;
    EXPECT_TRUE(Dark(painted.At(prev.CentreX(), prev.CentreY())));

    // Freed: outlined as the record the step is about, then a grey ghost;
    // the pointer left holding it red.
    const std::size_t freed = testing_support::StepOf(*replay, lists::cursor_list_steps::DeleteFree);
    painted.Show(freed);
    const HeapBox ghost = painted.BoxOf(1);  // a copy: the next step lays out afresh
    ASSERT_TRUE(ghost.Freed);
    EXPECT_TRUE(Orange(painted.At(ghost.Rect.X, ghost.Rect.CentreY() + 3)));
    bool red = false;
    for (const heapview::HeapTag& tag : painted.widget.Picture().Tags)
        if (tag.Dangling)
            for (double t = 0.1; t < 0.9; t += 0.05)
                red |= Reddish(painted.At(tag.Arrow.X1 + t * (tag.Arrow.X2 - tag.Arrow.X1),
                                          tag.Arrow.Y1 + t * (tag.Arrow.Y2 - tag.Arrow.Y1)));
    EXPECT_TRUE(red);
    painted.Show(replay->Size() - 1);
    bool grey = false;
    for (int x = ghost.Rect.X; x < ghost.Rect.Right(); ++x) grey |= Grey(painted.At(x, ghost.Rect.Y));
    EXPECT_TRUE(grey);

    // The legend under the picture, painted.
    const QWidget* legend = painted.widget.LegendWidget();
    ASSERT_TRUE(legend->isVisible());
    const double ratio = painted.image.devicePixelRatio();
    const QRect strip = legend->geometry();
    int inked = 0;
    for (int y = strip.top(); y < strip.bottom(); y += 2)
        for (int x = strip.left(); x < strip.right(); x += 2)
            inked += painted.image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)).lightness() < 128;
    EXPECT_GT(inked, 50);
}

// The pictures a student sees most, every step: each box's outline and each
// tag's name painted where the layout put them.
TEST(HeapPicturePaint, EveryBoxAndTagIsPaintedWhereItWasLaidOut) {
    struct Case {
        const char* Name;
        std::function<ReplayPtr()> Record;
    };
    const Case cases[] = {
        {"duolist-insert",
         [] { return testing_support::Duolist({10, 20, 30, 40}, 2).Record([](auto& c) { lists::InsertBeforeCursor(c, 25); }); }},
        {"sortlist-delete",
         [] { return testing_support::Sortlist({10, 20, 30, 40}, 1).Record([](auto& h, auto& c) { lists::DeleteAtCursor(h, c); }); }},
        {"sortlist-insert",
         [] { return testing_support::Sortlist({10, 50, 81}, 0).Record([](auto& h, auto& c) { lists::InsertSorted(h, c, 27); }); }},
        {"bst-insert", [] { return testing_support::Tree({50, 30, 70, 20, 40, 60, 80}).Insert(45); }},
        {"bstrec-destroy",
         [] { return testing_support::Tree({50, 30, 70, 20, 40, 60, 80, 10, 25}).Destroy(trees::FreeByRecursion); }},
        {"bstpile-destroy",
         [] {
             return testing_support::Tree({10, 5, 20, 15, 30, 25, 40, 35, 50, 45, 60, 55, 70, 65, 80, 75, 90})
                 .Destroy(trees::FreeByStack);
         }},
        {"stack-push", [] { return testing_support::Stack({1, 2, 3}).Record([](auto& t) { containers::Push(t, 9); }); }},
        {"queue-take-last", [] { return testing_support::Queue({7}).Record([](auto& q) { containers::Dequeue(q.Front); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ReplayPtr replay = c.Record();
        ASSERT_NE(replay, nullptr);
        Painted painted(replay, c.Name);
        for (std::size_t i = 0; i < replay->Size(); ++i) {
            SCOPED_TRACE(i);
            painted.Show(i);
            const QRect shown = painted.widget.viewport()->rect();
            const auto visible = [&](double x, double y) { return shown.contains(painted.widget.ViewportPoint(QPointF(x, y)).toPoint()); };
            for (const HeapBox& box : painted.widget.Picture().Boxes) {
                const heapview::HeapRect& r = box.Rect;
                if (!visible(r.X, r.CentreY()) || box.Kind == heapview::BoxKind::Gap) continue;
                // Along its left edge, dashed or not.
                bool outlined = false;
                for (int y = r.Y + 2; y < r.Bottom() - 2; ++y)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (visible(r.X + dx + 0.5, y + 0.5)) outlined |= painted.At(r.X + dx + 0.5, y + 0.5).lightness() < 200;
                EXPECT_TRUE(outlined) << "box at " << r.X << "," << r.Y;
            }
            for (const heapview::HeapTag& tag : painted.widget.Picture().Tags) {
                const heapview::HeapRect& r = tag.Rect;
                if (!visible(r.X, r.Y) || !visible(r.Right(), r.Bottom())) continue;
                int inked = 0;
                for (int y = r.Y; y < r.Bottom(); ++y)
                    for (int x = r.X; x < r.Right(); ++x) inked += painted.At(x + 0.5, y + 0.5).lightness() < 160;
                EXPECT_GT(inked, 3) << "tag " << tag.Lines.front();
            }
        }
    }
}

// A large picture painted a window at a time, as scrolling exposes it: each
// window shows what painting the whole picture shows there, though the long
// links across it are stroked only where they are in sight; the dotted links
// of ghosts keep their dots where the whole line has them.
TEST(HeapPicturePaint, AWindowOfALargePictureShowsWhatTheWholeShowsThere) {
    std::vector<int> values;
    for (int i = 0; i < 400; ++i) values.push_back(1 + (i * 37 + i / 100) % 100);
    testing_support::Tree tree(values);
    const ReplayPtr replay = tree.Destroy(trees::FreeByStack);
    ASSERT_NE(replay, nullptr);
    const heapview::PicturePainter painter;
    const QSize window(240, 120);
    int crossing = 0;
    for (const std::size_t step : {std::size_t{0}, replay->Size() / 2}) {
        const heapview::HeapPicture picture =
            heapview::LayOutHeap(heapview::ViewOf(replay, step).Shown, {}, heapview::SceneOf(*replay));
        for (const double scale : {1.0, 0.6}) {
            for (int k = 0; k < 8; ++k) {
                SCOPED_TRACE(testing::Message() << "step " << step << ", scale " << scale << ", window " << k);
                const QPointF corner(picture.Width * scale * k / 8, (k % 3) * 50);
                QImage part(window, QImage::Format_ARGB32_Premultiplied), whole = part;
                QRectF seen;
                for (QImage* image : {&part, &whole}) {
                    image->fill(Qt::white);
                    QPainter p(image);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setRenderHint(QPainter::TextAntialiasing);
                    p.translate(-corner);
                    p.scale(scale, scale);
                    seen = p.transform().inverted().mapRect(QRectF(QPointF(0, 0), window));
                    painter.Paint(p, picture, image == &part ? seen : QRectF(-1e6, -1e6, 2e6, 2e6));
                }
                for (const heapview::HeapArrow& arrow : picture.Arrows) {
                    const QRectF bounds = heapview::PicturePainter::Bounds(arrow);
                    crossing += bounds.intersects(seen) && bounds.width() > 10 * seen.width();
                }
                int worst = 0;
                for (int y = 0; y < window.height(); ++y)
                    for (int x = 0; x < window.width(); ++x) {
                        const QColor a = part.pixelColor(x, y), b = whole.pixelColor(x, y);
                        worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                          std::abs(a.blue() - b.blue())});
                    }
                // Stroked from other ends, a line's edge may be smoothed a shade otherwise.
                EXPECT_LE(worst, 4);
            }
        }
    }
    EXPECT_GT(crossing, 10) << "no window is crossed by a line much longer than it";
}

}  // namespace

// The canvas's kept picture at any device pixel ratio: at 1 it is exactly what
// a painter draws straight onto a plain image, as it always was; when the
// window's ratio changes it is drawn again as if it had been drawn there;
// and what later drawing covers is forgotten, so memory stays bounded.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include <functional>
#include <ostream>
#include <string>

#include "platform/canvas_picture.h"
#include "platform/look.h"

namespace {

using platform::detail::CanvasPicture;

const QSize kSize(200, 150);

QFont CanvasFont() {
    QFont font = platform::WindowFont();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// What a redraw of the stack window asks for: a box with wide bands, its top
// edge opened, and values written inside.
struct Band {
    QRect Area;
    Qt::GlobalColor Color;
};
const Band kBox[] = {
    {QRect(40, 10, 50, 120), Qt::white}, {QRect(39, 9, 52, 3), Qt::black},  {QRect(39, 128, 52, 3), Qt::black},
    {QRect(39, 9, 3, 122), Qt::black},   {QRect(88, 9, 3, 122), Qt::black}, {QRect(43, 9, 43, 3), Qt::white},
};

void DrawBox(CanvasPicture& picture, const QStringList& values) {
    for (const Band& band : kBox) picture.Fill(band.Area, band.Color);
    for (int i = 0; i < values.size(); ++i)
        picture.Text(QPoint(50, 105 - 20 * i), values[i], CanvasFont(), Qt::black, Qt::white);
}

void Draw(CanvasPicture& picture) {
    DrawBox(picture, {"47", "100"});
    DrawBox(picture, {"47", "100", "8"});
    picture.Text(QPoint(120, 60), "nil", CanvasFont(), Qt::black, QColor(0xF0, 0xF0, 0xF0));
}

CanvasPicture DrawnAt(qreal ratio) {
    CanvasPicture picture;
    picture.Cover(kSize);
    picture.SetRatio(ratio);
    Draw(picture);
    return picture;
}

testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected) {
    if (actual.devicePixelRatio() != expected.devicePixelRatio())
        return testing::AssertionFailure() << "ratio " << actual.devicePixelRatio() << ", not "
                                           << expected.devicePixelRatio();
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure() << "first difference at device pixel " << x << "," << y;
    return testing::AssertionSuccess();
}

TEST(CanvasPicture, AtRatioOneIsWhatAPainterDrawsOnAPlainImage) {
    QImage plain(kSize, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    {
        QPainter painter(&plain);
        const auto box = [&](const QStringList& values) {
            for (const Band& band : kBox) painter.fillRect(band.Area, band.Color);
            painter.setFont(CanvasFont());
            for (int i = 0; i < values.size(); ++i) {
                const QFontMetrics metrics = painter.fontMetrics();
                const QPoint corner(50, 105 - 20 * i);
                painter.fillRect(QRect(corner, QSize(metrics.horizontalAdvance(values[i]), metrics.height())),
                                 Qt::white);
                painter.setPen(Qt::black);
                painter.drawText(corner + QPoint(0, metrics.ascent()), values[i]);
            }
        };
        box({"47", "100"});
        box({"47", "100", "8"});
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(QRect(QPoint(120, 60), QSize(metrics.horizontalAdvance("nil"), metrics.height())),
                         QColor(0xF0, 0xF0, 0xF0));
        painter.drawText(QPoint(120, 60 + metrics.ascent()), "nil");
    }
    EXPECT_TRUE(SamePicture(DrawnAt(1).Image(), plain));
}

struct RatioChange {
    qreal From, To;
};

void PrintTo(const RatioChange& c, std::ostream* os) { *os << c.From << " to " << c.To; }

class CanvasPictureRatioChange : public testing::TestWithParam<RatioChange> {};

TEST_P(CanvasPictureRatioChange, IsDrawnAgainAsIfDrawnAtTheNewRatio) {
    CanvasPicture moved = DrawnAt(GetParam().From);
    moved.SetRatio(GetParam().To);
    EXPECT_TRUE(SamePicture(moved.Image(), DrawnAt(GetParam().To).Image()));
}

std::string Named(qreal ratio) { return QString::number(ratio).replace('.', '_').toStdString(); }

INSTANTIATE_TEST_SUITE_P(Screens, CanvasPictureRatioChange,
                         testing::Values(RatioChange{1, 2}, RatioChange{2, 1}, RatioChange{1, 1.5},
                                         RatioChange{1.5, 2}),
                         [](const testing::TestParamInfo<RatioChange>& info) {
                             return "From" + Named(info.param.From) + "To" + Named(info.param.To);
                         });

TEST(CanvasPicture, GrowingKeepsWhatWasDrawnAtTheCurrentRatio) {
    CanvasPicture grown = DrawnAt(2);
    grown.Cover(kSize * 2);
    CanvasPicture wide;
    wide.Cover(kSize * 2);
    wide.SetRatio(2);
    Draw(wide);
    EXPECT_TRUE(SamePicture(grown.Image(), wide.Image()));
}

// At 1.5 a classic pixel covers one or two device pixels; neighbouring fills
// meet without a gap between them and without one eating the other.
TEST(CanvasPicture, FillsTileTheDevicePixelsAtAFractionalRatio) {
    CanvasPicture picture;
    picture.Cover(kSize);
    picture.SetRatio(1.5);
    for (int x = 10; x < 20; ++x) picture.Fill(QRect(x, 10, 1, 4), x % 2 ? Qt::black : Qt::white);
    const QImage& image = picture.Image();
    std::string runs;
    char last = 0;
    int length = 0;
    for (int x = 15; x < 30; ++x) {
        const QRgb rgb = image.pixel(x, 16);
        ASSERT_EQ(qAlpha(rgb), 255) << "device pixel " << x << " left uncovered";
        const char c = (rgb & 0xFFFFFF) == 0 ? 'B' : 'W';
        if (c != last && length > 0) runs += std::to_string(length);
        length = c == last ? length + 1 : 1;
        last = c;
    }
    runs += std::to_string(length);
    EXPECT_EQ(runs, "2121212121");  // 15 device pixels for 10 classic ones, alternating
}

// The windows wipe their box at every redraw: what lies under the wipe is
// forgotten, and so is a text written again in the same place, even where it
// sticks out of the box (the queue's last value can); the record stays as
// long as one redraw.
TEST(CanvasPicture, ForgetsWhatLaterDrawingCovers) {
    const auto redraw = [](CanvasPicture& picture, int i) {
        DrawBox(picture, {QString::number(i), "100", "8"});
        picture.Text(QPoint(80, 20), "100", CanvasFont(), Qt::black, Qt::white);  // across the right band
    };
    CanvasPicture picture = DrawnAt(1);
    redraw(picture, 0);
    const std::size_t afterOne = picture.Remembered();
    for (int i = 1; i < 1000; ++i) redraw(picture, i);
    EXPECT_LE(picture.Remembered(), afterOne);
    EXPECT_LE(afterOne, 13u);
}

// Drawing that is never covered is remembered only up to a limit; past it the
// picture so far is kept as pixels, which at a whole ratio enlarge exactly.
TEST(CanvasPicture, PastTheLimitThePictureIsKeptAsPixels) {
    const auto dots = [](CanvasPicture& picture) {
        for (std::size_t i = 0; i <= CanvasPicture::kRememberedLimit; ++i)
            picture.Fill(QRect(static_cast<int>(i % 200), static_cast<int>(i / 200) * 2, 1, 1),
                         i % 3 ? Qt::black : Qt::white);
    };
    CanvasPicture moved;
    moved.Cover(kSize);
    dots(moved);
    EXPECT_LE(moved.Remembered(), CanvasPicture::kRememberedLimit);
    moved.SetRatio(2);
    CanvasPicture fresh;
    fresh.Cover(kSize);
    fresh.SetRatio(2);
    dots(fresh);
    EXPECT_TRUE(SamePicture(moved.Image(), fresh.Image()));
}

}  // namespace

// The plugin that writes SVG (svg_writer.h): the one place the programs meet
// Qt SVG, whose QSvgGenerator keeps every text of a picture as text.
#include <QObject>
#include <QSvgGenerator>

#include "heapview/picture/svg_writer.h"

namespace heapview {

class SvgWriterPlugin : public QObject, public SvgWriter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HEAPVIEW_SVG_WRITER_IID)
    Q_INTERFACES(heapview::SvgWriter)

public:
    std::unique_ptr<QPaintDevice> Device(QIODevice& out, QSizeF size, int dotsPerInch,
                                         const QString& title) const override {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&out);
        svg->setSize(size.toSize());
        svg->setViewBox(QRectF(QPointF(0, 0), size));
        svg->setResolution(dotsPerInch);
        svg->setTitle(title);
        return svg;
    }
};

}  // namespace heapview

#include "svg_writer_plugin.moc"

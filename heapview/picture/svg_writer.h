// Writing a picture as SVG. Qt SVG is linked into a plugin of its own, which
// a program loads the first time it saves a picture as SVG: a start, and a
// program that never saves one, does not load Qt SVG at all.
#pragma once

#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>

class QIODevice;

namespace heapview {

// What the plugin offers.
class SvgWriter {
public:
    virtual ~SvgWriter() = default;
    // A paint device that writes what is painted on it into `out` as SVG,
    // every text as text: a picture of `size` pixels at `dotsPerInch`,
    // titled `title`. The SVG is complete once its painter has ended.
    virtual std::unique_ptr<QPaintDevice> Device(QIODevice& out, QSizeF size, int dotsPerInch,
                                                 const QString& title) const = 0;
};

// The plugin's file name ("libsvg_writer.so", "svg_writer.dll").
QString SvgWriterFileName();

// Where the plugin is looked for, in order: its folder as installed beside
// the program in `programFolder` (the build tree lays it out alike), then
// every folder Qt looks for plugins in (QT_PLUGIN_PATH first).
QStringList SvgWriterFolders(const QString& programFolder);

// The plugin from the first of `folders` that holds it; nullptr where none
// does or it will not load, with `why` in Czech.
const SvgWriter* LoadSvgWriter(const QStringList& folders, QString& why);

// The running program's plugin, loaded on first use and kept from then on.
const SvgWriter* ProgramSvgWriter(QString& why);

}  // namespace heapview

#define HEAPVIEW_SVG_WRITER_IID "node_viewers.heapview.SvgWriter/1.0"
Q_DECLARE_INTERFACE(heapview::SvgWriter, HEAPVIEW_SVG_WRITER_IID)

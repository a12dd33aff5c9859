// Finds and loads the plugin that writes SVG (svg_writer.h).
#include "heapview/picture/svg_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace heapview {

QString SvgWriterFileName() { return QStringLiteral(VIEWER_SVG_WRITER); }

QStringList SvgWriterFolders(const QString& programFolder) {
    QStringList folders{QDir::cleanPath(QDir(programFolder).filePath(QLatin1String(VIEWER_PLUGIN_FOLDER)))};
    folders << QCoreApplication::libraryPaths();
    return folders;
}

const SvgWriter* LoadSvgWriter(const QStringList& folders, QString& why) {
    const QString name = SvgWriterFileName();
    QString unloadable;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo(path).isFile()) continue;
        // Loaded for good: a loader that goes out of scope leaves the plugin in.
        QPluginLoader loader(path);
        if (const auto* writer = qobject_cast<SvgWriter*>(loader.instance())) return writer;
        if (unloadable.isEmpty())
            unloadable = QStringLiteral("modul %1 nelze načíst (%2).").arg(QDir::toNativeSeparators(path), loader.errorString());
    }
    const QString first = folders.isEmpty() ? QString() : QDir::toNativeSeparators(folders.front());
    why = !unloadable.isEmpty()
              ? unloadable
              : QStringLiteral("chybí modul %1, který patří do složky %2; obrázek lze uložit jako PNG (.png).").arg(name, first);
    return nullptr;
}

const SvgWriter* ProgramSvgWriter(QString& why) {
    // Kept only once loaded: a plugin put in place later is still found.
    static const SvgWriter* loaded = nullptr;
    if (!loaded) loaded = LoadSvgWriter(SvgWriterFolders(QCoreApplication::applicationDirPath()), why);
    return loaded;
}

}  // namespace heapview

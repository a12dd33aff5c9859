// The plugin that writes SVG: found where the programs look for it, passed
// over where a folder lacks it or holds something else by its name, and,
// where no folder holds it, a Czech message and no file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <vector>

#include "heapview/picture/export.h"
#include "heapview/picture/svg_writer.h"

namespace {

using heapview::LoadSvgWriter;
using heapview::SvgWriterFileName;

// Where the programs lie, seen from this test program (VIEWER_PROGRAM_FOLDER:
// relative, so that it holds under Wine too).
QString ProgramFolder() {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VIEWER_PROGRAM_FOLDER)));
}

// The folder the programs load the plugin from.
QString ProgramPluginFolder() { return heapview::SvgWriterFolders(ProgramFolder()).front(); }

TEST(SvgWriter, TheProgramsFindItAndItWritesTextAsText) {
    QString why;
    const heapview::SvgWriter* writer = LoadSvgWriter({ProgramPluginFolder()}, why);
    ASSERT_NE(writer, nullptr) << why.toStdString();
    QByteArray svg;
    {
        QBuffer out(&svg);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const auto device = writer->Device(out, QSizeF(120, 40), 96, QStringLiteral("Halda"));
        QPainter painter(device.get());
        painter.drawText(QPointF(10, 20), QStringLiteral("#3"));
    }
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains(">#3</text>")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<title>Halda</title>"));
}

// Something by the plugin's name that is no plugin.
void PlantNonPlugin(const QString& folder) {
    QFile file(QDir(folder).filePath(SvgWriterFileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nejde o modul");
}

TEST(SvgWriter, FoldersWithoutItAreLookedPast) {
    QTemporaryDir empty, broken, folderByItsName;
    PlantNonPlugin(broken.path());
    ASSERT_TRUE(QDir(folderByItsName.path()).mkdir(SvgWriterFileName()));
    struct Case {
        const char* Name;
        QStringList Folders;
        bool Found;
        QString Why;
    };
    const QString missing = QDir(empty.path()).filePath("chybi");
    const QString lacking = QStringLiteral("chybí modul %1, který patří do složky %2; obrázek lze uložit jako PNG (.png).");
    const std::vector<Case> cases{
        {"no folder", {}, false, lacking.arg(SvgWriterFileName(), QString())},
        {"a missing folder", {missing}, false, lacking.arg(SvgWriterFileName(), QDir::toNativeSeparators(missing))},
        {"an empty folder", {empty.path()}, false,
         lacking.arg(SvgWriterFileName(), QDir::toNativeSeparators(empty.path()))},
        {"a folder by its name", {folderByItsName.path()}, false,
         lacking.arg(SvgWriterFileName(), QDir::toNativeSeparators(folderByItsName.path()))},
        {"a file by its name that is no plugin", {broken.path()}, false,
         QStringLiteral("modul %1 nelze načíst (")
             .arg(QDir::toNativeSeparators(QDir(broken.path()).filePath(SvgWriterFileName())))},
        {"an empty folder, then the programs'", {empty.path(), ProgramPluginFolder()}, true, {}},
        {"no plugin by its name, then the programs'", {broken.path(), ProgramPluginFolder()}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QString why;
        const heapview::SvgWriter* writer = LoadSvgWriter(c.Folders, why);
        EXPECT_EQ(writer != nullptr, c.Found);
        if (!c.Found) {
            EXPECT_TRUE(why.startsWith(c.Why)) << why.toStdString();
        }
    }
}

// Nothing in this test program has loaded the plugin for the program before:
// SavePicture looks where a program would, beside this test program, and
// nowhere else once Qt's plugin path is emptied.
TEST(SvgWriter, WithoutItAnSvgIsRefusedAndNothingIsWritten) {
    const QString besideMe = heapview::SvgWriterFolders(QCoreApplication::applicationDirPath()).front();
    if (QFileInfo(QDir(besideMe).filePath(SvgWriterFileName())).exists())
        GTEST_SKIP() << "this test program lies beside the programs and their plugin";
    const QStringList pluginPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    QTemporaryDir dir;
    const QString path = dir.filePath("krok.svg");
    const heapview::Drawing drawing{QSizeF(50, 20), [](QPainter& painter) { painter.drawText(QPointF(5, 15), "#1"); }};
    const QString message = heapview::SavePicture(drawing, path);
    QCoreApplication::setLibraryPaths(pluginPaths);
    EXPECT_EQ(message, QStringLiteral("Soubor %1 nelze zapsat: chybí modul %2, který patří do složky %3; obrázek lze "
                                      "uložit jako PNG (.png).")
                           .arg(QDir::toNativeSeparators(path), SvgWriterFileName(), QDir::toNativeSeparators(besideMe)));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace

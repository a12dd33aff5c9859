#include "platform/toolkit_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

QStringList ToolkitCatalogueFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// qtbase holds the texts of every widget and dialog the programs use. The
// file is named whole: asked by locale, Qt would also take an untranslated
// "qtbase.qm".
QString LoadCzechToolkitCatalogue(QTranslator& translator, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QStringLiteral("qtbase_cs.qm"));
        if (QFileInfo::exists(path) && translator.load(path)) return path;
    }
    return {};
}

void UseCzechToolkitTexts() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    // The application owns the catalogue, which goes with it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (LoadCzechToolkitCatalogue(*translator, ToolkitCatalogueFolders()).isEmpty())
        delete translator;
    else
        QCoreApplication::installTranslator(translator);
}

}  // namespace platform

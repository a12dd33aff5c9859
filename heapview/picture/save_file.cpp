#include "heapview/picture/save_file.h"

#include <QDir>
#include <QFileInfo>

namespace heapview {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString CannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Shown(path), why);
}

QString OpenWhole(QSaveFile& file, const QString& path) {
    if (file.open(QIODevice::WriteOnly)) return {};
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return CannotWrite(path, QStringLiteral("složka %1 neexistuje.").arg(Shown(folder.filePath())));
    if (!folder.isDir()) return CannotWrite(path, QStringLiteral("%1 není složka.").arg(Shown(folder.filePath())));
    if (target.isDir()) return CannotWrite(path, QStringLiteral("je to složka."));
    if (target.exists() && !target.isWritable()) return CannotWrite(path, QStringLiteral("soubor je jen ke čtení."));
    if (!folder.isWritable())
        return CannotWrite(path, QStringLiteral("do složky %1 nemáte právo zapisovat.").arg(Shown(folder.filePath())));
    return CannotWrite(path, file.errorString());
}

QString CommitWhole(QSaveFile& file, const QString& path) {
    if (file.commit()) return {};
    return CannotWrite(path, file.errorString());
}

}  // namespace heapview

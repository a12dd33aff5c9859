// Writing a file whole or not at all: into a temporary file beside it, which
// replaces it only once complete; what fails is said in the user's words.
#pragma once

#include <QSaveFile>
#include <QString>

namespace heapview {

// "Soubor … nelze zapsat: <why>".
QString CannotWrite(const QString& path, const QString& why);
// Opens the temporary file the path gets once it is complete; returns the
// Czech message of why it cannot be, empty once open.
QString OpenWhole(QSaveFile& file, const QString& path);
// Puts the file in place of the path; the Czech message of what failed, or empty.
QString CommitWhole(QSaveFile& file, const QString& path);

}  // namespace heapview

// The programs a lesson can be for: the rows of programs/programs.table,
// which the build hands in.
#pragma once

#include <QString>
#include <QStringList>

namespace lessons {

const QStringList& KnownPrograms();
bool IsKnownProgram(const QString& name);

}  // namespace lessons

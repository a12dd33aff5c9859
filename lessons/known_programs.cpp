/*
 * Splits the program names the build passes in, once, on the first call; IsKnownProgram then
 * matches a name exactly, case included.
 */
#include "lessons/known_programs.h"

#ifndef VIEWER_PROGRAM_NAMES
#error "the build names the programs: VIEWER_PROGRAM_NAMES, separated by spaces"
#endif

namespace lessons {

const QStringList& KnownPrograms() {
    static const QStringList names = QString::fromLatin1(VIEWER_PROGRAM_NAMES).split(u' ', Qt::SkipEmptyParts);
    return names;
}

bool IsKnownProgram(const QString& name) { return KnownPrograms().contains(name); }

}  // namespace lessons

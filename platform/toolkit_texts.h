// Qt's own texts in Czech, like every caption of the programs, whatever the
// user's locale: the buttons and labels of the dialogs Qt builds ("Uložit",
// "Zrušit", "Název souboru") and a text box's context menu ("Kopírovat").
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace platform {

// Where Qt's catalogues are looked for, in order: the folder "translations"
// beside the program, where a build that brings its own Qt ships them, then
// Qt's own folder (Debian's qt6-translations-l10n).
QStringList ToolkitCatalogueFolders();

// Loads Qt's Czech catalogue into `translator` from the first of `folders`
// that holds it, and says which file that was; empty, with nothing loaded,
// where none does.
QString LoadCzechToolkitCatalogue(QTranslator& translator, const QStringList& folders);

// Gives the running application Qt's Czech texts and makes Czech the default
// locale, so that what Qt's own widgets sort and format follows Czech rules
// as their texts do; the programs write their numbers themselves, unchanged.
// Without the catalogue Qt's dialogs stay English and nothing else changes.
// Call once the application exists, before any window.
void UseCzechToolkitTexts();

}  // namespace platform

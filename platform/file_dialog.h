// Asking where to save a file, or which to open, in Qt's own file dialog
// rather than the desktop's: that one speaks Czech with the programs whatever
// the desktop's language, and fits the screen (platform/dialog_on_screen).
#pragma once

#include <QString>

class QWidget;

namespace platform {

// As QFileDialog::getSaveFileName: the dialog over `parent`'s window with
// `caption`, in the folder of `proposed` with its file name filled in, offering
// `filters` ("Obrázek PNG (*.png);;..."), `chosenFilter` first where it names
// one; asks before replacing a file. Returns the path chosen, and the filter
// in `chosenFilter`; an empty path when cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filters,
                        QString* chosenFilter);

// As QFileDialog::getOpenFileName, in the same dialog: an existing file in
// `folder` or elsewhere, offering `filters`; an empty path when cancelled.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filters);

}  // namespace platform

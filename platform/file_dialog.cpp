#include "platform/file_dialog.h"

#include <QFileDialog>

#include "platform/dialog_on_screen.h"

namespace platform {

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filters,
                        QString* chosenFilter) {
    QFileDialog dialog(parent, caption, proposed, filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (chosenFilter && !chosenFilter->isEmpty()) dialog.selectNameFilter(*chosenFilter);
    FitOnScreen(dialog, DialogCentre::Window);
    if (dialog.exec() != QDialog::Accepted) return {};
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filters) {
    QFileDialog dialog(parent, caption, folder, filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    FitOnScreen(dialog, DialogCentre::Window);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace platform

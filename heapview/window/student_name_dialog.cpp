/*
 * Runs a modal dialog with a single name field and returns the tidied name, or nothing when it is
 * cancelled or closed. Nothing is remembered between calls: each opens an empty field, so keeping
 * the answer is up to the caller.
 */
#include "heapview/window/student_name_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialog_on_screen.h"

namespace heapview {

std::optional<QString> AskStudentName(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("studentNameDialog");
    dialog.setWindowTitle(QStringLiteral("Uložit výsledky"));
    auto* why = new QLabel(QStringLiteral("Výsledky ponesou vaše jméno, aby je učitel poznal. Program se ptá jen "
                                          "jednou, dokud běží."),
                           &dialog);
    why->setWordWrap(true);
    auto* name = new QLineEdit(&dialog);
    name->setObjectName("studentNameField");
    name->setMaxLength(kMaxStudentName);
    name->setPlaceholderText(QStringLiteral("třeba Jana Nováková"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("Dál…"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A name of spaces alone counts as empty. The check is also run once by hand, since the field
    // sends no change signal for its initial empty text.
    const auto allow = [name, ok] { ok->setEnabled(!name->text().trimmed().isEmpty()); };
    QObject::connect(name, &QLineEdit::textChanged, &dialog, allow);
    allow();

    auto* form = new QFormLayout(&dialog);
    form->addRow(why);
    form->addRow(QStringLiteral("&Jméno a příjmení:"), name);
    form->addRow(buttons);
    dialog.resize(420, 150);
    platform::FitOnScreen(dialog, platform::DialogCentre::Window);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Inner runs of spaces shrink too, so "  a   b " gives "a b"; with OK disabled for blank text,
    // the result is not empty.
    return name->text().simplified();
}

}  // namespace heapview

#include "lessons/lesson_texts_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "lessons/lesson.h"
#include "platform/dialog_on_screen.h"

namespace lessons {

std::optional<LessonTexts> AskLessonTexts(QWidget* parent, const LessonTexts& proposed) {
    QDialog dialog(parent);
    dialog.setObjectName("lessonTextsDialog");
    dialog.setWindowTitle(QStringLiteral("Uložit lekci"));
    auto* title = new QLineEdit(proposed.Title, &dialog);
    title->setObjectName("lessonTitleField");
    title->setMaxLength(static_cast<int>(kMaxTitle));
    title->setPlaceholderText(QStringLiteral("třeba Rušení stromu zásobníkem"));
    auto* note = new QPlainTextEdit(proposed.Note, &dialog);
    note->setObjectName("lessonNoteField");
    note->setTabChangesFocus(true);
    note->setPlaceholderText(QStringLiteral("co mají žáci udělat, na co se dívat"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("Dál…"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A lesson needs a title; the note may stay empty.
    const auto allow = [title, ok] { ok->setEnabled(!title->text().trimmed().isEmpty()); };
    QObject::connect(title, &QLineEdit::textChanged, &dialog, allow);
    allow();

    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("&Název:"), title);
    form->addRow(QStringLiteral("&Poznámka pro třídu:"), note);
    form->addRow(buttons);
    dialog.resize(480, 260);
    platform::FitOnScreen(dialog, platform::DialogCentre::Window);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The note keeps its lines; the bound holds however much was typed.
    return LessonTexts{title->text().trimmed(), note->toPlainText().left(kMaxNote)};
}

}  // namespace lessons

#include "platform/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/application_title.h"
#include "platform/dialog_on_screen.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

TMessagePresenter& Presenter() {
    static TMessagePresenter presenter = PresentMessageBox;
    return presenter;
}

QWidget* ActiveForm() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) return widget;
    return nullptr;
}

QScreen* ScreenOf(const QWidget* form) {
    if (form && form->screen()) return form->screen();
    return QGuiApplication::primaryScreen();
}

class MessageDialog : public QDialog {
public:
    MessageDialog(QWidget* parent, const QString& text)
        : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
        setObjectName("MessageBox");
        setWindowTitle(ToQt(ApplicationTitleFromPath(ToStd(QCoreApplication::applicationFilePath()))));
        setModal(true);

        auto* label = new QLabel(text, this);
        label->setObjectName("MessageText");
        label->setTextFormat(Qt::PlainText);
        // Wrap at half the screen width; a text that fits stays on one line.
        const int wrapWidth = ScreenOf(parent)->geometry().width() / 2;
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
        if (textWidth > wrapWidth) {
            label->setWordWrap(true);
            label->setFixedWidth(wrapWidth);
        }

        auto* ok = new QPushButton("OK", this);
        ok->setObjectName("MessageOk");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

protected:
    // The box settles its size while it is being shown; keep it centred, and
    // wholly within the screen's available area.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        FitOnScreen(*this, DialogCentre::Screen);
    }
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        FitOnScreen(*this, DialogCentre::Screen);
    }
    // Esc closes the box through QDialog::reject, as the OK button's cancel role.
};

}  // namespace

void ShowMessage(std::string_view text) { Presenter()(text); }

ScopedMessagePresenter::ScopedMessagePresenter(TMessagePresenter presenter)
    : previous_(std::exchange(Presenter(), std::move(presenter))) {}

ScopedMessagePresenter::~ScopedMessagePresenter() { Presenter() = std::move(previous_); }

void PresentMessageBox(std::string_view text) {
    MessageDialog dialog(ActiveForm(), ToQt(text));
    dialog.adjustSize();
    dialog.exec();
}

}  // namespace platform

#include "heapview/window/picture_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QKeySequence>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include "heapview/picture/export.h"
#include "heapview/picture/handout.h"
#include "heapview/window/menu_button.h"
#include "heapview/window/page.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// "obrazek" with the filter "Obrázek PNG (*.png)" is "obrazek.png".
QString WithSuffix(const QString& path, const QString& filter) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    const qsizetype star = filter.indexOf(QLatin1String("(*."));
    if (star < 0) return path;
    return path + filter.mid(star + 2).chopped(1);
}

constexpr int kCopiedNoteMs = 2500;
constexpr int kGroupSpacing = 8;

void Report(const QString& failed) {
    if (!failed.isEmpty()) platform::ShowMessage(platform::ToStd(failed));
}

}  // namespace

PictureCommands::PictureCommands(QWidget* keys, std::function<ViewPage*()> current)
    : keys_(keys), current_(std::move(current)) {
    setObjectName("heapPictureCommands");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 2, 2);
    layout->setSpacing(2);
    const auto command = [&](const QString& text, const QString& tip, const QKeySequence& keysOf, const char* name,
                             auto run) {
        auto* action = new QAction(text, keys_);
        action->setToolTip(keysOf.isEmpty()
                               ? tip
                               : tip + QStringLiteral(" (") + keysOf.toString(QKeySequence::NativeText) + ")");
        action->setShortcut(keysOf);
        keys_->addAction(action);
        QObject::connect(action, &QAction::triggered, this, run);
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setDefaultAction(action);
        button->setAccessibleName(QString(text).remove(QChar(0x2026)));
        layout->addWidget(button);
        buttons_.push_back(button);
        return action;
    };
    save_ = command(QStringLiteral("Uložit obrázek…"), QStringLiteral("Uloží celý obrázek s legendou jako PNG nebo SVG"),
                    QKeySequence::Save, "heapSavePicture", [this] { SavePicture(); });
    copy_ = command(QStringLiteral("Kopírovat"), QStringLiteral("Zkopíruje celý obrázek do schránky"),
                    QKeySequence::Copy, "heapCopyPicture", [this] { CopyPicture(); });
    copied_ = new QTimer(this);
    copied_->setSingleShot(true);
    QObject::connect(copied_, &QTimer::timeout, this, [this] { copy_->setText(QStringLiteral("Kopírovat")); });
    steps_ = command(QStringLiteral("Uložit kroky do PDF…"),
                     QStringLiteral("Uloží přehrávanou operaci do PDF, krok na stránku: obrázek, popis a kód"),
                     QKeySequence(), "heapSaveSteps", [this] { SaveSteps(); });
    // Where the tabs need the room, the same commands in one menu.
    AddMenu(QStringLiteral("Obrázek"), QStringLiteral("Uložit nebo kopírovat obrázek, uložit kroky do PDF"),
            {save_, copy_, steps_}, "heapPictureMenu");
}

void PictureCommands::AddMenu(const QString& caption, const QString& tip, const QList<QAction*>& actions,
                              const QString& name) {
    auto* menu = new QMenu(this);
    menu->addActions(actions);
    QToolButton* menuButton = NewMenuButton(this, caption, menu);
    menuButton->setObjectName(name);
    menuButton->setToolTip(tip);
    menuButton->setVisible(!menus_.empty() && !menus_.front()->isHidden());
    layout()->addWidget(menuButton);
    menus_.push_back(menuButton);
}

void PictureCommands::AddGroup(const QString& caption, const QString& tip, const QList<QAction*>& actions,
                               const QString& name) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->addSpacing(kGroupSpacing);
    const bool folded = !menus_.front()->isHidden();
    for (QAction* action : actions) {
        keys_->addAction(action);
        auto* button = new QToolButton(this);
        button->setObjectName(action->objectName());
        button->setDefaultAction(action);
        button->setAccessibleName(QString(action->text()).remove(QChar(0x2026)));
        button->setVisible(!folded);
        row->addWidget(button);
        buttons_.push_back(button);
    }
    AddMenu(caption, tip, actions, name);
}

int PictureCommands::FullWidth() const {
    int width = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    for (const QToolButton* button : buttons_) width += button->sizeHint().width() + layout()->spacing();
    return width + static_cast<int>(menus_.size() - 1) * kGroupSpacing;
}

void PictureCommands::SetCompact(bool compact) {
    if (compact == !menus_.front()->isHidden()) return;
    for (QToolButton* button : buttons_) button->setVisible(!compact);
    for (QToolButton* menu : menus_) menu->setVisible(compact);
}

void PictureCommands::Update() {
    const ViewPage* page = current_();
    const bool picture = page && page->PictureDrawing();
    save_->setEnabled(picture);
    copy_->setEnabled(picture);
    steps_->setEnabled(page && page->StepsReplay());
    for (const auto& update : updates_) update(page);
}

QString PictureCommands::ChooseFile(const QString& caption, const QString& filters, const QString& proposed) {
    if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists()) folder_ = QDir::homePath();
    const QString start = QDir(folder_).filePath(proposed);
    QString filter;
    const QString path = choose_ ? choose_(caption, filters, start, &filter)
                                 : platform::AskSaveFileName(keys_, caption, start, filters, &filter);
    if (path.isEmpty()) return {};
    folder_ = QFileInfo(path).absolutePath();
    return WithSuffix(path, filter);
}

void PictureCommands::SavePicture() {
    const ViewPage* page = current_();
    const std::optional<Drawing> drawing = page ? page->PictureDrawing() : std::nullopt;
    if (!drawing) return;
    const QString path =
        ChooseFile(QStringLiteral("Uložit obrázek"), QStringLiteral("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
                   QStringLiteral("halda.png"));
    if (!path.isEmpty()) Report(heapview::SavePicture(*drawing, path, keys_->devicePixelRatioF()));
}

void PictureCommands::CopyPicture() {
    const ViewPage* page = current_();
    const std::optional<Drawing> drawing = page ? page->PictureDrawing() : std::nullopt;
    if (!drawing) return;
    const QImage image = PictureImage(*drawing, keys_->devicePixelRatioF());
    if (image.isNull()) return Report(QStringLiteral("Obrázek je na schránku příliš velký; uložte jej jako SVG."));
    QGuiApplication::clipboard()->setImage(image);
    // Copying changes nothing in sight: the button says for a while that it is done.
    copy_->setText(QStringLiteral("Zkopírováno"));
    copied_->start(kCopiedNoteMs);
}

void PictureCommands::SaveSteps() {
    const ViewPage* page = current_();
    std::shared_ptr<const Replay> replay = page ? page->StepsReplay() : nullptr;
    if (!replay) return;
    const QString path = ChooseFile(QStringLiteral("Uložit kroky do PDF"), QStringLiteral("Dokument PDF (*.pdf)"),
                                    QStringLiteral("kroky.pdf"));
    if (!path.isEmpty()) Report(SaveStepsPdf(std::move(replay), page->StepsTitle(), path));
}

}  // namespace heapview

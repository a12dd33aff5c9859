// The commands beside the view's tabs that take the picture of the page in
// sight away: "Uložit obrázek…" (Ctrl+S) as PNG or SVG, "Kopírovat"
// (Ctrl+C) to the clipboard, "Uložit kroky do PDF…" as a handout. Nothing is
// written until the user has chosen the file; what fails is said in a message.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QTimer;
class QToolButton;

namespace heapview {

class ViewPage;

class PictureCommands : public QWidget {
public:
    // Asks where to save: the dialog's caption, its filters ("Obrázek PNG
    // (*.png);;..."), the name it proposes, and which filter the user took.
    // An empty path is a cancel. A file dialog, unless a test puts in another.
    using FileChooser = std::function<QString(const QString& caption, const QString& filters, const QString& proposed,
                                              QString* chosenFilter)>;

    // The commands act on the page `current` gives; their keys work anywhere
    // in `keys`.
    PictureCommands(QWidget* keys, std::function<ViewPage*()> current);

    void SetFileChooser(FileChooser choose) { choose_ = std::move(choose); }
    // Enables what the page in sight offers.
    void Update();
    // The commands as one menu button, or each its own button; and the width
    // they take each its own.
    void SetCompact(bool compact);
    int FullWidth() const;

    // Commands a program adds after these, as a group of its own, each
    // button named as its action; folded, they gather in a menu of their
    // own, `caption`, named `name`.
    void AddGroup(const QString& caption, const QString& tip, const QList<QAction*>& actions, const QString& name);
    // Told with the page in sight whenever the commands are enabled anew,
    // so that a group's own may follow it.
    void AddOnUpdate(std::function<void(const ViewPage* page)> update) { updates_.push_back(std::move(update)); }

    void SavePicture();
    void CopyPicture();
    void SaveSteps();

private:
    // The path the user chose, with the suffix of the filter taken where
    // the name has none; empty when cancelled.
    QString ChooseFile(const QString& caption, const QString& filters, const QString& proposed);
    void AddMenu(const QString& caption, const QString& tip, const QList<QAction*>& actions, const QString& name);

    QWidget* keys_;
    std::function<ViewPage*()> current_;
    FileChooser choose_;
    QString folder_;  // where the last file was saved
    QAction* save_;
    QAction* copy_;
    QTimer* copied_;  // until it runs out, the copy button says the picture was copied
    QAction* steps_;
    std::vector<QToolButton*> buttons_;
    std::vector<QToolButton*> menus_;  // each group's, shown instead of its buttons when folded
    std::vector<std::function<void(const ViewPage*)>> updates_;
};

}  // namespace heapview

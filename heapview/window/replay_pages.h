// The heap view's own pages: "Struktura", which replays the last operation
// (or shows the structure as it is), and the page of the last destroy
// ("Zrušený strom", "Zrušený seznam"), which replays it with each node
// numbered in the order it was freed and says that order in words.
#pragma once

#include <QWidget>

#include <memory>

#include "heapview/model/replay.h"
#include "heapview/window/page.h"
#include "heapview/window/replay_view.h"

class QLabel;

namespace heapview {

// A page whose widget is a replay view: it takes the keys and guessing, and
// offers its picture and its replay.
class ReplayViewPage : public ViewPage {
public:
    virtual ReplayView* View() const = 0;

    std::optional<Drawing> PictureDrawing() const override { return View()->PictureDrawing(); }
    std::shared_ptr<const Replay> StepsReplay() const override { return View()->SharedReplay(); }
    QString StepsTitle() const override { return View()->Title(); }
    bool Steps() const override { return true; }
    void First() override { View()->First(); }
    void Back() override { View()->Back(); }
    void TogglePlay() override { View()->TogglePlay(); }
    void Forward() override { View()->Forward(); }
    void Last() override { View()->Last(); }
    void ShowAnswer() override { View()->ShowAnswer(); }
    void SetGuessing(bool guessing) override { View()->SetGuessing(guessing); }
    void NoteAnswers(Results& results) override { View()->NoteAnswers(results); }
    void SetPresenting(bool presenting) override { View()->SetPresenting(presenting); }
};

class OperationPage : public ReplayViewPage {
public:
    OperationPage();
    QWidget* Widget() override { return view_; }
    QString Title() const override { return QStringLiteral("Struktura"); }
    ReplayView* View() const override { return view_; }

private:
    ReplayView* view_;
};

class DestroyPage : public ReplayViewPage {
public:
    DestroyPage();
    QWidget* Widget() override { return page_; }
    QString Title() const override;
    ReplayView* View() const override { return view_; }

    // Until something is destroyed the page says only that; its view would
    // show the structure as it is, which nobody freed.
    void ShowDestroy(std::shared_ptr<const Replay> destroyed, const QString& title);
    bool Destroyed() const { return view_->Shown() != nullptr; }
    // What the structure is called, for the title: "Zrušený strom".
    void SetStructure(const frame::Noun& structure) { structure_ = structure; }

    std::optional<Drawing> PictureDrawing() const override;
    void SetGuessing(bool guessing) override;
    // The sentence over the freed structure, kept back while guessing, and
    // its height fitted to the page's width.
    void FitText();
    QLabel* Text() const { return text_; }

private:
    void ShowOrder();

    QWidget* page_;
    QLabel* text_;
    ReplayView* view_;
    frame::Noun structure_;
    QString order_;  // the free order in words, made once for each destroy
};

}  // namespace heapview

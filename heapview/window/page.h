// A page of the heap view: one of its tabs. The view treats its own pages
// (the structure, the freed structure) and those a program adds through a
// page hook alike: each says its title, offers its picture to take away
// ("Uložit obrázek…", Ctrl+C) and the replay it shows for the handout, takes
// the replay's keys, and hears when guessing is turned on or off, when an
// operation has changed the structure, and when it comes into sight.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "heapview/model/replay.h"
#include "heapview/picture/export.h"

class QWidget;

namespace heapview {

class Results;

class ViewPage {
public:
    virtual ~ViewPage() = default;

    // The widget the tab shows; owned by the view's tabs once added.
    virtual QWidget* Widget() = 0;
    virtual QString Title() const = 0;

    // The picture to save or copy; nothing where the page has none.
    virtual std::optional<Drawing> PictureDrawing() const { return std::nullopt; }
    // The replay whose steps the page shows, for the handout; nullptr where
    // it shows none, and the handout's command is then disabled.
    virtual std::shared_ptr<const Replay> StepsReplay() const { return nullptr; }
    // The handout's title over every step.
    virtual QString StepsTitle() const { return {}; }

    // The replay's keys, where the page steps through something.
    virtual bool Steps() const { return false; }
    virtual void First() {}
    virtual void Back() {}
    virtual void TogglePlay() {}
    virtual void Forward() {}
    virtual void Last() {}
    virtual void ShowAnswer() {}

    // Guessing, in every page of the view at once.
    virtual void SetGuessing(bool /*guessing*/) {}
    // Every question answered on the page from now on goes to the results.
    virtual void NoteAnswers(Results& /*results*/) {}
    // Presenting the page full screen, in large type (F11).
    virtual void SetPresenting(bool /*presenting*/) {}
    // Told when the user turns guessing on or off on the page itself.
    void SetOnGuessing(std::function<void(bool guessing)> onGuessing) { onGuessing_ = std::move(onGuessing); }

    // An operation ended: the structure may have changed. Shown: the page
    // came into sight.
    virtual void StructureChanged() {}
    virtual void Shown() {}

protected:
    void GuessingTurned(bool guessing) const {
        if (onGuessing_) onGuessing_(guessing);
    }

private:
    std::function<void(bool)> onGuessing_;
};

// A widget as it draws itself on the screen, for a page whose picture is
// just what it shows.
Drawing DrawingOf(QWidget& widget);

// Pages a program adds to its heap view, made when the view is: only the
// programs that have the pages carry their code.
using PageMaker = std::function<std::vector<std::unique_ptr<ViewPage>>()>;

}  // namespace heapview

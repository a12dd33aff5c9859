// Gives a form its heap view: F2 in the form (or in the view) shows it beside
// the form, made on first use, or hides it; each handler of the form runs as
// one recorded operation; closing the form hides it. Owned by the form's window.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "heapview/model/model.h"
#include "heapview/window/page.h"
#include "platform/form.h"

namespace heapview {

class HeapViewWindow;

class HeapViewAttachment : public QObject {
public:
    HeapViewAttachment(platform::TForm& form, HeapModel::Describer describe, PageMaker pages = {});
    ~HeapViewAttachment() override;

    void Toggle();
    // The view's window, or nullptr while it has never been opened.
    HeapViewWindow* View() const { return view_.get(); }
    // Told once the view is made (at once if it has been), so that a
    // program can add to it what it has of its own.
    void SetOnViewMade(std::function<void(HeapViewWindow&)> onMade);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Shown() const;

    platform::TForm& form_;
    HeapModel::Describer describe_;
    PageMaker pages_;
    std::unique_ptr<HeapViewWindow> view_;
    std::function<void(HeapViewWindow&)> onMade_;
};

HeapViewAttachment& AttachHeapView(platform::TForm& form, HeapModel::Describer describe, PageMaker pages = {});

}  // namespace heapview

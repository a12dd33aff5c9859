#include "lessons/lesson_player.h"

#include <QAbstractButton>
#include <QHash>

#include "frame/value_source.h"
#include "heapview/window/attachment.h"
#include "heapview/window/view_window.h"
#include "lessons/form_buttons.h"
#include "platform/message_box.h"

namespace lessons {
namespace {

bool Shown(const heapview::HeapViewAttachment& heap) { return heap.View() && heap.View()->isVisible(); }

// Shown or hidden as the teacher's was; its widgets wait for the end.
void ShowView(heapview::HeapViewAttachment& heap, bool shown) {
    if (Shown(heap) != shown) heap.Toggle();
    if (heap.View()) heap.View()->HoldWidgets(true);
}

}  // namespace

void PlayLesson(const Lesson& lesson, platform::TForm& form, heapview::HeapViewAttachment& heap) {
    QHash<QString, QAbstractButton*> buttons;
    for (const auto& [name, button] : ButtonsOf(form)) buttons.insert(name, button);
    const platform::ScopedMessagePresenter quiet([](std::string_view) {});
    // A press without a value draws from where the lesson's values go on.
    frame::PlanValues({});
    if (lesson.Random) frame::FixPosition(*lesson.Random);
    for (const Press& press : lesson.Presses) {
        QAbstractButton* button = buttons.value(press.Button);
        if (!button) continue;  // the reading refused such a lesson
        ShowView(heap, press.Recorded);
        if (press.Value) frame::PlanValues({*press.Value});
        button->click();
        if (press.Value) frame::PlanValues({});
    }
    frame::PlanValues(lesson.Planned);
    ShowView(heap, true);
    heap.View()->HoldWidgets(false);
}

}  // namespace lessons

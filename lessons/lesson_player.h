// Plays a lesson into a main window that has had no press yet: each press
// clicks the button of its name, with the value it took planned for it, the
// heap view shown exactly while the teacher's was recording, so that the
// structure, the history and every replay come out as the teacher had
// them. A message a press brings up (an empty stack's) is kept quiet, as
// the teacher has already seen it. Then the random values go on where the
// lesson says, its planned values first.
#pragma once

#include "lessons/lesson.h"

namespace heapview {
class HeapViewAttachment;
}
namespace platform {
class TForm;
}

namespace lessons {

// The lesson must have been read for this form (LessonFor: its program and
// buttons); the view is shown at the end.
void PlayLesson(const Lesson& lesson, platform::TForm& form, heapview::HeapViewAttachment& heap);

}  // namespace lessons

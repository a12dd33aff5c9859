// The linked queue's operations as a replay shows them: each operation's code
// in the queue's own terms, and the points where it reports a step.
#pragma once

#include <string_view>

#include "frame/step_trace.h"

namespace containers::linked_queue_steps {

using frame::OperationCode;
using frame::StepMark;

inline constexpr std::string_view kEnqueueLines[] = {
    "N := nový TQueueNode;  N.Value := v;  N.Next := nil",
    "když Front ≠ nil:  Rear.Next := N   jinak:  Front := N",
    "Rear := N",
};
inline constexpr std::string_view kEnqueueSets[] = {"N.Value N.Next", "", ""};
inline constexpr OperationCode kEnqueue{"Enqueue(Queue, v)", kEnqueueLines, false, {}, kEnqueueSets};
inline constexpr StepMark EnqueueNew{&kEnqueue, 1, "Alokován nový uzel {N} s hodnotou {0}."};
inline constexpr StepMark EnqueueAfterRear{&kEnqueue, 2, "Dosavadní konec {Rear} ukazuje přes Next na nový uzel {N}."};
inline constexpr StepMark EnqueueFirst{&kEnqueue, 2,
                                        "Fronta byla prázdná: Front ukazuje na {N}. Starý Rear se nečte."};
inline constexpr StepMark EnqueueRear{&kEnqueue, 3, "Rear teď ukazuje na nový uzel {N}: je na konci fronty."};

inline constexpr std::string_view kDequeueLines[] = {
    "když Front = nil:  vrať 0",
    "N := Front",
    "Front := N.Next",
    "v := N.Value;  uvolni N;  vrať v",
};
inline constexpr std::string_view kDequeueSets[] = {"", "", "", "v"};
inline constexpr OperationCode kDequeue{"Dequeue(Front)", kDequeueLines, false, {}, kDequeueSets};
inline constexpr StepMark DequeueEmpty{&kDequeue, 1, "Fronta je prázdná: vracím 0."};
inline constexpr StepMark DequeueTake{&kDequeue, 2, "Beru uzel z čela {N}.", frame::CallEdge::None,
                                       "Fronta vydá čelo, nejdříve vložený uzel: {N}."};
inline constexpr StepMark DequeueUnlink{&kDequeue, 3, "Front se posouvá na {Front}; Rear zůstává, kde byl."};
inline constexpr StepMark DequeueUnlinkLast{&kDequeue, 3,
                                            "Za čelem nic není: Front je nil, fronta bude prázdná. Rear zůstává, kde byl."};
inline constexpr StepMark DequeueFree{&kDequeue, 4, "Pamatuji si hodnotu {0} a uvolňuji {N}."};

}  // namespace containers::linked_queue_steps

// duolist: a doubly linked list with a cursor.
#include "frame/viewer_frame.h"
#include "lists/duolist_window.h"

int main(int, char* argv[]) { return frame::RunViewer<duolist::TForm1>(argv[0]); }

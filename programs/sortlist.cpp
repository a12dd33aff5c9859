// sortlist: a sorted singly linked list with a cursor.
#include "frame/viewer_frame.h"
#include "lists/sortlist_window.h"

int main(int, char* argv[]) { return frame::RunViewer<sortlist::TForm1>(argv[0]); }

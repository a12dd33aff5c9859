// duolist: a doubly linked list with a cursor.
#include "lists/duolist_window.h"
#include "viewer/run_viewer.h"

int main(int, char* argv[]) { return viewer::RunViewer<duolist::TForm1>(argv[0]); }

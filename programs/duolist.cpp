// duolist: a doubly linked list with a cursor.
#include "lists/duolist_window.h"
#include "viewer/run_viewer.h"

int main(int argc, char* argv[]) { return viewer::RunViewer<duolist::TForm1>(argc, argv); }

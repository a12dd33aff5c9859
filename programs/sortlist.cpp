// sortlist: a sorted singly linked list with a cursor.
#include "lists/sortlist_window.h"
#include "viewer/run_viewer.h"

int main(int argc, char* argv[]) { return viewer::RunViewer<sortlist::TForm1>(argc, argv); }

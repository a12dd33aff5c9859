// bstpile: a binary search tree viewer that frees its tree with a stack of work cells.
#include "trees/tree_window.h"
#include "viewer/run_viewer.h"

int main(int argc, char* argv[]) { return viewer::RunViewer<treeview::TForm1>(argc, argv, trees::FreeByStack); }

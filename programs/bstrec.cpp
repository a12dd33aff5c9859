// bstrec: a binary search tree viewer that frees its tree by recursion.
#include "trees/tree_window.h"
#include "viewer/run_viewer.h"

int main(int argc, char* argv[]) { return viewer::RunViewer<treeview::TForm1>(argc, argv, trees::FreeByRecursion); }

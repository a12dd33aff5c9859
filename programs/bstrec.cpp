// bstrec: a binary search tree viewer that frees its tree by recursion.
#include "frame/viewer_frame.h"
#include "trees/tree_window.h"

int main(int, char* argv[]) { return frame::RunViewer<treeview::TForm1>(argv[0], trees::RecursiveDisposal); }

// lifoview: a stack, drawn as a box open at the top.
#include "containers/lifoview_window.h"
#include "viewer/run_viewer.h"

int main(int argc, char* argv[]) { return viewer::RunViewer<lifoview::TForm1>(argc, argv); }

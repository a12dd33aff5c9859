// fronta: a queue, drawn as a tube open at both ends.
#include "containers/fronta_window.h"
#include "viewer/run_viewer.h"

int main(int argc, char* argv[]) { return viewer::RunViewer<fronta::TForm1>(argc, argv); }

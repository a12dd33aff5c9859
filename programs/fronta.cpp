// fronta: a queue, drawn as a tube open at both ends.
#include "containers/fronta_window.h"
#include "frame/viewer_frame.h"

int main(int, char* argv[]) { return frame::RunViewer<fronta::TForm1>(argv[0]); }

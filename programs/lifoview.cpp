// lifoview: a stack, drawn as a box open at the top.
#include "containers/lifoview_window.h"
#include "frame/viewer_frame.h"

int main(int, char* argv[]) { return frame::RunViewer<lifoview::TForm1>(argv[0]); }

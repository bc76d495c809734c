// The configuration upload: a timed byte sequence, one step per Timer1 tick.
#include "app/talvorinmain.h"

void TForm1::SendConfigClick() {}
void TForm1::Timer1Timer() {}

// Configuration parameters of the wizard page.
#include "app/talvorinmain.h"

void TForm1::wireConfig() {}
void TForm1::AtChChange() {}
void TForm1::AttenCharChange() {}
void TForm1::AddrChange() {}
void TForm1::TimeOutChange() {}
void TForm1::BaudClick(QObject*) {}
void TForm1::Parity0Click() {}
void TForm1::Parity1Click() {}
void TForm1::PortClick(int) {}
void TForm1::Button1Click() {}

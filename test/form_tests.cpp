// Port test commands and automatic port cycling.
#include "app/talvorinmain.h"

void TForm1::wireTests() {}
void TForm1::TestPortClick(QObject*) {}
void TForm1::TestADDRClick(QObject*) {}
void TForm1::Button2Click(QObject*) {}
void TForm1::QUORDATEST(QObject*) {}
void TForm1::AllOff(QObject*) {}
void TForm1::CheckBox14Click() {}
void TForm1::TwoDigAddrChange(QLineEdit*) {}
void TForm1::TestADDRChange() {}
void TForm1::TestADDR2Change() {}
void TForm1::QUORDAADDRChange() {}
void TForm1::QUORDAADDR2Change() {}
void TForm1::AUTOCBClick() {}
void TForm1::AUTOCB1Click() {}
void TForm1::AUTOCB2Click() {}
void TForm1::AUTOCB3Click() {}
void TForm1::AUTOCB4Click() {}
void TForm1::Timer2Timer() {}
void TForm1::StopAutoCycle() {
    AutoCycleActive = 0;
    AutoCycleIndex = 0;
}

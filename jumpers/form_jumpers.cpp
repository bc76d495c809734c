// The jumper reference page.
#include "app/talvorinmain.h"

void TForm1::wireJumpers() {}
void TForm1::UnitTypeChange() {}
void TForm1::RadioButton5Click() {}
void TForm1::RadioButton6Click() {}
void TForm1::RadioButton14Click() {}
void TForm1::RadioButton13Click() {}
void TForm1::VORDAJ17Click() {}
void TForm1::VORDAJ18Click() {}
void TForm1::VORDAALTMODEClick() {}
void TForm1::JumperBoxClick(QCheckBox*) {}

// Unit method selection and the programming-mode pictures of the wizard page.
#include "app/talvorinmain.h"

void TForm1::wireMethods() {}
void TForm1::ComboBox1Change() {}
void TForm1::RadioButton63Click() {}
void TForm1::RadioButton64Click() {}
void TForm1::RadioButton65Click() {}

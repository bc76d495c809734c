#include "serial/ComV5.h"
// Placeholder until the serial component lands.
TCom::TCom() {}
TCom::~TCom() {}
void TCom::setPortMap(const PortMap& m) { portMap = m; }
std::string TCom::devicePath(const std::string&) const { return {}; }
void TCom::setCOMport(ePort) {}
void TCom::setBaud(eBaud) {}
void TCom::setParity(eParity) {}
void TCom::setFlowCtl(eFlowCtl) {}
void TCom::setDataBits(eDataBits) {}
void TCom::setStopBits(eStopBits) {}
int TCom::comOpen() { return -1; }
int TCom::comInit(long) { return -1; }
void TCom::comClose() {}
int TCom::comTxChar(char) { return 0; }
int TCom::comSendString(const char*) { return 0; }
char TCom::comRxChar() { return 0; }
int TCom::comChangeParity(eParity) { return 1; }
bool TCom::CtrlFlowLines(unsigned long) { return false; }

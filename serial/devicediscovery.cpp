#include "serial/devicediscovery.h"

#include <sys/stat.h>

std::vector<SerialDevice> discoverSerialDevices(const std::string& /*root*/) {
    return {};
}

bool devicePresent(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

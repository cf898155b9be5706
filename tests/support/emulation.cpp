#include "support/emulation.h"

#include <fstream>
#include <string>

bool UnderEmulation() {
#if defined(__x86_64__)
    return false;
#else
    // The emulator passes the host's own /proc/cpuinfo through, and only an x86 processor lists a vendor_id.
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("vendor_id")) {
            return true;
        }
    }
    return false;
#endif
}

#pragma once

/// Whether this test runs on another processor than the one it was built for, through qemu's user-mode emulator.
bool UnderEmulation();

// What the units of the 3D hardware display share among themselves.
#pragma once

// Forget the use state and the warnings asked this run (the entry points changed).
void HardwareNutzungVergessen();
void HardwareWarnungenVergessen();

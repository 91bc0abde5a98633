#pragma once

// Registers the resources compiled into the static core library (":/Package.xml",
// ":/SettingsQuovi.xml", the other built-in settings files and the pictures). A static
// library's resources are not registered by themselves: the program and every
// test that reads a ":/" path call this once before the first access. Calling
// it again does nothing.
void initQuoviResources();

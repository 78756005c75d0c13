#pragma once

/// The program that uses the engine defines this, and makes its Application there. The platform calls it once, when
/// the library has been loaded, with the Java environment or null.
extern "C" void native_entry(void* javaEnvironment);
